#pragma once
// CFormular_Linie: a line from (x, y) to (x2, y2), in centimetres, or with "Rechteck" set the rectangle whose
// opposite corners are the two points; drawn with the pen width "Strichstärke".

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CFormular_Linie : public CFormEntry
{
    DECLARE_SERIAL(CFormular_Linie)

public:
    CFormular_Linie() = default;

    // Version 1 has no "Rechteck".
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    void ResetToDefaults() override { ResetFormEntry(); }
    const EntryFieldList& GetFields() const override;
    COleDataSource* CreateDataSource() override;
    static CFormular_Linie* ReadFromClipboard(COleDataObject* dataObject);

    CString GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& value) { m_strBezeichnung = value; }
    double GetX() const { return m_dX; }
    void SetX(double value) { m_dX = value; }
    double GetY() const { return m_dY; }
    void SetY(double value) { m_dY = value; }
    double GetX2() const { return m_dX2; }
    void SetX2(double value) { m_dX2 = value; }
    double GetY2() const { return m_dY2; }
    void SetY2(double value) { m_dY2 = value; }
    int GetStrichstarke() const { return m_nStrichstarke; }
    void SetStrichstarke(int value) { m_nStrichstarke = value; }
    int GetRechteck() const { return m_nRechteck; }
    void SetRechteck(int value) { m_nRechteck = value; }
    int GetStoreVersion() const { return m_nStoreVersion; }

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    CString m_strBezeichnung;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dX2 = 0.0;
    double m_dY2 = 0.0;
    int m_nStrichstarke = 0;
    int m_nRechteck = 0;
    int m_nStoreVersion = 2;
};
