/*
 * Builds the Rich Text and plain-text renderings from the recorded lines and caches them, with the
 * entry's archive form, in a clipboard data source. Lines keep the order they were added in; each
 * rendering first lets the entry's ancestors contribute through a request object and then appends
 * one line per recorded field. Text that goes into Rich Text is escaped code point by code point
 * into ASCII with code-page and Unicode escapes.
 */
#include "model/CopyRenderings.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/desktop/ClipboardFunctions.h"
#include "model/Clipboard_TXT_documentation.h"
#include "model/Clipboard_documentation.h"
#include "model/EntryClipboard.h"
#include "model/TreeEntry.h"
#include "platform/CodePageConv.h"
#include "platform/OleData.h"

namespace
{
// The three header pieces are joined as they stand at the start of every Rich Text rendering;
// RichText closes the outer group they open.
const char* const kRtfHeader1 = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0";
const char* const kRtfHeader2 = " Times New Roman;}}";
const char* const kRtfHeader3 = "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408";

std::vector<BYTE> Bytes(const CString& text)
{
    // The bytes are copied without a terminating zero.
    return std::vector<BYTE>(text.GetString(), text.GetString() + text.GetLength());
}

void AppendUnicodeEscapes(std::string& out, char32_t cp)
{
    std::string utf8;
    AppendUtf8(utf8, cp);
    // RTF writes each UTF-16 unit as a signed 16-bit number, with "?" for readers that cannot show it.
    for (char16_t unit : Utf8ToUtf16(utf8))
        out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}
}  // namespace

void CCopyRenderings::AddField(const CString& label, const CString& value)
{
    m_lines.push_back(Line{label, value, -1});
}

void CCopyRenderings::AddYesNo(const CString& label, BOOL value)
{
    m_lines.push_back(Line{label, CString(), value ? 1 : 0});
}

void CCopyRenderings::AddNumber(const CString& label, const CString& value)
{
    m_lines.push_back(Line{label, value, -1, Line::Kind::Number});
}

void CCopyRenderings::AddRichText(const CString& rtf)
{
    m_lines.push_back(Line{CString(), rtf, -1, Line::Kind::RichTextOnly});
}

CString CCopyRenderings::EscapeRichText(const CString& text)
{
    const std::string_view in(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    std::string out;
    out.reserve(in.size());
    std::size_t pos = 0;
    while (pos < in.size())
    {
        const char32_t cp = DecodeUtf8At(in, pos);
        if (cp == '\\' || cp == '{' || cp == '}')
        {
            out += '\\';
            out += static_cast<char>(cp);
            continue;
        }
        if (cp < 0x80)
        {
            out += static_cast<char>(cp);
            continue;
        }
        bool lossy = false;
        std::string utf8;
        AppendUtf8(utf8, cp);
        const std::string single = cp == 0xFFFD ? std::string() : EncodeToCodePage(1252, utf8, &lossy);
        if (!lossy && single.size() == 1)
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(static_cast<unsigned char>(single[0])));
            out += hex;
        }
        else
            AppendUnicodeEscapes(out, cp);
    }
    return CString(out.data(), static_cast<int>(out.size()));
}

CString CCopyRenderings::RichText(CTreeEntry* entry) const
{
    CString text = kRtfHeader1;
    text += kRtfHeader2;
    text += kRtfHeader3;
    text += "\\b\\f0\\fs28 " + EscapeRichText(m_strTitle) + "\\b0\\fs20\\par ";
    // The request starts out holding the header and title so that ancestors append after them;
    // without an entry the text stays as it is.
    CClipboard_documentation request(text);
    if (entry)
        entry->SendToParent(&request);
    text = request.GetText();
    for (const Line& line : m_lines)
    {
        if (line.kind == Line::Kind::RichTextOnly)
        {
            text += line.value;
            continue;
        }
        // The label in a bold group, then a colon and a tab before the value.
        text += "{\\b " + EscapeRichText(line.label) + "}:\\tab ";
        if (line.yesNo < 0)
            text += EscapeRichText(line.value) + "\\par ";
        else
            text += line.yesNo ? "ja \\par " : "nein\\par ";
    }
    text += "\\par}";
    return text;
}

CString CCopyRenderings::PlainText(CTreeEntry* entry) const
{
    CClipboard_TXT_documentation request;
    if (entry)
        entry->SendToParent(&request);
    CString text = request.GetText();
    for (const Line& line : m_lines)
    {
        // Pieces given as Rich Text have no plain form and are left out.
        if (line.kind == Line::Kind::RichTextOnly)
            continue;
        if (line.kind == Line::Kind::Number)
            text += line.label + ": " + line.value + "\r\n";
        else if (line.yesNo < 0)
            text += line.label + ":\t" + line.value + "\r\n";
        else
            text += line.label + (line.yesNo ? ": ja\r\n" : ": nein\r\n");
    }
    return text;
}

COleDataSource* CCopyRenderings::CreateDataSource(CTreeEntry* entry, UINT format) const
{
    COleDataSource* source = CreateEntryDataSource(entry, format);
    if (!source)
        return nullptr;
    // Cached whenever the data source exists, even with no lines, because the rendering always
    // holds the header and title.
    source->CacheData(kRichTextFormat, Bytes(RichText(entry)));
    const CString plain = PlainText(entry);
    // Plain text can be empty when the only lines are Rich Text pieces and the ancestors add
    // nothing.
    if (!plain.IsEmpty())
    {
        // The plain-text format travels zero-terminated.
        std::vector<BYTE> block = Bytes(plain);
        block.push_back(0);
        source->CacheData(kClipboardFormatText, block);
    }
    return source;
}
