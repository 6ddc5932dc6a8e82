#pragma once
// CImport_aus_Textdatei: an import definition. Each line of its text file becomes a record of the ancestor that
// owns records, filled through the import fields (CImport_Feld). The records are asked for, found and placed
// through requests towards the root; nothing in the program answers them, so an import needs such an ancestor.

#include "importexport/TextFileDefinition.h"

class CTreeEntry;
class IProgressWindow;

class CImport_aus_Textdatei : public CTextFileDefinition
{
    DECLARE_SERIAL(CImport_aus_Textdatei)

public:
    CImport_aus_Textdatei();
    ~CImport_aus_Textdatei() override;

    const char* GetXmlName() const override { return "Import_aus_Textdatei"; }
    CString GetTypeName() const override { return "Import aus Textdatei"; }
    const EntryFieldList& GetFields() const override;
    ImportExportPlacement GetPlacement() const override { return {.noteFrom = 4, .plainUntil = 4, .treeFrom = 6}; }
    const CommandTable& GetCommandTable() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    BOOL RunDefinition() override { return RunImport(); }
    BOOL FillFields() override { return FillImportFields(); }
    const EntryChildLists& GetChildLists() const override;
    std::vector<const char*> GetChildListElements() const override { return {"Import_Feld"}; }
    CString GetTreeLabel() const override { return "Import aus Textdatei: " + m_strDateiname; }
    // Answers CDateiInfo with the file name as stored and the separator character, then passes it on.
    BOOL AcceptToTop(CToTop* request) override;
    // A definition without fields asks its ancestors for its first fields.
    void OnInserted() override;

    // Reads the file record by record into records of the ancestor that owns them (see the class comment), under
    // a progress window that can cancel. Empty lines are skipped. Without a file, without an ancestor that gives
    // records and their list, or when reading fails, the run is logged and answers FALSE; the record being made
    // then is removed, and the file is deleted (when asked for) only after a complete read. CImport_Begin and
    // CImport_End always come as a pair. While the run pumps messages the document is held busy and the
    // definition cannot be deleted; a document closed meanwhile ends the run at once.
    virtual BOOL RunImport();
    // TRUE while no run of this definition is going on.
    BOOL IsIdle() override;
    BOOL IsRunning() const { return m_bRunning; }

    // A new record from the ancestors (CImport_NewTreeEntry); null when nobody answers.
    virtual CTreeEntry* RequestNewRecord();
    // The list that receives the records (CImport_Info); null when nobody answers.
    virtual CObArray* RequestImportList();
    // CImport_AddImportfield with the field list and the definition; the result of the request's climb.
    virtual BOOL RequestImportFields();
    // The entry that owns the record list (CImport_Info); null when nobody answers.
    virtual CTreeEntry* RequestImportParent();
    // Makes sure the field list exists, then RequestImportFields.
    virtual BOOL FillImportFields();

    virtual int GetTextdateiEnthaltKopfzeile() const { return m_nKopfzeile; }
    virtual void SetTextdateiEnthaltKopfzeile(int value) { m_nKopfzeile = value; }
    virtual int GetImmerBeimOffnenImportieren() const { return m_nBeimOffnen; }
    virtual void SetImmerBeimOffnenImportieren(int value) { m_nBeimOffnen = value; }
    virtual int GetProgrammVorImportStarten() const { return m_nProgrammStarten; }
    virtual void SetProgrammVorImportStarten(int value) { m_nProgrammStarten = value; }
    virtual int GetDateiNachImportLoschen() const { return m_nLoschen; }
    virtual void SetDateiNachImportLoschen(int value) { m_nLoschen = value; }
    virtual int GetObenEinfugen() const { return m_nObenEinfugen; }
    virtual void SetObenEinfugen(int value) { m_nObenEinfugen = value; }

    CObArray* GetImportFelder() { return &m_importFelder; }

protected:
    // The import after the project was opened, when asked for.
    BOOL AcceptOwnVisitor(CSpider* visitor) override;

private:
    enum class ReadOutcome
    {
        Complete,
        Cancelled,
        Failed,
        Abandoned,  // the definition or its document went away while messages were pumped
    };
    ReadOutcome ReadRecords(const CString& fileName, char separator, IProgressWindow& progress);
    // Sets the values of the import fields into the record: a new one gets every active field whose column
    // lies within the fields, an existing one only the fields with a column of their own.
    void ApplyFields(CTreeEntry& record, const CStringArray& fields, BOOL existing);

    BOOL m_bRunning = FALSE;
    int m_nKopfzeile = 0;
    int m_nBeimOffnen = 0;
    int m_nLoschen = 0;
    int m_nObenEinfugen = 0;
    CObArray m_importFelder;
};
