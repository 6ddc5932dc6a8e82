/*
 * Applies typed characters to an EditBuffer. NormalizeSelection clamps and orders the two
 * positions, ReplaceSelection splices the inserted text between the parts before and after them,
 * and TypeCharacter reduces Backspace, line ends and printable code points to that splice.
 */
#include "foundation/text/EditTyping.h"

#include <algorithm>
#include <string>

namespace
{
void NormalizeSelection(EditBuffer& buffer)
{
    int length = CharCount(buffer.text);
    // A position below 0 or past the text goes to the end, not to the nearest bound: with 5
    // characters, both -1 and 9 become 5.
    auto clamp = [length](int pos) { return pos < 0 || pos > length ? length : pos; };
    buffer.selStart = clamp(buffer.selStart);
    buffer.selEnd = clamp(buffer.selEnd);
    if (buffer.selStart > buffer.selEnd)
        std::swap(buffer.selStart, buffer.selEnd);
}
}  // namespace

void ReplaceSelection(EditBuffer& buffer, const CString& inserted)
{
    NormalizeSelection(buffer);
    CString before = CharLeft(buffer.text, buffer.selStart);
    CString after = CharMid(buffer.text, buffer.selEnd);
    buffer.text = before + inserted + after;
    buffer.selStart = buffer.selEnd = buffer.selStart + CharCount(inserted);
}

bool TypeCharacter(EditBuffer& buffer, char32_t ch, bool multiLine)
{
    if (ch == 8)
    {
        NormalizeSelection(buffer);
        if (buffer.selStart == buffer.selEnd)
        {
            if (buffer.selStart == 0)
                return true;
            // Widening the empty selection one character back lets the shared replacement delete
            // that character.
            --buffer.selStart;
        }
        ReplaceSelection(buffer, CString());
        return true;
    }
    if (ch == '\r' || ch == '\n')
    {
        if (!multiLine)
            return false;
        ReplaceSelection(buffer, "\n");
        return true;
    }
    if (ch < 32 || ch == 127 || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return false;
    std::string utf8;
    AppendUtf8(utf8, ch);
    ReplaceSelection(buffer, CString(utf8));
    return true;
}

CString CutToMaxChars(const CString& text, int maxChars)
{
    if (maxChars < 0 || CharCount(text) <= maxChars)
        return text;
    return CharLeft(text, maxChars);
}
