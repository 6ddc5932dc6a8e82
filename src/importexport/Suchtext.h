#pragma once
// CSuchtext: a search-text transform of an import field. When its column holds the search text it gives the
// text found (or Wert), otherwise the Alternativtext.

#include "importexport/Importfelderganzung.h"

class CSuchtext : public CImportfelderganzung
{
    DECLARE_SERIAL(CSuchtext)

public:
    CSuchtext() : CImportfelderganzung(1) {}

    const char* GetXmlName() const override { return "Suchtext"; }
    CString GetTypeName() const override { return "Suchtext"; }
    const EntryFieldList& GetFields() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    // Suchtext_ or Wert when the column holds the search text; otherwise Alternativtext.
    CString TransformValue(const CStringArray& fields) override;

    virtual CString GetSuchtext() const { return m_strSuchtext; }
    virtual void SetSuchtext(CString value) { m_strSuchtext = std::move(value); }
    virtual int GetGesuchtenTextUbernehmen() const { return m_nGesuchtenTextUbernehmen; }
    virtual void SetGesuchtenTextUbernehmen(int value) { m_nGesuchtenTextUbernehmen = value; }
    virtual int GetAnderenTextUbernehmen() const { return m_nAnderenTextUbernehmen; }
    virtual void SetAnderenTextUbernehmen(int value) { m_nAnderenTextUbernehmen = value; }
    virtual CString GetWert() const { return m_strWert; }
    virtual void SetWert(CString value) { m_strWert = std::move(value); }
    virtual CString GetAlternativtext() const { return m_strAlternativtext; }
    virtual void SetAlternativtext(CString value) { m_strAlternativtext = std::move(value); }

private:
    CString m_strSuchtext;
    int m_nGesuchtenTextUbernehmen = 1;
    int m_nAnderenTextUbernehmen = 0;
    CString m_strWert;
    CString m_strAlternativtext;
};
