// The project tree's answers to document hints and commands, and its periodic label pass.
#include <wx/splitter.h>

#include <memory>

#include "controls/UserException.h"
#include "controls/WxConvert.h"
#include "controls/WxPch.h"
#include "model/CurrentEntry.h"
#include "model/TreeAddBehind.h"
#include "model/TreeAddChild.h"
#include "model/TreeDelete.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeMark.h"
#include "model/TreeModify.h"
#include "platform/Exception.h"
#include "platform/UserInterface.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/ProjectWindowMessages.h"
#include "shell/views/TreeImages.h"

namespace
{
// A command id that OnCommand runs without first storing the editor view, like the
// MarkedEntryChanged message.
constexpr UINT kDeleteImportExportCommand = 2000;

// Hint values OnUpdate handles alongside the shared kHint constants. While kHintFreeze is in
// force, the modify, add, delete, mark, refresh, expand and toggle hints do nothing until
// kHintThaw arrives.
enum : LPARAM
{
    kHintRefreshSelected = 7,
    kHintExpandSelected = 9,
    kHintSuppressStore = 10,
    kHintBeforeDragMove = 11,
    kHintReloadChildren = 12,
    kHintImagesChanged = 13,
    kHintFreeze = 15,
    kHintThaw = 16,
    kHintToggleSelected = 17
};
}  // namespace

// Walks from item up through its parents until the id turns invalid. Item itself counts, so (x, x)
// is true. A grandchild of ancestor matches after two steps, and an invalid item gives false at
// once.
bool CProjectTree::IsSameOrBelow(const wxTreeItemId& item, const wxTreeItemId& ancestor) const
{
    for (wxTreeItemId i = item; i.IsOk(); i = GetItemParent(i))
    {
        if (i == ancestor)
            return true;
    }
    return false;
}

// Stores the editor view, then opens the branches down to the entry, so the parent should have an
// item. A new item is made only when the parent has one and the entry does not yet. Nothing at all
// happens for a null entry or one not shown in the tree, and the store suppression then stays set.
void CProjectTree::InsertHintItem(CTreeEntry* parent, CTreeEntry* previous, CTreeEntry* entry, BOOL select, BOOL first)
{
    if (!entry || !entry->IsShownInTree())
        return;
    StoreEditorView(FALSE);
    ExpandPathTo(entry);
    const wxTreeItemId parentItem = FindItem(parent);
    wxTreeItemId item = FindItem(entry);
    if (parentItem.IsOk() && !item.IsOk())
    {
        // m_nNesting brackets every change this file makes to the control itself: raised before
        // it, lowered after it.
        ++m_nNesting;
        const int image = entry->GetImageIndex();
        const wxTreeItemId previousItem = first ? wxTreeItemId() : FindItem(previous);
        wxTreeItemIdValue cookie;
        if (first)
        {
            // A placeholder child of the parent is removed before the real first child is
            // inserted, so it does not remain beside it.
            wxTreeItemId child = GetFirstChild(parentItem, cookie);
            if (IsPlaceholder(child))
                Delete(child);
            item = ToItemId(
                m_control.InsertItem(MarkedLabel(entry), image, image, ToHandle(parentItem), TVI_FIRST, entry));
        }
        else if (previousItem.IsOk())
        {
            // The previous item's placeholder is dropped before the insertion. It is put back
            // below only if that item is still closed and its entry reports children.
            wxTreeItemId child = GetFirstChild(previousItem, cookie);
            if (IsPlaceholder(child))
                Delete(child);
            item = ToItemId(m_control.InsertItem(entry->GetTreeLabel(), image, image, ToHandle(parentItem),
                                                 ToHandle(previousItem), entry));
            if (!IsExpanded(previousItem) && previous->HasChildren(FALSE))
                previous->AddExpandPlaceholder(&m_control, ToHandle(previousItem));
        }
        else
        {
            // A previous entry without an item makes the new item the parent's last child.
            item = ToItemId(
                m_control.InsertItem(entry->GetTreeLabel(), image, image, ToHandle(parentItem), TVI_LAST, entry));
        }
        // A new closed item with children gets a placeholder, so it shows an expand button and
        // fills when opened.
        if (item.IsOk() && !IsExpanded(item) && entry->HasChildren(TRUE))
            entry->AddExpandPlaceholder(&m_control, ToHandle(item));
        --m_nNesting;
    }
    // A selected new item is first collapsed, so its branch is not left open.
    if (select && item.IsOk())
    {
        Collapse(item);
        SelectItem(item);
        ActivateEditorPane();
    }
    // Clears a suppression set by kHintSuppressStore or kHintBeforeDragMove, whether or not an
    // item was inserted.
    m_nStoreSuppressed = 0;
}

