#pragma once
// The requests that the import and export definitions send towards the root. A definition fills one on the
// stack, hands it to its own AcceptToTop and reads the answer once the call returns; a request that no ancestor
// answers comes back with its initial values, and every sender takes that as "nothing there". Only CDateiInfo is
// answered inside this subsystem (by the definitions themselves); the others are meant for an ancestor that
// owns the records being imported or exported.

#include "foundation/text/Separators.h"
#include "model/ToTop.h"
#include "platform/String.h"

class CArchive;
class CExport;
class CImport_aus_Textdatei;
class CObArray;
class CTreeEntry;

// The file of a run: its name as the definition stores it, and the separator character (import only; no separator
// when the definition names none of the three).
class CDateiInfo : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CString GetDateiname() const { return m_strDateiname; }
    virtual void SetDateiname(CString name) { m_strDateiname = std::move(name); }
    virtual char GetTrennzeichen() const { return m_cTrennzeichen; }
    virtual void SetTrennzeichen(char separator) { m_cTrennzeichen = separator; }

private:
    CString m_strDateiname;
    char m_cTrennzeichen = kNoSeparator;
};

// Asks for the data lines of an export, written by the answerer into the output archive.
class CDoExport : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CExport* GetExport() const { return m_pExport; }
    virtual void SetExport(CExport* exportDefinition) { m_pExport = exportDefinition; }
    virtual CString GetTrennzeichen() const { return m_strTrennzeichen; }
    virtual void SetTrennzeichen(CString separator) { m_strTrennzeichen = std::move(separator); }
    virtual CArchive* GetArchive() const { return m_pArchive; }
    virtual void SetArchive(CArchive* archive) { m_pArchive = archive; }
    virtual int GetAnfuhrungsstriche() const { return m_nAnfuhrungsstriche; }
    virtual void SetAnfuhrungsstriche(int quoted) { m_nAnfuhrungsstriche = quoted; }
    virtual int GetExtra1() const { return m_nExtra1; }
    virtual void SetExtra1(int value) { m_nExtra1 = value; }
    virtual int GetExtra2() const { return m_nExtra2; }
    virtual void SetExtra2(int value) { m_nExtra2 = value; }
    virtual int GetExtra3() const { return m_nExtra3; }
    virtual void SetExtra3(int value) { m_nExtra3 = value; }

private:
    CExport* m_pExport = nullptr;
    CString m_strTrennzeichen;
    CArchive* m_pArchive = nullptr;
    int m_nAnfuhrungsstriche = 0;
    int m_nExtra1 = 0;
    int m_nExtra2 = 0;
    int m_nExtra3 = 0;
};

// The captions of the three extra options of an export; an empty caption hides its option.
class CGetExportExtraoption : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CString GetCaption1() const { return m_strCaption1; }
    virtual void SetCaption1(CString caption) { m_strCaption1 = std::move(caption); }
    virtual CString GetCaption2() const { return m_strCaption2; }
    virtual void SetCaption2(CString caption) { m_strCaption2 = std::move(caption); }
    virtual CString GetCaption3() const { return m_strCaption3; }
    virtual void SetCaption3(CString caption) { m_strCaption3 = std::move(caption); }

private:
    CString m_strCaption1;
    CString m_strCaption2;
    CString m_strCaption3;
};

// Asks for the first export fields of a new export definition, to be added to its field list.
class CExport_AddExportfield : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CExport* GetExport() const { return m_pExport; }
    virtual void SetExport(CExport* exportDefinition) { m_pExport = exportDefinition; }
    virtual CObArray* GetFieldList() const { return m_pFieldList; }
    virtual void SetFieldList(CObArray* list) { m_pFieldList = list; }

private:
    CExport* m_pExport = nullptr;
    CObArray* m_pFieldList = nullptr;
};

// Asks for the first import fields of a new import definition, to be added to its field list.
class CImport_AddImportfield : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CObArray* GetFieldList() const { return m_pFieldList; }
    virtual void SetFieldList(CObArray* list) { m_pFieldList = list; }
    virtual CImport_aus_Textdatei* GetImport() const { return m_pImport; }
    virtual void SetImport(CImport_aus_Textdatei* importDefinition) { m_pImport = importDefinition; }

private:
    CObArray* m_pFieldList = nullptr;
    CImport_aus_Textdatei* m_pImport = nullptr;
};

// Sent once before an import reads its file.
class CImport_Begin : public CToTop
{
    QV_VISITOR_CLASS_ID
};

// Sent once after an import has read its file, always paired with CImport_Begin.
class CImport_End : public CToTop
{
    QV_VISITOR_CLASS_ID
};

// Asks whether a record with the identity of the given one exists; the answerer puts that record in its place
// and sets the found flag.
class CImport_Find_Identity : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CTreeEntry* GetRecord() const { return m_pRecord; }
    virtual void SetRecord(CTreeEntry* record) { m_pRecord = record; }
    virtual int GetFound() const { return m_nFound; }
    virtual void SetFound(int found) { m_nFound = found; }

private:
    CTreeEntry* m_pRecord = nullptr;
    int m_nFound = 0;
};

// Asks for the list that receives imported records and the entry that owns it.
class CImport_Info : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CObArray* GetRecordList() const { return m_pRecordList; }
    virtual void SetRecordList(CObArray* list) { m_pRecordList = list; }
    virtual CTreeEntry* GetParent() const { return m_pParent; }
    virtual void SetParent(CTreeEntry* parent) { m_pParent = parent; }

private:
    CObArray* m_pRecordList = nullptr;
    CTreeEntry* m_pParent = nullptr;
};

// Asks for a new record of the answerer's record type, in no list yet.
class CImport_NewTreeEntry : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual CTreeEntry* GetRecord() const { return m_pRecord; }
    virtual void SetRecord(CTreeEntry* record) { m_pRecord = record; }

private:
    CTreeEntry* m_pRecord = nullptr;
};
