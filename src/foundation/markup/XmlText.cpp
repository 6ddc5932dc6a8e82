#include "foundation/markup/XmlText.h"

#include <iterator>
#include <string>
#include <string_view>

namespace
{
struct XmlCharRow
{
    char32_t character;
    const char* stored;
};

// In this order: decoding goes through it backwards, so "&#38;" and "#35;" are read back last.
constexpr XmlCharRow kRows[] = {
    {U'#', "#35;"},   {U'&', "&#38;"},  {U'ä', "&#228;"}, {U'Ä', "&#196;"}, {U'ö', "&#246;"}, {U'Ö', "&#214;"},
    {U'ü', "&#252;"}, {U'Ü', "&#220;"}, {U'°', "&#176;"}, {U'²', "&#178;"}, {U'³', "&#179;"}, {U'´', "&#180;"},
    {U'ß', "&#223;"}, {U'<', "&#60;"},  {U'>', "&#62;"},  {U'é', "&#233;"}, {U'è', "&#232;"}, {U'ê', "&#234;"},
    {U'ë', "&#235;"}, {U'ç', "&#231;"}, {U'à', "&#224;"}, {U'â', "&#226;"}, {U'ô', "&#244;"}, {U'î', "&#238;"},
    {U'ï', "&#239;"}, {U'ù', "&#249;"}, {U'û', "&#251;"}, {U'á', "&#225;"}, {U'Á', "&#193;"}, {U'í', "&#237;"},
    {U'Í', "&#205;"}, {U'ó', "&#243;"}, {U'Ó', "&#211;"}, {U'ú', "&#250;"}, {U'Ú', "&#218;"}, {U'ñ', "&#241;"},
    {U'Ñ', "&#209;"}, {U'¡', "&#161;"}, {U'¿', "&#191;"}, {U'æ', "&#230;"}, {U'Æ', "&#198;"}, {U'ø', "&#248;"},
    {U'Ø', "&#216;"}, {U'Ç', "&#199;"}, {U'ý', "&#253;"}, {U'Ý', "&#221;"}, {U'£', "&#163;"}, {U'µ', "&micro;"},
    {U'€', "&euro;"}, {U'~', "&sim;"},  {U'"', "&#34;"},
};

const char* StoredFormOf(char32_t cp)
{
    for (const XmlCharRow& row : kRows)
        if (row.character == cp)
            return row.stored;
    return nullptr;
}

// The character part of the stored form, one pass keyed by character. In the full form "~" comes out as
// "&#38;sim;", as files have always stored it (it was turned into "&sim;" before the "&" of the table was
// escaped), and a character above ASCII without a row is written as its decimal reference, so none is lost.
std::string EncodeCharacters(std::string_view text, bool fullForm)
{
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    while (pos < text.size())
    {
        std::size_t start = pos;
        char32_t cp = DecodeUtf8At(text, pos);
        if (cp == U'~' && fullForm)
            out += "&#38;sim;";
        else if (const char* stored = StoredFormOf(cp))
            out += stored;
        else if (cp >= 0x80 && fullForm)
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

// Decimal references "&#N;" of characters above ASCII back to the characters. Lower numbers are left to the
// table, whose order the stored files rely on.
std::string DecodeNumericReferences(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text.compare(i, 2, "&#") == 0)
        {
            std::size_t j = i + 2;
            unsigned long value = 0;
            while (j < text.size() && j - i < 10 && text[j] >= '0' && text[j] <= '9')
                value = value * 10 + static_cast<unsigned long>(text[j++] - '0');
            bool isCharacter = value >= 0x80 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
            if (j > i + 2 && j < text.size() && text[j] == ';' && isCharacter)
            {
                AppendUtf8(out, static_cast<char32_t>(value));
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}
}  // namespace

CString EncodeXmlChars(const CString& text)
{
    return CString(EncodeCharacters(text.view(), false));
}

CString EncodeXmlText(const CString& text)
{
    CString out(EncodeCharacters(text.view(), true));
    out.Replace("\\", "\\\\");
    out.Replace("\r\n", "\n");
    out.Replace("\n", "\\n");
    out.Replace("\r", "\\n");
    if (out.Left(1) == " ")
        out = "#20;" + out.Mid(1);
    if (out.Right(1) == " ")
        out = out.Left(out.GetLength() - 1) + "#20;";
    for (char& c : out.str())
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    while (out.Find("  ") >= 0)
        out.Replace("  ", "#20;#20;");
    return out;
}

CString DecodeXmlText(const CString& stored)
{
    const std::string& in = stored.str();
    std::string unescaped;
    unescaped.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == '\\')
        {
            unescaped += '\\';
            ++i;
        }
        else if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == 'n')
        {
            unescaped += "\r\n";
            ++i;
        }
        else
            unescaped += in[i];
    }

    CString out(std::move(unescaped));
    out.Replace("#20;", " ");
    if (out.Find('&') < 0 && out.Find('#') < 0)
        return out;
    // Every row but the first two, from the last one up.
    for (std::size_t row = std::size(kRows); row-- > 2;)
    {
        std::string character;
        AppendUtf8(character, kRows[row].character);
        out.Replace(kRows[row].stored, character.c_str());
    }
    out = CString(DecodeNumericReferences(out.view()));
    out.Replace(kRows[1].stored, "&");
    out.Replace(kRows[0].stored, "#");
    out.Replace("&sim;", "~");
    return out;
}
