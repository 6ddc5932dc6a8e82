#pragma once
// Word wrap of report texts, in device units on a page and in characters in the plain-text form.

#include <string_view>
#include <vector>

#include "platform/String.h"

// Breaks the text at blanks into lines. Each word keeps the blank that follows it; a word goes onto the current
// line unless tooWide(line, word) says it no longer fits, in which case the line is emitted first without its
// trailing blanks. A word too wide for any line stands on a line of its own; the last line is emitted when it is
// not empty, so an empty text gives no line.
template <class TooWide>
std::vector<CString> WrapWords(const CString& text, TooWide tooWide)
{
    std::vector<CString> lines;
    const std::string_view all = text.view();
    CString line;
    std::size_t pos = 0;
    while (pos < all.size())
    {
        std::size_t end = all.find(' ', pos);
        end = end == std::string_view::npos ? all.size() : end + 1;
        const CString word(all.substr(pos, end - pos));
        if (!line.IsEmpty() && tooWide(line, word))
        {
            lines.push_back(CString(line).TrimRight(' '));
            line.Empty();
        }
        line += word;
        pos = end;
    }
    if (!line.IsEmpty())
        lines.push_back(CString(line).TrimRight(' '));
    return lines;
}
