#pragma once
// CLayouteinstellungen: the page borders, column indents and line spacing of a report printed with the form, in
// centimetres. A drawing element of a form layout or element group.

#include "forms/Rahmenelement.h"

class CLayouteinstellungen : public CRahmenelement
{
    DECLARE_SERIAL(CLayouteinstellungen)

public:
    CLayouteinstellungen() = default;

    // The version, the frame part, the data note once more, the seven distances.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override { return CFormEntry::GetHelpPage(); }
    const EntryFieldList& GetFields() const override;
    COleDataSource* CreateDataSource() override;
    static CLayouteinstellungen* ReadFromClipboard(COleDataObject* dataObject);

    double GetStartY() const { return m_dStartY; }
    void SetStartY(double value) { m_dStartY = value; }
    double GetAbstandUnten() const { return m_dAbstandUnten; }
    void SetAbstandUnten(double value) { m_dAbstandUnten = value; }
    double GetAbstandLinks() const { return m_dAbstandLinks; }
    void SetAbstandLinks(double value) { m_dAbstandLinks = value; }
    double GetAbstandRechts() const { return m_dAbstandRechts; }
    void SetAbstandRechts(double value) { m_dAbstandRechts = value; }
    double GetSpalteneinzugLinks() const { return m_dSpalteneinzugLinks; }
    void SetSpalteneinzugLinks(double value) { m_dSpalteneinzugLinks = value; }
    double GetSpalteneinzugRechts() const { return m_dSpalteneinzugRechts; }
    void SetSpalteneinzugRechts(double value) { m_dSpalteneinzugRechts = value; }
    double GetZeilenabstand() const { return m_dZeilenabstand; }
    void SetZeilenabstand(double value) { m_dZeilenabstand = value; }
    int GetStoreVersion() const { return m_nStoreVersion; }

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    double m_dStartY = 5.0;
    double m_dAbstandUnten = 3.0;
    double m_dAbstandLinks = 2.0;
    double m_dAbstandRechts = 2.0;
    double m_dSpalteneinzugLinks = 0.5;
    double m_dSpalteneinzugRechts = 0.1;
    double m_dZeilenabstand = 0.2;
    int m_nStoreVersion = 1;
};
