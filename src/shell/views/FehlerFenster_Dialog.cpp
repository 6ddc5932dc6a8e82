/*
 * Runs the modal error window. The constructor sizes the window in dialog units, creates the
 * controls and binds the timer, both buttons and a registered message. ShowModal fills the edits
 * from m_strTime and m_strDescription and starts a one-second timer. Each tick either restores the
 * plain caption or counts the record's countdown down, and closes as Ok once the count falls below
 * zero. OnOK stops the timer and reads the edits back into the dialog's strings; copying them into
 * the record is left to StoreToRecord or the caller.
 */
#include "shell/views/FehlerFenster_Dialog.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "controls/ControlIds.h"
#include "controls/MemoEdit.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/WxConvert.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/WindowMessages.h"
#include "shell/views/FehlerFenster.h"

namespace
{
// Dialog units of the window's 8-point font in pixels at 96 dpi.
wxPoint DluPoint(int x, int y)
{
    // Integer division truncates: x 8 and y 18 give 8*3/2 = 12 and 234/8 = 29.
    return {x * 3 / 2, y * 13 / 8};
}

wxSize DluSize(int width, int height)
{
    return {width * 3 / 2, height * 13 / 8};
}
}  // namespace

CFehlerFenster_Dialog::CFehlerFenster_Dialog(wxWindow* parent, CFehlerFenster* record)
    : wxDialog(parent, wxID_ANY, "FehlerFenster", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_pRecord(record),
      m_timer(this, 1)
{
    // 380 by 110 dialog units give 570 by 178 pixels.
    SetClientSize(DluSize(380, 110));
    CreateControls();
    // The timer was made with this dialog as its owner, so every tick it sends runs OnTimerTick
    // here.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimerTick(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
    // The message id is only known at run time from the registered string; a menu event with that
    // id recolours the time edit.
    const int updateDocument = static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT"));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ColorTimeEdit(); }, updateDocument);
    CentreOnScreen();
}

CFehlerFenster_Dialog::~CFehlerFenster_Dialog()
{
    // Stopping here keeps the timer from sending ticks to a dialog that is being destroyed.
    m_timer.Stop();
}

void CFehlerFenster_Dialog::CreateControls()
{
    new wxStaticText(this, wxID_ANY, "  Zeit:", DluPoint(8, 18), DluSize(100, 13), 0, ControlIdName(5501));
    m_pTimeEdit = new CNotifyChangeEdit;
    m_pTimeEdit->Create(this, kTimeEdit);
    m_pTimeEdit->SetSize(wxRect(DluPoint(108, 18), DluSize(268, 13)));
    new wxStaticText(this, wxID_ANY, "  Beschreibung:", DluPoint(8, 34), DluSize(100, 13), 0, ControlIdName(5500));
    m_pDescriptionEdit = new CMemoEdit;
    m_pDescriptionEdit->Create(this, kDescriptionEdit, wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    m_pDescriptionEdit->SetSize(wxRect(DluPoint(8, 47), DluSize(368, 27)));
    new wxButton(this, wxID_CANCEL, "Abbrechen", DluPoint(256, 80), DluSize(60, 22));
    auto* ok = new wxButton(this, wxID_OK, "Ok", DluPoint(320, 80), DluSize(56, 22));
    ok->SetDefault();
}

int CFehlerFenster_Dialog::ShowModal()
{
    // The controls are filled before the timer starts, so the first tick finds the texts already
    // shown.
    DoDataExchange(FALSE);
    m_timer.Start(1000);
    return wxDialog::ShowModal();
}

void CFehlerFenster_Dialog::DoDataExchange(BOOL save)
{
    // The field keys and the caption are set on the first exchange only.
    if (!m_bControlsReady)
    {
        m_pTimeEdit->SetFieldKey("CFehlerFenster_ZEIT");
        m_pDescriptionEdit->SetFieldKey("CFehlerFenster_BESCHREIBUNG");
        // Without a record the caption is empty.
        SetTitle(m_pRecord ? WxFromCString(m_pRecord->GetTitle()) : wxString());
        m_bControlsReady = TRUE;
    }
    if (save)
    {
        m_strTime = CStringFromWx(m_pTimeEdit->GetValue());
        m_strDescription = CStringFromWx(m_pDescriptionEdit->GetValue());
    }
    else
    {
        // A field that already shows text keeps it, so typing is never overwritten.
        if (m_pTimeEdit->GetValue().IsEmpty())
            m_pTimeEdit->ChangeValue(WxFromCString(m_strTime));
        if (m_pDescriptionEdit->GetValue().IsEmpty())
            m_pDescriptionEdit->ChangeValue(WxFromCString(m_strDescription));
    }
    // The time edit is recoloured after every exchange in either direction.
    ColorTimeEdit();
}

void CFehlerFenster_Dialog::StoreToRecord()
{
    // Without a record there is nothing to copy into.
    if (!m_pRecord)
        return;
    m_pRecord->SetTime(m_strTime);
    m_pRecord->SetDescription(m_strDescription);
}

void CFehlerFenster_Dialog::ColorTimeEdit()
{
    if (m_pTimeEdit)
        m_pTimeEdit->SetBackgroundColor(kTimeBackColor);
}

void CFehlerFenster_Dialog::OnTimerTick()
{
    if (!m_pRecord)
        return;
    // Without auto close, each tick only puts the record's plain title back in the caption.
    if (!m_pRecord->GetAutoClose())
    {
        SetTitle(WxFromCString(m_pRecord->GetTitle()));
        return;
    }
    const int left = m_pRecord->GetCountdown();
    // Starting from 5, the ticks show 05 down to 00 while the stored count falls to -1, and the
    // seventh tick closes the window.
    if (left < 0)
    {
        OnOK();
        return;
    }
    m_pRecord->SetCountdown(left - 1);
    // The caption shows the count from before the decrement, padded by IntStr to two places.
    SetTitle(WxFromCString(IntStr(left, 2) + " " + m_pRecord->GetTitle()));
}

void CFehlerFenster_Dialog::OnOK()
{
    // A veto leaves the timer running, so an auto close is tried again on every later tick.
    if (!CanClose())
        return;
    // The timer stops before the edits are read, so no tick can call OnOK again during the
    // exchange.
    m_timer.Stop();
    DoDataExchange(TRUE);
    // OnOK also runs from a timer tick; outside a modal loop only the return code is set.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
