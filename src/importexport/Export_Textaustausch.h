/*
 * Declares the entry that holds a search text and its replacement, makes both reachable through
 * virtual accessors, and plugs the replacement into visiting through AcceptOwnVisitor.
 */
#pragma once
// CExport_Textaustausch: a text replacement of an export field, applied to every value the field writes.

#include "importexport/ImportExportEntry.h"

class CExport_Textaustausch : public CImportExportEntry
{
    DECLARE_SERIAL(CExport_Textaustausch)

public:
    CExport_Textaustausch();

    // The base builds the clipboard format name, help page and tree image from this name, so
    // changing it changes all three.
    const char* GetXmlName() const override { return "Export_Textaustausch"; }
    CString GetTypeName() const override { return "Export Textaustausch"; }
    const EntryFieldList& GetFields() const override;
    const CommandTable& GetCommandTable() const override;
    // "suchen_nach" -> "ersetzen_mit", each in double quotes.
    CString GetTreeLabel() const override { return "\"" + m_strSuchenNach + "\" -> \"" + m_strErsetzenMit + "\""; }

    virtual CString GetSuchenNach() const { return m_strSuchenNach; }
    virtual void SetSuchenNach(CString value) { m_strSuchenNach = std::move(value); }
    virtual CString GetErsetzenMit() const { return m_strErsetzenMit; }
    virtual void SetErsetzenMit(CString value) { m_strErsetzenMit = std::move(value); }

protected:
    BOOL AcceptOwnVisitor(CSpider* visitor) override;

private:
    // Empty means the entry replaces nothing, since AcceptOwnVisitor checks this before calling
    // Replace.
    CString m_strSuchenNach;
    CString m_strErsetzenMit;
};
