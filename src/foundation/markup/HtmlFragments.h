#pragma once
// Taking HTML pages apart.

#include "platform/SelfTest.h"
#include "platform/String.h"

// The body of a page without meta elements, zero right-margin styles and empty paragraphs, trimmed. A page
// without body tags is cleaned whole; a body without its closing tag runs to the end of the text.
CString GetHtmlBody(const CString& html);
// Removes every element "<tag ...>...</tag>" (case-sensitive). An element whose closing tag is missing is left
// in place, and so is everything after it.
CString RemoveHtmlElement(const CString& html, const CString& tag);

class CTest_HtmlString : public CSelfTestBase
{
public:
    BOOL Test_HtmlString();
};
