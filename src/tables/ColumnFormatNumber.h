#pragma once
// CColumnFormatNumber: reads the cell as a number (either decimal mark) and writes it with a fixed count of
// decimals: with a decimal comma, a decimal comma and "." groups, a decimal point and "," groups, or in
// hexadecimal, chosen by FormatOption 0 to 4. Options 1 and 3 write the same text; option 2 groups although
// its label shows no grouping. Stored projects rely on these outputs, so they stay as they are.

#include "tables/AbstractColumnFormat.h"

class CColumnFormatNumber : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatNumber)

public:
    CColumnFormatNumber() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatNumber read from the data object's block of the type; null without one or when it cannot be read.
    static CColumnFormatNumber* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatNumber*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatNumber)));
    }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11074; }

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(CString name) { m_strName = name; }
    virtual int GetFormatOption() const { return m_nFormatOption; }
    virtual void SetFormatOption(int option) { m_nFormatOption = option; }
    // Digits after the decimal mark; a negative count writes none.
    virtual int GetNachkommastellen() const { return m_nNachkommastellen; }
    virtual void SetNachkommastellen(int count) { m_nNachkommastellen = count; }

    // A number kept with the entry; the conversion does not use it.
    double GetValue() const { return m_dValue; }

private:
    double m_dValue = 0.0;
    CString m_strName;
    int m_nFormatOption = 0;
    int m_nNachkommastellen = 0;
};
