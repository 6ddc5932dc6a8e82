/*
 * Implements the scrolled base window of the editor views: it joins the entry's main document,
 * builds controls and layout once in OnInitialUpdate, and moves values between controls, members
 * and the entry through UpdateData, LoadFromEntry and SaveToEntry. Document updates reload,
 * refresh or store the view depending on the hint and the changed entry. Painting draws header
 * bands and the title, and the vertical layout places children at the scroll offset. Flags such as
 * m_bUpdating, m_bInSize and m_bInFieldExchange stop re-entry and are reset by scope guards.
 */
#include "model/views/TreeFormView.h"

#include <wx/dcclient.h>

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/FormExchange.h"
#include "controls/UserException.h"
#include "controls/WindowFunctions.h"
#include "controls/WxDC.h"
#include "controls/WxWnd.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/JobList.h"
#include "foundation/text/ResourceText.h"
#include "layout/LayoutSpace.h"
#include "model/CurrentEntry.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeModify.h"
#include "model/views/JobRecalculateTreeFormView.h"
#include "platform/WindowMessages.h"

namespace
{
constexpr COLORREF kBandBlue = 0xD15151;
constexpr COLORREF kBandGrey = 0xE0E0E0;
constexpr COLORREF kBandWhite = 0xFFFFFF;
// Same name as CJobRecalculateTreeFormView::GetName, so RemoveJob finds the view's queued
// recalculation.
constexpr const char* kRecalculateJob = "RecalculateTreeFormView";

// Writes the saved value back when the scope ends, also when an exception passes.
class RestoreGuardedValue
{
public:
    // Saves the old value first, then sets the new one for the life of the guard.
    RestoreGuardedValue(BOOL* variable, BOOL newValue) : m_pVariable(variable), m_saved(*variable)
    {
        *variable = newValue;
    }
    ~RestoreGuardedValue() { *m_pVariable = m_saved; }
    RestoreGuardedValue(const RestoreGuardedValue&) = delete;
    RestoreGuardedValue& operator=(const RestoreGuardedValue&) = delete;

private:
    BOOL* m_pVariable;
    BOOL m_saved;
};
}  // namespace

CInterface* CTreeFormView::I_SignalHandler::QueryInterface(int id)
{
    // Interfaces are looked up on the owner view, so its attachments answer too; without an owner
    // the result is null.
    return m_pOwner ? dynamic_cast<CInterface*>(m_pOwner->QueryInterface(id)) : nullptr;
}

void CTreeFormView::I_SignalHandler::OnSignal(CSlot* slot, INT_PTR argument)
{
    // Only a signal for the owner's own slot reaches OnSignalValue; the argument is cut to int.
    if (m_pOwner && m_pOwner->GetSlot()->IsSame(slot))
        m_pOwner->OnSignalValue(static_cast<int>(argument));
}

CTreeFormView::CTreeFormView() : m_signalHandler(this) {}

CTreeFormView::~CTreeFormView()
{
    // The view leaves its document first so no more updates arrive, then drops its queued
    // recalculation job so it cannot run on this deleted view.
    LeaveDocument();
    theJobList.RemoveJob(kRecalculateJob);
    m_attachments.clear();
}

bool CTreeFormView::Create(wxWindow* parent)
{
    if (!wxScrolledWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL))
        return false;
    SetBackgroundColour(ToWxColour(0xF0F0F0));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The layout places the children itself; wx must not move them when the view scrolls.
    EnableScrolling(false, false);
    // One scroll unit is one pixel vertically and none horizontally, so GetViewStart yields pixel
    // offsets for painting and layout.
    SetScrollRate(0, 1);
    Bind(wxEVT_PAINT, &CTreeFormView::OnPaint, this);
    Bind(wxEVT_SIZE, &CTreeFormView::OnSizeEvent, this);
    Bind(wxEVT_MENU, &CTreeFormView::OnCommandEvent, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CTreeFormView::OnScrollEvent, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CTreeFormView::OnScrollEvent, this);
    return true;
}

void CTreeFormView::OnSignalValue(int /*value*/) {}

CObject* CTreeFormView::QueryInterface(int id)
{
    // Attachments are keyed by the id as text, and a matching attachment wins over the built-in
    // signal handler.
    const auto found = m_attachments.find(IntStr(id, 1));
    if (found != m_attachments.end())
        return found->second;
    if (id == ISignalHandler::InterfaceId())
    {
        m_signalHandler.SetOwner(this);
        return &m_signalHandler;
    }
    return nullptr;
}

