#pragma once
// CFormularlayout: a printed form, measured in centimetres: its drawing elements (list "Berichtelement": texts,
// lines, bitmaps, element groups, layout settings) and the font sizes of the reports printed with it. The layout
// editor views share one remembered page index, which an inserted or read layout sets back to the first page.

#include <memory>

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CFormularlayout : public CFormEntry
{
    DECLARE_SERIAL(CFormularlayout)

public:
    static constexpr const char* kElementList = "Berichtelement";

    CFormularlayout() = default;
    ~CFormularlayout() override;

    // Versions 1 to 3 are read for older data: version 2 carries one unused number, version 3 seven after the font
    // sizes; version 4 starts with the link to a report entry.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    void ResetToDefaults() override;
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    COleDataSource* CreateDataSource() override;
    // The layout editor opens on the first page again.
    void OnAfterInsert() override;
    static CFormularlayout* ReadFromClipboard(COleDataObject* dataObject);

    // The link to a report entry; not owned, unless the archive brought it along.
    CTreeEntry* GetParentBericht() const { return m_pParentBericht; }
    void SetParentBericht(CTreeEntry* entry) { m_pParentBericht = entry; }
    CString GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& value) { m_strBezeichnung = value; }
    double GetSchriftgrose() const { return m_dSchriftgrose; }
    void SetSchriftgrose(double value) { m_dSchriftgrose = value; }
    double GetSchriftgroseUberschrift() const { return m_dSchriftgroseUberschrift; }
    void SetSchriftgroseUberschrift(double value) { m_dSchriftgroseUberschrift = value; }
    double GetSchriftgroseTabelle() const { return m_dSchriftgroseTabelle; }
    void SetSchriftgroseTabelle(double value) { m_dSchriftgroseTabelle = value; }
    // The list as it stands, null until first needed.
    CObArray* GetBerichtelemente() const { return m_pBerichtelemente; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The creation commands: a default element in front of the list, selected.
    int NewFormularText();
    int NewFormularLinie();
    int NewFormularBitmap();
    int NewFormularZeichenelementgruppe();
    int NewLayouteinstellungen();

    // The page that the layout editor views show first.
    static int GetRememberedPage() { return s_nRememberedPage; }
    static void SetRememberedPage(int page) { s_nRememberedPage = page; }

protected:
    CObArray** ListSlot(const CString& listName) override;
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    CTreeEntry* m_pParentBericht = nullptr;
    // The report entry read with the layout from an archive, which nobody else owns.
    std::unique_ptr<CTreeEntry> m_pReadParentBericht;
    CString m_strBezeichnung;
    double m_dSchriftgrose = 12.0;
    double m_dSchriftgroseUberschrift = 14.0;
    double m_dSchriftgroseTabelle = 12.0;
    CObArray* m_pBerichtelemente = nullptr;
    int m_nStoreVersion = 4;

    static int s_nRememberedPage;
};
