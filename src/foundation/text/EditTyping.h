#pragma once
// What an edit field does with one typed character, worked out on the text and the selection alone so the
// edit controls decide their notifications before the field shows anything. Positions count characters
// (code points), as the caret moves over characters; no operation cuts a character in two.

#include "platform/String.h"

// The text of a field with its selection; start and end may come in either order.
struct EditBuffer
{
    CString text;
    int selStart = 0;
    int selEnd = 0;
};

// Puts the inserted text in place of the selection and leaves the caret behind it. Selection positions
// outside the text are taken as its end.
void ReplaceSelection(EditBuffer& buffer, const CString& inserted);

// Applies a typed character: a printable character replaces the selection, Backspace (8) removes the
// selection or the character before the caret, and in a multi-line field carriage return and line feed
// start a new line ("\n"). Returns false for every other character (control characters, Enter in a
// single-line field), which the field leaves to its default handling; the buffer is then untouched.
bool TypeCharacter(EditBuffer& buffer, char32_t ch, bool multiLine);

// The first maxChars characters; the whole text when maxChars is negative or the text is not longer.
CString CutToMaxChars(const CString& text, int maxChars);
