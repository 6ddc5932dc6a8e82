/*
 * Writes a CStyle as one CSS rule by walking a table of member pointers. Each entry pairs a
 * property with the text written before and after its escaped value, and the table's order is the
 * order of the declarations in the rule.
 */
#include "report/Style.h"

#include "report/ReportEscape.h"

namespace
{
struct Declaration
{
    CString CStyle::*value;
    const char* before;
    const char* after;
};

// The after text of each entry fixes the unit. Margins, paddings, text indent and line height get
// px, the font size pt, and borders px black. Colours and font settings get no unit.
const Declaration declarations[] = {
    {&CStyle::margin, "  margin:", "px;\n"},
    {&CStyle::marginLeft, "  margin-left:", "px;\n"},
    {&CStyle::marginTop, "  margin-top:", "px;\n"},
    {&CStyle::marginRight, "  margin-right:", "px;\n"},
    {&CStyle::marginBottom, "  margin-bottom:", "px;\n"},
    {&CStyle::color, "  color:", ";\n"},
    {&CStyle::fontSize, "  font-size: ", "pt;\n"},
    {&CStyle::backgroundColor, "  background-color:", ";\n"},
    {&CStyle::padding, "  padding:", "px;\n"},
    {&CStyle::paddingLeft, "  padding-left:", "px;\n"},
    {&CStyle::paddingTop, "  padding-top:", "px;\n"},
    {&CStyle::paddingRight, "  padding-right:", "px;\n"},
    {&CStyle::paddingBottom, "  padding-bottom:", "px;\n"},
    {&CStyle::border, "  border:", "px black;\n"},
    {&CStyle::borderLeft, "  border-left:", "px black;\n"},
    {&CStyle::borderTop, "  border-top:", "px black;\n"},
    {&CStyle::borderRight, "  border-right:", "px black;\n"},
    {&CStyle::borderBottom, "  border-bottom:", "px black;\n"},
    {&CStyle::fontFamily, "  font-family:", ";\n"},
    {&CStyle::fontWeight, "  font-weight:", ";\n"},
    {&CStyle::fontStyle, "  font-style:", ";\n"},
    {&CStyle::textIndent, "  text-indent:", "px;\n"},
    {&CStyle::lineHeight, "  line-height:", "px;\n"},
};
}  // namespace

void CStyle::WriteRule(CString& out) const
{
    // Assigning rather than appending replaces whatever out held before, and the rule begins with
    // the escaped class name.
    out = "." + CssValueStr(className) + "{\n";
    for (const Declaration& declaration : declarations)
    {
        const CString& value = this->*declaration.value;
        // An empty property writes no line. For example, with only fontSize set to 12, a single
        // declaration ending in 12pt; stands between the braces.
        if (!value.IsEmpty())
            out += declaration.before + CssValueStr(value) + declaration.after;
    }
    out += "}\n";
}
