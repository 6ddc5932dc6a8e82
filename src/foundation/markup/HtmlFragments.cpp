#include "foundation/markup/HtmlFragments.h"

namespace
{
// Keeps what stands between the opening tag (which is dropped with its attributes) and the closing tag.
// Missing pieces cut nothing away: without ">" the opening tag stays, without the closing tag the body runs
// to the end.
CString CutToBody(const CString& html, const char* opening, const char* closing)
{
    CString text = html.Mid(html.Find(opening));
    int tagEnd = text.Find('>');
    if (tagEnd >= 0)
        text = text.Mid(tagEnd + 1);
    int end = text.Find(closing);
    if (end >= 0)
        text = text.Left(end);
    return text;
}
}  // namespace

CString RemoveHtmlElement(const CString& html, const CString& tag)
{
    CString text(html);
    const CString opening = "<" + tag;
    const CString closing = "</" + tag + ">";
    for (int start = text.Find(opening); start >= 0; start = text.Find(opening))
    {
        int end = text.Find(closing, start);
        if (end < 0)
            break;
        text.Delete(start, end + closing.GetLength() - start);
    }
    return text;
}

CString GetHtmlBody(const CString& html)
{
    CString text(html);
    if (text.Find("<body") >= 0)
        text = CutToBody(text, "<body", "</body>");
    else if (text.Find("<BODY") >= 0)
        text = CutToBody(text, "<BODY", "</BODY>");
    text = RemoveHtmlElement(text, "meta");
    text.Replace(" style=\"MARGIN-RIGHT: 0px\"", "");
    text.Replace("<P>&nbsp;</P>", "\r\n");
    text.Trim();
    return text;
}

BOOL CTest_HtmlString::Test_HtmlString()
{
    const CString page = "<html><header id=1>mein Header</header><body>Hello World</body></html>";
    CString body = GetHtmlBody(page);
    if (body != "Hello World")
    {
        SetErrorText("GetHtmlBody ergab \"" + body + "\"");
        return FALSE;
    }
    CString removed = RemoveHtmlElement(page, "header");
    if (removed != "<html><body>Hello World</body></html>")
    {
        SetErrorText("RemoveHtmlElement ergab \"" + removed + "\"");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_HtmlString, Test_HtmlString)
