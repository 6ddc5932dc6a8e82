#pragma once
// CFormular_Text: a text placed on the form at x (its anchor, by the alignment) and y (its top), in centimetres,
// with its font, size in points, alignment (0 left, 1 right, 2 centred) and the flags bold and italic.

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CFormular_Text : public CFormEntry
{
    DECLARE_SERIAL(CFormular_Text)

public:
    CFormular_Text() = default;

    // Version 1 has no alignment.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return m_strBezeichnung; }
    void ResetToDefaults() override { ResetFormEntry(); }
    const EntryFieldList& GetFields() const override;
    COleDataSource* CreateDataSource() override;
    static CFormular_Text* ReadFromClipboard(COleDataObject* dataObject);

    CString GetBezeichnung() const { return m_strBezeichnung; }
    void SetBezeichnung(const CString& value) { m_strBezeichnung = value; }
    CString GetText() const { return m_strText; }
    void SetText(const CString& value) { m_strText = value; }
    double GetX() const { return m_dX; }
    void SetX(double value) { m_dX = value; }
    double GetY() const { return m_dY; }
    void SetY(double value) { m_dY = value; }
    CString GetSchriftname() const { return m_strSchriftname; }
    void SetSchriftname(const CString& value) { m_strSchriftname = value; }
    int GetSchriftgrose() const { return m_nSchriftgrose; }
    void SetSchriftgrose(int value) { m_nSchriftgrose = value; }
    int GetAusrichtung() const { return m_nAusrichtung; }
    void SetAusrichtung(int value) { m_nAusrichtung = value; }
    int GetFett() const { return m_nFett; }
    void SetFett(int value) { m_nFett = value; }
    int GetKursiv() const { return m_nKursiv; }
    void SetKursiv(int value) { m_nKursiv = value; }
    int GetStoreVersion() const { return m_nStoreVersion; }

protected:
    const FormRules& Rules() const override;
    CMenu* SharedMenu() override;

private:
    CString m_strBezeichnung;
    CString m_strText;
    double m_dX = 0.0;
    double m_dY = 0.0;
    CString m_strSchriftname;
    int m_nSchriftgrose = 0;
    int m_nAusrichtung = 0;
    int m_nFett = 0;
    int m_nKursiv = 0;
    int m_nStoreVersion = 2;
};
