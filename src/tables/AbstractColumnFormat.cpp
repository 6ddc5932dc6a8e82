/*
 * Implements what every column format shares: the two error types a format throws, a serial class
 * entry for an abstract class, archive and XML forms built from declared field lists, the two
 * kinds of reset, and the tree and clipboard support. A format's SerializeWithFields writes its
 * own class version, then calls the base Serialize for its version and SelectedOption, then its
 * declared fields, so the base part sits between the format's version and its fields in the
 * archive. ResetToDefaults clears only the base fields and ResetFields only the format's declared
 * fields; both run CTreeEntry's reset and drop the data note.
 */
#include "tables/AbstractColumnFormat.h"

#include <tinyxml2.h>

#include "foundation/desktop/MenuFunctions.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/Spider.h"
#include "model/TreeDocument.h"
#include "model/VisitorCast.h"
#include "model/XmlFields.h"
#include "model/spInitReferences.h"
#include "platform/Archive.h"

IMPLEMENT_DYNAMIC(CColumnFormatError, CException)

BOOL CColumnFormatError::GetErrorMessage(CString& message) const
{
    message = m_strMessage;
    return TRUE;
}

// The row-less message is built here for callers that catch a plain CColumnFormatError; the three
// parts are also kept so that MessageAtRow can rebuild the same text with a row in it.
CColumnValueError::CColumnValueError(const CString& pattern, const CString& column, const CString& reason)
    : CColumnFormatError(FormatStr3("Der reguläre Ausdruck \"%1\" der Spalte %2 ist gültig, hat aber bei einem Wert "
                                    "aufgegeben: %3",
                                    pattern, column, reason)),
      m_strPattern(pattern),
      m_strColumn(column),
      m_strReason(reason)
{
}

// The row is printed exactly as passed, so the caller supplies the 1-based number; FormatCell in
// the column adds 1 to its 0-based row.
CString CColumnValueError::MessageAtRow(int row) const
{
    return FormatStr4(
        "Der reguläre Ausdruck \"%1\" der Spalte %2 ist gültig, hat aber beim Wert in Zeile %3 "
        "aufgegeben: %4",
        m_strPattern, m_strColumn, IntToStr(row), m_strReason);
}

// A serial class that is never created by name: the seven formats are.
const CRuntimeClass CAbstractColumnFormat::classCAbstractColumnFormat = {"CAbstractColumnFormat", 1, nullptr,
                                                                         RUNTIME_CLASS(CTreeEntry)};
const CRuntimeClass* CAbstractColumnFormat::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CAbstractColumnFormat);
}
// Null because the class is abstract (GetFormatName, FormatValue and GetContextMenuId are pure),
// so only a derived format can be built from an archive.
CObject* CAbstractColumnFormat::CreateObject()
{
    return nullptr;
}
// ReadObject is given the base class, so one pointer type can read any format class derived from
// it.
CArchive& operator>>(CArchive& ar, CAbstractColumnFormat*& object)
{
    object = static_cast<CAbstractColumnFormat*>(ar.ReadObject(RUNTIME_CLASS(CAbstractColumnFormat)));
    return ar;
}
static const CRuntimeClassRegistrar s_registrar_CAbstractColumnFormat(RUNTIME_CLASS(CAbstractColumnFormat));

namespace
{
// The version of the base part and of every format's own part that this program writes and reads.
constexpr int kBaseVersion = 1;
constexpr int kFormatVersion = 1;
}  // namespace

// Built once on first call and shared by every format; Resets() is what lets ResetToDefaults put
// SelectedOption back to 0.
const EntryFieldList& CAbstractColumnFormat::BaseFields()
{
    using T = CAbstractColumnFormat;
    static const EntryFieldList fields = {
        EntryField::Int("SelectedOption", &T::m_nSelectedOption, 0).NoProperty().Resets(),
    };
    return fields;
}

void CAbstractColumnFormat::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    if (ar.IsStoring())
    {
        // A store version this class cannot write leaves only the version, which readers skip as unknown.
        ar << m_nStoreVersion;
        // Example: with store version 1 the archive gets 1 and then SelectedOption; with 2 it gets
        // only the 2.
        if (m_nStoreVersion == kBaseVersion)
            BaseFields().Serialize(ar, *this);
        return;
    }
    // The reset runs before the version is read, so an unknown version leaves the entry at its
    // defaults with SelectedOption unread.
    if (WithLists(ar))
        ResetToDefaults();
    int version = 0;
    ar >> version;
    // Without the flag m_nStoreVersion keeps its value, so the next store writes this program's
    // version rather than the one read.
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    if (version != kBaseVersion)
        return;
    BaseFields().Serialize(ar, *this);
}

