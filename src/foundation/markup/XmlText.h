#pragma once
// The stored form of every text value in the project file. Line breaks, backslashes, leading, trailing and
// doubled blanks and every character outside ASCII are written as ASCII sequences of this format's own, so
// that a text survives the file exactly; stored project files depend on every detail, including the order
// of the steps. Control characters other than line breaks are stored as blanks.

#include "platform/String.h"

CString EncodeXmlText(const CString& text);
CString DecodeXmlText(const CString& stored);
// Only the character table: the letters, symbols and markup characters that have a named or numbered form.
CString EncodeXmlChars(const CString& text);
