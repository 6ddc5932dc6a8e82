/*
 * Shows a tree document in a tree control and couples it to the editor in the splitter's right
 * pane. Items are filled lazily: a branch holds one placeholder child until it opens, and closing
 * it puts a placeholder back. On a selection change the editor may first store or refuse
 * (CanLeaveForm, StoreEditorView). SelectEntry then marks the entry, sets theCurrentEntry and
 * m_pFormEntry, and loads the entry into the pane. m_nNesting counts the tree's own programmatic
 * changes, during which selection events are ignored. Menus and their commands run only after the
 * control's event dispatch has finished.
 */
#include "shell/views/ProjectTree.h"

#include <wx/splitter.h>

#include <memory>

#include <algorithm>
#include <chrono>

#include "controls/DialogUtilities.h"
#include "controls/WxConvert.h"
#include "controls/WxPch.h"
#include "model/CurrentEntry.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/views/TreeFormView.h"
#include "platform/Exception.h"
#include "platform/Menu.h"
#include "platform/WindowMessages.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/MySplitterWnd.h"
#include "shell/views/ProjectWindowMessages.h"
#include "shell/views/TreeFormViewPane.h"
#include "shell/views/TreeImages.h"

// Follows the tree's width on each size event; it is 300 until the first one.
int theProjectTreeWidth = 300;

namespace
{
constexpr int kTimerMs = 1000;

// Milliseconds of the steady clock, which changes to the wall clock do not move.
long long TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Raises a counter for the lifetime of the scope.
class CCounterScope
{
public:
    // The counter goes back down on every exit from the scope, exceptions included. Nested scopes
    // add up, so the counter stays above zero while any of them is open.
    explicit CCounterScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~CCounterScope() { --m_counter; }
    CCounterScope(const CCounterScope&) = delete;
    CCounterScope& operator=(const CCounterScope&) = delete;

private:
    int& m_counter;
};
}  // namespace

int ISelected::InterfaceId()
{
    // 0 means no id yet; the first call gets one, and later calls return the same id.
    static int id = 0;
    if (!id)
        NewInterfaceId(id);
    return id;
}

int IUpdateRedirect::InterfaceId()
{
    static int id = 0;
    if (!id)
        NewInterfaceId(id);
    return id;
}

CProjectTree::CProjectTree(wxWindow* parent, CTreeDocument* document)
    : CTreeViewEx(parent, document,
                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_THEME),
      m_control(this),
      m_timer(this),
      m_dragTimer(this)
{
    // The Ctrl key is read through this member; SelectEntry uses it to decide whether a click adds
    // to the marks.
    m_ctrlProbe = []() { return wxGetKeyState(WXK_CONTROL); };
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CProjectTree::OnItemExpanding, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSING, &CProjectTree::OnItemCollapsing, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &CProjectTree::OnItemCollapsed, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CProjectTree::OnSelChanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CProjectTree::OnItemActivated, this);
    Bind(wxEVT_TREE_ITEM_MENU, &CProjectTree::OnItemMenu, this);
    Bind(wxEVT_MENU, &CProjectTree::OnMenuCommand, this);
    Bind(wxEVT_CHAR, &CProjectTree::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CProjectTree::OnLeftDown, this);
    Bind(wxEVT_SIZE, &CProjectTree::OnSize, this);
    Bind(wxEVT_TIMER, &CProjectTree::OnTimer, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &CProjectTree::OnBeginDrag, this);
    InstallDropTarget();
}

CProjectTree::~CProjectTree()
{
    m_timer.Stop();
    m_dragTimer.Stop();
    delete m_pFormClone;
    m_pFormClone = nullptr;
    // Reset unconditionally here, unlike OnDocumentClosing, which resets it only for an entry of
    // this document.
    theCurrentEntry = nullptr;
}

void CProjectTree::OnDocumentClosing()
{
    m_timer.Stop();
    {
        // The deletions run under m_nNesting, so OnSelChanged ignores the selection events they
        // cause.
        CCounterScope nesting(m_nNesting);
        DeleteAllItems();
    }
    // The marks and the caret refer to items and entries of the closing document.
    m_marked.clear();
    m_lastCaretItem = wxTreeItemId();
    if (LiesWithinDocument(theCurrentEntry))
        theCurrentEntry = nullptr;
    m_pFormEntry = nullptr;
    delete m_pFormClone;
    m_pFormClone = nullptr;
    CTreeViewEx::OnDocumentClosing();
}

