#pragma once
// The entry types whose clipboard form the clipboard fuzz target reads, every registered type that has a clipboard
// format; an input's first byte picks one by index.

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
    // Appended, so that the index byte of the older seeds keeps its type.
    {"ColumnFormatText", "CColumnFormatText"},
    {"ColumnFormatNumber", "CColumnFormatNumber"},
    {"ColumnFormatDate", "CColumnFormatDate"},
    {"ColumnFormatBool", "CColumnFormatBool"},
    {"ColumnFormatReplace", "CColumnFormatReplace"},
    {"ColumnFormatSingleChar", "CColumnFormatSingleChar"},
    {"ColumnFormatRegularExpression", "CColumnFormatRegularExpression"},
    {"KESTOImport_aus_Textdatei", "CImport_aus_Textdatei"},
    {"KESTOImport_Feld", "CImport_Feld"},
    {"KESTONummernkreis", "CNummernkreis"},
    {"KESTOSuchtext", "CSuchtext"},
    {"KESTOVorzeichen", "CVorzeichen"},
    {"KESTOZusatzspalte", "CZusatzspalte"},
    {"KESTOExport", "CExport"},
    {"KESTOExport_Feld", "CExport_Feld"},
    {"KESTOBedingung", "CBedingung"},
    {"KESTOExport_Textaustausch", "CExport_Textaustausch"},
};
