#pragma once
// CBedingung: a condition of an export field. A record is exported only when the field's value stands in the
// relation Beziehung to Wert for every condition of every field.

#include "importexport/ImportExportEntry.h"

class CExportCheck;

class CBedingung : public CImportExportEntry
{
    DECLARE_SERIAL(CBedingung)

public:
    CBedingung();

    const char* GetXmlName() const override { return "Bedingung"; }
    CString GetTypeName() const override { return "Bedingung"; }
    const EntryFieldList& GetFields() const override;
    ImportExportPlacement GetPlacement() const override { return {.noteFrom = 2}; }
    const CommandTable& GetCommandTable() const override;
    // Beziehung, a blank and Wert.
    CString GetTreeLabel() const override { return m_strBeziehung + " " + m_strWert; }

    // Compares the record's value of the field the check names with Wert as texts; a failed condition clears the
    // check's passes flag and answers FALSE, so the visit ends here.
    virtual BOOL TestCondition(CExportCheck* visitor);

    virtual CString GetBeziehung() const { return m_strBeziehung; }
    virtual void SetBeziehung(CString value) { m_strBeziehung = std::move(value); }
    virtual CString GetWert() const { return m_strWert; }
    virtual void SetWert(CString value) { m_strWert = std::move(value); }

protected:
    BOOL AcceptOwnVisitor(CSpider* visitor) override;

private:
    CString m_strBeziehung = "=";
    CString m_strWert;
};
