/*
 * Builds HTML by appending to the object's own text. Helpers from HtmlArea supply the tags, Escape
 * supplies the escaping, and the number and date formatters supply the definition values.
 * ApplyTemplate then merges the finished text into a template file.
 */
#include "foundation/markup/HTMLString.h"

#include "foundation/dates/DateFormat.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/markup/Escape.h"
#include "foundation/markup/HtmlArea.h"
#include "foundation/numbers/NumberFormat.h"

CString CHTMLString::ToHtml(const CString& text, BOOL quotes, BOOL lineBreaks) const
{
    // Virtual, so a subclass changes the escaping that Element uses.
    return HtmlStr(text, quotes, lineBreaks);
}

void CHTMLString::OpenTag(const CString& tag, const CString& attributes)
{
    *this += HtmlOpeningTag(tag, attributes);
}

void CHTMLString::CloseTag(const CString& tag)
{
    *this += HtmlClosingTag(tag) + "\n";
}

void CHTMLString::AddElement(const CString& tag, const CString& content, const CString& attributes)
{
    *this += HtmlOpeningTag(tag, attributes) + content + HtmlClosingTag(tag) + "\n";
}

CString CHTMLString::Element(const CString& tag, const CString& content, const CString& attributes) const
{
    // Line breaks in the content become "<BR>", and quotes are left as they are.
    return HtmlOpeningTag(tag, attributes) + ToHtml(content, FALSE, TRUE) + HtmlClosingTag(tag);
}

void CHTMLString::AddDefinition(const CString& label, const CString& text)
{
    *this += "<dt>" + label + "</dt><dd>" + text + "</dd>\n";
}

void CHTMLString::AddDefinitionInt(const CString& label, int value)
{
    AddDefinition(label, IntStr(value, 0));
}

void CHTMLString::AddDefinitionDouble(const CString& label, double value, int decimals)
{
    AddDefinition(label, DoubleStr(value, decimals));
}

void CHTMLString::AddDefinitionDate(const CString& label, const COleDateTime& date)
{
    AddDefinition(label, DateToString(date));
}

void CHTMLString::AddDefinitionFlag(const CString& label, BOOL flag, const CString& textWhenClear,
                                    const CString& textWhenSet)
{
    AddDefinition(label, flag ? textWhenSet : textWhenClear);
}

BOOL CHTMLString::ApplyTemplate(const CString& templatePath, const CString& outputPath) const
{
    CString page;
    if (!ReadTextFile(templatePath, &page, 0, FALSE))
        return FALSE;
    // Every "#content#" in the template gets this text. A template without the marker is written
    // out unchanged.
    page.Replace("#content#", *this);
    return WriteTextFile(outputPath, &page, FALSE, FALSE);
}