bool CProjectTree::LiesWithinDocument(const CTreeEntry* entry) const
{
    // A null entry or a missing document gives false; FindDocument is called through a cast
    // because it is not const.
    return entry && GetDocument() && const_cast<CTreeEntry*>(entry)->FindDocument() == GetDocument();
}

void CProjectTree::InitialUpdate()
{
    AssignImageList(CreateTreeImageList());
    {
        // Filling under m_nNesting keeps OnSelChanged from treating the inserted items as the
        // user's selection.
        CCounterScope nesting(m_nNesting);
        DeleteAllItems();
        m_control.GetHiddenRoot();
        if (GetDocument())
            GetDocument()->FillTree(&m_control);
    }
    delete m_pFormClone;
    m_pFormClone = nullptr;
    // With m_nFirstSelectionDone at 0, the next selection event takes OnSelChanged's first path,
    // which skips the editor checks.
    m_nFirstSelectionDone = 0;
    m_nLazyFill = 1;
    m_nFilledByExpand = 0;
    m_nStoreSuppressed = 0;
    m_nScrollLeftAfterExpand = 1;
    m_nDragAllowed = 0;
    m_nNesting = 0;
    m_timer.Start(kTimerMs);
    // The native control selects its first item when it gets the focus; this one waits to be told.
    if (HTREEITEM first = m_control.GetRootItem())
        SelectItem(ToItemId(first));
}

CTreeEntry* CProjectTree::GetEntryOfItem(const wxTreeItemId& item) const
{
    return item.IsOk() ? m_control.GetItemData(ToHandle(item)) : nullptr;
}

CTreeEntry* CProjectTree::GetSelectedEntry() const
{
    return GetEntryOfItem(GetSelection());
}

wxTreeItemId CProjectTree::FindItem(CTreeEntry* entry) const
{
    return entry ? ToItemId(m_control.FindItemRecursive(entry)) : wxTreeItemId();
}

bool CProjectTree::IsPlaceholder(const wxTreeItemId& item) const
{
    // A placeholder is a valid child item without entry data.
    return item.IsOk() && GetItemData(item) == nullptr;
}

wxWindow* CProjectTree::GetRightPane() const
{
    return m_pSplitter ? m_pSplitter->GetWindow2() : nullptr;
}

IEditorPane* CProjectTree::GetEditorPane() const
{
    wxWindow* pane = GetRightPane();
    // A right pane that implements IEditorPane is used directly. A form view is wrapped in a
    // CTreeFormViewPane, kept in m_formViewPane and rebuilt only when the right pane is a
    // different form view, so the returned pointer can change once the splitter's view is
    // replaced.
    if (auto* editor = dynamic_cast<IEditorPane*>(pane))
        return editor;
    auto* formView = dynamic_cast<CTreeFormView*>(pane);
    if (!formView)
        return nullptr;
    if (!m_formViewPane || m_formViewPane->GetView() != formView)
        m_formViewPane = std::make_unique<CTreeFormViewPane>(formView);
    return m_formViewPane.get();
}

// --- marks ------------------------------------------------------------------------------------------------

BOOL CProjectTree::IsMarked(const CTreeEntry* entry) const
{
    // Linear search; it also finds entries whose item is not in the tree.
    return std::find(m_marked.begin(), m_marked.end(), entry) != m_marked.end() ? TRUE : FALSE;
}

CString CProjectTree::MarkedLabel(CTreeEntry* entry) const
{
    return IsMarked(entry) ? CString(kMarkPrefix) + entry->GetTreeLabel() : entry->GetTreeLabel();
}

void CProjectTree::ToggleMark(CTreeEntry* entry)
{
    auto it = std::find(m_marked.begin(), m_marked.end(), entry);
    // A second toggle removes the entry again. The label is rewritten only when the entry has an
    // item.
    if (it != m_marked.end())
        m_marked.erase(it);
    else
        m_marked.push_back(entry);
    wxTreeItemId item = FindItem(entry);
    if (item.IsOk())
        SetItemText(item, WxFromCString(MarkedLabel(entry)));
}

void CProjectTree::ClearMarks()
{
    std::vector<CTreeEntry*> marked;
    // Swapping empties m_marked before the labels are rewritten, so every former mark loses its
    // prefix.
    marked.swap(m_marked);
    for (CTreeEntry* entry : marked)
    {
        wxTreeItemId item = FindItem(entry);
        if (item.IsOk())
            SetItemText(item, WxFromCString(entry->GetTreeLabel()));
    }
}

