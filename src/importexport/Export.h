#pragma once
// CExport: an export definition. It writes records of the ancestor that owns them into a text file: the header
// line from its export fields (CExport_Feld, in output order), then the data lines, which that ancestor writes
// when asked with CDoExport. Nothing in the program owns records, so without such an ancestor the file holds the
// header line alone.

#include "importexport/TextFileDefinition.h"

class CExport : public CTextFileDefinition
{
    DECLARE_SERIAL(CExport)

public:
    CExport();
    ~CExport() override;

    const char* GetXmlName() const override { return "Export"; }
    CString GetTypeName() const override { return "Export"; }
    const EntryFieldList& GetFields() const override;
    ImportExportPlacement GetPlacement() const override { return {.noteFrom = 5, .plainUntil = 5, .treeFrom = 7}; }
    const CommandTable& GetCommandTable() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    BOOL RunDefinition() override { return RunExport(); }
    BOOL FillFields() override { return FillExportFields(); }
    const EntryChildLists& GetChildLists() const override;
    std::vector<const char*> GetChildListElements() const override { return {"Export_Feld"}; }
    CString GetTreeLabel() const override { return "Export: " + m_strDateiname; }
    // Answers CDateiInfo with the file name as stored, then passes the request on.
    BOOL AcceptToTop(CToTop* request) override;
    // A definition without fields asks its ancestors for its first fields.
    void OnInserted() override;

    // Writes the file: the header line through the export fields when asked for, then the data lines that an
    // ancestor writes when asked with CDoExport; the finished file replaces the old one in one step. Then the
    // program, when asked for. A file that cannot be written is logged with its name and the reason, and the old
    // file stays; FALSE then.
    virtual BOOL RunExport();
    // The separator of the file: ";" for "Semikolon", "," for "Komma", the tab for any other name.
    CString GetSeparatorText() const;

    // Makes sure the field list exists, then RequestExportFields.
    virtual BOOL FillExportFields();
    // CExport_AddExportfield with the definition and its field list; the result of the request's climb.
    virtual BOOL RequestExportFields();

    virtual int GetKopfzeileErstellen() const { return m_nKopfzeileErstellen; }
    virtual void SetKopfzeileErstellen(int value) { m_nKopfzeileErstellen = value; }
    virtual int GetBeiJedemSpeichernExportieren() const { return m_nBeiJedemSpeichern; }
    virtual void SetBeiJedemSpeichernExportieren(int value) { m_nBeiJedemSpeichern = value; }
    virtual int GetTextfelderMitAnfuhrungsstrichen() const { return m_nAnfuhrungsstriche; }
    virtual void SetTextfelderMitAnfuhrungsstrichen(int value) { m_nAnfuhrungsstriche = value; }
    virtual int GetProgrammNachExportStarten() const { return m_nProgrammStarten; }
    virtual void SetProgrammNachExportStarten(int value) { m_nProgrammStarten = value; }
    virtual int GetExtra1() const { return m_nExtra1; }
    virtual void SetExtra1(int value) { m_nExtra1 = value; }
    virtual int GetExtra2() const { return m_nExtra2; }
    virtual void SetExtra2(int value) { m_nExtra2 = value; }
    virtual int GetExtra3() const { return m_nExtra3; }
    virtual void SetExtra3(int value) { m_nExtra3 = value; }

    CObArray* GetExportFelder() { return &m_exportFelder; }

protected:
    // The export after every save of the project, when asked for.
    BOOL AcceptOwnVisitor(CSpider* visitor) override;

private:
    int m_nKopfzeileErstellen = 0;
    int m_nBeiJedemSpeichern = 0;
    int m_nAnfuhrungsstriche = 0;
    int m_nExtra1 = 0;
    int m_nExtra2 = 0;
    int m_nExtra3 = 0;
    CObArray m_exportFelder;
};
