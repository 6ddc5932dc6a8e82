#pragma once
// The entry types whose clipboard form the clipboard fuzz target reads; an input's first byte picks one by index.

struct FuzzEntryType
{
    const char* formatName;
    const char* className;
};

inline constexpr FuzzEntryType kFuzzEntryTypes[] = {
    {"Projekt", "CProjekt"},
    {"Folder", "CFolder"},
    {"AsciiTable", "CAsciiTable"},
    {"AsciiExportTable", "CAsciiExportTable"},
    {"AsciiColumn", "CAsciiColumn"},
    {"SessionServer", "CSessionServer"},
    {"WebUsers", "CWebUsers"},
    {"WebUser", "CWebUser"},
    {"WebSessions", "CWebSessions"},
    {"WebSession", "CWebSession"},
    {"KESTOFormularlayout", "CFormularlayout"},
    {"KESTOFormular_Zeichenelementgruppe", "CFormular_Zeichenelementgruppe"},
    {"KESTOFormular_Text", "CFormular_Text"},
    {"KESTOFormular_Linie", "CFormular_Linie"},
    {"KESTOFormular_Bitmap", "CFormular_Bitmap"},
    {"KESTOFormularbedingung", "CFormularbedingung"},
    {"KESTOLayouteinstellungen", "CLayouteinstellungen"},
    {"KESTOBericht_Vorschau", "CBericht_Vorschau"},
};
