#pragma once
// CFormular_Zeichenelementgruppe: a named group of drawing elements (list "Berichtelement") shown under its display
// conditions (list "Formularbedingung"). A group takes a pasted group behind itself when its parent takes it, and
// as its own first element otherwise; "untergeordnet einfügen" always makes it the first element.

#include "forms/Rahmenelement.h"

class CFormular_Zeichenelementgruppe : public CRahmenelement
{
    DECLARE_SERIAL(CFormular_Zeichenelementgruppe)

public:
    static constexpr const char* kConditionList = "Formularbedingung";
    static constexpr const char* kElementList = "Berichtelement";

    CFormular_Zeichenelementgruppe() = default;
    ~CFormular_Zeichenelementgruppe() override;

    // The version, the frame part, the data note once more, the name and both lists.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    CString GetHelpPage() const override { return CFormEntry::GetHelpPage(); }
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    COleDataSource* CreateDataSource() override;
    static CFormular_Zeichenelementgruppe* ReadFromClipboard(COleDataObject* dataObject);

    CString GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& value) { m_strBezeichnung = value; }
    // The lists as they stand, null until first needed.
    CObArray* GetFormularbedingungen() const { return m_pFormularbedingungen; }
    CObArray* GetBerichtelemente() const { return m_pBerichtelemente; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The creation commands: a default child in front of its list, selected.
    int NewFormularbedingung();
    int NewFormularText();
    int NewFormularLinie();
    int NewFormularBitmap();
    int NewFormularZeichenelementgruppe();
    int NewLayouteinstellungen();

protected:
    CObArray** ListSlot(const CString& listName) override;
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;
    // "untergeordnet einfügen" in front of "&Einfügen" while the clipboard holds an element group.
    void CompleteMenu(CMenu& popup) override;

private:
    CString m_strBezeichnung;
    CObArray* m_pFormularbedingungen = nullptr;
    CObArray* m_pBerichtelemente = nullptr;
    int m_nStoreVersion = 1;
};
