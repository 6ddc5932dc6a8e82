// Drag and drop of entries in the project tree. A drag carries every byte block of the entry's data source;
// the tree accepts the private formats of the entry types. The drop itself works on a COleDataObject, so the
// same code serves a drop from the desktop's drag loop and one made by a test.
#include <wx/dnd.h>

#include <memory>

#include "controls/WxClipboard.h"
#include "controls/WxPch.h"
#include "model/EntryClipboard.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/ClipboardFormat.h"
#include "platform/Exception.h"
#include "shell/Registrations.h"
#include "shell/views/ProjectTree.h"

CTreeEntry* CProjectTree::s_pDraggedEntry = nullptr;

namespace
{
constexpr int kDragScrollMs = 200;
// A drag this close to the top or bottom edge scrolls the tree.
constexpr int kDragScrollMargin = 15;

DROPEFFECT EffectOf(wxDragResult result)
{
    switch (result)
    {
        case wxDragCopy:
            return DROPEFFECT_COPY;
        case wxDragMove:
            return DROPEFFECT_MOVE;
        case wxDragLink:
            return DROPEFFECT_LINK;
        default:
            return DROPEFFECT_NONE;
    }
}

wxDragResult ResultOf(DROPEFFECT effect)
{
    switch (effect)
    {
        case DROPEFFECT_COPY:
            return wxDragCopy;
        case DROPEFFECT_MOVE:
            return wxDragMove;
        case DROPEFFECT_LINK:
            return wxDragLink;
        default:
            return wxDragNone;
    }
}

// Every entry format registered so far: the start-up registers all of them before any project window opens.
std::vector<CString> RegisteredEntryFormats()
{
    std::vector<CString> names;
    for (UINT id = kFirstRegisteredMessage; id <= kLastRegisteredMessage; ++id)
    {
        const CString name = GetClipboardFormatName(id);
        if (name.IsEmpty())
            break;
        const CString typeName = name.Left(5) == "KESTO" ? name.Mid(5) : name;
        if (!typeName.IsEmpty() && EntryClipboardFormatName(typeName) == name)
            names.push_back(name);
    }
    return names;
}

// The blocks of the drag that runs from this program, while it runs.
const IClipboard* s_pDragBlocks = nullptr;

class CProjectTreeDropTarget : public wxDropTarget
{
public:
    explicit CProjectTreeDropTarget(CProjectTree* tree) : m_tree(tree)
    {
        auto composite = std::make_unique<wxDataObjectComposite>();
        for (const CString& name : RegisteredEntryFormats())
        {
            composite->Add(CWxClipboard::MakeReceiver(name).release());
            m_formats.push_back(name);
        }
        m_composite = composite.get();
        SetDataObject(composite.release());
    }

    wxDragResult OnEnter(wxCoord, wxCoord, wxDragResult) override { return wxDragMove; }

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override
    {
        return ResultOf(m_tree->DragOver(OwnDragData(), KeyState(), wxPoint(x, y)));
    }

    void OnLeave() override { m_tree->DragLeave(); }

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override
    {
        if (!GetData())
        {
            m_tree->DragLeave();
            return wxDragNone;
        }
        const wxDataFormat received = m_composite->GetReceivedFormat();
        CMemoryClipboard blocks;
        for (const CString& name : m_formats)
        {
            if (CWxClipboard::WxFormat(name) != received)
                continue;
            if (auto* object = dynamic_cast<wxDataObjectSimple*>(m_composite->GetObject(received)))
                blocks.SetData(name, CWxClipboard::DataObjectBytes(name, *object));
            break;
        }
        COleDataObject data;
        data.Attach(&blocks);
        const DROPEFFECT effect = EffectOf(result);
        return m_tree->DropOnItem(&data, effect, m_tree->ItemAtPoint(wxPoint(x, y))) ? result : wxDragNone;
    }

private:
    // The data of a drag that started in this program; a foreign drag's data arrives only with the drop.
    COleDataObject* OwnDragData()
    {
        if (!CProjectTree::GetDraggedEntry() || !s_pDragBlocks)
            return nullptr;
        m_ownData.Attach(s_pDragBlocks);
        return &m_ownData;
    }

    static DWORD KeyState()
    {
        DWORD state = MK_LBUTTON;
        if (wxGetKeyState(WXK_CONTROL))
            state |= MK_CONTROL;
        if (wxGetKeyState(WXK_SHIFT))
            state |= MK_SHIFT;
        return state;
    }

    CProjectTree* m_tree;
    wxDataObjectComposite* m_composite = nullptr;
    std::vector<CString> m_formats;
    COleDataObject m_ownData;
};
}  // namespace

void CProjectTree::InstallDropTarget()
{
    SetDropTarget(new CProjectTreeDropTarget(this));
}

