#pragma once
// Report data becomes markup only through these functions. Texts, cells, captions and class names that a report
// holds are data: each output form escapes them where they enter, before the engine wraps them in its own tags or
// commands, so a value such as "<script>" or "\input{x}" is shown as text and never runs.

#include "platform/String.h"

// The text as a page may show it: control characters other than tab, CR and LF dropped, and every byte that is
// not part of well-formed UTF-8 written as U+FFFD. Data from files can hold both, and neither belongs in a page.
CString HtmlCharsStr(const CString& text);

// "&", "<", ">" and '"' as entities, for element content and double-quoted attribute values, after HtmlCharsStr.
// The inline markers "<b>", "</b>", "<i>" and "</i>" of report texts stay markup.
CString HtmlDataStr(const CString& text);

// A value inside a CSS declaration, after HtmlCharsStr: every character that could end the value, the declaration,
// the rule or the style element ("{", "}", ";", "<", ">", quotes, backslash, tab, CR, LF, DEL) as a CSS hexadecimal
// escape.
CString CssValueStr(const CString& text);

// "\", "{" and "}" escaped, every character outside ASCII as a Unicode escape ("\uN?"), for RTF paragraph text.
CString RtfDataStr(const CString& text);

// The characters LaTeX treats as commands or specials ("\", "{", "}", "$", "&", "%", "_", "~", "^") as their
// printed forms. "#", quotes, umlauts and the inline markers are left to the report's LaTeX conversion.
CString LatexDataStr(const CString& text);

// Splits a report text into lines at every line feed; a double quote has no special meaning. When maximum is not
// negative, a blank that follows more than maximum characters of a line also ends it and is dropped. Always at
// least one line.
void SplitReportLines(const CString& text, CStringArray& lines, int maximum = -1);