CInterface* CTreeFormView::CreateSignalHandler(int id)
{
    return id == ISignalHandler::InterfaceId() ? new I_SignalHandler(this) : nullptr;
}

BOOL CTreeFormView::RemoveAttachment(const CString& key, BOOL deleteObject)
{
    const auto found = m_attachments.find(key);
    if (found == m_attachments.end())
        return FALSE;
    // The entry leaves the map either way; deleteObject only decides whether its object is deleted
    // too.
    if (deleteObject)
        delete found->second;
    m_attachments.erase(found);
    return TRUE;
}

BOOL CTreeFormView::RemoveFirstAttachment(BOOL deleteObject)
{
    if (m_attachments.empty())
        return FALSE;
    return RemoveAttachment(m_attachments.begin()->first, deleteObject);
}

void CTreeFormView::GetAttachmentKeys(CStringArray& keys) const
{
    for (const auto& [key, object] : m_attachments)
        keys.Add(key);
}

void CTreeFormView::ForEachAttachment(const std::function<void(CObject*, const CString&)>& callback) const
{
    for (const auto& [key, object] : m_attachments)
        callback(object, key);
}

void CTreeFormView::RecalcLayout()
{
    // Lays out through the same path as a real resize, at the current client size.
    wxSizeEvent event(GetClientSize(), GetId());
    event.SetEventObject(this);
    OnSizeEvent(event);
}

BOOL CTreeFormView::ExchangeData(BOOL save)
{
    // A nested call while an exchange runs reports success and changes nothing.
    if (IsUpdating())
        return TRUE;
    // The guard resets m_bUpdating even when the exchange throws.
    RestoreGuardedValue guard(&m_bUpdating, TRUE);
    BOOL result = FALSE;
    try
    {
        result = UpdateData(save);
        // Saving first reads the controls into the members, then SaveToEntry writes them into the
        // entry.
        if (save)
            SaveToEntry();
    }
    catch (...)
    {
        // A failed exchange leaves the entry as it was; the user has been told by the exchange itself.
    }
    return result;
}

void CTreeFormView::StoreAndExchange()
{
    if (!m_pTreeEntry)
        return;
    // Members are refreshed from the entry before the saving exchange; any member the exchange
    // does not read keeps the entry's value.
    LoadFromEntry();
    ExchangeData(TRUE);
}