void CProjectTree::OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject)
{
    // The redirect sees the hint first; the tree still handles it afterwards in every case.
    if (m_pUpdateRedirect)
        m_pUpdateRedirect->OnRedirectedUpdate(sender, hint, hintObject);
    switch (hint)
    {
        case kHintModify:
            if (auto* modify = dynamic_cast<CTreeModify*>(hintObject); modify && !m_nFrozen)
                SetItemFromEntry(FindItem(modify->GetEntry()), modify->GetEntry(), TRUE);
            break;
        case kHintAddBehind:
            if (auto* add = dynamic_cast<CTreeAddBehind*>(hintObject); add && !m_nFrozen)
                InsertHintItem(add->GetParent(), add->GetPrevious(), add->GetEntry(), add->GetSelect(), FALSE);
            break;
        case kHintAddChild:
            if (auto* add = dynamic_cast<CTreeAddChild*>(hintObject); add && !m_nFrozen)
                InsertHintItem(add->GetParent(), nullptr, add->GetEntry(), add->GetSelect(), TRUE);
            break;
        case kHintDelete:
            if (auto* del = dynamic_cast<CTreeDelete*>(hintObject); del && !m_nFrozen)
            {
                CTreeEntry* entry = del->GetEntry();
                // The deleted entry leaves the marks before its item goes, so no mark outlives it.
                m_marked.erase(std::remove(m_marked.begin(), m_marked.end(), entry), m_marked.end());
                const wxTreeItemId item = FindItem(entry);
                // The entry may have cleared the current entry already; the selection still shows where it was.
                const bool wasCurrent = LiesWithin(theCurrentEntry, entry) || LiesWithin(m_pFormEntry, entry) ||
                                        (item.IsOk() && GetSelection().IsOk() && IsSameOrBelow(GetSelection(), item));
                // The editor view must not keep an entry that is about to be deleted.
                if (LiesWithin(m_pFormEntry, entry))
                {
                    m_pFormEntry = nullptr;
                    delete m_pFormClone;
                    m_pFormClone = nullptr;
                }
                if (item.IsOk())
                {
                    ++m_nNesting;
                    // The remembered caret id becomes invalid with its subtree, so it is dropped
                    // first.
                    if (m_lastCaretItem.IsOk() && IsSameOrBelow(m_lastCaretItem, item))
                        m_lastCaretItem = wxTreeItemId();
                    Delete(item);
                    --m_nNesting;
                }
                // When the deletion took the current entry, the parent is marked in the views. If
                // no item is selected any more, the parent's item is selected. Whatever is then
                // selected becomes current and shows its editor view.
                if (wasCurrent)
                {
                    theCurrentEntry = nullptr;
                    if (CTreeEntry* parent = entry->GetParent())
                    {
                        parent->MarkInViews(1);
                        if (!GetSelectedEntry())
                        {
                            ++m_nNesting;
                            SelectItem(FindItem(parent));
                            --m_nNesting;
                        }
                    }
                    if (CTreeEntry* selected = GetSelectedEntry())
                    {
                        SelectEntry(selected, TRUE);
                        m_lastCaretItem = GetSelection();
                    }
                }
            }
            break;
        case kHintMark:
            if (auto* mark = dynamic_cast<CTreeMark*>(hintObject); mark && !m_nFrozen)
            {
                // Pending edits in the caret entry's document must commit first. A refusal drops
                // the hint, and the selection stays where it is.
                CTreeEntry* caret = GetEntryOfItem(m_lastCaretItem);
                if (caret && caret->GetDocument() && !caret->GetDocument()->CommitPendingEdits())
                    break;
                IDocumentView* target = mark->GetTargetView();
                // A mark meant for another view only ends the store suppression here.
                if (target && target != this && target != dynamic_cast<IDocumentView*>(GetRightPane()))
                {
                    m_nStoreSuppressed = 0;
                    break;
                }
                StoreEditorView(FALSE);
                // m_nLazyFill is 0 while the path opens. It is set to 1 afterwards, also just
                // before an explicit refill, and again at the end, whatever its value was before.
                m_nLazyFill = 0;
                ExpandPathTo(mark->GetEntry());
                const wxTreeItemId item = FindItem(mark->GetEntry());
                if (item.IsOk())
                {
                    SelectItem(item);
                    if (mark->GetMode())
                        ActivateEditorPane();
                    if (mark->GetExpand())
                    {
                        m_nLazyFill = 1;
                        // The item is filled explicitly before Expand, so the entry's children are
                        // there when the branch opens.
                        RefillItem(TVE_EXPAND, item, mark->GetEntry());
                        Expand(item);
                    }
                }
                m_nLazyFill = 1;
                m_nStoreSuppressed = 0;
            }
            break;
        case kHintRefreshSelected:
            if (!m_nFrozen && GetSelectedEntry())
            {
                StoreEditorView(FALSE);
                SetItemFromEntry(GetSelection(), GetSelectedEntry(), TRUE);
            }
            break;
        case kHintExpandSelected:
            if (!m_nFrozen && GetSelection().IsOk())
                Expand(GetSelection());
            break;
        case kHintSuppressStore:
        case kHintBeforeDragMove:
            // Both hints suppress storing until InsertHintItem, the mark hint or a failed drop
            // clears the flag.
            m_nStoreSuppressed = 1;
            break;
        case kHintReloadChildren:
            if (GetSelection().IsOk() && theCurrentEntry)
            {
                const wxTreeItemId selected = GetSelection();
                wxTreeItemIdValue cookie;
                ++m_nNesting;
                // Existing children are removed unless the first child is a placeholder. The
                // current entry then inserts its children under the selected item.
                if (!IsPlaceholder(GetFirstChild(selected, cookie)))
                    DeleteChildren(selected);
                theCurrentEntry->InsertChildrenIntoTree(&m_control, ToHandle(selected), 0);
                --m_nNesting;
            }
            break;
        case kHintImagesChanged:
            AssignImageList(CreateTreeImageList());
            break;
        case kHintCommitEdits:
            // A refusal leaves OnUpdate as a CUserException and unwinds to whoever sent the hint.
            if (!CanLeaveForm())
                throw CUserException();
            break;
        case kHintFreeze:
            m_nFrozen = 1;
            break;
        case kHintThaw:
            m_nFrozen = 0;
            break;
        case kHintToggleSelected:
            if (!m_nFrozen && GetSelection().IsOk())
            {
                // Two toggles leave the open state as it was. An open selection is closed, which
                // empties it, and is then opened again, so its children are re-read.
                Toggle(GetSelection());
                Toggle(GetSelection());
            }
            break;
        default:
            break;
    }
}

