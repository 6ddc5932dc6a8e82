#pragma once
// CStyle: one CSS class rule of a report's HTML form. The writer of a rule sets the properties directly; empty
// properties are left out of the rule.

#include "platform/Object.h"
#include "platform/String.h"

class CStyle : public CObject
{
public:
    // Appends the rule: "." + class name + "{", one declaration line per property that is set, in the order
    // below, and "}". Lengths are pixels, the font size points, borders solid black.
    void WriteRule(CString& out) const;

    CString className;
    CString margin;
    CString marginLeft;
    CString marginTop;
    CString marginRight;
    CString marginBottom;
    CString color;
    CString fontSize;
    CString backgroundColor;
    CString padding;
    CString paddingLeft;
    CString paddingTop;
    CString paddingRight;
    CString paddingBottom;
    CString border;
    CString borderLeft;
    CString borderTop;
    CString borderRight;
    CString borderBottom;
    CString fontFamily;
    CString fontWeight;
    CString fontStyle;
    CString textIndent;
    CString lineHeight;
};
