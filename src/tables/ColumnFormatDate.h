#pragma once
// CColumnFormatDate: reads the cell as a date and time (the user's form first, then the German one) and
// writes it in one of five fixed notations, chosen by FormatOption 0 to 4: "31.01.2022", "01/31/2022",
// "01312022", "0131" or "2022-01-31T-14:05+00". An empty cell stays empty; a cell that reads as no date
// is passed on unchanged, so the output never shows the parts of an invalid date.

#include "platform/OleDateTime.h"
#include "tables/AbstractColumnFormat.h"

class CColumnFormatDate : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatDate)

public:
    CColumnFormatDate();

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatDate read from the data object's block of the type; null without one or when it cannot be read.
    static CColumnFormatDate* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatDate*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatDate)));
    }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    UINT GetContextMenuId() const override { return 11087; }

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(CString name) { m_strName = name; }
    virtual int GetFormatOption() const { return m_nFormatOption; }
    virtual void SetFormatOption(int option) { m_nFormatOption = option; }

    // The cell as a date and time: the user's form, else the German form; status invalid when neither reads.
    static COleDateTime ReadCellDate(const CString& value);

    // A date kept with the entry; the conversion does not use it.
    COleDateTime GetValue() const { return m_Value; }

private:
    COleDateTime m_Value;
    CString m_strName;
    int m_nFormatOption = 0;
};
