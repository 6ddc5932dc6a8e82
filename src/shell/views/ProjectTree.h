#pragma once
// CProjectTree: the left pane of a project window. It shows the project's entries, fills branches only when
// they are opened (and empties them again when closed, so they are re-read every time), makes the selected
// entry the application's current entry and puts its editor view into the right pane. Before the selection
// moves, a command runs or the document is saved, the editor view's pending edits are stored into its entry.
// Selected entries carry the prefix "-> " in their label; Ctrl adds further entries to these marks.
// Entries are moved and copied by drag and drop (ProjectTreeDragDrop.cpp): the dragged entry travels as the
// byte blocks of its data source; a move inserts the copy first and deletes the original only afterwards.

#include <functional>
#include <memory>
#include <vector>

#include <wx/timer.h>

#include "foundation/runtime/Interface.h"
#include "platform/OleData.h"
#include "shell/views/TreeViewEx.h"
#include "shell/views/WxTreeControl.h"

class CTreeEntry;
class IEditorPane;
class wxMenu;
class CTreeFormViewPane;
class wxSplitterWindow;

// An entry that wants to hear of its selection in the tree answers this interface.
class ISelected : public CInterface
{
public:
    static int InterfaceId();
    virtual void OnTreeSelected(CTreeEntry* entry) = 0;
};

// Set into a tree, it sees every update before the tree handles it.
class IUpdateRedirect : public CInterface
{
public:
    static int InterfaceId();
    virtual void OnRedirectedUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) = 0;
};

// The width of the tree pane, shared by all project windows and kept across sessions by the main frame.
extern int theProjectTreeWidth;

class CProjectTree : public CTreeViewEx
{
public:
    static constexpr const char* kMarkPrefix = "-> ";

    CProjectTree(wxWindow* parent, CTreeDocument* document);
    // The current entry is left behind with the tree.
    ~CProjectTree() override;

    // Fills the tree from the document and selects the root entry.
    void InitialUpdate();

    void SetSplitter(wxSplitterWindow* splitter) { m_pSplitter = splitter; }
    wxSplitterWindow* GetSplitter() const { return m_pSplitter; }
    CTreeEntry* GetSelectedEntry() const;
    CTreeEntry* GetEntryOfItem(const wxTreeItemId& item) const;
    CTreeEntry* GetFormEntry() const { return m_pFormEntry; }
    int IsFrozen() const { return m_nFrozen; }
    int IsStoreSuppressed() const { return m_nStoreSuppressed; }
    IUpdateRedirect* GetUpdateRedirect() const { return m_pUpdateRedirect; }
    void SetUpdateRedirect(IUpdateRedirect* redirect) { m_pUpdateRedirect = redirect; }
    int GetUpdateInterval() const { return m_nUpdateInterval; }
    void SetUpdateInterval(int interval) { m_nUpdateInterval = interval; }
    const std::vector<CTreeEntry*>& GetMarkedEntries() const { return m_marked; }
    ITreeControl* GetTreeControl() { return &m_control; }

    // Makes the entry current, marks it (Ctrl held: toggles it among the marks) and shows its editor view.
    void SelectEntry(CTreeEntry* entry, BOOL mark);
    // Stores the editor view's pending edits into its entry; with force, without change notifications.
    // FALSE when storing failed.
    BOOL StoreEditorView(BOOL force);
    // FALSE when the editor view refuses to let the selection go.
    BOOL CanLeaveForm();
    // Fills an item that is opened, empties one that is closed.
    void RefillItem(UINT action, const wxTreeItemId& item, CTreeEntry* entry);
    // Opens the branches down to the entry so that it has an item.
    void ExpandPathTo(CTreeEntry* entry);
    // A command of the main window or of a context menu; FALSE when nobody handled it. No error leaves it:
    // one that the user was not yet told of is shown.
    BOOL OnCommand(UINT commandId);
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    CTreeEntry* GetEditedEntry() const override { return m_pFormEntry; }
    // The entries go with the document: the tree forgets every pointer to them.
    void OnDocumentClosing() override;
    // Refreshes every item's label and image from its entry; runs from the timer.
    void RefreshAllItems();
    // The timer's work: drag scrolling and, when due, the label pass.
    void OnTimerTick();

    void ToggleMark(CTreeEntry* entry);
    void ClearMarks();
    BOOL IsMarked(const CTreeEntry* entry) const;
    // The entry's label with the mark prefix when it is marked.
    CString MarkedLabel(CTreeEntry* entry) const;
    // How the Ctrl key state is read; tests replace it.
    void SetCtrlKeyProbe(std::function<bool()> probe) { m_ctrlProbe = std::move(probe); }