BOOL CTreeFormView::UpdateData(BOOL save)
{
    // Only a CUserException from a field turns into FALSE; other exceptions reach the caller.
    CDataExchange exchange(this, save);
    try
    {
        DoDataExchange(&exchange);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

void CTreeFormView::OnInitialUpdate()
{
    if (m_bInitialized)
        return;
    RestoreGuardedValue initializing(&m_bInitializing, TRUE);
    // Joining needs the edited entry to find the document, so SetTreeEntry must come first;
    // without an entry the view joins no document.
    JoinDocument();
    CreateControls();
    m_layout.SetMargins(8, 0, 8, 0);
    // The 38-pixel space keeps the first row below the header bands, which end at pixel 30.
    m_layout.AddItem(new CLayoutSpace(38));
    BuildLayout(m_layout);
    // Members are loaded from the entry, then pushed into the new controls.
    LoadFromEntry();
    UpdateData(FALSE);
    // Set before RecalcLayout, since OnSizeEvent does nothing while the view is not initialized.
    m_bInitialized = TRUE;
    // Any queued job of that name is removed before a new one is added for this view.
    theJobList.RemoveJob(kRecalculateJob);
    theJobList.AddJob(new CJobRecalculateTreeFormView(this));
    RecalcLayout();
}

void CTreeFormView::OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject)
{
    // After the edited entry was deleted the view ignores every update.
    if (m_bEntryGone)
        return;
    CTreeEntry* changed = EntryOfHint(hint, hintObject);
    bool refreshed = false;
    // A deletion that LiesWithin relates to the edited entry only marks the entry gone; nothing is
    // loaded or stored afterwards.
    if (hint == kHintDelete && m_pTreeEntry && LiesWithin(m_pTreeEntry, changed))
    {
        m_bEntryGone = TRUE;
        return;
    }
    if (hint == kHintModify)
    {
        auto* modify = dynamic_cast<CTreeModify*>(hintObject);
        if (modify && modify->GetSourceView() == this)
            return;
        // A modify hint without an entry counts as touching this view.
        if (!changed || LiesWithin(m_pTreeEntry, changed))
        {
            LoadFromEntry();
            // A change made elsewhere replaces what the fields show, typed input included; the view shows the
            // rest of the entry at once too, before it may store its fields again below.
            RestoreGuardedValue forced(&m_bForcedLoad, TRUE);
            UpdateData(FALSE);
            if (m_bInitialized)
                RefreshFromDocument();
            refreshed = true;
        }
    }
    // A change that did not reload the view but concerns its data gets one deferred refresh.
    if (!refreshed && changed && ShowsDataOf(changed))
        ScheduleRefresh();
    if (sender == this)
        return;
    if (hint == kHintModify)
    {
        // For a modification only a change of the current entry stores the fields; every other
        // hint but a new root or changed content stores them.
        if (changed && changed == theCurrentEntry)
            StoreAndExchange();
    }
    else if (hint != kHintNewRoot && hint != kHintContentChanged)
        StoreAndExchange();
}

void CTreeFormView::OnDocumentClosing()
{
    LeaveDocument();
}

BOOL CTreeFormView::ShowsDataOf(CTreeEntry* changed) const
{
    return LiesWithin(changed, m_pTreeEntry) ? TRUE : FALSE;
}

void CTreeFormView::JoinDocument()
{
    if (m_pViewDocument)
        return;
    // The main document of the entry's own document gets the view; without one the view stays
    // outside any document.
    m_pViewDocument = CTreeDocument::GetMainDocument(GetTreeDocument());
    if (m_pViewDocument)
        m_pViewDocument->AddView(this);
}

void CTreeFormView::LeaveDocument()
{
    // A document that no longer exists is not touched; the pointer is cleared either way, so a
    // second call does nothing.
    if (m_pViewDocument && CTreeDocument::IsExistingDocument(m_pViewDocument))
        m_pViewDocument->RemoveView(this);
    m_pViewDocument = nullptr;
}

void CTreeFormView::ScheduleRefresh()
{
    // Changes before the queued call runs fold into it: three changes give one refresh.
    if (m_bRefreshPending || !m_bInitialized)
        return;
    m_bRefreshPending = TRUE;
    // A call queued on the view is dropped with the view, so it never runs on a deleted one.
    CallAfter(
        [this]
        {
            m_bRefreshPending = FALSE;
            // Checked again when the call runs, since the entry may have gone in between.
            if (!m_bEntryGone && IsLiveTreeEntry(m_pTreeEntry))
                RefreshFromDocument();
        });
}

CTreeDocument* CTreeFormView::GetTreeDocument() const
{
    return m_pTreeEntry ? m_pTreeEntry->FindDocument() : nullptr;
}

BOOL CTreeFormView::SendSpiderToEntry(CSpider* visitor)
{
    return m_pTreeEntry ? m_pTreeEntry->AcceptSpider(visitor) : FALSE;
}

BOOL CTreeFormView::SendToTopFromEntry(CToTop* request)
{
    return m_pTreeEntry ? m_pTreeEntry->AcceptToTop(request) : FALSE;
}

wxWindow* CTreeFormView::GetDlgItem(int controlId) const
{
    return FindControl(const_cast<CTreeFormView*>(this), controlId);
}

void CTreeFormView::ShowDlgItem(int controlId)
{
    if (wxWindow* control = GetDlgItem(controlId))
        control->Show();
}

void CTreeFormView::HideDlgItem(int controlId)
{
    if (wxWindow* control = GetDlgItem(controlId))
        control->Hide();
}

BOOL CTreeFormView::OnCommand(int commandId)
{
    // Only these two registered commands are handled; any other id returns FALSE.
    const int updateDocument = static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT"));
    const int modified = static_cast<int>(RegisterWindowMessage("KESTOMODIFIED"));
    if (commandId != updateDocument && commandId != modified)
        return FALSE;
    if (commandId == updateDocument)
        PostponeTmpDocumentSave();
    if (m_pHostWindow)
    {
        // The command is queued to the host rather than processed now, with this view as its
        // source.
        auto* event = new wxCommandEvent(wxEVT_MENU, commandId);
        event->SetEventObject(this);
        wxQueueEvent(m_pHostWindow->GetEventHandler(), event);
    }
    return TRUE;
}

void CTreeFormView::OnCommandEvent(wxCommandEvent& event)
{
    // Commands the view posts to its host come back here only when the host is the view itself.
    if (event.GetEventObject() == this || !OnCommand(event.GetId()))
        event.Skip();
}

std::vector<CTreeFormView::HeaderBand> CTreeFormView::HeaderBands(int scrollY)
{
    // Bands are drawn in order, each shifted up by the scroll: at scroll 0 blue covers 0-2, grey
    // 2-28, white then paints over grey at 26-28, and blue 28-30.
    return {{0 - scrollY, 2, kBandBlue},
            {2 - scrollY, 26, kBandGrey},
            {26 - scrollY, 2, kBandWhite},
            {28 - scrollY, 2, kBandBlue}};
}

CString CTreeFormView::GetTitle() const
{
    const UINT id = GetTitleId();
    return id ? LoadStr(id) : CString();
}

void CTreeFormView::PaintView(wxDC& dc)
{
    int scrollX = 0;
    int scrollY = 0;
    GetViewStart(&scrollX, &scrollY);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const int width = GetSize().GetWidth();
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const HeaderBand& band : HeaderBands(scrollY))
    {
        dc.SetBrush(wxBrush(ToWxColour(band.color)));
        dc.DrawRectangle(0, band.top, width, band.height);
    }
    CWxDC wrapped(dc);
    // Title and layout frame are shifted by the scroll offset like the controls.
    wrapped.TextOut(12 - scrollX, 5 - scrollY, GetTitle(), CFontSpec{"MS Sans Serif", 10, 400}, 0);
    m_layout.DrawFrame(&wrapped, scrollX, scrollY);
}

