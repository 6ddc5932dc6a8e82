/*
 * Keeps the program-wide options in theOptions and moves them between memory and the settings
 * section kSection. Load and Save use the same four value names and store the yes/no values as
 * texts. The report preview's font size is wired to this object while the program's statics are
 * initialised.
 */
#include "shell/Options.h"

#include "forms/PreviewFont.h"
#include "foundation/system/SystemFolders.h"
#include "platform/Archive.h"
#include "shell/ProfileSettings.h"

IMPLEMENT_SERIAL(COptions, CObject, 1)

namespace
{
const char* const kSection = "COptions";

CString YesNo(BOOL flag)
{
    // Save writes only "Y" or "N", and Load reads both back unchanged.
    return flag ? "Y" : "N";
}
}  // namespace

COptions theOptions;

namespace
{
// The report preview's font height is this object's "Schriftgrose_Berichtvorschau".
const bool s_previewFontInstalled = []
{
    // The getter and setter reach theOptions when they are called; theOptions is defined above, so
    // it is constructed before this initializer runs.
    InstallPreviewFontOption([] { return theOptions.GetSchriftgrose(); },
                             [](int points) { theOptions.SetSchriftgrose(points); });
    return true;
}();
}  // namespace

COptions::COptions()
{
    SetDefaults();
}

void COptions::SetDefaults()
{
    m_nSchriftgrose = 12;
    // The projects folder defaults to the program's own folder, both here and in Load.
    m_strVerzeichnisProjekte = GetProgramFolder();
    m_bAutomatischStarten = FALSE;
    m_bWebviewerVerwenden = FALSE;
}

void COptions::Load()
{
    m_nSchriftgrose = GetProfileInt(kSection, "Schriftgrose_Berichtvorschau", 12);
    m_strVerzeichnisProjekte = GetProfileString(kSection, "Verzeichnis_Projekte", GetProgramFolder());
    // Any text other than exactly "N", such as "n" or "J", reads as yes.
    m_bAutomatischStarten = GetProfileString(kSection, "AutomatischStarten", "N") != "N";
    m_bWebviewerVerwenden = GetProfileString(kSection, "Microsoft_Webviewer_verwenden", "N") != "N";
}

void COptions::Save() const
{
    WriteProfileInt(kSection, "Schriftgrose_Berichtvorschau", m_nSchriftgrose);
    WriteProfileString(kSection, "Verzeichnis_Projekte", m_strVerzeichnisProjekte);
    WriteProfileString(kSection, "AutomatischStarten", YesNo(m_bAutomatischStarten));
    WriteProfileString(kSection, "Microsoft_Webviewer_verwenden", YesNo(m_bWebviewerVerwenden));
}
