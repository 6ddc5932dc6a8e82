#pragma once
// Texts of the program's string table, and the yes/no, true/false, month and number words taken from it.

#include "platform/String.h"

// Finds the string table's text for an id, or answers null when the table has no such id.
using StringTableLookup = const char* (*)(UINT id);
// The string table lives with the shell, above this library: the shell installs its lookup here when the program
// starts. Returns the lookup installed before.
StringTableLookup SetStringTableLookup(StringTableLookup lookup);

// The string table's text with that id, or an empty text when there is none (or no table is installed).
CString LoadStr(UINT id);
CString IfStr(BOOL condition, const CString& ifTrue, const CString& ifFalse);
// "1" or "0".
CString BoolDigitStr(BOOL flag);
// "Ja" or "Nein".
CString YesNoStr(BOOL flag);
// "Wahr" or "Falsch".
CString TrueFalseStr(BOOL flag);
// "Januar" .. "Dezember" for 1..12, "-" for any other month.
CString MonthNameOrDash(int month);
// The German word for 0 to 12 ("ein" for kind 1, "eine" for kind 2, "eins" otherwise); digits above 12.
CString NumberWord(unsigned int number, int kind);
// TRUE when the string table is the German one.
BOOL IsGermanResources();
