#pragma once
// CZusatzspalte: an additional column of an import field; its value, behind its prefix, is added to the
// field's value.

#include "importexport/ImportExportEntry.h"

class CZusatzspalte : public CImportExportEntry
{
    DECLARE_SERIAL(CZusatzspalte)

public:
    CZusatzspalte();

    const char* GetXmlName() const override { return "Zusatzspalte"; }
    CString GetTypeName() const override { return "Zusatzspalte"; }
    const EntryFieldList& GetFields() const override;
    const CommandTable& GetCommandTable() const override;
    CString GetTreeLabel() const override;
    // Prefix and the column's text; "" without a column (also one beyond the fields).
    virtual CString GetColumnText(const CStringArray& fields) const;

    virtual CString GetSpaltenname() const { return m_strSpaltenname; }
    virtual void SetSpaltenname(CString value) { m_strSpaltenname = std::move(value); }
    virtual int GetSpalte() const { return m_nSpalte; }
    virtual void SetSpalte(int value) { m_nSpalte = value; }
    virtual CString GetPrefix() const { return m_strPrefix; }
    virtual void SetPrefix(CString value) { m_strPrefix = std::move(value); }

private:
    CString m_strSpaltenname;
    int m_nSpalte = 0;
    CString m_strPrefix;
};
