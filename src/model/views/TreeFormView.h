#pragma once
// CTreeFormView: the base of every editor view, the right pane of a project window that edits the entry
// selected in the project tree. A view is named after its entry class plus "_Dialog" (CFolder_Dialog) and is
// made through the form-view registry (shell/views/FormViewRegistry.h). Every view paints the same header
// band with its title, places its controls with a CVerticalLayout on every size change, scrolls vertically
// when the layout is taller than the pane, and recalculates itself through the deferred job
// "RecalculateTreeFormView".
//
// The data exchange follows the forms' pattern: LoadFromEntry copies the entry into the view's members,
// UpdateData(FALSE) shows them, UpdateData(TRUE) reads them back and SaveToEntry writes what differs.
//
// A view listens to its entry's document from its initial update on. Every hint names the entry that changed
// (or none), and the view decides what that means for it: a change of its own entry (or of one above it) is
// shown in the fields at once; a change of anything the view shows beyond its fields (ShowsDataOf) refreshes
// it once the burst of hints is over (RefreshFromDocument), so that a command that adds twenty columns
// rebuilds a preview once, and a deletion is shown only after the entry has really gone.

#include <functional>
#include <map>
#include <vector>

#include <wx/scrolwin.h>

#include "controls/FocusControlHolder.h"
#include "foundation/runtime/Signal.h"
#include "layout/VerticalLayout.h"
#include "model/DocumentView.h"
#include "platform/String.h"

class CDataExchange;
class CSpider;
class CToTop;
class CTreeDocument;
class CTreeEntry;

class CTreeFormView : public wxScrolledWindow, public IDocumentView, public IFocusControlHolder
{
public:
    // Hands the signals of the view's slot to OnSignalValue. The view owns it, so the count is bookkeeping only.
    class I_SignalHandler : public ISignalHandler
    {
    public:
        explicit I_SignalHandler(CTreeFormView* owner) : m_pOwner(owner) {}
        int AddRef() override
        {
            ++m_nRefCount;
            return 1;
        }
        int Release() override
        {
            --m_nRefCount;
            return 1;
        }
        CInterface* QueryInterface(int id) override;
        void OnSignal(CSlot* slot, INT_PTR argument) override;
        int GetRefCount() const { return m_nRefCount; }
        CTreeFormView* GetOwner() const { return m_pOwner; }
        void SetOwner(CTreeFormView* owner) { m_pOwner = owner; }

    private:
        int m_nRefCount = 0;
        CTreeFormView* m_pOwner;
    };

    // One band of the header, in window coordinates.
    struct HeaderBand
    {
        int top;
        int height;
        COLORREF color;
    };

    static constexpr int kHeaderHeight = 30;

    CTreeFormView();
    ~CTreeFormView() override;
    CTreeFormView(const CTreeFormView&) = delete;
    CTreeFormView& operator=(const CTreeFormView&) = delete;

    // Makes the window as a child of the parent; the view is not laid out before OnInitialUpdate.
    bool Create(wxWindow* parent);

    virtual void OnSignalValue(int value);
    // The attachment stored under the id as decimal text; else the signal handler for its interface id.
    virtual CObject* QueryInterface(int id);
    // A new signal handler bound to the view for the signal-handler id, which the caller owns; else null.
    virtual CInterface* CreateSignalHandler(int id);
    // Attachments are not owned by the view unless deleteObject is given on removal.
    void SetAttachment(const CString& key, CObject* object) { m_attachments[key] = object; }
    virtual BOOL RemoveAttachment(const CString& key, BOOL deleteObject);
    virtual BOOL RemoveFirstAttachment(BOOL deleteObject);
    virtual void GetAttachmentKeys(CStringArray& keys) const;
    virtual void ForEachAttachment(const std::function<void(CObject*, const CString&)>& callback) const;

    // Set when SaveToEntry found a value that differed from the entry.
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModified(BOOL modified) { m_bModified = modified; }
    // The control that gets the keyboard focus when the project tree hands it over.
    virtual wxWindow* GetFocusControl() const { return m_pFocusControl; }
    void SetFocusControl(wxWindow* control) override { m_pFocusControl = control; }
    virtual BOOL IsInitializing() const { return m_bInitializing; }
    virtual void SetInitializing(BOOL initializing) { m_bInitializing = initializing; }
    // The project tree view that shows this view; receives the view's document commands.
    virtual wxWindow* GetHostWindow() const { return m_pHostWindow; }
    virtual void SetHostWindow(wxWindow* host) { m_pHostWindow = host; }
    virtual CTreeEntry* GetTreeEntry() const { return m_pTreeEntry; }
    virtual void SetTreeEntry(CTreeEntry* entry) { m_pTreeEntry = entry; }
    // Set while members and controls are exchanged.
    virtual BOOL IsUpdating() const { return m_bUpdating; }
    virtual void SetUpdating(BOOL updating) { m_bUpdating = updating; }
    virtual void RecalculateView() {}
    // FALSE vetoes the project tree's commit of pending edits.
    virtual BOOL CanCommitEdits() { return TRUE; }
    virtual void EnableControls(BOOL /*enable*/) {}
    CTreeEntry* GetEditedEntry() const override { return nullptr; }
    virtual void SaveToEntry() {}
    virtual void LoadFromEntry() {}
    // Lays the view out again over its current client area.
    virtual void RecalcLayout();
    // Saves (UpdateData(TRUE), SaveToEntry) or shows (UpdateData(FALSE)) the members; TRUE at once while an
    // exchange is under way.
    virtual BOOL ExchangeData(BOOL save);
    virtual void StoreAndExchange();