    // The editor view in the right pane, or null.
    wxWindow* GetRightPane() const;
    IEditorPane* GetEditorPane() const;

    // Tests stand in for the user at every menu the tree shows: the chooser returns the id of the item to click,
    // or wxID_NONE to dismiss the menu. The click is sent as the toolkit sends a real one.
    void SetPopupMenuChooser(std::function<int(wxMenu&)> chooser) { m_menuChooser = std::move(chooser); }

    // --- drag and drop (ProjectTreeDragDrop.cpp) ---
    // What runs the drag once its data is ready: the desktop's drag loop; tests replace it. Returns the effect
    // the drop target answered.
    using DragRunner = std::function<DROPEFFECT(const COleDataSource& source)>;
    void SetDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }
    // Starts dragging the selected entry, when dragging is allowed and the entry is idle.
    void BeginDrag();
    // The answer to a drag over the point: the item there is highlighted when its entry can take the data.
    // Null data (a drag from another program, whose data is read only at the drop) is not checked.
    DROPEFFECT DragOver(COleDataObject* data, DWORD keyState, const wxPoint& point);
    void DragLeave();
    // Drops the data onto the item's entry: a move of the entry dragged from this program inserts the copy
    // and then deletes the original; everything else is inserted as a copy. FALSE when nothing was dropped
    // (no item or entry, refused, failed, or a move into the dragged entry's own subtree).
    BOOL DropOnItem(COleDataObject* data, DROPEFFECT effect, const wxTreeItemId& item);
    // The item under a point of the tree's client area, or an invalid id.
    wxTreeItemId ItemAtPoint(const wxPoint& point);
    // 1 while a drag scrolls up, -1 down, 0 otherwise.
    int GetDragScroll() const { return m_nDragScroll; }
    wxTreeItemId GetDropHighlight() const { return m_dropHighlight; }
    // The entry being dragged from a project tree of this program, or null.
    static CTreeEntry* GetDraggedEntry() { return s_pDraggedEntry; }

protected:
    bool DoPopupMenu(wxMenu* menu, int x, int y) override;

private:
    wxTreeItemId FindItem(CTreeEntry* entry) const;
    void SetItemFromEntry(const wxTreeItemId& item, CTreeEntry* entry, BOOL withMark);
    bool IsPlaceholder(const wxTreeItemId& item) const;
    bool LiesWithinDocument(const CTreeEntry* entry) const;
    bool IsSameOrBelow(const wxTreeItemId& item, const wxTreeItemId& ancestor) const;
    void SendToMainWindow(UINT messageId, bool post);
    // Stores the editor view before a command: as StoreEditorView, but hint 1 spares the tree.
    void StoreForCommand();
    void ActivateEditorPane();
    void InsertHintItem(CTreeEntry* parent, CTreeEntry* previous, CTreeEntry* entry, BOOL select, BOOL first);

    void OnItemExpanding(wxTreeEvent& event);
    void OnItemCollapsing(wxTreeEvent& event);
    void OnItemCollapsed(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnItemActivated(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    // Shows the context menu of the entry that was right-clicked, when it still has its item.
    void ShowItemMenu(CTreeEntry* entry);
    void OnMenuCommand(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void InstallDropTarget();
    void SetDropHighlight(const wxTreeItemId& item);
    DROPEFFECT RunDesktopDrag(const COleDataSource& source);

    CWxTreeControl m_control;
    std::vector<CTreeEntry*> m_marked;
    CTreeEntry* m_pFormEntry = nullptr;
    int m_nLazyFill = 0;
    int m_nFilledByExpand = 0;
    int m_nScrollLeftAfterExpand = 0;
    wxSplitterWindow* m_pSplitter = nullptr;
    int m_nDragAllowed = 0;
    int m_nFrozen = 0;
    CTreeEntry* m_pFormClone = nullptr;
    int m_nStoreSuppressed = 0;
    int m_nNesting = 0;
    IUpdateRedirect* m_pUpdateRedirect = nullptr;
    int m_nUpdateInterval = 999999999;
    int m_nFirstSelectionDone = 0;
    wxTreeItemId m_lastCaretItem;
    int m_nClickGuard = 0;
    long long m_nextUpdatePass = 0;
    wxTimer m_timer;
    std::function<bool()> m_ctrlProbe;
    std::function<int(wxMenu&)> m_menuChooser;
    DragRunner m_dragRunner;
    int m_nDragScroll = 0;
    wxTreeItemId m_dropHighlight;
    // Scrolls during a drag.
    wxTimer m_dragTimer;
    static CTreeEntry* s_pDraggedEntry;
    // Adapts an editor view of the CTreeFormView kind; rebuilt when the right pane changes.
    mutable std::unique_ptr<CTreeFormViewPane> m_formViewPane;
};
