/*
 * Implements the web user. It answers two visitors that gather user names and keeps sessions in
 * step with its description. m_strCurrentSelectStr holds the text last announced: OnInserted
 * records it, and OnChanged sends a CVerweisChanged from the root when the description differs.
 * Inserting, renaming and deleting each make the document forget its cached user names.
 */
#include "web/WebUser.h"

#include "foundation/text/Identifiers.h"
#include "model/ReferenzCombobox.h"
#include "model/TreeEntryFactory.h"
#include "model/VerweisChanged.h"
#include "model/VisitorCast.h"
#include "model/spInitReferences.h"
#include "platform/Archive.h"
#include "web/WebReferences.h"

IMPLEMENT_SERIAL(CWebUser, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CWebUser, .typeName = "WebUser", .image = 19105, .copyCommand = CWebUser::kCmdCopy,
                    .editorView = "CWebUser_Dialog");

namespace
{
// The width of a user's key in the session editor's user index.
constexpr int kUserKeyWidth = 255;
}  // namespace

BOOL CWebUser::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    if (auto* names = AsVisitor<CReferenzCombobox>(visitor); names && CSpider::IsTarget(visitor, this) &&
                                                             names->GetTypeName() == kWebUserReference &&
                                                             names->GetTargetList())
        names->GetTargetList()->Add(GetDescription());
    if (auto* init = AsVisitor<CspInitReferences>(visitor); init && CSpider::IsTarget(visitor, this) &&
                                                            init->GetPass() == kWebUserIndexPass &&
                                                            init->GetValue() == kWebUserIndexFilter)
        init->GetWebUsers().Add(KeyStr(TrimmedText(GetDescription()), kUserKeyWidth), this);
    return CWebEntry::AcceptSpider(visitor);
}

void CWebUser::OnInserted()
{
    // Records the name as already announced, so a later OnChanged sends only a real difference.
    m_strCurrentSelectStr = GetDescription();
    ForgetWebUserNames(this);
}

void CWebUser::OnChanged(CTreeEntry* before)
{
    CWebEntry::OnChanged(before);
    AnnounceDescriptionChange();
}

BOOL CWebUser::DeleteFromTree()
{
    ForgetWebUserNames(this);
    return CWebEntry::DeleteFromTree();
}

void CWebUser::AnnounceDescriptionChange()
{
    const CString description = GetDescription();
    if (m_strCurrentSelectStr == description)
        return;
    // Old text is the name last announced, new text the trimmed description. For example, "abc"
    // edited to " xyz " announces "abc" to "xyz".
    CVerweisChanged changed(TrimmedText(description), m_strCurrentSelectStr, kWebUserReference);
    m_strCurrentSelectStr = changed.GetNewText();
    // The cache is dropped before the visit starts.
    ForgetWebUserNames(this);
    // Starts at the project root, so sessions anywhere in the tree can see the change.
    CSpider::SendFromRoot(&changed, this);
}

const EntryFieldList& CWebUser::GetFields() const
{
    using T = CWebUser;
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "WebUser", &T::m_nCurrentVersion, &T::m_nStoreVersion,
        {
            EntryField::Text("CurrentSelectStr", &T::m_strCurrentSelectStr).PropertyOnly().Resets(),
            EntryField::Text("Nachname", &T::m_strNachname),
            EntryField::Text("Vorname", &T::m_strVorname),
            EntryField::Text("Anmeldename", &T::m_strAnmeldename),
            EntryField::Text("Passwort", &T::m_strPasswort),
            EntryField::Flag("Ist Andminstrator", &T::m_bIstAdministrator, FALSE).XmlName("Ist_Andminstrator"),
            EntryField::Text("Automatisch ausloggen", &T::m_strAutomatischAusloggen, "1:00")
                .XmlName("Automatisch_ausloggen"),
        });
    return fields;
}

CWebUser* CWebUser::ReadFromClipboard(COleDataObject* dataObject)
{
    return ReadOwnFormat<CWebUser>(dataObject);
}
