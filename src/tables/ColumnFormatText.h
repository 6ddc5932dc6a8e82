#pragma once
// CColumnFormatText: the cell unchanged, in upper or lower case, cut to its first Width characters, or
// replaced by a fixed text, chosen by FormatOption 0 to 4. Characters are code points, so a cut never
// splits one.

#include "tables/AbstractColumnFormat.h"

class CColumnFormatText : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatText)

public:
    CColumnFormatText() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatText read from the data object's block of the type; null without one or when it cannot be read.
    static CColumnFormatText* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatText*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatText)));
    }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11061; }

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(CString name) { m_strName = name; }
    virtual int GetFormatOption() const { return m_nFormatOption; }
    virtual void SetFormatOption(int option) { m_nFormatOption = option; }
    // The number of characters option 3 keeps.
    virtual int GetWidth() const { return m_nWidth; }
    virtual void SetWidth(int width) { m_nWidth = width; }
    // The text option 4 writes in place of every cell.
    virtual CString GetErsatztext() const { return m_strErsatztext; }
    virtual void SetErsatztext(CString text) { m_strErsatztext = text; }

    // A text kept with the entry; the conversion does not use it.
    CString GetValue() const { return m_strValue; }

private:
    CString m_strName;
    int m_nFormatOption = 0;
    int m_nWidth = 40;
    CString m_strErsatztext;
    CString m_strValue;
};
