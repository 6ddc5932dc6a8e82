/*
 * Builds opening and closing tag text, and opens an element in a caller's text when a CHtmlArea is
 * constructed.
 */
#include "foundation/markup/HtmlArea.h"

CString HtmlOpeningTag(const CString& tag, const CString& attributes)
{
    if (attributes.IsEmpty())
        return "<" + tag + ">";
    return "<" + tag + " " + attributes + ">";
}

CString HtmlClosingTag(const CString& tag)
{
    return "</" + tag + ">";
}

CHtmlArea::CHtmlArea(CString* target, const CString& tag, const CString& attributes) : m_target(target), m_tag(tag)
{
    // A null target writes nothing.
    if (m_target)
        *m_target += HtmlOpeningTag(tag, attributes);
}
