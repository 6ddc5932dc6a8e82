#include "tables/ColumnFormatNumber.h"

#include <cmath>
#include <limits>

#include "foundation/NumberFormat.h"
#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatNumber, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatNumber, .typeName = "ColumnFormatNumber", .image = 11071);

namespace
{
// Truncation towards zero into the 32-bit range; beyond it the nearest end of the range, not-a-number 0.
int TruncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
}  // namespace

void CColumnFormatNumber::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << m_dValue << m_strName << m_nFormatOption << m_nNachkommastellen;
        return;
    }
    if (ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        ar >> m_dValue >> m_strName >> m_nFormatOption >> m_nNachkommastellen;
}

void CColumnFormatNumber::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    m_dValue = 0.0;
    SetDataNote(nullptr);
}

CString CColumnFormatNumber::GetProperty(const CString& name) const
{
    if (name == "Value")
        return DoubleStr(m_dValue, 6);
    if (name == "Name")
        return m_strName;
    if (name == "FormatOption")
        return IntPropertyText(m_nFormatOption);
    if (name == "Nachkommastellen")
        return IntPropertyText(m_nNachkommastellen);
    if (name == "CurrentVersion_ColumnFormatNumber")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatNumber")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatNumber::SetProperty(const CString& name, const CString& value)
{
    if (name == "Value")
        m_dValue = StrToDouble(value);
    else if (name == "Name")
        m_strName = value;
    else if (name == "FormatOption")
        m_nFormatOption = IntPropertyValue(value);
    else if (name == "Nachkommastellen")
        m_nNachkommastellen = IntPropertyValue(value);
    else if (name == "CurrentVersion_ColumnFormatNumber")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatNumber")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatNumber::ReplacePlaceholders(CString& text)
{
    text.Replace("[Value]", DoubleStr(m_dValue, 6));
    text.Replace("[Name]", m_strName);
    text.Replace("[FormatOption]", IntPropertyText(m_nFormatOption));
    text.Replace("[Nachkommastellen]", IntPropertyText(m_nNachkommastellen));
    text.Replace("[CurrentVersion_ColumnFormatNumber]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatNumber]", IntPropertyText(m_nStoreVersion));
}

CString CColumnFormatNumber::GetFormatName() const
{
    return LoadStr(11078);
}

CString CColumnFormatNumber::FormatValue(CString value)
{
    const double x = StrToDouble(value);
    const int decimals = m_nNachkommastellen;
    switch (m_nFormatOption)
    {
        case 0:
            return DoubleStr(x, decimals, ",");
        case 1:
        case 3:
            return DoubleStrPoint(x, decimals, ",");
        case 2:
            return DoubleStrPoint(x, decimals, ".");
        case 4:
            return HexStr(TruncateToInt32(x), 4);
        default:
            return CString();
    }
}

void CColumnFormatNumber::FormatValueInto(const CString& value, CString& out)
{
    // The plain form without thousands separators is written straight into the reused buffer.
    if (m_nFormatOption == 0)
        DoubleStrInto(out.str(), StrToDouble(value), m_nNachkommastellen, ',');
    else
        out = FormatValue(value);
}

void CColumnFormatNumber::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteDouble(element, "Value", m_dValue, 0.0, 6);
    XmlWriteText(element, "Name", m_strName, "");
    XmlWriteInt(element, "FormatOption", m_nFormatOption, 0);
    XmlWriteInt(element, "Nachkommastellen", m_nNachkommastellen, 0);
}

void CColumnFormatNumber::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadDouble(element, "Value", m_dValue, 0.0);
    XmlReadText(element, "Name", m_strName, "");
    XmlReadInt(element, "FormatOption", m_nFormatOption, 0);
    XmlReadInt(element, "Nachkommastellen", m_nNachkommastellen, 0);
}
