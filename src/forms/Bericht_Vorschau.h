#pragma once
// CBericht_Vorschau: a report preview. It owns a report, which it empties and lets its ancestors fill again each
// time it is selected (SetUpReport, through a CSetup_Bericht request), and keeps the report's text lines for its
// editor view. Its title and preview text are not stored in the project: a preview read back has the default title.
// "&Kopieren" puts the report on the clipboard as rich text and plain text; "&Drucken" prints it through the main
// window's print command. A preview takes nothing from the clipboard or from drops.

#include <memory>

#include "forms/FormEntry.h"
#include "model/EntryFields.h"
#include "platform/String.h"

class CBericht;

class CBericht_Vorschau : public CFormEntry
{
    DECLARE_SERIAL(CBericht_Vorschau)

public:
    // The print command of the main window, which prints the active view.
    static constexpr UINT kCmdFilePrint = 57607;

    CBericht_Vorschau();
    ~CBericht_Vorschau() override;

    // Version 1 carries nothing, 2 and 3 a data note and a title that is not read back, 4 the data note.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strTitel; }
    // A new report replaces the old one; the title and preview text take their defaults; the lines stay.
    void ResetToDefaults() override;
    // A preview gets a data note only from the project file or an archive.
    void EnsureDataNote() override {}
    const EntryFieldList& GetFields() const override;
    // "Seite" and "Seiten" give the report's current and last page.
    CString GetProperty(const CString& name) const override;
    void ReplacePlaceholders(CString& text) override;
    COleDataSource* CreateDataSource() override;
    // The report as text on the clipboard, without a private format.
    void CopyToClipboard() override;
    // Rebuilds the report before the listeners hear of the selection.
    void OnSelected() override;

    CString GetTitel() const { return m_strTitel; }
    void SetTitel(const CString& value) { m_strTitel = value; }
    CString GetPreview() const { return m_strPreview; }
    void SetPreview(const CString& value) { m_strPreview = value; }
    CBericht* GetBericht() const { return m_pBericht; }
    // Neither deletes nor takes over the report held before.
    void SetBericht(CBericht* report) { m_pBericht = report; }
    CStringArray* GetStringArray() { return &m_lines; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    // A new, empty report; the caller owns it.
    static CBericht* CreateReport();
    // Asks the main window to print (the active view prints the report).
    void PrintReport();
    // Empties the report (or makes one), sends it up for its ancestors to fill and takes its text lines.
    void SetUpReport();

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;
    BOOL RunOwnCommand(UINT commandId) override;

private:
    CString m_strTitel;
    CString m_strPreview;
    CBericht* m_pBericht = nullptr;
    CStringArray m_lines;
    int m_nStoreVersion = 4;
};

// The report on the clipboard, as every copy of a preview does it: its RTF under "Rich Text Format" and its text
// lines, each ended by "\n", as plain text, each zero-terminated and left out when empty. The clipboard is emptied
// also when there is nothing to offer (no report). FALSE when the clipboard refused.
BOOL CopyReportToClipboard(CBericht* report);
