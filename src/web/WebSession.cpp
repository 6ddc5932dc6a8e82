/*
 * Implements the web session: its registration, its field table, how it reads the last access from
 * XML, and how it follows a renamed user. A CVerweisChanged visitor reaches AcceptSpider, which
 * replaces the session's user name if it equals the old text once both are trimmed. The last
 * access starts unset and stays unset when the XML attribute is missing or empty.
 */
#include "web/WebSession.h"

#include <tinyxml2.h>

#include "foundation/dates/DateParse.h"
#include "foundation/dates/StoredDate.h"
#include "model/TreeEntryFactory.h"
#include "model/VerweisChanged.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"
#include "web/WebReferences.h"

IMPLEMENT_SERIAL(CWebSession, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CWebSession, .typeName = "WebSession", .image = 19129, .copyCommand = CWebSession::kCmdCopy,
                    .editorView = "CWebSession_Dialog");

CWebSession::CWebSession()
{
    MakeInvalidDate(m_letzterZugriff);
}

namespace
{
// "dd.mm.yyyy" or "yyyy-mm-dd" at the start: the forms the program writes.
bool IsStoredDateForm(const CString& text)
{
    auto digits = [&](int from, int count)
    {
        for (int i = from; i < from + count; ++i)
        {
            if (i >= text.GetLength() || text[i] < '0' || text[i] > '9')
                return false;
        }
        return true;
    };
    // Text like "12.34.5678 x" matches the first form and "1234-" the second, but "1.2.3456"
    // matches neither. The length checks keep text[2], text[5] and text[4] inside the string.
    return (digits(0, 2) && text.GetLength() > 5 && text[2] == '.' && digits(3, 2) && text[5] == '.' && digits(6, 4)) ||
           (digits(0, 4) && text.GetLength() > 4 && text[4] == '-');
}

// A last access as a project file holds it: the program's own form, else the form of the user who wrote it by
// hand or with an older program, which the program's reader would take for a day-first date.
COleDateTime ReadAccessTime(const CString& text)
{
    if (IsStoredDateForm(text))
        return ParseStoredDateText(text);
    const COleDateTime date = StringToDateTime(text);
    // If the user's form does not parse either, the stored-form reader gets a last try.
    return date.GetStatus() == COleDateTime::valid ? date : ParseStoredDateText(text);
}
}  // namespace

BOOL CWebSession::ReadXml(tinyxml2::XMLElement* element)
{
    if (!ReadXmlEntry(element))
        return FALSE;
    const char* access = element->Attribute("LetzterZugriff");
    // This runs after ReadXmlEntry, so the value read here replaces anything set earlier for the
    // last access.
    if (access && *access)
        m_letzterZugriff = ReadAccessTime(access);
    return TRUE;
}

BOOL CWebSession::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    if (auto* changed = AsVisitor<CVerweisChanged>(visitor);
        changed && CSpider::IsTarget(visitor, this) && changed->GetPropertyName() == kWebUserReference)
    {
        // The session's own name is trimmed first, so blanks at either end never block a match. It
        // stays trimmed even when nothing matches.
        m_strBenutzer.Trim();
        if (m_strBenutzer == TrimmedText(changed->GetOldText()))
            m_strBenutzer = TrimmedText(changed->GetNewText());
    }
    // Runs whenever the common check passed, whether or not the name changed.
    return CWebEntry::AcceptSpider(visitor);
}

const EntryFieldList& CWebSession::GetFields() const
{
    using T = CWebSession;
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "WebSession", &T::m_nCurrentVersion, &T::m_nStoreVersion,
        {
            EntryField::Text("LastTempFilename", &T::m_strLastTempFilename).PropertyOnly().Resets(),
            EntryField::Text("Dokument", &T::m_strDokument),
            EntryField::Text("Sessionkennung", &T::m_strSessionkennung),
            EntryField::Text("Benutzer", &T::m_strBenutzer),
            EntryField::DateTime("LetzterZugriff", &T::m_letzterZugriff),
        });
    return fields;
}

CWebSession* CWebSession::ReadFromClipboard(COleDataObject* dataObject)
{
    return ReadOwnFormat<CWebSession>(dataObject);
}
