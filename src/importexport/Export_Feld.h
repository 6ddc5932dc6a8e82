#pragma once
// CExport_Feld: one column of an export file. It names the record property whose value it writes and the
// header name, may cut the value or write a fixed text instead, and holds conditions (CBedingung) and text
// replacements (CExport_Textaustausch).

#include "importexport/ImportExportEntry.h"

class CExportKopfzeile;
class CExportTreeEntry;

class CExport_Feld : public CImportExportEntry
{
    DECLARE_SERIAL(CExport_Feld)

public:
    CExport_Feld();
    ~CExport_Feld() override;

    const char* GetXmlName() const override { return "Export_Feld"; }
    CString GetTypeName() const override { return "Export-Feld"; }
    const EntryFieldList& GetFields() const override;
    ImportExportPlacement GetPlacement() const override
    {
        return {.noteFrom = 4, .plainFrom = 2, .plainUntil = 4, .treeFrom = 6, .secondTreeFrom = 8};
    }
    const CommandTable& GetCommandTable() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    const EntryChildLists& GetChildLists() const override;
    std::vector<const char*> GetChildListElements() const override { return {"Bedingung", "Export_Textaustausch"}; }
    CString GetTreeLabel() const override { return m_strFeldname; }
    // The image of a field that is written, or of one that is not.
    int GetImageIndex() const override;
    // A double click switches "exportieren" and shows the change.
    void RaiseStateFlag() override;

    virtual CString GetFeldname() const { return m_strFeldname; }
    virtual void SetFeldname(CString value) { m_strFeldname = std::move(value); }
    virtual CString GetExportname() const { return m_strExportname; }
    virtual void SetExportname(CString value) { m_strExportname = std::move(value); }
    virtual int GetExportieren() const { return m_nExportieren; }
    virtual void SetExportieren(int value) { m_nExportieren = value; }
    virtual int GetZeichenanzahlBegrenzen() const { return m_nZeichenanzahlBegrenzen; }
    virtual void SetZeichenanzahlBegrenzen(int value) { m_nZeichenanzahlBegrenzen = value; }
    virtual int GetAnzahlZeichen() const { return m_nAnzahlZeichen; }
    virtual void SetAnzahlZeichen(int value) { m_nAnzahlZeichen = value; }
    virtual int GetExportinhaltVorgeben() const { return m_nExportinhaltVorgeben; }
    virtual void SetExportinhaltVorgeben(int value) { m_nExportinhaltVorgeben = value; }
    virtual CString GetExporttext() const { return m_strExporttext; }
    virtual void SetExporttext(CString value) { m_strExporttext = std::move(value); }

    // Writes the header name ("Exportname", else "Feldname") into the visitor's archive, behind the separator
    // unless it is the first; quotes inside a quoted name are doubled. Nothing for a field that is not written.
    virtual void WriteHeaderName(CExportKopfzeile* visitor);
    // Writes the record's value of the field in the same way: line breaks as "\\n ", cut, fixed text, text
    // replacements, then quoted (inner quotes doubled) or with the separator taken out.
    virtual void WriteRecordValue(CExportTreeEntry* visitor);

    CObArray* GetBedingungen() { return &m_bedingungen; }
    CObArray* GetTextaustausche() { return &m_textaustausche; }

protected:
    BOOL AcceptOwnVisitor(CSpider* visitor) override;

private:
    CString m_strFeldname;
    CString m_strExportname;
    int m_nExportieren = 1;
    int m_nZeichenanzahlBegrenzen = 0;
    int m_nAnzahlZeichen = 30;
    int m_nExportinhaltVorgeben = 0;
    CString m_strExporttext;
    CObArray m_bedingungen;
    CObArray m_textaustausche;
};