void CProjectTree::SetItemFromEntry(const wxTreeItemId& item, CTreeEntry* entry, BOOL withMark)
{
    if (!item.IsOk() || !entry)
        return;
    SetItemText(item, WxFromCString(withMark ? MarkedLabel(entry) : entry->GetTreeLabel()));
    SetItemImage(item, entry->GetImageIndex(), wxTreeItemIcon_Normal);
    SetItemImage(item, entry->GetImageIndex(), wxTreeItemIcon_Selected);
}

// --- filling ----------------------------------------------------------------------------------------------

void CProjectTree::RefillItem(UINT action, const wxTreeItemId& item, CTreeEntry* entry)
{
    // A busy document, an invalid item or a missing entry leave the tree as it is.
    if (!item.IsOk() || !entry || entry->IsDocumentBusy())
        return;
    wxBusyCursor wait;
    CCounterScope nesting(m_nNesting);
    if (action == TVE_EXPAND)
    {
        wxTreeItemIdValue cookie;
        // Only a branch whose first child is still the placeholder is filled, so opening an
        // already filled branch keeps its items. Example: when closed branch A, holding one
        // placeholder, opens, the placeholder is deleted and A's entries are inserted.
        if (IsPlaceholder(GetFirstChild(item, cookie)))
        {
            DeleteChildren(item);
            entry->InsertChildrenIntoTree(&m_control, ToHandle(item), 0);
        }
    }
    else
    {
        // Closing drops the children and, when the entry has any, puts one placeholder back, so
        // the expand button stays and the next opening fills the branch again.
        DeleteChildren(item);
        if (entry->HasChildren(TRUE))
            entry->AddExpandPlaceholder(&m_control, ToHandle(item));
    }
    EnsureVisible(item);
    // m_nScrollLeftAfterExpand, set by InitialUpdate, moves the view back to its left edge.
    if (m_nScrollLeftAfterExpand)
        SetScrollPos(wxHORIZONTAL, 0);
}

void CProjectTree::ExpandPathTo(CTreeEntry* entry)
{
    // Recursion stops at an entry that already has an item, or at one without a parent.
    if (!entry || entry->IsDocumentBusy() || FindItem(entry).IsOk())
        return;
    CTreeEntry* parent = entry->GetParent();
    if (!parent)
        return;
    // The parent's path is opened first, so each level's item exists before its child is looked
    // for. Example: for C under B under A, with only A shown, the call for B opens A and creates
    // B's item; then this call opens B and creates C's.
    ExpandPathTo(parent);
    wxTreeItemId parentItem = FindItem(parent);
    if (!parentItem.IsOk())
        return;
    m_nFilledByExpand = 0;
    Expand(parentItem);
    // OnItemExpanding sets m_nFilledByExpand when it has filled the branch; if Expand led to no
    // such fill, the branch is filled here.
    if (!m_nFilledByExpand)
        RefillItem(TVE_EXPAND, parentItem, parent);
}

void CProjectTree::OnItemExpanding(wxTreeEvent& event)
{
    event.Skip();
    // Skip comes first so the control still opens the item. Expansion done by m_control itself, or
    // any expansion while lazy fill is off, is not filled here.
    if (m_control.IsExpanding() || !m_nLazyFill)
        return;
    m_nFilledByExpand = 1;
    RefillItem(TVE_EXPAND, event.GetItem(), GetEntryOfItem(event.GetItem()));
}

void CProjectTree::OnItemCollapsing(wxTreeEvent& event)
{
    event.Skip();
    if (m_control.IsExpanding() || !m_nFirstSelectionDone)
        return;
    // Before the first selection there is no editor content to store.
    if (CanLeaveForm())
        StoreEditorView(FALSE);
}

