#include "report/XML_Seite.h"

#include <string>
#include <vector>

#include "foundation/markup/XmlText.h"
#include "foundation/text/Identifiers.h"
#include "platform/Archive.h"
#include "platform/File.h"

namespace
{
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNameCharacter(char c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// A character of the private-use area that the text does not hold, written by the encoding as a numeric
// reference of its own. The text is read once, so a long text costs no more than a short one per character.
char32_t UnusedMarker(const std::string& text, std::string& marker)
{
    constexpr char32_t first = 0xE000;
    constexpr char32_t last = 0xF8FF;
    std::vector<bool> used(last - first, false);
    for (std::size_t pos = 0; pos < text.size();)
    {
        const char32_t cp = DecodeUtf8At(text, pos);
        if (cp >= first && cp < last)
            used[cp - first] = true;
    }
    for (char32_t candidate = first; candidate < last; ++candidate)
    {
        if (!used[candidate - first])
        {
            marker.clear();
            AppendUtf8(marker, candidate);
            return candidate;
        }
    }
    marker.clear();
    return 0;
}

// Every "~" of the text as the marker, in one pass.
std::string WithMarkers(const std::string& text, const std::string& marker)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
    {
        if (c == '~')
            out += marker;
        else
            out += c;
    }
    return out;
}
}  // namespace

CXML_Seite::CXML_Seite(const CString& fileName) : m_strFileName(fileName)
{
    m_pFile = new CFile;
    CFileException error;
    if (!m_pFile->Open(fileName, CFile::modeCreate | CFile::modeWrite, &error))
    {
        delete m_pFile;
        m_pFile = nullptr;
        CFileException::Throw(error.m_cause, error.m_lOsError, fileName);
    }
    m_pArchive = new CArchive(m_pFile, CArchive::store, 4096);
    WriteLine("<?xml version=\"1.0\"?>");
}

CXML_Seite::~CXML_Seite()
{
    delete m_pArchive;
    delete m_pFile;
}

void CXML_Seite::Close()
{
    if (m_pArchive)
    {
        m_pArchive->Close();
        delete m_pArchive;
        m_pArchive = nullptr;
    }
    if (m_pFile)
    {
        m_pFile->Close();
        delete m_pFile;
        m_pFile = nullptr;
    }
}

void CXML_Seite::WriteLine(const CString& line)
{
    CString text(m_nDepth > 0 ? std::string(static_cast<std::size_t>(m_nDepth), ' ') : std::string());
    text += line;
    text += "\r\n";
    if (m_pArchive)
        m_pArchive->WriteString(text);
}

void CXML_Seite::BeginElement(const CString& name)
{
    WriteLine("<" + ElementName(name) + ">");
    ++m_nDepth;
}

void CXML_Seite::EndElement(const CString& name)
{
    --m_nDepth;
    WriteLine("</" + ElementName(name) + ">");
}

void CXML_Seite::WriteValue(const CString& name, const CString& value)
{
    const CString tag = ElementName(name);
    WriteLine("<" + tag + ">" + ValueText(value) + "</" + tag + ">");
}

CString CXML_Seite::ElementName(const CString& text)
{
    const std::string identifier(BezeichnerStr(text).view());
    std::string name;
    for (std::size_t i = 0; i < identifier.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(identifier[i]);
        // A character outside ASCII counts once, whatever the length of its UTF-8 form.
        if (byte >= 0x80 && byte < 0xC0 && i > 0 && static_cast<unsigned char>(identifier[i - 1]) >= 0x80)
            continue;
        name += IsNameCharacter(identifier[i]) ? identifier[i] : '_';
    }
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_'))
        name.insert(name.begin(), '_');
    return CString(name);
}

CString CXML_Seite::ValueText(const CString& value)
{
    // The stored form spells "~", "µ" and "€" as entities that XML does not declare. "~" comes out in a form
    // that a literal "&sim;" of the text gives as well, so it goes through the encoding as a marker character
    // of its own; a literal "&" always comes out as "&#38;", so the other two named forms can only stand for
    // their characters.
    std::string text(value.view());
    std::string marker;
    const char32_t markerCode = text.find('~') == std::string::npos ? 0 : UnusedMarker(text, marker);
    if (markerCode)
        text = WithMarkers(text, marker);
    CString encoded = EncodeXmlText(CString(text));
    if (markerCode)
        encoded.Replace(CString("&#" + std::to_string(static_cast<unsigned long>(markerCode)) + ";"), "&#126;");
    encoded.Replace("&micro;", "&#181;");
    encoded.Replace("&euro;", "&#8364;");
    return encoded;
}
