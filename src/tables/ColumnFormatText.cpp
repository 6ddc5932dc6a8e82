#include "tables/ColumnFormatText.h"

#include "foundation/GermanCase.h"
#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatText, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatText, .typeName = "ColumnFormatText", .image = 11058);

void CColumnFormatText::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << m_strValue << m_strName << m_nFormatOption << m_nWidth << m_strErsatztext;
        return;
    }
    if (ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        ar >> m_strValue >> m_strName >> m_nFormatOption >> m_nWidth >> m_strErsatztext;
}

void CColumnFormatText::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    m_strValue.Empty();
    SetDataNote(nullptr);
}

CString CColumnFormatText::GetProperty(const CString& name) const
{
    if (name == "Value")
        return m_strValue;
    if (name == "Name")
        return m_strName;
    if (name == "Ersatztext")
        return m_strErsatztext;
    if (name == "FormatOption")
        return IntPropertyText(m_nFormatOption);
    if (name == "Width")
        return IntPropertyText(m_nWidth);
    if (name == "CurrentVersion_ColumnFormatText")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatText")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatText::SetProperty(const CString& name, const CString& value)
{
    if (name == "Value")
        m_strValue = value;
    else if (name == "Name")
        m_strName = value;
    else if (name == "Ersatztext")
        m_strErsatztext = value;
    else if (name == "FormatOption")
        m_nFormatOption = IntPropertyValue(value);
    else if (name == "Width")
        m_nWidth = IntPropertyValue(value);
    else if (name == "CurrentVersion_ColumnFormatText")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatText")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatText::ReplacePlaceholders(CString& text)
{
    text.Replace("[Value]", m_strValue);
    text.Replace("[Name]", m_strName);
    text.Replace("[FormatOption]", IntPropertyText(m_nFormatOption));
    text.Replace("[Width]", IntPropertyText(m_nWidth));
    text.Replace("[Ersatztext]", m_strErsatztext);
    text.Replace("[CurrentVersion_ColumnFormatText]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatText]", IntPropertyText(m_nStoreVersion));
}

CString CColumnFormatText::GetFormatName() const
{
    return LoadStr(11065);
}

CString CColumnFormatText::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatText::FormatValueInto(const CString& value, CString& out)
{
    switch (m_nFormatOption)
    {
        case 0:
            out = value;
            break;
        case 1:
            out = MakeUpperGerman(value);
            break;
        case 2:
            out = MakeLowerGerman(value);
            break;
        case 3:
            if (m_nWidth <= 0)
                out.Empty();
            else
                out.str().assign(value.view().substr(0, CharToByteIndex(value, m_nWidth)));
            break;
        case 4:
            out = m_strErsatztext;
            break;
        default:
            out.Empty();
            break;
    }
}

void CColumnFormatText::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteText(element, "Value", m_strValue, "");
    XmlWriteText(element, "Name", m_strName, "");
    XmlWriteInt(element, "FormatOption", m_nFormatOption, 0);
    XmlWriteInt(element, "Width", m_nWidth, 40);
    XmlWriteText(element, "Ersatztext", m_strErsatztext, "");
}

void CColumnFormatText::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadText(element, "Value", m_strValue, "");
    XmlReadText(element, "Name", m_strName, "");
    XmlReadInt(element, "FormatOption", m_nFormatOption, 0);
    XmlReadInt(element, "Width", m_nWidth, 40);
    XmlReadText(element, "Ersatztext", m_strErsatztext, "");
}