// The children go once the item is closed; deleting them while the control is still closing it would pull
// the items from under its feet.
void CProjectTree::OnItemCollapsed(wxTreeEvent& event)
{
    event.Skip();
    if (m_control.IsExpanding() || !m_nLazyFill)
        return;
    m_nFilledByExpand = 1;
    RefillItem(TVE_COLLAPSE, event.GetItem(), GetEntryOfItem(event.GetItem()));
    if (!m_nFirstSelectionDone)
        return;
    // A selection inside the closed branch is gone with its item: the control now selects nothing.
    wxTreeItemId selected = GetSelection();
    if (!selected.IsOk())
    {
        // The closed item is selected under m_nNesting, which keeps OnSelChanged out; its entry is
        // then selected here.
        CCounterScope nesting(m_nNesting);
        SelectItem(event.GetItem());
        selected = event.GetItem();
    }
    if (CTreeEntry* entry = GetEntryOfItem(selected))
    {
        SelectEntry(entry, TRUE);
        m_nDragAllowed = 1;
        m_lastCaretItem = selected;
    }
}

// --- selection ----------------------------------------------------------------------------------------

void CProjectTree::OnSelChanged(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId item = event.GetItem();
    if (!m_nFirstSelectionDone)
    {
        // Events raised while filling are ignored. The first other event selects the entry without
        // asking the editor, since nothing is loaded in it yet.
        if (m_nNesting > 0)
            return;
        SelectEntry(GetEntryOfItem(item), TRUE);
        m_nDragAllowed = 1;
        m_lastCaretItem = item;
        m_nFirstSelectionDone = 1;
        return;
    }
    if (m_nNesting > 0)
        return;
    wxBusyCursor wait;
    m_nDragAllowed = 0;
    if (!CanLeaveForm())
    {
        CCounterScope nesting(m_nNesting);
        if (event.GetOldItem().IsOk())
            SelectItem(event.GetOldItem());
        return;
    }
    // The order matters: the editor stores, the old entry's copy flag is cleared, the pane is told
    // it is being left, and only then is the new entry loaded.
    StoreEditorView(FALSE);
    if (CTreeEntry* previous = GetEntryOfItem(event.GetOldItem()))
        previous->SetCopyFlag(0);
    if (IEditorPane* pane = GetEditorPane())
        pane->OnLeave();
    if (CTreeEntry* entry = GetEntryOfItem(item))
    {
        SelectEntry(entry, TRUE);
        m_nDragAllowed = 1;
        m_lastCaretItem = item;
        // Processed at once, so the main window sees the new theCurrentEntry before this handler
        // returns.
        SendToMainWindow(ProjectMessage::MarkedEntryChanged(), false);
    }
}

void CProjectTree::SelectEntry(CTreeEntry* entry, BOOL mark)
{
    if (entry)
    {
        if (mark)
        {
            // Without Ctrl the marks are cleared and the entry is marked alone; with Ctrl the
            // entry is toggled and the other marks stay.
            if (!m_ctrlProbe())
                ClearMarks();
            ToggleMark(entry);
        }
        if (!m_pFormClone)
            m_pFormClone = entry->CloneShallow();
        entry->OnSelected();
        if (auto* selected = dynamic_cast<ISelected*>(entry->QueryInterface(ISelected::InterfaceId())))
            selected->OnTreeSelected(entry);
        theCurrentEntry = entry;
        m_pFormEntry = entry;
        // The splitter's right view becomes the entry's form view class before the pane is
        // fetched, so GetEditorPane sees the new view.
        if (m_pSplitter)
            ReplaceSplitterView(m_pSplitter, entry->GetFormViewClass());
        // An exception while setting up the pane is swallowed, so the selection stays made.
        try
        {
            if (wxWindow* pane = GetRightPane())
            {
                if (IEditorPane* editor = GetEditorPane())
                {
                    editor->SetEditedEntry(entry, this);
                    if (!entry->AcceptsDrop())
                        editor->EnableControls(FALSE);
                    editor->SetChanged(FALSE);
                }
                pane->SendSizeEvent();
                pane->Refresh();
                delete m_pFormClone;
                // Once the pane is set up, the copy is taken again, but only for an entry with a
                // data note; otherwise no copy is kept.
                m_pFormClone = entry->GetDataNote() ? entry->CloneShallow() : nullptr;
            }
        }
        catch (const CException&)
        {
        }
    }
    // Each call, with or without an entry, lets StoreEditorView store again.
    m_nStoreSuppressed = 0;
}

BOOL CProjectTree::CanLeaveForm()
{
    // With no entry in the editor, leaving is always allowed.
    if (!m_pFormEntry)
        return TRUE;
    try
    {
        IEditorPane* pane = GetEditorPane();
        // An entry that accepts drops lets its pane refuse; any other entry is stored and left. An
        // exception counts as allowed.
        if (m_pFormEntry->AcceptsDrop() && pane)
        {
            if (!pane->CanLeave())
                return FALSE;
        }
        else
            StoreEditorView(FALSE);
    }
    catch (const CException&)
    {
    }
    return TRUE;
}

