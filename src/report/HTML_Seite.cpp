/*
 * Writes an HTML page to a file through a buffer and a file replacement that is begun in the
 * constructor and committed in Close. Put collects text and hands it to the file in pieces of
 * about 64 KiB. WriteRaw, OpenTag and WriteStyleSheet go through EnsureHead, so the head and its
 * style sheet come before the first content. Styles added after the head is written are therefore
 * not output. The destructor closes the page only when no new exception is unwinding, so a
 * broken-off page does not replace the old file.
 */
#include "report/HTML_Seite.h"

#include <exception>

#include "foundation/markup/Escape.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/File.h"
#include "report/ReportEscape.h"
#include "report/Style.h"

namespace
{
// Embedded only when the page has no style sheet link.
const char* const builtInStyleSheet =
    "body { background: #FFFFFF; font-size: 70%; font-family: Verdana, Arial, Helvetica, MS Sans Serif }\n"
    "a:link { color: #0000CC }\n"
    "a:active { color: #996699 }\n"
    "a:visited { color: #996699 }\n"
    "p { margin-top: .6em; margin-bottom: .6em }\n"
    "p.bigfix { margin-top: -.4em; margin-bottom: 0em }\n"
    "p.margin { margin-left: 2em; margin-top: -1.75em }\n"
    "p.K2 { margin-top: 0em; margin-left: 10pt }\n"
    "h1 { font-size: 145%; margin-bottom: .5em }\n"
    "h2 { font-size: 125%; margin-top: 1.5em; margin-bottom: .5em }\n"
    "h3 { font-size: 110%; margin-top: 1.2em; margin-bottom: .5em }\n"
    "h4 { font-size: 105%; margin-top: 1.2em; margin-bottom: .5em }\n"
    "h5 { font-size: 100%; margin-top: 1.2em; margin-bottom: .5em }\n"
    "big { font-weight: bold; font-size: 105% }\n"
    "p.proclabel { font-weight: bold; font-size: 100%; margin-top: 1.2em }\n"
    "ol { margin-top: .6em; margin-bottom: 0em; margin-left: 4em }\n"
    "ul { margin-top: .6em; margin-bottom: 0em }\n"
    "ol ul { list-style: disc; margin-top: .6em }\n"
    "ul ul { list-style: disc }\n"
    "li { margin-bottom: .7em }\n"
    "dl { margin-top: 0em }\n"
    "dt { font-weight: bold; margin-top: 1em; margin-left: 1.5em }\n"
    "dd { margin-bottom: 0em; margin-left: 1.5em }\n"
    "dl li { margin-bottom: .7em }\n"
    "dl dl { margin-top: 0em; margin-left: 0em }\n"
    "table { font-size: 100%; margin-top: 1em; margin-bottom: 1em }\n"
    "th { text-align: left; vertical-align: bottom; background: #dddddd }\n"
    "th.center { text-align: center }\n"
    "tr { vertical-align: top }\n"
    "td { vertical-align: top; background: #eeeeee }\n"
    "pre { font-family: Courier; font-size: 125%; margin-top: 1.2em; margin-bottom: 1.5em }\n"
    "code { font-family: Courier; font-size: 125% }\n"
    "pre code { font-size: 100% }\n"
    "hr.sms { color: black; text-align: left }\n"
    "hr.iis { color: black }\n";

CString OpeningTag(const CString& tag, const CString& attributes)
{
    // No blank without attributes: OpeningTag("td", "") gives "<td>".
    return attributes.IsEmpty() ? "<" + tag + ">" : "<" + tag + " " + attributes + ">";
}

CString ElementContent(const CString& text)
{
    // The text is escaped as data first, then passed through HtmlStr with the flags WriteText
    // uses.
    return HtmlStr(HtmlDataStr(text), FALSE, TRUE);
}
}  // namespace

namespace
{
// The text is handed to the file in pieces of about this size.
constexpr std::size_t kBufferSize = 1 << 16;
}  // namespace

CHTML_Seite::CHTML_Seite(const CString& fileName, const CString& styleSheetLink)
    : m_styleSheetLink(styleSheetLink), m_fileName(fileName), m_unwindingAtStart(std::uncaught_exceptions())
{
    const ReplaceStatus status = m_file.Begin(fileName.str());
    // A replacement that cannot be begun is reported through the status with the file name.
    if (!status.Ok())
        status.Throw(fileName);
    // Room for one full piece plus the text that pushes it over the limit, so a typical Put does
    // not grow the buffer.
    m_buffer.reserve(kBufferSize + 1024);
}

void CHTML_Seite::Put(const CString& text)
{
    m_buffer += text.view();
    // A single text longer than a piece is written whole.
    if (m_buffer.size() >= kBufferSize)
        Flush();
}

void CHTML_Seite::Flush()
{
    if (m_buffer.empty())
        return;
    if (int error = m_file.Write(m_buffer); error != 0)
        CFileException::ThrowWriteError(error, m_fileName);
    m_buffer.clear();
}

