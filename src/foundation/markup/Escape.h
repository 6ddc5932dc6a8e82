#pragma once
// Escaping of texts for HTML, RTF, LaTeX and URL-style forms. Each function is a fixed sequence of
// whole-text replacements whose order matters: a later step sees what the earlier ones made.

#include "platform/String.h"

// The German letters as entities; optionally CR LF as "<BR>" and double quotes as "&quot;". "<", ">" and "&"
// are left as they are.
CString HtmlStr(const CString& text, BOOL quotes, BOOL lineBreaks);
CString HtmlUmlautStr(const CString& text, BOOL quotes);
// Full escaping for text inside HTML: markup characters, backslash, letters, quotes; CR LF as "<BR>".
CString HtmlEscapeStr(const CString& text);
// HtmlEscapeStr that leaves line breaks alone.
CString HtmlEscapeInlineStr(const CString& text);
// Drops every "<...>"; an unclosed "<" drops the rest of the text.
CString RemoveHtmlTags(const CString& text);
// "<BR>" back to CR LF and the German letters back from their entities; line ends made CR LF.
CString HtmlToText(const CString& text);

// CR LF as "\par " and the German letters as RTF character escapes; backslashes and braces of the text are
// escaped first, so a value such as a path can be merged into an RTF template.
CString RtfStr(const CString& text);
CString RtfUmlautStr(const CString& text);
CString RtfTextStr(const CString& text);

CString LatexStr(const CString& text);

// Letters, digits and "." kept, blank as "+", every other byte as "%XX".
CString UrlEncodeStr(const CString& text);
// "+" as blank, then every "%XX" as the byte it spells. Decoded bytes that do not form UTF-8 are read as
// Windows-1252, as older senders write them.
CString UrlDecodeStr(const CString& text);
// A fixed table of percent escapes, upper-case hexadecimal only.
CString DecodePercentStr(const CString& text);
CString EncodePercentStr(const CString& text);
CString QuoteToApostrophe(const CString& text);
