#pragma once
// CFormular_Bitmap: a picture file placed with its top left corner at (x, y) and the height "Höhe", in
// centimetres; its proportions are kept unless "nicht isometrisch" is set, which gives it the width "Breite".

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CFormular_Bitmap : public CFormEntry
{
    DECLARE_SERIAL(CFormular_Bitmap)

public:
    CFormular_Bitmap() = default;

    // Version 1 has no "nicht isometrisch".
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    void ResetToDefaults() override { ResetFormEntry(); }
    const EntryFieldList& GetFields() const override;
    COleDataSource* CreateDataSource() override;
    static CFormular_Bitmap* ReadFromClipboard(COleDataObject* dataObject);

    CString GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& value) { m_strBezeichnung = value; }
    CString GetDateiname() const { return m_strDateiname; }
    void SetDateiname(const CString& value) { m_strDateiname = value; }
    double GetX() const { return m_dX; }
    void SetX(double value) { m_dX = value; }
    double GetY() const { return m_dY; }
    void SetY(double value) { m_dY = value; }
    double GetHohe() const { return m_dHohe; }
    void SetHohe(double value) { m_dHohe = value; }
    int GetNichtIsometrisch() const { return m_nNichtIsometrisch; }
    void SetNichtIsometrisch(int value) { m_nNichtIsometrisch = value; }
    double GetBreite() const { return m_dBreite; }
    void SetBreite(double value) { m_dBreite = value; }
    int GetStoreVersion() const { return m_nStoreVersion; }

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    CString m_strBezeichnung;
    CString m_strDateiname;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dHohe = 0.0;
    int m_nNichtIsometrisch = 0;
    double m_dBreite = 0.0;
    int m_nStoreVersion = 2;
};
