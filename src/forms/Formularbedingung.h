#pragma once
// CFormularbedingung: a display condition of an element group. Its two texts may hold placeholders ("[Name]");
// with relation 0 they must be equal, with relation 1 they must differ.

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CFormularbedingung : public CFormEntry
{
    DECLARE_SERIAL(CFormularbedingung)

public:
    CFormularbedingung() = default;

    void Serialize(CArchive& ar) override;
    // Text1, " = " (relation 0), " <> " (relation 1) or a blank (any other relation), Text2.
    CString GetTreeLabel() const override;
    void ResetToDefaults() override { ResetFormEntry(); }
    const EntryFieldList& GetFields() const override;
    COleDataSource* CreateDataSource() override;
    static CFormularbedingung* ReadFromClipboard(COleDataObject* dataObject);

    CString GetText1() const { return m_strText1; }
    void SetText1(const CString& value) { m_strText1 = value; }
    int GetRelation() const { return m_nRelation; }
    void SetRelation(int value) { m_nRelation = value; }
    CString GetText2() const { return m_strText2; }
    void SetText2(const CString& value) { m_strText2 = value; }
    int GetStoreVersion() const { return m_nStoreVersion; }

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    CString m_strText1;
    int m_nRelation = 0;
    CString m_strText2;
    int m_nStoreVersion = 1;
};
