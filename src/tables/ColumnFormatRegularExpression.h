#pragma once
// CColumnFormatRegularExpression: replaces every match of a pattern in the cell by a replacement format
// ("$&", "$1" ...); with NoCopy only the replacements make up the output. A pattern that cannot be compiled
// stops a conversion with an error (PrepareFormatting); the one-cell form used by the editor preview shows
// the library's error text instead, so the user sees the mistake while typing.

#include <memory>

#include "foundation/text/RegEx.h"
#include "tables/AbstractColumnFormat.h"

class CColumnFormatRegularExpression : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatRegularExpression)

public:
    CColumnFormatRegularExpression() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatRegularExpression read from the data object's block of the type; null without one or when it cannot
    // be read.
    static CColumnFormatRegularExpression* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatRegularExpression*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatRegularExpression)));
    }
    CString GetTreeLabel() const override { return GetRegularExpression(); }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    // Throws CColumnFormatError when the pattern does not compile.
    void PrepareFormatting() override;
    // Throws CColumnValueError when the matcher gives up on the value (a pattern that backtracks without end).
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11123; }

    // The pattern, with ":slash:", ":backslash:" and ":minus:" for "\/", "\\" and "\-".
    virtual CString GetRegularExpression() const { return m_strRegularExpression; }
    virtual void SetRegularExpression(CString pattern) { m_strRegularExpression = pattern; }
    // The replacement format.
    virtual CString GetNewExpression() const { return m_strNewExpression; }
    virtual void SetNewExpression(CString format) { m_strNewExpression = format; }
    // TRUE: the output holds only the replacements.
    virtual BOOL GetNoCopy() const { return m_bNoCopy; }
    virtual void SetNoCopy(BOOL noCopy) { m_bNoCopy = noCopy; }

private:
    [[noreturn]] void ThrowPatternError(const CString& reason) const;

    CString m_strRegularExpression;
    CString m_strNewExpression;
    std::unique_ptr<CRegExReplacer> m_replacer;  // the compiled pattern, from PrepareFormatting
    BOOL m_bNoCopy = FALSE;
};
