#pragma once
// CTextFileDefinition: what the import and the export definition share: the text file, its separator, and the
// program that can be started around the run, with the wait for its end.

#include <utility>

#include "importexport/ImportExportEntry.h"

class CTextFileDefinition : public CImportExportEntry
{
    DECLARE_DYNAMIC(CTextFileDefinition)

public:
    virtual CString GetDateiname() const { return m_strDateiname; }
    virtual void SetDateiname(CString value) { m_strDateiname = std::move(value); }
    virtual CString GetTrennzeichen() const { return m_strTrennzeichen; }
    virtual void SetTrennzeichen(CString value) { m_strTrennzeichen = std::move(value); }
    virtual CString GetProgramm() const { return m_strProgramm; }
    virtual void SetProgramm(CString value) { m_strProgramm = std::move(value); }
    virtual int GetWartenNachProgrammausfuhrung() const { return m_nWarten; }
    virtual void SetWartenNachProgrammausfuhrung(int value) { m_nWarten = value; }

protected:
    explicit CTextFileDefinition(int classVersion) : CImportExportEntry(classVersion) {}

    CString m_strDateiname;
    CString m_strTrennzeichen;
    // Whether the program is started before the import or after the export.
    int m_nProgrammStarten = 0;
    CString m_strProgramm;
    int m_nWarten = 1;
};
