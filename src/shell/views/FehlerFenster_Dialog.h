#pragma once
// CFehlerFenster_Dialog: the modal error window "FehlerFenster": the time of the error and its description.
// With auto close the caption counts down once a second ("05 title", "04 title" ...) and the window closes
// as "Ok" one tick after "00".

#include <wx/dialog.h>
#include <wx/timer.h>

#include "platform/String.h"

class CFehlerFenster;
class CMemoEdit;
class CNotifyChangeEdit;

class CFehlerFenster_Dialog : public wxDialog
{
public:
    static constexpr int kTimeEdit = 5502;
    static constexpr int kDescriptionEdit = 5503;
    static constexpr COLORREF kTimeBackColor = 0xE1FFFF;

    CFehlerFenster_Dialog(wxWindow* parent, CFehlerFenster* record);
    ~CFehlerFenster_Dialog() override;

    CString GetTimeText() const { return m_strTime; }
    void SetTimeText(const CString& time) { m_strTime = time; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    // Copies time and description into the record.
    virtual void StoreToRecord();
    virtual BOOL CanClose() { return TRUE; }
    virtual void ColorTimeEdit();
    // Shows the texts in the controls (save FALSE) or reads them back (save TRUE).
    void DoDataExchange(BOOL save);
    // One tick of the once-a-second timer.
    void OnTimerTick();
    // Stops the once-a-second ticks; the window then waits for the user.
    void StopCountdownTimer() { m_timer.Stop(); }
    // "Ok" or the end of the countdown.
    void OnOK();
    int ShowModal() override;

    CNotifyChangeEdit* GetTimeEdit() const { return m_pTimeEdit; }
    CMemoEdit* GetDescriptionEdit() const { return m_pDescriptionEdit; }

private:
    void CreateControls();

    CFehlerFenster* m_pRecord;
    BOOL m_bControlsReady = FALSE;
    CString m_strTime;
    CString m_strDescription;
    CNotifyChangeEdit* m_pTimeEdit = nullptr;
    CMemoEdit* m_pDescriptionEdit = nullptr;
    wxTimer m_timer;
};
