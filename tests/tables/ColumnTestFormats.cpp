/*
 * Implements the archive, preparation, reset and XML hooks of the test suffix format; the archive
 * writes a version number ahead of the base fields and the suffix, and the counters record how
 * often formatting was prepared and how often the format was reset.
 */
#include "ColumnTestFormats.h"

#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"

namespace columntest
{
IMPLEMENT_SERIAL(CSuffixFormat, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CSuffixFormat, "TestSuffixFormat");

void CSuffixFormat::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << 1;
        CAbstractColumnFormat::Serialize(ar);
        ar << m_strSuffix;
        return;
    }
    // Loading reads in the same order as storing writes: version, base fields, suffix.
    int version = 0;
    ar >> version;
    CAbstractColumnFormat::Serialize(ar);
    ar >> m_strSuffix;
}

void CSuffixFormat::PrepareFormatting()
{
    // The count rises before the throw, so a failed preparation is counted as well.
    ++m_nPrepared;
    if (m_bBroken)
        throw CColumnFormatError("Ungültiges Muster");
}

void CSuffixFormat::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    // Only the count changes here; the suffix keeps its value.
    ++m_nResets;
}

void CSuffixFormat::WriteXmlFields(tinyxml2::XMLElement* element)
{
    // Reading and writing pass the same empty default for the suffix.
    XmlWriteText(element, "Suffix", m_strSuffix, CString());
}

void CSuffixFormat::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadText(element, "Suffix", m_strSuffix, CString());
}
}  // namespace columntest