    // Builds the layout and fills the controls, once; the project tree calls it after SetTreeEntry.
    virtual void OnInitialUpdate();
    // The data exchange of the form; FALSE when saving met input the view refuses.
    BOOL UpdateData(BOOL save);
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}

    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    // The document is closing: the view stops listening to it.
    void OnDocumentClosing() override;
    // TRUE while a refresh after document hints waits for its turn.
    BOOL IsRefreshPending() const { return m_bRefreshPending; }

    CTreeDocument* GetTreeDocument() const;
    BOOL SendSpiderToEntry(CSpider* visitor);
    BOOL SendToTopFromEntry(CToTop* request);
    void ShowDlgItem(int controlId);
    void HideDlgItem(int controlId);
    // The child with the program's control id, or null.
    wxWindow* GetDlgItem(int controlId) const;

    // Handles the registered document commands; FALSE for any other id.
    virtual BOOL OnCommand(int commandId);

    CVerticalLayout& GetRootLayout() { return m_layout; }
    CSlot* GetSlot() { return &m_slot; }
    I_SignalHandler* GetSignalHandler() { return &m_signalHandler; }
    BOOL IsInitialized() const { return m_bInitialized; }
    // Set while a hint-1 reload runs: loading then replaces what the fields show.
    BOOL IsForcedLoad() const { return m_bForcedLoad; }

    // The header's four bands for a window scrolled down by scrollY pixels.
    static std::vector<HeaderBand> HeaderBands(int scrollY);
    // The title's string id; 0 for none.
    virtual UINT GetTitleId() const { return 0; }
    // The title as the header shows it; empty when the string is missing.
    CString GetTitle() const;
    // Paints the header band, the title and the layout's frames.
    void PaintView(wxDC& dc);

protected:
    // Runs one exchange of the view's fields with the updating flag set (so the controls' change notices are
    // not taken for typing), never nested. Nothing while the view's controls do not exist yet.
    void RunFieldExchange(bool controlsExist, const std::function<void()>& exchange);
    // A text field: a load replaces what the edit shows only when forced, otherwise the typed text stays.
    void ExchangeEditText(CDataExchange* pDX, int controlId, CString& value) const;

    // Whether a change of the entry (the changed, new or deleted entry of a hint) alters what the view shows; the
    // base answers for the view's own entry and everything below it.
    virtual BOOL ShowsDataOf(CTreeEntry* changed) const;
    // Shows the document's current state again after such a change. The base recalculates the view; views with
    // a preview fill it again. While a hint of the view's own entry reloads the fields, IsForcedLoad is TRUE.
    virtual void RefreshFromDocument() { RecalculateView(); }

    // Makes the view's controls; called once by OnInitialUpdate.
    virtual void CreateControls() {}
    // Fills the root layout after the margins and the space below the header have been set.
    virtual void BuildLayout(CVerticalLayout& /*root*/) {}

private:
    void OnPaint(wxPaintEvent& event);
    void OnSizeEvent(wxSizeEvent& event);
    void OnCommandEvent(wxCommandEvent& event);
    void OnScrollEvent(wxScrollWinEvent& event);
    // Registers the view with its entry's document, which then sends it every hint.
    void JoinDocument();
    void LeaveDocument();
    // Runs RefreshFromDocument once the events queued now are handled; a second request meanwhile adds nothing.
    void ScheduleRefresh();

    I_SignalHandler m_signalHandler;
    BOOL m_bModified = FALSE;
    wxWindow* m_pFocusControl = nullptr;
    BOOL m_bInitializing = FALSE;
    wxWindow* m_pHostWindow = nullptr;
    CTreeEntry* m_pTreeEntry = nullptr;
    BOOL m_bUpdating = FALSE;
    CSlot m_slot;
    std::map<CString, CObject*> m_attachments;
    CVerticalLayout m_layout;
    BOOL m_bInSize = FALSE;
    BOOL m_bInitialized = FALSE;
    BOOL m_bForcedLoad = FALSE;
    BOOL m_bInFieldExchange = FALSE;
    CTreeDocument* m_pViewDocument = nullptr;
    BOOL m_bRefreshPending = FALSE;
    // Set when the entry went with a deleted subtree: the view touches it no more and waits to be replaced.
    BOOL m_bEntryGone = FALSE;
};
