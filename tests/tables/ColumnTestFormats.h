#pragma once
// Column formats for the tests of the column and the format base: they append a fixed suffix, so the order in
// which a chain ran shows in the result.

#include "tables/AbstractColumnFormat.h"

namespace columntest
{
class CSuffixFormat : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CSuffixFormat)

public:
    explicit CSuffixFormat(const CString& suffix = "") : m_strSuffix(suffix) {}

    void Serialize(CArchive& ar) override;
    CString GetFormatName() const override { return "Suffix"; }
    CString FormatValue(CString value) override { return value + m_strSuffix; }
    void PrepareFormatting() override;
    UINT GetContextMenuId() const override { return 11099; }
    CString GetTypeName() const override { return "TestSuffixFormat"; }
    void ResetToDefaults() override;

    CString m_strSuffix;
    // Throws from PrepareFormatting when set, as a format with an unusable pattern does.
    BOOL m_bBroken = FALSE;
    int m_nPrepared = 0;
    int m_nResets = 0;

protected:
    void WriteXmlFields(tinyxml2::XMLElement* element) override;
    void ReadXmlFields(const tinyxml2::XMLElement* element) override;
};
}  // namespace columntest