void CAbstractColumnFormat::SerializeWithFields(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nFormatStoreVersion;
        if (m_nFormatStoreVersion != kFormatVersion)
            return;
        CAbstractColumnFormat::Serialize(ar);
        GetFields().Serialize(ar, *this);
        return;
    }
    int version = 0;
    ar >> version;
    if (theNoUpdateFlag)
        m_nFormatStoreVersion = version;
    // A known version is read in the same order it was stored: base part (its own version and
    // reset), then the declared fields.
    if (version == kFormatVersion)
    {
        CAbstractColumnFormat::Serialize(ar);
        GetFields().Serialize(ar, *this);
        return;
    }
    // What the base part would do before reading: drop the data note and, in a full archive, the values.
    CTreeEntry::Serialize(ar);
    if (WithLists(ar))
        ResetToDefaults();
}

BOOL CAbstractColumnFormat::AcceptSpider(CSpider* visitor)
{
    // When AcceptSpiderCommon returns FALSE the visit ends with FALSE and CTreeEntry::AcceptSpider
    // is not reached.
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    // Formats hold no references; the conversion calls FormatValue directly, so no visitor needs an answer.
    if (AsVisitor<CspInitReferences>(visitor))
        return TRUE;
    return CTreeEntry::AcceptSpider(visitor);
}

void CAbstractColumnFormat::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    BaseFields().ResetToDefaults(*this);
    SetDataNote(nullptr);
}

void CAbstractColumnFormat::ResetFields()
{
    // CTreeEntry's reset is called directly, not this class's override, so SelectedOption keeps
    // its value.
    CTreeEntry::ResetToDefaults();
    GetFields().ResetToDefaults(*this);
    SetDataNote(nullptr);
}

BOOL CAbstractColumnFormat::ReadXml(tinyxml2::XMLElement* element)
{
    // The result is TRUE for any non-null element.
    if (!element)
        return FALSE;
    CTreeEntry::ReadXml(element);
    BaseFields().ReadXml(element, *this);
    ReadXmlFields(element);
    return TRUE;
}

BOOL CAbstractColumnFormat::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = NewEntryElement(parent, elementName, GetTypeName());
    CTreeEntry::WriteXml(element, elementName);
    BaseFields().WriteXml(element, *this);
    WriteXmlFields(element);
    // The element joins the parent only after all its parts have been written into it.
    parent->InsertEndChild(element);
    return TRUE;
}

void CAbstractColumnFormat::WriteXmlFields(tinyxml2::XMLElement* element)
{
    GetFields().WriteXml(element, *this);
}

void CAbstractColumnFormat::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    GetFields().ReadXml(element, *this);
}

// Formats have no children, so nothing is added under their item.
void CAbstractColumnFormat::InsertChildrenIntoTree(ITreeControl*, HTREEITEM, int) {}

CString CAbstractColumnFormat::GetTreeLabel() const
{
    return GetFormatName();
}

CString CAbstractColumnFormat::GetHelpPage() const
{
    // Example: the type name ColumnFormatDate gives FormCColumnFormatDate.htm.
    return "FormC" + GetTypeName() + ".htm";
}

CString CAbstractColumnFormat::GetFormViewClass() const
{
    // Example: ColumnFormatDate gives CColumnFormatDate_Dialog.
    return "C" + GetTypeName() + "_Dialog";
}

void CAbstractColumnFormat::OnAfterPasteSaved() {}

CAbstractColumnFormat* CAbstractColumnFormat::ReadFromClipboard(COleDataObject* dataObject,
                                                                const CRuntimeClass* formatClass)
{
    // A null class or one outside the format family yields null before the data object is touched.
    if (!formatClass || !formatClass->IsDerivedFrom(RUNTIME_CLASS(CAbstractColumnFormat)))
        return nullptr;
    // The type name is the class name without its leading C.
    const UINT format = EntryClipboardFormat(formatClass->m_lpszClassName + 1);
    return static_cast<CAbstractColumnFormat*>(ReadEntryFromDataObject(dataObject, format, formatClass));
}

void CAbstractColumnFormat::PrepareFormatting() {}

void CAbstractColumnFormat::FormatValueInto(const CString& value, CString& out)
{
    // This fallback builds a new text per cell through FormatValue and then copies it into out.
    out = FormatValue(value);
}

void CAbstractColumnFormat::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    InsertItemIntoTree(control, parent, withChildren);
}
