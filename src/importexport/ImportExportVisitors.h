#pragma once
// The visitors of the export run, sent down through an export definition: the header line, the value of one
// record, the check of a record against the conditions, and the text replacements of one value.

#include "model/Spider.h"
#include "platform/String.h"

class CArchive;
class CTreeEntry;

// Each export field that is written adds its header name.
class CExportKopfzeile : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual CString GetTrennzeichen() const { return m_strTrennzeichen; }
    virtual void SetTrennzeichen(CString separator) { m_strTrennzeichen = std::move(separator); }
    virtual CArchive* GetArchive() const { return m_pArchive; }
    virtual void SetArchive(CArchive* archive) { m_pArchive = archive; }
    virtual int GetErstesFeld() const { return m_nErstesFeld; }
    virtual void SetErstesFeld(int first) { m_nErstesFeld = first; }
    virtual int GetAnfuhrungsstriche() const { return m_nAnfuhrungsstriche; }
    virtual void SetAnfuhrungsstriche(int quoted) { m_nAnfuhrungsstriche = quoted; }
    virtual int GetExtra1() const { return m_nExtra1; }
    virtual void SetExtra1(int value) { m_nExtra1 = value; }
    virtual int GetExtra2() const { return m_nExtra2; }
    virtual void SetExtra2(int value) { m_nExtra2 = value; }
    virtual int GetExtra3() const { return m_nExtra3; }
    virtual void SetExtra3(int value) { m_nExtra3 = value; }

private:
    CString m_strTrennzeichen;
    CArchive* m_pArchive = nullptr;
    int m_nErstesFeld = 1;
    int m_nAnfuhrungsstriche = 0;
    int m_nExtra1 = 0;
    int m_nExtra2 = 0;
    int m_nExtra3 = 0;
};

// Each export field that is written adds its value of the record.
class CExportTreeEntry : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual CArchive* GetArchive() const { return m_pArchive; }
    virtual void SetArchive(CArchive* archive) { m_pArchive = archive; }
    virtual CTreeEntry* GetRecord() const { return m_pRecord; }
    virtual void SetRecord(CTreeEntry* record) { m_pRecord = record; }
    virtual int GetErstesFeld() const { return m_nErstesFeld; }
    virtual void SetErstesFeld(int first) { m_nErstesFeld = first; }
    virtual CString GetTrennzeichen() const { return m_strTrennzeichen; }
    virtual void SetTrennzeichen(CString separator) { m_strTrennzeichen = std::move(separator); }
    virtual int GetAnfuhrungsstriche() const { return m_nAnfuhrungsstriche; }
    virtual void SetAnfuhrungsstriche(int quoted) { m_nAnfuhrungsstriche = quoted; }

private:
    CArchive* m_pArchive = nullptr;
    CTreeEntry* m_pRecord = nullptr;
    int m_nErstesFeld = 1;
    CString m_strTrennzeichen;
    int m_nAnfuhrungsstriche = 0;
};

// Checks a record against the conditions: each export field names its property, each of its conditions tests
// the record's value and clears the passes flag when it fails.
class CExportCheck : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual int GetPasses() const { return m_nPasses; }
    virtual void SetPasses(int passes) { m_nPasses = passes; }
    virtual CTreeEntry* GetRecord() const { return m_pRecord; }
    virtual void SetRecord(CTreeEntry* record) { m_pRecord = record; }
    virtual CString GetFeldname() const { return m_strFeldname; }
    virtual void SetFeldname(CString name) { m_strFeldname = std::move(name); }

private:
    int m_nPasses = 1;
    CTreeEntry* m_pRecord = nullptr;
    CString m_strFeldname;
};

// Each text replacement of an export field rewrites the text.
class CspExport_Textaustausch : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual CString GetText() const { return m_strText; }
    virtual void SetText(CString text) { m_strText = std::move(text); }

private:
    CString m_strText;
};
