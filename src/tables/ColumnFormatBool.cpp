#include "tables/ColumnFormatBool.h"

#include <iterator>
#include <string_view>

#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatBool, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatBool, .typeName = "ColumnFormatBool", .image = 11096);

namespace
{
struct OutputPair
{
    const char* yes;
    const char* no;
};

constexpr OutputPair kOutputs[] = {{"1", "0"}, {"X", ""}, {"true", "false"}, {"TRUE", "FALSE"}};
}  // namespace

void CColumnFormatBool::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << static_cast<int>(m_bValue) << m_strName << m_nFormatOption;
        return;
    }
    if (!ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        return;
    int value = 0;
    ar >> value >> m_strName >> m_nFormatOption;
    m_bValue = value;
}

void CColumnFormatBool::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    m_bValue = FALSE;
    SetDataNote(nullptr);
}

CString CColumnFormatBool::GetProperty(const CString& name) const
{
    if (name == "Value")
        return m_bValue ? "1" : "0";
    if (name == "Name")
        return m_strName;
    if (name == "FormatOption")
        return IntPropertyText(m_nFormatOption);
    if (name == "CurrentVersion_ColumnFormatBool")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatBool")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatBool::SetProperty(const CString& name, const CString& value)
{
    if (name == "Value")
        m_bValue = IsTrueValue(value);
    else if (name == "Name")
        m_strName = value;
    else if (name == "FormatOption")
        m_nFormatOption = IntPropertyValue(value);
    else if (name == "CurrentVersion_ColumnFormatBool")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatBool")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatBool::ReplacePlaceholders(CString& text)
{
    text.Replace("[Value]", m_bValue ? "1" : "0");
    text.Replace("[Name]", m_strName);
    text.Replace("[FormatOption]", IntPropertyText(m_nFormatOption));
    text.Replace("[CurrentVersion_ColumnFormatBool]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatBool]", IntPropertyText(m_nStoreVersion));
}

CString CColumnFormatBool::GetFormatName() const
{
    return LoadStr(11103);
}

BOOL CColumnFormatBool::IsTrueValue(const CString& text)
{
    const std::string_view t = text.view();
    return t == "1" || t == "X" || t == "Y" || t == "Yes" || t == "Ja" || t == "J";
}

CString CColumnFormatBool::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatBool::FormatValueInto(const CString& value, CString& out)
{
    if (m_nFormatOption < 0 || m_nFormatOption >= static_cast<int>(std::size(kOutputs)))
    {
        out.Empty();
        return;
    }
    const OutputPair& pair = kOutputs[m_nFormatOption];
    out = IsTrueValue(value) ? pair.yes : pair.no;
}

void CColumnFormatBool::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteBool(element, "Value", m_bValue, FALSE);
    XmlWriteText(element, "Name", m_strName, "");
    XmlWriteInt(element, "FormatOption", m_nFormatOption, 0);
}

void CColumnFormatBool::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadBool(element, "Value", m_bValue, FALSE);
    XmlReadText(element, "Name", m_strName, "");
    XmlReadInt(element, "FormatOption", m_nFormatOption, 0);
}