// Stores nothing while storing is suppressed or when there is no editor pane or no selected entry.
// An entry without a document is attached to the tree's document first. Only a pane that reports a
// change marks the document modified, checks the entry against the pane, and sends a modify hint
// with this tree as sender.
void CProjectTree::StoreForCommand()
{
    if (m_nStoreSuppressed)
        return;
    IEditorPane* pane = GetEditorPane();
    CTreeEntry* entry = GetSelectedEntry();
    CTreeDocument* document = GetDocument();
    if (!pane || !entry)
        return;
    if (!entry->GetDocument() && document)
        entry->AttachToDocument(document);
    pane->SaveToEntry();
    if (pane->IsChanged())
    {
        if (document)
            document->SetModifiedFlag(TRUE);
        entry->Check(dynamic_cast<IDocumentView*>(pane));
        if (document)
            document->SendModifyHint(entry, this);
    }
}

BOOL CProjectTree::OnCommand(UINT commandId)
{
    // The project messages below are handled whether or not an entry is selected, and each returns
    // TRUE.
    if (commandId == ProjectMessage::UpdateDocument())
    {
        OnUpdate(nullptr, kHintRefreshSelected, nullptr);
        return TRUE;
    }
    if (commandId == ProjectMessage::Modified())
    {
        CTreeEntry* selected = GetSelectedEntry();
        if (!m_nFrozen && selected)
        {
            // While the pane saves and the label is refreshed, m_pFormEntry points to a shallow
            // clone of itself, or to null when there was none. The old pointer is restored
            // afterwards, and the clone is freed at the end of the block.
            CTreeEntry* formEntry = m_pFormEntry;
            std::unique_ptr<CTreeEntry> clone(formEntry ? formEntry->CloneShallow() : nullptr);
            m_pFormEntry = clone.get();
            if (IEditorPane* pane = GetEditorPane())
                pane->SaveToEntry();
            SetItemFromEntry(GetSelection(), selected, TRUE);
            m_pFormEntry = formEntry;
        }
        return TRUE;
    }
    if (commandId == ProjectMessage::ExpandItem())
    {
        // No entry type answers the expand request; the tree has nothing more to do.
        return TRUE;
    }
    if (commandId == ProjectMessage::ColapseItem())
    {
        if (GetSelection().IsOk())
            Collapse(GetSelection());
        return TRUE;
    }
    if (commandId == ProjectMessage::ScrollLeft())
    {
        SetScrollPos(wxHORIZONTAL, 0);
        return TRUE;
    }
    // Every other command needs a selected entry. The entry gets the first chance at it, the
    // editor pane the second, and FALSE means neither handled it.
    CTreeEntry* entry = GetSelectedEntry();
    if (!entry)
        return FALSE;
    // An error must not unwind through the toolkit's event loop; a refusal the user was told of shows nothing.
    try
    {
        if (commandId != kDeleteImportExportCommand && commandId != ProjectMessage::MarkedEntryChanged())
            StoreForCommand();
        if (entry->OnContextCommand(commandId))
            return TRUE;
        if (IEditorPane* pane = GetEditorPane(); pane && pane->OnPaneCommand(commandId))
            return TRUE;
    }
    catch (const CUserException&)
    {
        // Each caught error counts as handled. A CUserException shows nothing; the other kinds are
        // reported with their text.
        return TRUE;
    }
    catch (const CException& error)
    {
        GetUserInterface().ReportError(error.GetErrorText(), CString(), 0);
        return TRUE;
    }
    catch (const std::exception& error)
    {
        GetUserInterface().ReportError(CString(error.what()), CString(), 0);
        return TRUE;
    }
    return FALSE;
}

