// How every tree entry receives, passes on and starts visitors and requests.
#include "foundation/NumberFormat.h"
#include "model/CollectTreeEntry.h"
#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/DataToUser.h"
#include "model/DeleteDataNote.h"
#include "model/Enthaelt.h"
#include "model/ExpandAll.h"
#include "model/InterfaceCollector.h"
#include "model/OSpider.h"
#include "model/OToTop.h"
#include "model/ParentInterfaceCollector.h"
#include "model/PrepareMove.h"
#include "foundation/ProgressWindow.h"
#include "model/ProgressWndSpider.h"
#include "model/ReCalculate.h"
#include "model/ReferenzComboboxCache.h"
#include "model/ToTopPropertyValue.h"
#include "model/ToTopReplaceProperty.h"
#include "model/TopReferenzCombobox.h"
#include "model/TreeCheck.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/spAjaxChild.h"
#include "model/spCollectReference.h"
#include "model/spCopyCreated.h"
#include "model/spCountElements.h"
#include "platform/Exception.h"

namespace
{
template <typename T>
T* As(CSpider* visitor)
{
    return visitor->GetClassId() == T::ClassId() ? dynamic_cast<T*>(visitor) : nullptr;
}

template <typename T>
T* As(CToTop* request)
{
    return request->GetClassId() == T::ClassId() ? dynamic_cast<T*>(request) : nullptr;
}
}  // namespace

BOOL CTreeEntry::AcceptSpider(CSpider* visitor)
{
    visitor->OnVisit();
    if (As<CTreeCheck>(visitor))
        Check(nullptr);
    if (As<CReCalculate>(visitor))
        Recalculate();
    if (As<CPrepareMove>(visitor))
        PrepareMove();
    if (auto* counter = As<CspCountElements>(visitor))
        counter->SetCount(counter->GetCount() + 1);
    if (auto* collect = As<CspCollectReference>(visitor))
    {
        const int oldId = m_pDataNote ? m_pDataNote->GetId() : 0;
        SetDataNote(nullptr);
        AttachToDocument(collect->GetDocument());
        EnsureDataNote();
        const int newId = m_pDataNote ? m_pDataNote->GetId() : 0;
        if (oldId != 0 && oldId != newId && collect->GetPairs())
            collect->GetPairs()->Add(new CCollectTreeReference(newId, oldId));
    }
    if (As<CDeleteDataNote>(visitor))
        SetDataNote(nullptr);
    if (auto* contains = As<CEnthaelt>(visitor))
    {
        if (contains->GetSought() == this)
            contains->SetFound(1);
    }
    if (As<CspCopyCreated>(visitor))
        OnCopyCreated();
    if (auto* collect = As<CCollectTreeEntry>(visitor))
        collect->Append(this);
    return TRUE;
}

BOOL CTreeEntry::AcceptSpiderCommon(CSpider* visitor)
{
    visitor->OnVisit();
    if (auto* callable = As<COSpider>(visitor))
    {
        if (!callable->Call(this))
            return FALSE;
    }
    if (auto* toUser = As<CDataToUser>(visitor))
    {
        if (CTreeDocument* document = FindDocument())
            document->OnDataToUser(toUser->GetValue(), this);
    }
    if (auto* ajax = As<CspAjaxChild>(visitor))
    {
        if (m_pDataNote)
        {
            ajax->SetText(ajax->GetText() + "\n  {ID: \"" + IntToStr(m_pDataNote->GetId()) + "\", Bezeichnung: \"" +
                          GetTreeLabel() + "\", icon:\"" + GetIconFile() +
                          "\", NumberChilds:" + (HasChildren(FALSE) ? "1" : "0") + "},");
        }
        return FALSE;
    }
    if (auto* expand = As<CExpandAll>(visitor))
        RefillTreeChildren(expand->GetTreeControl());
    if (auto* collector = As<CInterfaceCollector>(visitor))
    {
        if (CObject* found = QueryInterface(collector->GetInterfaceId()))
            collector->AddInterface(found);
        if (collector->GetStopInterfaceId() != 0)
            return QueryInterface(collector->GetStopInterfaceId()) ? FALSE : TRUE;
    }
    return TRUE;
}

BOOL CTreeEntry::SpiderChildren(CSpider* visitor)
{
    visitor->OnVisit();
    return TRUE;
}

BOOL CTreeEntry::AcceptToTop(CToTop* request)
{
    request->OnVisit();
    if (auto* callable = As<COToTop>(request))
    {
        if (!callable->Call(this))
            return FALSE;
    }
    if (auto* property = As<CToTopPropertyValue>(request))
    {
        const CString value = GetProperty(property->GetPropertyName());
        if (!value.IsEmpty())
        {
            property->SetValue(value == "leerwert" ? CString() : value);
            return TRUE;
        }
    }
    if (auto* replace = As<CToTopReplaceProperty>(request))
    {
        CString text = replace->GetText();
        ReplacePlaceholders(text);
        replace->SetText(text);
    }
    if (auto* collector = As<CParentInterfaceCollector>(request))
    {
        if (CObject* found = QueryInterface(collector->GetInterfaceId()))
            collector->AddInterface(found);
        if (collector->GetStopInterfaceId() != 0 && QueryInterface(collector->GetStopInterfaceId()))
            return FALSE;
    }
    if (m_pParent)
        return m_pParent->AcceptToTop(request);
    if (auto* names = As<CTopReferenzCombobox>(request))
    {
        if (names->GetTargetList())
            GetReferenceNames(names->GetTypeName(), this, *names->GetTargetList());
    }
    return TRUE;
}

BOOL CTreeEntry::SendToAll(CSpider* visitor)
{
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

BOOL CTreeEntry::SendToParent(CToTop* request)
{
    if (!IsLiveTreeEntry(m_pParent))
        return TRUE;
    request->OnVisit();
    return m_pParent->AcceptToTop(request);
}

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
    visitor->SetProgressWnd(nullptr);
    window.reset();
    return cancelled ? FALSE : TRUE;
}
