/*
 * Registers the program's window messages and the clipboard formats of its entry types, and maps
 * each type name to its format id. Three name tables decide the format name: the plain and the web
 * types keep their name, and the types of the third table get the "KESTO" prefix.
 */
#include "shell/Registrations.h"

#include <map>

#include "foundation/desktop/BaseGlobals.h"
#include "foundation/runtime/JobList.h"
#include "platform/ClipboardFormat.h"
#include "platform/WindowMessages.h"

UINT theSelectPrevMessage = 0;
UINT theSelectNextMessage = 0;

namespace
{
const char* const kPlainFormats[] = {
    "Projekt",
    "AsciiTable",
    "AsciiColumn",
    "AsciiExportTable",
    "Folder",
    "ColumnFormatText",
    "ColumnFormatNumber",
    "ColumnFormatDate",
    "ColumnFormatBool",
    "ColumnFormatReplace",
    "ColumnFormatSingleChar",
    "ColumnFormatRegularExpression",
};

const char* const kWebFormats[] = {"WebUser", "WebUsers", "WebSessions", "WebSession", "SessionServer"};

// Registered as "KESTO" + type name.
const char* const kKestoFormats[] = {
    "Export_Textaustausch", "Bedingung",           "Export_Feld",      "Export",
    "Import_aus_Textdatei", "Zusatzspalte",        "Vorzeichen",       "Suchtext",
    "Nummernkreis",         "Import_Feld",         "Bericht_Vorschau", "Formularlayout",
    "Formular_Linie",       "Formular_Text",       "Formular_Bitmap",  "Formular_Zeichenelementgruppe",
    "Formularbedingung",    "Layouteinstellungen",
};

std::map<CString, UINT>& FormatIds()
{
    // A function-local static, so the map exists on first use, whatever order the statics are
    // initialised in.
    static std::map<CString, UINT> ids;
    return ids;
}

void Register(const CString& typeName)
{
    // A repeated registration overwrites the id stored for that name.
    FormatIds()[typeName] = RegisterClipboardFormat(EntryClipboardFormatName(typeName));
}
}  // namespace

void RegisterSelectMessages()
{
    theSelectPrevMessage = RegisterWindowMessage("KESTOSELECTPREV");
    theSelectNextMessage = RegisterWindowMessage("KESTOSELECTNEXT");
}

CString EntryClipboardFormatName(const CString& typeName)
{
    for (const char* name : kPlainFormats)
        if (typeName == name)
            return typeName;
    for (const char* name : kWebFormats)
        if (typeName == name)
            return typeName;
    for (const char* name : kKestoFormats)
        if (typeName == name)
            return "KESTO" + typeName;
    // A name in none of the tables gives an empty format name.
    return CString();
}

void RegisterClipboardFormats()
{
    for (const char* name : kPlainFormats)
        Register(name);
    RegisterFileNameFormat();
    StartDoDeleteJob();
    for (const char* name : kWebFormats)
        Register(name);
    // The context menus of these types are built by the types themselves when shown.
    for (const char* name : kKestoFormats)
        Register(name);
}

UINT GetEntryClipboardFormat(const CString& typeName)
{
    auto it = FormatIds().find(typeName);
    // 0 for a type that was never registered, which is every type until RegisterClipboardFormats
    // has run.
    return it == FormatIds().end() ? 0 : it->second;
}
