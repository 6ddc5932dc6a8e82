#pragma once
// HTML built piece by piece: elements, definition-list entries and escaped content are appended to the
// object's own text, which can then be poured into a template file at "#content#".

#include "platform/OleDateTime.h"
#include "platform/String.h"

class CHTMLString : public CString
{
public:
    CHTMLString() = default;
    virtual ~CHTMLString() = default;
    CHTMLString(const CHTMLString&) = default;
    CHTMLString& operator=(const CHTMLString&) = default;

    // The text escaped for HTML: umlauts as entities, with quotes "&quot;", with lineBreaks "\r\n" as "<BR>".
    virtual CString ToHtml(const CString& text, BOOL quotes, BOOL lineBreaks) const;

    void OpenTag(const CString& tag, const CString& attributes = CString());
    // Appends the closing tag and a line feed.
    void CloseTag(const CString& tag);
    // Appends the whole element, its content unchanged, and a line feed.
    void AddElement(const CString& tag, const CString& content, const CString& attributes = CString());
    // Appends nothing: gives the element with its content escaped and line breaks as "<BR>".
    CString Element(const CString& tag, const CString& content, const CString& attributes = CString()) const;
    // Appends "<dt>label</dt><dd>text</dd>" and a line feed.
    void AddDefinition(const CString& label, const CString& text);
    void AddDefinitionInt(const CString& label, int value);
    // The number with the user's decimal separator.
    void AddDefinitionDouble(const CString& label, double value, int decimals);
    // The date in the user's format, "??.??.????" for an invalid date.
    void AddDefinitionDate(const CString& label, const COleDateTime& date);
    void AddDefinitionFlag(const CString& label, BOOL flag, const CString& textWhenClear, const CString& textWhenSet);
    // Writes the template with every "#content#" replaced by this text, with "\r\n" line ends. FALSE when the
    // template cannot be read or the output cannot be written.
    BOOL ApplyTemplate(const CString& templatePath, const CString& outputPath) const;
};
