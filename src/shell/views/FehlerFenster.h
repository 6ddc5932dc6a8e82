#pragma once
// CFehlerFenster: one error as the error window shows it: caption, time, description and whether the window
// counts down and closes by itself. A record lives only while its window is open.

#include "platform/Object.h"
#include "platform/String.h"

class wxWindow;

class CFehlerFenster : public CObject
{
public:
    virtual CString GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }
    // Non-zero: the window counts down and closes itself.
    virtual int GetAutoClose() const { return m_nAutoClose; }
    virtual void SetAutoClose(int autoClose) { m_nAutoClose = autoClose; }
    // Seconds left before the window closes.
    virtual int GetCountdown() const { return m_nCountdown; }
    virtual void SetCountdown(int seconds) { m_nCountdown = seconds; }
    virtual CString GetTime() const { return m_strTime; }
    virtual void SetTime(const CString& time) { m_strTime = time; }
    virtual CString GetDescription() const { return m_strDescription; }
    virtual void SetDescription(const CString& description) { m_strDescription = description; }
    // Runs the error window for this record; TRUE, with the window's texts copied back, after "Ok".
    virtual BOOL ShowModal(wxWindow* parent);
    virtual void Clear();

    // The record ReportError shows: the message as description and the title as caption, or the title as
    // description when the message is empty; countdown 5; stamped with the current date and time.
    static void Fill(CFehlerFenster& record, const CString& message, const CString& title, int autoClose);

private:
    CString m_strTitle;
    int m_nAutoClose = 0;
    int m_nCountdown = 0;
    CString m_strTime;
    CString m_strDescription;
};

// Shows one error in the error window and returns once it is closed. Always 1.
int ShowErrorWindow(const CString& message, const CString& title, int autoClose);
