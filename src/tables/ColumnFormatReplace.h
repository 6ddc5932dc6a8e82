#pragma once
// CColumnFormatReplace: replaces every occurrence of a fixed text in the cell by another fixed text, left to
// right, case-sensitive, without searching the inserted text again. Shown in the tree as "old -> new".

#include "tables/AbstractColumnFormat.h"

class CColumnFormatReplace : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatReplace)

public:
    CColumnFormatReplace() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatReplace read from the data object's block of the type; null without one or when it cannot be read.
    static CColumnFormatReplace* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatReplace*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatReplace)));
    }
    CString GetTreeLabel() const override;
    CString GetListLabel() const override { return GetTreeLabel(); }
    CString GetDescription() const override { return GetTreeLabel(); }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11107; }

    // The text looked for.
    virtual CString GetText() const { return m_strText; }
    virtual void SetText(CString text) { m_strText = text; }
    // The text put in its place.
    virtual CString GetReplaceWith() const { return m_strReplaceWith; }
    virtual void SetReplaceWith(CString text) { m_strReplaceWith = text; }

private:
    CString m_strText;
    CString m_strReplaceWith;
};