CHTML_Seite::~CHTML_Seite()
{
    // A page whose writing an exception broke off is not complete: it must not take the old file's place.
    if (std::uncaught_exceptions() > m_unwindingAtStart)
        return;
    try
    {
        Close();
    }
    catch (const std::exception&)
    {
        // A destructor cannot report; callers that need to know call Close themselves.
    }
}

void CHTML_Seite::Close()
{
    // The caller may call Close and the destructor calls it again; the flag makes the second call
    // do nothing.
    if (m_closed)
        return;
    // Set before writing, so a Close that fails is not tried again by the destructor.
    m_closed = true;
    // Through WriteText each closing tag is followed by "<BR>\r\n", and a page that is still empty
    // gets its head first.
    WriteText("</body>");
    WriteText("</html>");
    Flush();
    const ReplaceStatus status = m_file.Commit();
    if (!status.Ok())
        status.Throw(m_fileName);
}

void CHTML_Seite::EnsureHead()
{
    if (!m_headWritten)
        WriteHead();
}

void CHTML_Seite::AddStyle(CStyle* style)
{
    m_styles.push_back(style);
}

void CHTML_Seite::OpenTag(const CString& tag, const CString& attributes)
{
    EnsureHead();
    Put(OpeningTag(tag, attributes));
    // The matching closing tag is stacked, so CloseTag closes elements in reverse order.
    m_tagStack.push_back("</" + tag + ">");
}

void CHTML_Seite::CloseTag()
{
    // A CloseTag without an open tag writes nothing.
    if (m_tagStack.empty())
        return;
    Put(m_tagStack.back() + "\r\n");
    m_tagStack.pop_back();
}

void CHTML_Seite::WriteHeading(const CString& text, int level)
{
    const CString number = IntToStr(level);
    // Level 2 gives "<H2>" + text + "</H2>".
    WriteRaw("<H" + number + ">" + ElementContent(text) + "</H" + number + ">\r\n");
}

void CHTML_Seite::WriteHorizontalRule()
{
    WriteText("<HR>");
}

void CHTML_Seite::WriteHead()
{
    // Set first, because the WriteRaw calls below go through EnsureHead and would otherwise start
    // the head again, without end.
    m_headWritten = TRUE;
    WriteRaw("<html>\r\n");
    WriteRaw("<head>\r\n");
    if (!m_styleSheetLink.IsEmpty())
        WriteRaw(" <link rel=\"stylesheet\" type=\"text/css\" href=\"" + HtmlDataStr(m_styleSheetLink) + "\">\r\n");
    // Report texts are UTF-8 throughout, so the page says so.
    WriteRaw("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n");
    WriteRaw("<meta name=\"GENERATOR\" content=\"KESTO\">\r\n");
    WriteRaw("<title>KESTO</title>\r\n");
    WriteStyleSheet();
    WriteRaw("</head>\r\n");
    WriteRaw("<body>\r\n");
}

void CHTML_Seite::WriteElement(const CString& text, const CString& tag, const CString& attributes)
{
    WriteRaw(FormatElement(text, tag, attributes) + "\r\n");
}

void CHTML_Seite::WriteInlineElement(const CString& text, const CString& tag, const CString& attributes)
{
    WriteRaw(FormatElement(text, tag, attributes));
}

CString CHTML_Seite::FormatElement(const CString& text, const CString& tag, const CString& attributes) const
{
    return OpeningTag(tag, attributes) + ElementContent(text) + "</" + tag + ">";
}

void CHTML_Seite::WriteRaw(const CString& text)
{
    EnsureHead();
    Put(text);
}

void CHTML_Seite::WriteStyleSheet()
{
    EnsureHead();
    // Without a link the built-in sheet is embedded and the added styles are left out. With a
    // link, the added styles are embedded next to it, when there are any.
    if (m_styleSheetLink.IsEmpty())
    {
        Put("<style type=\"text/css\">\n");
        Put(builtInStyleSheet);
        Put("</style>\n");
        return;
    }
    if (m_styles.empty())
        return;
    Put("<style type=\"text/css\">\r\n");
    for (const CStyle* style : m_styles)
    {
        CString rule;
        style->WriteRule(rule);
        // Each rule's LF line ends become CR LF.
        rule.Replace("\n", "\r\n");
        Put(rule);
    }
    Put("</style>\r\n");
}

void CHTML_Seite::WriteText(const CString& text)
{
    WriteRaw(HtmlStr(text, FALSE, TRUE) + "<BR>\r\n");
}

void CHTML_Seite::WriteCell(const CString& text, const CString& attributes)
{
    // Writes to the buffer without EnsureHead, so the head must already be written, as it is once
    // a table has been opened with OpenTag. The attributes go out as given; only the text is
    // escaped.
    if (attributes.IsEmpty())
        Put("<td>" + HtmlDataStr(text) + "</td>\n");
    else
        Put("<td " + attributes + " >" + HtmlDataStr(text) + "</td>\n");
}
