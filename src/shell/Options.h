#pragma once
// COptions: the program-wide options that belong to no project, kept in the settings section "COptions".
// There is one object, theOptions; the setters change the value in memory only, Save writes them all.
// Yes/no values are stored as "Y" or "N"; on reading, only the exact text "N" means no.

#include "platform/Object.h"
#include "platform/String.h"

class COptions : public CObject
{
    DECLARE_SERIAL(COptions)

public:
    COptions();

    virtual int GetSchriftgrose() const { return m_nSchriftgrose; }
    virtual void SetSchriftgrose(int points) { m_nSchriftgrose = points; }
    virtual CString GetVerzeichnisProjekte() const { return m_strVerzeichnisProjekte; }
    virtual void SetVerzeichnisProjekte(const CString& folder) { m_strVerzeichnisProjekte = folder; }
    // Whether the repeating check job converts outdated output files.
    virtual BOOL GetAutomatischStarten() const { return m_bAutomatischStarten; }
    virtual void SetAutomatischStarten(BOOL on) { m_bAutomatischStarten = on; }
    virtual BOOL GetWebviewerVerwenden() const { return m_bWebviewerVerwenden; }
    virtual void SetWebviewerVerwenden(BOOL on) { m_bWebviewerVerwenden = on; }
    virtual void SetDefaults();

    // Reads the four values; a missing one takes its default.
    void Load();
    void Save() const;
    // Always ","; the stored "Dezimaltrennzeichen" is not consulted.
    CString GetDecimalSeparator() const { return ","; }

private:
    int m_nSchriftgrose = 12;            // font size of the report preview, in points
    CString m_strVerzeichnisProjekte;    // projects folder
    BOOL m_bAutomatischStarten = FALSE;  // automatic conversion
    BOOL m_bWebviewerVerwenden = FALSE;  // use the web-browser control
};

extern COptions theOptions;
