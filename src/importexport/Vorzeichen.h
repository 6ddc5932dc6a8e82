#pragma once
// CVorzeichen: a sign transform of an import field. It gives a fixed text or the amount of the number in its
// column, with one rule for numbers greater than 0 and one for numbers less than 0.

#include "importexport/Importfelderganzung.h"

class CVorzeichen : public CImportfelderganzung
{
    DECLARE_SERIAL(CVorzeichen)

public:
    CVorzeichen() : CImportfelderganzung(1) {}

    const char* GetXmlName() const override { return "Vorzeichen"; }
    CString GetTypeName() const override { return "Vorzeichen"; }
    const EntryFieldList& GetFields() const override;
    std::vector<std::pair<const char*, const char*>> GetConditionalRows() const override;
    // By the sign of the number in the column: the fixed text or the amount of that side; "" for no number.
    CString TransformValue(const CStringArray& fields) override;

    virtual int GetFesterWertGroesser() const { return m_nFesterWertGroesser; }
    virtual void SetFesterWertGroesser(int value) { m_nFesterWertGroesser = value; }
    virtual CString GetGroesserwert() const { return m_strGroesserwert; }
    virtual void SetGroesserwert(CString value) { m_strGroesserwert = std::move(value); }
    virtual int GetBetragGroesser() const { return m_nBetragGroesser; }
    virtual void SetBetragGroesser(int value) { m_nBetragGroesser = value; }
    virtual int GetFesterWertKleiner() const { return m_nFesterWertKleiner; }
    virtual void SetFesterWertKleiner(int value) { m_nFesterWertKleiner = value; }
    virtual CString GetKleinerwert() const { return m_strKleinerwert; }
    virtual void SetKleinerwert(CString value) { m_strKleinerwert = std::move(value); }
    virtual int GetBetragKleiner() const { return m_nBetragKleiner; }
    virtual void SetBetragKleiner(int value) { m_nBetragKleiner = value; }

private:
    int m_nFesterWertGroesser = 0;
    CString m_strGroesserwert;
    int m_nBetragGroesser = 1;
    int m_nFesterWertKleiner = 0;
    CString m_strKleinerwert;
    int m_nBetragKleiner = 1;
};
