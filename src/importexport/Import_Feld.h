#pragma once
// CImport_Feld: one value of an imported record. It names the record property that receives the value and the
// column of the line it comes from, and holds value transforms (CNummernkreis, CSuchtext, CVorzeichen) and
// additional columns (CZusatzspalte).

#include "importexport/ImportExportEntry.h"

class CImport_Feld : public CImportExportEntry
{
    DECLARE_SERIAL(CImport_Feld)

public:
    CImport_Feld();
    ~CImport_Feld() override;

    const char* GetXmlName() const override { return "Import_Feld"; }
    CString GetTypeName() const override { return "Import-Feld"; }
    const EntryFieldList& GetFields() const override;
    ImportExportPlacement GetPlacement() const override { return {.noteFrom = 2, .treeFrom = 5, .secondTreeFrom = 6}; }
    const CommandTable& GetCommandTable() const override;
    const EntryChildLists& GetChildLists() const override;
    std::vector<const char*> GetChildListElements() const override { return {"Importfelderganzung", "Zusatzspalte"}; }
    CString GetTreeLabel() const override { return m_strImportname; }
    // The image of a field that takes a value, or of one that does not.
    int GetImageIndex() const override;

    // TRUE when the field reads a column of its own or has a transform.
    virtual BOOL IsImportActive() const;
    // The value for the fields of one record: the own column or else the first transform that gives a text,
    // each followed by the texts of the additional columns on lines of their own.
    virtual CString ComputeValue(const CStringArray& fields);

    virtual CString GetImportname() const { return m_strImportname; }
    virtual void SetImportname(CString value) { m_strImportname = std::move(value); }
    virtual CString GetSpaltenname() const { return m_strSpaltenname; }
    virtual void SetSpaltenname(CString value) { m_strSpaltenname = std::move(value); }
    virtual int GetSpalte() const { return m_nSpalte; }
    virtual void SetSpalte(int value) { m_nSpalte = value; }

    CObArray* GetErganzungen() { return &m_erganzungen; }
    CObArray* GetZusatzspalten() { return &m_zusatzspalten; }

private:
    CString m_strImportname;
    CString m_strSpaltenname;
    int m_nSpalte = 0;
    CObArray m_erganzungen;
    CObArray m_zusatzspalten;
};
