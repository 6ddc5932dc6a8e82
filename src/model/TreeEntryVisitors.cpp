// How every tree entry receives, passes on and starts visitors and requests. What a visitor or request does at
// every entry alike it carries itself (CSpider::VisitEntry, VisitEntryFirst, CToTop::VisitEntry, VisitRoot), so
// this base knows none of them. As every case does, these skip an inactive visitor (model/VisitorCast.h).
#include "foundation/desktop/ProgressWindow.h"
#include "model/EntryFields.h"
#include "model/ProgressWndSpider.h"
#include "model/ToTop.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/Exception.h"

// An entry with child lists gets VisitEntryFirst before its own cases and children, then
// VisitEntry after them. A FALSE from VisitEntryFirst stops the descent, skips VisitEntry and
// returns FALSE. An entry without child lists gets only VisitEntry.
BOOL CTreeEntry::AcceptSpider(CSpider* visitor)
{
    if (!GetChildLists().empty())
    {
        if (!AcceptSpiderCommon(visitor))
            return FALSE;
        AcceptOwnCases(visitor);
        for (const EntryChildList& list : GetChildLists())
            SpiderList(list.Get(*this), visitor);
    }
    visitor->OnVisit();
    if (visitor->IsActive())
        visitor->VisitEntry(this);
    return TRUE;
}

BOOL CTreeEntry::AcceptSpiderCommon(CSpider* visitor)
{
    visitor->OnVisit();
    return visitor->IsActive() ? visitor->VisitEntryFirst(this) : TRUE;
}

// A hook where an entry type handles its own visitor classes, between the first visit and the
// children; the base does nothing.
void CTreeEntry::AcceptOwnCases(CSpider*) {}

// Visits the children without calling VisitEntryFirst or VisitEntry on this entry, and always
// returns TRUE.
BOOL CTreeEntry::SpiderChildren(CSpider* visitor)
{
    for (const EntryChildList& list : GetChildLists())
        SpiderList(list.Get(*this), visitor);
    visitor->OnVisit();
    return TRUE;
}

// Climbs parent links until VisitEntry returns a value, which is returned at once. An empty answer
// passes the request to the parent. At the root, VisitRoot runs and the result is TRUE.
BOOL CTreeEntry::AcceptToTop(CToTop* request)
{
    request->OnVisit();
    if (request->IsActive())
    {
        if (const std::optional<BOOL> answer = request->VisitEntry(this))
            return *answer;
    }
    if (m_pParent)
        return m_pParent->AcceptToTop(request);
    if (request->IsActive())
        request->VisitRoot(this);
    return TRUE;
}

BOOL CTreeEntry::SendToAll(CSpider* visitor)
{
    // The walk starts at the root of the main document, not at this entry; with no main document
    // the result is FALSE.
    CTreeDocument* document = CTreeDocument::GetMainDocument(FindDocument());
    if (!document)
        return FALSE;
    visitor->OnVisit();
    document->SendToRoot(visitor);
    return TRUE;
}

BOOL CTreeEntry::SendToPath(const CString& path, CSpider* visitor)
{
    CTreeDocument* own = FindDocument();
    if (!IsOpenTreeDocument(own))
        return FALSE;
    CTreeDocument* document = CTreeDocument::GetMainDocument(own);
    visitor->OnVisit();
    document->SendToRootPath(path, visitor);
    return TRUE;
}

// The climb starts at the parent, so this entry itself is never asked. Without a live parent
// nothing is sent and the result is still TRUE.
BOOL CTreeEntry::SendToParent(CToTop* request)
{
    if (!IsLiveTreeEntry(m_pParent))
        return TRUE;
    request->OnVisit();
    return m_pParent->AcceptToTop(request);
}

// The path holds backslash-separated list names. For example, "A\B" applies path "B" to every
// child in list A, which visits each child in its list B; "A" alone gives every child in list A a
// full AcceptSpider, and an empty path visits this entry. FALSE comes only from a list missing at
// this level, because child results are ignored.
BOOL CTreeEntry::SpiderPath(const CString& path, CSpider* visitor)
{
    visitor->OnVisit();
    if (path.IsEmpty())
        return AcceptSpider(visitor);
    const int slash = path.Find('\\');
    const CString head = slash < 0 ? path : path.Left(slash);
    const CString rest = slash < 0 ? CString() : path.Mid(slash + 1);
    CObArray* list = GetChildList(head);
    if (!list)
        return FALSE;
    try
    {
        for (int i = 0; i < list->GetSize(); ++i)
        {
            CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i));
            if (!child)
                continue;
            if (slash < 0)
                child->AcceptSpider(visitor);
            else
                child->SpiderPath(rest, visitor);
        }
    }
    catch (const CException&)
    {
        // A child that raised ends the walk along this path; the path itself was found.
    }
    return TRUE;
}

// Runs two passes. The first, in counting mode from 0, only counts; the second, in working mode,
// runs only when that count is positive, after the window's range is set to it. FALSE means the
// window reported cancel.
BOOL CTreeEntry::SendWithProgress(CProgressWndSpider* visitor)
{
    if (!visitor)
        return TRUE;
    visitor->OnVisit();
    std::unique_ptr<IProgressWindow> window = CreateProgressWindow(visitor->GetTitle());
    visitor->SetProgressWnd(window.get());
    visitor->SetCount(0);
    visitor->SetCountingMode(1);
    AcceptSpider(visitor);
    if (visitor->GetCount() > 0)
    {
        window->SetRange(0, visitor->GetCount(), 1);
        visitor->SetCountingMode(0);
        visitor->SetCount(0);
        AcceptSpider(visitor);
    }
    window->PeekAndPump(TRUE);
    const BOOL cancelled = window->IsCancelled();
    // The visitor's window pointer is cleared before the window is destroyed.
    visitor->SetProgressWnd(nullptr);
    window.reset();
    return cancelled ? FALSE : TRUE;
}