void CProjectTree::OnBeginDrag(wxTreeEvent&)
{
    // The event is not allowed: the control's own drag mode stays off while the desktop's drag loop runs.
    BeginDrag();
}

void CProjectTree::BeginDrag()
{
    CTreeDocument* document = GetDocument();
    if (!m_nDragAllowed || !document || !document->CanDragEntries())
        return;
    CTreeEntry* entry = GetSelectedEntry();
    if (!entry || !entry->IsIdle())
        return;
    StoreEditorView(FALSE);
    std::unique_ptr<COleDataSource> source(entry->CreateDataSource());
    if (!source)
        return;
    CTreeDocument* entryDocument = entry->FindDocument();
    s_pDraggedEntry = entry;
    s_pDragBlocks = &source->GetBlocks();
    m_nDragScroll = 0;
    m_dragTimer.Start(kDragScrollMs);
    DROPEFFECT result = DROPEFFECT_NONE;
    try
    {
        result = m_dragRunner ? m_dragRunner(*source) : RunDesktopDrag(*source);
    }
    catch (const CException&)
    {
        result = DROPEFFECT_NONE;
    }
    if (result != DROPEFFECT_MOVE && IsOpenTreeDocument(entryDocument))
        entryDocument->NextEntryId();
    // The drag is over: a later move from another program must not take this entry for the one it moves.
    s_pDraggedEntry = nullptr;
    s_pDragBlocks = nullptr;
    m_nDragScroll = 0;
    m_dragTimer.Stop();
    SetDropHighlight(wxTreeItemId());
}

DROPEFFECT CProjectTree::RunDesktopDrag(const COleDataSource& source)
{
    wxDataObjectComposite composite;
    const CMemoryClipboard& blocks = source.GetBlocks();
    for (const CString& format : blocks.EnumFormats())
    {
        if (auto object = CWxClipboard::MakeDataObject(format, *blocks.GetData(format)))
            composite.Add(object.release());
    }
    wxDropSource dropSource(composite, this);
    return EffectOf(dropSource.DoDragDrop(wxDrag_AllowMove));
}

wxTreeItemId CProjectTree::ItemAtPoint(const wxPoint& point)
{
    int flags = 0;
    const wxTreeItemId item = HitTest(point, flags);
    return item.IsOk() && (flags & wxTREE_HITTEST_ONITEM) ? item : wxTreeItemId();
}

void CProjectTree::SetDropHighlight(const wxTreeItemId& item)
{
    if (m_dropHighlight == item)
        return;
    if (m_dropHighlight.IsOk())
        SetItemDropHighlight(m_dropHighlight, false);
    m_dropHighlight = item;
    if (m_dropHighlight.IsOk())
        SetItemDropHighlight(m_dropHighlight, true);
}

DROPEFFECT CProjectTree::DragOver(COleDataObject* data, DWORD keyState, const wxPoint& point)
{
    const int height = GetClientSize().GetHeight();
    if (point.y < kDragScrollMargin)
        m_nDragScroll = 1;
    else if (point.y > height - kDragScrollMargin)
        m_nDragScroll = -1;
    else
        m_nDragScroll = 0;
    const wxTreeItemId item = ItemAtPoint(point);
    CTreeEntry* entry = GetEntryOfItem(item);
    if (!entry || (data && !entry->CanInsertFromDataObject(data, static_cast<int>(keyState))))
    {
        SetDropHighlight(wxTreeItemId());
        return DROPEFFECT_NONE;
    }
    SetDropHighlight(item);
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CProjectTree::DragLeave()
{
    SetDropHighlight(wxTreeItemId());
}

BOOL CProjectTree::DropOnItem(COleDataObject* data, DROPEFFECT effect, const wxTreeItemId& item)
{
    SetDropHighlight(wxTreeItemId());
    CTreeEntry* target = GetEntryOfItem(item);
    CTreeDocument* document = GetDocument();
    if (!data || !target || !document || !document->CommitPendingEdits())
        return FALSE;
    CTreeEntry* dragged = s_pDraggedEntry;
    BOOL dropped = FALSE;
    try
    {
        if (effect == DROPEFFECT_MOVE && IsLiveTreeEntry(dragged) && dragged->GetOwnerList())
        {
            dropped = MoveEntryByDrop(dragged, target, data, document);
            if (dropped)
                s_pDraggedEntry = nullptr;
        }
        else
            dropped = CopyEntryByDrop(target, data, effect, document);
    }
    catch (const CException&)
    {
        dropped = FALSE;
    }
    // A move that did not happen leaves the editor view stored as before it started.
    if (!dropped)
        m_nStoreSuppressed = 0;
    return dropped;
}
