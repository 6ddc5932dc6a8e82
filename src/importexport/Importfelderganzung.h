#pragma once
// CImportfelderganzung: the base of the value transforms of an import field (CNummernkreis, CSuchtext,
// CVorzeichen). A plain base entry has no content, is never shown in the tree and transforms nothing. Its own
// part of the archive form (version and data note) comes first in every transform's archive form.

#include "importexport/ImportExportEntry.h"

class CImportfelderganzung : public CImportExportEntry
{
    DECLARE_SERIAL(CImportfelderganzung)

public:
    CImportfelderganzung() : CImportfelderganzung(1) {}

    const char* GetXmlName() const override { return "Importfelderganzung"; }
    CString GetTypeName() const override { return "Importfeldergänzung"; }
    const EntryFieldList& GetFields() const override;
    // A transform's archive form starts with the part of the base; the plain base carries its note alone.
    ImportExportPlacement GetPlacement() const override;
    // A transform's label; a plain base has none.
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    CString GetHelpPage() const override;
    // A plain base is never shown; the transforms are.
    BOOL IsShownInTree() override;

    // The commands of the three transforms; the plain base has none.
    const CommandTable& GetCommandTable() const override;

    // The value the transform gives for the fields of one line; empty in the base.
    virtual CString TransformValue(const CStringArray& fields);

    int GetBaseStoreVersion() const { return m_nBaseStoreVersion; }

    // The label of a transform and the column it reads, as the name in the first line and as the number from 1.
    virtual CString GetBezeichnung() const { return m_strBezeichnung; }
    virtual void SetBezeichnung(CString value) { m_strBezeichnung = std::move(value); }
    virtual CString GetSpaltenname() const { return m_strSpaltenname; }
    virtual void SetSpaltenname(CString value) { m_strSpaltenname = std::move(value); }
    virtual int GetSpalte() const { return m_nSpalte; }
    virtual void SetSpalte(int value) { m_nSpalte = value; }

protected:
    explicit CImportfelderganzung(int classVersion) : CImportExportEntry(classVersion) {}
    void ArchiveBasePart(CArchive& ar) override;

    CString m_strBezeichnung;
    CString m_strSpaltenname;
    int m_nSpalte = 0;

private:
    int m_nBaseStoreVersion = 1;
};
