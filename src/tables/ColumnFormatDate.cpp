#include "tables/ColumnFormatDate.h"

#include "foundation/DateFormat.h"
#include "foundation/DateLocale.h"
#include "foundation/DateParse.h"
#include "foundation/NumberFormat.h"
#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatDate, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatDate, .typeName = "ColumnFormatDate", .image = 11084);

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    return MakeInvalidDate(date);
}
}  // namespace

CColumnFormatDate::CColumnFormatDate() : m_Value(InvalidDate()) {}

void CColumnFormatDate::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << m_Value << m_strName << m_nFormatOption;
        return;
    }
    if (ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        ar >> m_Value >> m_strName >> m_nFormatOption;
}

void CColumnFormatDate::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    MakeInvalidDate(m_Value);
    SetDataNote(nullptr);
}

CString CColumnFormatDate::GetProperty(const CString& name) const
{
    if (name == "Value")
        return DateToString(m_Value);
    if (name == "Name")
        return m_strName;
    if (name == "FormatOption")
        return IntPropertyText(m_nFormatOption);
    if (name == "CurrentVersion_ColumnFormatDate")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatDate")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatDate::SetProperty(const CString& name, const CString& value)
{
    if (name == "Value")
        m_Value = ParseDateText(value);
    else if (name == "Name")
        m_strName = value;
    else if (name == "FormatOption")
        m_nFormatOption = IntPropertyValue(value);
    else if (name == "CurrentVersion_ColumnFormatDate")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatDate")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatDate::ReplacePlaceholders(CString& text)
{
    text.Replace("[Value]", DateToString(m_Value));
    text.Replace("[Name]", m_strName);
    text.Replace("[FormatOption]", IntPropertyText(m_nFormatOption));
    text.Replace("[CurrentVersion_ColumnFormatDate]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatDate]", IntPropertyText(m_nStoreVersion));
}

CString CColumnFormatDate::GetFormatName() const
{
    return LoadStr(11091);
}

COleDateTime CColumnFormatDate::ReadCellDate(const CString& value)
{
    COleDateTime date = ParseDateLocale(value, kDateAndTime, kLocaleUserDefault);
    if (date.GetStatus() != COleDateTime::valid)
        date = ParseDateLocale(value, kDateAndTime, kLocaleGermanGermany);
    return date;
}

CString CColumnFormatDate::FormatValue(CString value)
{
    if (value.IsEmpty())
        return value;
    if (m_nFormatOption < 0 || m_nFormatOption > 4)
        return CString();
    const COleDateTime date = ReadCellDate(value);
    if (date.GetStatus() != COleDateTime::valid)
        return value;
    const CString year = IntStr(date.GetYear(), 4);
    const CString month = IntStr(date.GetMonth(), 2);
    const CString day = IntStr(date.GetDay(), 2);
    switch (m_nFormatOption)
    {
        case 0:
            return day + "." + month + "." + year;
        case 1:
            return month + "/" + day + "/" + year;
        case 2:
            return month + day + year;
        case 3:
            return month + day;
        default:
            return year + "-" + month + "-" + day + "T-" + IntStr(date.GetHour(), 2) + ":" +
                   IntStr(date.GetMinute(), 2) + "+00";
    }
}

void CColumnFormatDate::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteDate(element, "Value", m_Value);
    XmlWriteText(element, "Name", m_strName, "");
    XmlWriteInt(element, "FormatOption", m_nFormatOption, 0);
}

void CColumnFormatDate::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadDate(element, "Value", m_Value, InvalidDate());
    XmlReadText(element, "Name", m_strName, "");
    XmlReadInt(element, "FormatOption", m_nFormatOption, 0);
}
