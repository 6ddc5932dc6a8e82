#include "tables/ColumnFormatRegularExpression.h"

#include "foundation/NumberFormat.h"
#include "foundation/Placeholders.h"
#include "foundation/RegEx.h"
#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatRegularExpression, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatRegularExpression, .typeName = "ColumnFormatRegularExpression", .image = 11120);

void CColumnFormatRegularExpression::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << m_strRegularExpression << m_strNewExpression << static_cast<int>(m_bNoCopy ? 1 : 0);
        return;
    }
    if (!ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        return;
    int noCopy = 0;
    ar >> m_strRegularExpression >> m_strNewExpression >> noCopy;
    m_bNoCopy = noCopy ? TRUE : FALSE;
}

void CColumnFormatRegularExpression::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    SetDataNote(nullptr);
}

CString CColumnFormatRegularExpression::GetProperty(const CString& name) const
{
    if (name == "RegularExpression")
        return m_strRegularExpression;
    if (name == "NewExpression")
        return m_strNewExpression;
    if (name == "NoCopy")
        return m_bNoCopy ? "1" : "0";
    if (name == "CurrentVersion_ColumnFormatRegularExpression")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatRegularExpression")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatRegularExpression::SetProperty(const CString& name, const CString& value)
{
    if (name == "RegularExpression")
        m_strRegularExpression = value;
    else if (name == "NewExpression")
        m_strNewExpression = value;
    else if (name == "NoCopy")
        m_bNoCopy = IsYes(value);
    else if (name == "CurrentVersion_ColumnFormatRegularExpression")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatRegularExpression")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatRegularExpression::ReplacePlaceholders(CString& text)
{
    text.Replace("[RegularExpression]", m_strRegularExpression);
    text.Replace("[NewExpression]", m_strNewExpression);
    text.Replace("[NoCopy]", m_bNoCopy ? "1" : "0");
    text.Replace("[CurrentVersion_ColumnFormatRegularExpression]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatRegularExpression]", IntPropertyText(m_nStoreVersion));
}

CString CColumnFormatRegularExpression::GetFormatName() const
{
    return LoadStr(11127);
}

CString CColumnFormatRegularExpression::FormatValue(CString value)
{
    return RegExReplace(value, m_strRegularExpression, m_strNewExpression, m_bNoCopy);
}

void CColumnFormatRegularExpression::PrepareFormatting()
{
    m_replacer = std::make_unique<CRegExReplacer>(m_strRegularExpression);
    if (!m_replacer->Ok())
    {
        const CRegExError& error = m_replacer->GetError();
        ThrowPatternError(error.offset >= 0 ? FormatStr2("%1 (Position %2)", error.message, IntToStr(error.offset))
                                            : error.message);
    }
}

void CColumnFormatRegularExpression::FormatValueInto(const CString& value, CString& out)
{
    // What was prepared is used only while the pattern is still the one it was prepared from and usable; a
    // pattern that does not compile throws here as it does there.
    if (!m_replacer || !m_replacer->Ok() || m_replacer->GetPattern() != m_strRegularExpression)
        PrepareFormatting();
    if (m_replacer->Replace(value.view(), m_strNewExpression.view(), m_bNoCopy != FALSE, out.str()))
        return;
    const CTreeEntry* column = GetParent();
    throw CColumnValueError(m_strRegularExpression, column ? column->GetTreeLabel() : CString(),
                            m_replacer->GetError().message);
}

void CColumnFormatRegularExpression::ThrowPatternError(const CString& reason) const
{
    const CTreeEntry* column = GetParent();
    throw CColumnFormatError(
        FormatStr3(LoadStr(11128), m_strRegularExpression, column ? column->GetTreeLabel() : CString(), reason));
}

void CColumnFormatRegularExpression::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteText(element, "RegularExpression", m_strRegularExpression, "");
    XmlWriteText(element, "NewExpression", m_strNewExpression, "");
    XmlWriteBool(element, "NoCopy", m_bNoCopy, FALSE);
}

void CColumnFormatRegularExpression::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadText(element, "RegularExpression", m_strRegularExpression, "");
    XmlReadText(element, "NewExpression", m_strNewExpression, "");
    XmlReadBool(element, "NoCopy", m_bNoCopy, FALSE);
}