BOOL CProjectTree::StoreEditorView(BOOL force)
{
    // While storing is suppressed or frozen, nothing is stored and the call reports success.
    if (m_nStoreSuppressed || m_nFrozen)
        return TRUE;
    try
    {
        IEditorPane* pane = GetEditorPane();
        CTreeDocument* document = GetDocument();
        if (m_pFormEntry && pane && m_pFormEntry->AcceptsDrop())
        {
            // An entry that is not yet in a document is attached to the tree's document before the
            // pane writes into it.
            if (!m_pFormEntry->GetDocument() && document)
                m_pFormEntry->AttachToDocument(document);
            m_pFormEntry->NotifyDocumentInserted();
            pane->SaveToEntry();
            if (pane->IsChanged() && document)
                document->SetModifiedFlag(TRUE);
            m_pFormEntry->Check(dynamic_cast<IDocumentView*>(pane));
            // force skips the change notification. Otherwise it runs when the copy flag is set or
            // the pane reports a change, and OnChanged gets the copy taken at selection.
            if (!force && (m_pFormEntry->GetCopyFlag() || pane->IsChanged()))
            {
                m_pFormEntry->OnChanged(m_pFormClone);
                pane->SetChanged(FALSE);
                m_pFormEntry->NotifyModified();
            }
        }
        // The copy is dropped after every store, changed or not; an exception reports failure.
        delete m_pFormClone;
        m_pFormClone = nullptr;
        if (m_pFormEntry && document)
            document->SendModifyHint(m_pFormEntry, dynamic_cast<IDocumentView*>(pane));
    }
    catch (const CException&)
    {
        return FALSE;
    }
    return TRUE;
}

// --- input ------------------------------------------------------------------------------------------------

void CProjectTree::SendToMainWindow(UINT messageId, bool post)
{
    wxWindow* main = wxGetTopLevelParent(this);
    if (!main)
        return;
    wxCommandEvent event(wxEVT_MENU, static_cast<int>(messageId));
    event.SetEventObject(this);
    // Posting queues the command until after the current event; otherwise the main window handles
    // it before this returns.
    if (post)
        main->GetEventHandler()->AddPendingEvent(event);
    else
        main->GetEventHandler()->ProcessEvent(event);
}

void CProjectTree::ActivateEditorPane()
{
    if (wxWindow* pane = GetRightPane())
        pane->SetFocus();
}

void CProjectTree::OnChar(wxKeyEvent& event)
{
    // Tab moves the focus to the right pane, Return is posted, while space, Ctrl+space and '.' are
    // sent at once; every other key goes on to the control.
    switch (event.GetKeyCode())
    {
        case WXK_TAB:
            ActivateEditorPane();
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            SendToMainWindow(ProjectMessage::ReturnPressed(), true);
            return;
        case WXK_SPACE:
            SendToMainWindow(event.ControlDown() ? ProjectMessage::CtrlSpacePressed() : ProjectMessage::SpacePressed(),
                             false);
            return;
        case '.':
            SendToMainWindow(ProjectMessage::DeletePressed(), false);
            return;
        default:
            event.Skip();
    }
}

void CProjectTree::OnLeftDown(wxMouseEvent& event)
{
    // A click that arrives while another one is being handled goes straight on to the control.
    if (m_nClickGuard)
    {
        event.Skip();
        return;
    }
    CCounterScope guard(m_nClickGuard);
    CTreeEntry* caretEntry = GetEntryOfItem(m_lastCaretItem);
    CTreeDocument* caretDocument = caretEntry ? caretEntry->GetDocument() : nullptr;
    // When the caret's document refuses to commit its pending edits, the click is swallowed
    // without Skip and the selection stays.
    if (caretDocument && !caretDocument->CommitPendingEdits())
        return;
    CTreeEntry* selected = GetSelectedEntry();
    // The control's own handling runs only after Skip, so this is still the item selected before
    // the click. When it differs from the entry in the editor, the editor stores first and the
    // entry is loaded without changing the marks.
    if (selected && selected != m_pFormEntry && CanLeaveForm())
    {
        StoreEditorView(FALSE);
        SelectEntry(selected, FALSE);
    }
    SetFocus();
    event.Skip();
}