void CProjectTree::RefreshAllItems()
{
    // Visits only the root's descendants, so the root item's own label and image are never
    // refreshed. An image or text is set only when it differs from the item's, so unchanged items
    // are not touched.
    std::function<void(const wxTreeItemId&)> visit = [&](const wxTreeItemId& parent)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = GetFirstChild(parent, cookie); item.IsOk(); item = GetNextChild(parent, cookie))
        {
            if (CTreeEntry* entry = GetEntryOfItem(item))
            {
                const int image = entry->GetImageIndex();
                if (GetItemImage(item) != image)
                {
                    SetItemImage(item, image, wxTreeItemIcon_Normal);
                    SetItemImage(item, image, wxTreeItemIcon_Selected);
                }
                CString label = entry->GetTreeLabel();
                // Both the current entry and the marked entries get the mark prefix here.
                if (entry == theCurrentEntry || IsMarked(entry))
                    label = CString(kMarkPrefix) + label;
                const wxString text = WxFromCString(label);
                if (GetItemText(item) != text)
                    SetItemText(item, text);
            }
            // Recursion follows every item with children, open or closed. Closed branches hold
            // only what was inserted into them.
            if (ItemHasChildren(item))
                visit(item);
        }
    };
    const wxTreeItemId root = GetRootItem();
    if (root.IsOk())
        visit(root);
}
