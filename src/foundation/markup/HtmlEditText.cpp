/*
 * Turns HTML saved by an editing control into the stored form. Unless the text starts with '<',
 * its first three characters are dropped. Fixed capital tags are then replaced by lower-case ones,
 * and each byte sequence in the letter table is replaced by its entity.
 */
#include "foundation/markup/HtmlEditText.h"

CString TidyEditedHtml(const CString& saved)
{
    CString html = saved;
    // The document writes the UTF-8 signature in front of its first tag.
    if (html.IsEmpty() || html[0] != '<')
        html = html.Mid(3);
    static const char* const kTags[][2] = {
        {"<P>", "<p>"},       {"</P>", "</p>"},     {"<UL dir=ltr>", "<ul>"}, {"<UL>", "<ul>"},
        {"</UL>", "</ul>\n"}, {"<I>", "<i>"},       {"<B>", "<b>"},           {"</B>", "</b>"},
        {"<OL>", "<ol>"},     {"</OL>", "</ol>\n"}, {"<STRONG>", "<b>"},      {"</STRONG>", "</b>"},
        {"<EM>", "<i>"},      {"</EM>", "</i>"},    {"<LI>", "<li>"},         {"</LI>", "</li>\n"},
    };
    // Each pair replaces every occurrence in turn. STRONG becomes b and EM becomes i, and the
    // closing UL, OL and LI tags also gain a line break.
    for (const auto& tag : kTags)
        html.Replace(tag[0], tag[1]);
    static const char* const kLetters[][2] = {
        {"\xC3\xB6", "&ouml;"}, {"\xC3\xA4", "&auml;"}, {"\xC3\xBC", "&uuml;"},  {"\xC3\x84", "&Auml;"},
        {"\xC3\x9C", "&Uuml;"}, {"\xC3\x96", "&Ouml;"}, {"\xC3\x9F", "&szlig;"},
    };
    for (const auto& letter : kLetters)
        html.Replace(letter[0], letter[1]);
    return html;
}
