#pragma once
// The field separators of the text files, and the forms in which a project stores one: the input and export tables
// keep its position in the list below (their Separator setting), the import and export definitions keep its name
// from the string table ("Semikolon", "Tabulator", "Komma"), and the runs split and write at its character. A stored
// form that names none of them means something different to each of its readers, so every reader passes its own
// fallback and names it where it asks.

#include "platform/String.h"
#include "platform/Types.h"

// The string-table ids of the separators' names.
inline constexpr UINT kStrSemikolon = 10092;
inline constexpr UINT kStrTabulator = 10094;
inline constexpr UINT kStrKomma = 10121;

// The character of "no separator": a text split at it stays one field.
inline constexpr char kNoSeparator = '\0';

struct FieldSeparator
{
    UINT nameId;  // the string-table id of the name that the definitions store
    char character;
};

// A separator's position in this list is the value of a table's Separator setting, and its position in the tables'
// choice lists.
inline constexpr FieldSeparator kFieldSeparators[] = {
    {kStrSemikolon, ';'},
    {kStrKomma, ','},
    {kStrTabulator, '\t'},
};

// The character of a table's Separator setting, or `unknown` for a value that names no separator.
char SeparatorOfIndex(int index, char unknown);
// The character whose name in the string table equals the text exactly (with case), or `unknown` for any other text.
char SeparatorOfName(const CString& name, char unknown);