void CProjectTree::OnItemActivated(wxTreeEvent&)
{
    // Handled without skipping, so a double click raises the entry's state and does not open the item.
    if (CTreeEntry* entry = GetSelectedEntry())
        entry->RaiseStateFlag();
}

// The menu comes up, and the command chosen from it runs, only once the control has finished with this event:
// a command that adds a child opens its parent's item, which changes the control while it is still dispatching.
void CProjectTree::OnItemMenu(wxTreeEvent& event)
{
    CTreeEntry* entry = GetEntryOfItem(event.GetItem());
    // Only the entry's address travels with the deferred call; ShowItemMenu looks up its item
    // again.
    CallAfter([this, entry] { ShowItemMenu(entry); });
}

void CProjectTree::ShowItemMenu(CTreeEntry* entry)
{
    SetFocus();
    // The entry may have gone since the click: until its item is found, only its address is compared.
    const wxTreeItemId item = FindItem(entry);
    CTreeEntry* caretEntry = GetEntryOfItem(m_lastCaretItem);
    // Pending edits are committed only when the menu opens on an item other than the caret's; a
    // refusal cancels the menu.
    if (item != m_lastCaretItem && caretEntry && caretEntry->GetDocument() &&
        !caretEntry->GetDocument()->CommitPendingEdits())
        return;
    if (!item.IsOk())
        return;
    SelectItem(item);
    // The menu shown is the first submenu of the entry's context menu; without one, no menu
    // appears.
    CMenu* menu = entry->LoadContextMenu();
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    if (!popup)
        return;
    std::unique_ptr<wxMenu> wxmenu(BuildWxMenu(*popup));
    // The click on an item comes back as the menu's command event (OnMenuCommand). The toolkit's helper that
    // returns the chosen id instead connects a handler to the tree for the time of the menu; the unbound handler
    // it leaves behind trips the toolkit's own check of its handler table when the command opens an item.
    PopupMenu(wxmenu.get());
}

// The toolkit sends the click while it is still closing the menu; the command runs once it is done, so that
// nothing the command changes in the tree happens inside the menu's events.
void CProjectTree::OnMenuCommand(wxCommandEvent& event)
{
    const UINT commandId = static_cast<UINT>(event.GetId());
    CallAfter([this, commandId] { OnCommand(commandId); });
}

bool CProjectTree::DoPopupMenu(wxMenu* menu, int x, int y)
{
    // Without a chooser the menu pops up as usual. A chooser returns the chosen id instead, or
    // wxID_NONE for none, and the command is then sent as a click would send it.
    if (!m_menuChooser)
        return CTreeViewEx::DoPopupMenu(menu, x, y);
    const int chosen = m_menuChooser(*menu);
    if (chosen == wxID_NONE)
        return true;
    // The toolkit offers only enabled items to a click, and the click comes from the menu that holds the item.
    wxMenu* owner = nullptr;
    const wxMenuItem* item = menu->FindItem(chosen, &owner);
    wxCHECK_MSG(item && owner && item->IsEnabled(), true, "the chosen menu item is missing or disabled");
    // Checkable items pass their state, all others -1.
    owner->SendEvent(chosen, item->IsCheckable() ? item->IsChecked() : -1);
    return true;
}

void CProjectTree::OnSize(wxSizeEvent& event)
{
    event.Skip();
    theProjectTreeWidth = event.GetSize().GetWidth();
}

void CProjectTree::OnTimer(wxTimerEvent&)
{
    OnTimerTick();
}

void CProjectTree::OnTimerTick()
{
    // While m_nDragScroll is non-zero, each tick scrolls up by that many units, or down for a
    // negative value, never past the top. Example: a view start of 10 with m_nDragScroll 3 gives
    // 7; a view start of 2 gives 0.
    if (m_nDragScroll != 0)
    {
        int x = 0;
        int y = 0;
        GetViewStart(&x, &y);
        Scroll(x, std::max(0, y - m_nDragScroll));
    }
    const long long now = TickCount();
    // Once the time of the next pass is reached, all items are refreshed and the next pass is set
    // m_nUpdateInterval milliseconds ahead, with the interval now at 9999999.
    if (now > m_nextUpdatePass)
    {
        RefreshAllItems();
        m_nUpdateInterval = 9999999;
        m_nextUpdatePass = now + m_nUpdateInterval;
    }
}
