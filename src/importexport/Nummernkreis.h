#pragma once
// CNummernkreis: a number-range transform of an import field. It reads the number in its column; a number
// within min-Nummer and max-Nummer gives Wert (or the number itself), any other value the Alternativtext.

#include "importexport/Importfelderganzung.h"

class CNummernkreis : public CImportfelderganzung
{
    DECLARE_SERIAL(CNummernkreis)

public:
    CNummernkreis() : CImportfelderganzung(1) {}

    const char* GetXmlName() const override { return "Nummernkreis"; }
    CString GetTypeName() const override { return "Nummernkreis"; }
    const EntryFieldList& GetFields() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    // The first number of the column within the range, as the number or as Wert; otherwise Alternativtext.
    CString TransformValue(const CStringArray& fields) override;

    virtual int GetMinNummer() const { return m_nMinNummer; }
    virtual void SetMinNummer(int value) { m_nMinNummer = value; }
    virtual int GetMaxNummer() const { return m_nMaxNummer; }
    virtual void SetMaxNummer(int value) { m_nMaxNummer = value; }
    virtual int GetNummerUbernehmen() const { return m_nNummerUbernehmen; }
    virtual void SetNummerUbernehmen(int value) { m_nNummerUbernehmen = value; }
    virtual int GetTextUbernehmen() const { return m_nTextUbernehmen; }
    virtual void SetTextUbernehmen(int value) { m_nTextUbernehmen = value; }
    virtual CString GetWert() const { return m_strWert; }
    virtual void SetWert(CString value) { m_strWert = std::move(value); }
    virtual CString GetAlternativtext() const { return m_strAlternativtext; }
    virtual void SetAlternativtext(CString value) { m_strAlternativtext = std::move(value); }

private:
    int m_nMinNummer = 0;
    int m_nMaxNummer = 0;
    int m_nNummerUbernehmen = 1;
    int m_nTextUbernehmen = 0;
    CString m_strWert;
    CString m_strAlternativtext;
};