void CTreeFormView::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    PaintView(dc);
}

void CTreeFormView::OnScrollEvent(wxScrollWinEvent& event)
{
    // Children are placed by the layout, so a scroll lays the view out again at the new position.
    event.Skip();
    // The layout runs after the default scroll handling has moved the view start.
    CallAfter([this] { RecalcLayout(); });
}

void CTreeFormView::OnSizeEvent(wxSizeEvent& /*event*/)
{
    // Ignores nested calls from its own layout and any size event before OnInitialUpdate finishes.
    if (m_bInSize || !m_bInitialized)
        return;
    RestoreGuardedValue inSize(&m_bInSize, TRUE);
    const wxSize client = GetClientSize();
    int scrollX = 0;
    int scrollY = 0;
    GetViewStart(&scrollX, &scrollY);
    CWxWnd window(this);
    // The layout box is shifted by the scroll: at scrollY 40 in a 300-pixel-high client it runs
    // from -39 to 261.
    m_layout.Arrange(&window, -scrollX, 1 - scrollY, client.GetWidth() - scrollX, 1 + client.GetHeight() - scrollY);
    const int occupied = m_layout.GetContentRect().Height();
    const int range = occupied - client.GetHeight();
    // Example: content 500 high in a 300-high client makes the virtual height 500; content of 250
    // keeps it at 300, so nothing scrolls.
    SetVirtualSize(client.GetWidth(), range > 0 ? occupied : client.GetHeight());
    InvalidateWithChildren(this);
}

void CTreeFormView::RunFieldExchange(bool controlsExist, const std::function<void()>& exchange)
{
    // Nested exchanges and views whose controls are not created yet are skipped.
    if (m_bInFieldExchange || !controlsExist)
        return;
    // Restores both flags when the scope ends, even if exchange throws; m_bUpdating returns to its
    // earlier value, not to FALSE.
    struct Restore
    {
        CTreeFormView* view;
        BOOL wasUpdating;
        ~Restore()
        {
            view->m_bInFieldExchange = FALSE;
            view->SetUpdating(wasUpdating);
        }
    } restore{this, IsUpdating()};
    m_bInFieldExchange = TRUE;
    SetUpdating(TRUE);
    exchange();
}

void CTreeFormView::ExchangeEditText(CDataExchange* pDX, int controlId, CString& value) const
{
    // During OnUpdate's forced reload the plain DDX_Text runs; otherwise DDX_TextKeepInput is
    // used.
    if (IsForcedLoad())
        DDX_Text(pDX, controlId, value);
    else
        DDX_TextKeepInput(pDX, controlId, value);
}
