#pragma once
// CColumnFormatBool: decides whether a cell means "yes" and writes one of two fixed texts: "1"/"0",
// "X"/"", "true"/"false" or "TRUE"/"FALSE", chosen by FormatOption.

#include "tables/AbstractColumnFormat.h"

class CColumnFormatBool : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatBool)

public:
    CColumnFormatBool() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatBool read from the data object's block of the type; null without one or when it cannot be read.
    static CColumnFormatBool* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatBool*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatBool)));
    }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11099; }

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(CString name) { m_strName = name; }
    virtual int GetFormatOption() const { return m_nFormatOption; }
    virtual void SetFormatOption(int option) { m_nFormatOption = option; }

    // TRUE only for exactly "1", "X", "Y", "Yes", "Ja" or "J": case-sensitive, nothing trimmed.
    static BOOL IsTrueValue(const CString& text);

    // The yes/no value kept with the entry; the conversion does not use it.
    BOOL GetValue() const { return m_bValue; }

private:
    CString m_strName;
    int m_nFormatOption = 0;
    BOOL m_bValue = FALSE;
};
