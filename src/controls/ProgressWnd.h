#pragma once
// CProgressWnd: the small window that long operations on the user-interface thread show while they run: the
// title with the percentage done in its caption, a message line, a progress bar and a cancel button. The
// operation sets the position and text as it goes and calls PeekAndPump regularly; that keeps the window alive,
// notices the cancel button or Escape, and keeps the user from working in other windows meanwhile. The window
// is made by the constructor and goes with the object.
//
//     CProgressWnd progress(mainWindow, "Importiere Daten");
//     progress.SetRange(0, lines, 1);
//     for (...) { progress.SetText(...); progress.StepIt(); progress.PeekAndPump(TRUE); if (progress.IsCancelled())
//     break; }

#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "platform/String.h"

class CProgressWnd
{
public:
    // Control ids inside the window.
    static constexpr int kCancelButtonId = 10;
    static constexpr int kMessageId = 11;
    static constexpr int kBarId = 12;
    // Text updates closer together than this are dropped unless forced.
    static constexpr ULONGLONG kTextInterval = 333;

    // Only the defaults; no window.
    CProgressWnd();
    // Makes and shows the window; without an owner it belongs to the application's main window.
    CProgressWnd(wxWindow* owner, const char* title, BOOL smooth = FALSE);
    virtual ~CProgressWnd();
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    BOOL CreateProgressWindow(wxWindow* owner, const char* title, BOOL smooth);

    void SetRange(int lower, int upper, int step = 1);
    // Shows the window, moves the bar and puts the percentage into the caption; the previous position.
    int SetPos(int position);
    int StepIt();
    int AdvancePos(int delta);
    // The previous step.
    int SetStep(int step);
    // The message line; unless forced, a text is dropped when the last one came less than kTextInterval ago.
    void SetText(const char* text, BOOL force = FALSE);
    void Show();
    void Hide();
    // Empty text, position 0, not cancelled.
    void Reset();
    // Processes the waiting events: Escape (when cancelOnEscape) or the cancel button cancel; input meant for
    // other windows is dropped. TRUE while not cancelled.
    BOOL PeekAndPump(BOOL cancelOnEscape = TRUE);
    // Makes the window modal to the highest enabled window above its owner, creating it when there is none yet.
    BOOL MakeModal(const char* title, BOOL smooth);
    // Shows the text and waits until the user closes the window.
    virtual void WaitForClose(const CString& text);
    void OnCancelButton();

    BOOL IsCancelled() const { return m_cancelled; }
    BOOL IsModal() const { return m_modal; }
    int GetPos() const { return m_position; }
    // Whether the window keeps its position in the settings ("Settings", "X" and "Y").
    void SetSavePosition(BOOL save) { m_savePosition = save; }
    // Keep the window open at the end until the user closes it.
    void SetKeepOpen(BOOL keepOpen) { m_keepOpen = keepOpen ? 1 : 0; }
    void SetCancelCaption(const CString& caption) { m_cancelCaption = caption; }
    const CString& GetTitle() const { return m_title; }
    wxFrame* GetWindow() const { return m_window.get(); }
    wxStaticText* GetMessageLine() const { return m_message; }
    wxGauge* GetBar() const { return m_bar; }
    wxButton* GetCancelButton() const { return m_cancel; }

    // The percentage shown for a position: rounded, 0 for an empty or reversed range.
    static int Percentage(int position, int lower, int upper);

protected:
    // Milliseconds of a monotonic clock; tests give their own.
    virtual ULONGLONG CurrentTick() const;
    void LayoutControls(int lines, int width);
    void RestorePosition();
    void SavePosition();
    void DestroyWindow();

private:
    class EventFilter;

    // What PeekAndPump does with one event (a wxEventFilter answer).
    int FilterPumpedEvent(wxEvent& event, BOOL cancelOnEscape);
    bool IsOwnWindow(const wxWindow* window) const;
    void OnCancelEvent(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

    // Weak: either window may go with its parent before this object ends.
    wxWeakRef<wxWindow> m_disabledOwner;
    BOOL m_cancelled = 0;
    BOOL m_modal = 0;
    BOOL m_savePosition = 1;
    int m_position = 0;
    int m_lastPercent = 0;
    int m_step = 1;
    int m_upper = 100;
    int m_lower = 0;
    int m_lines = 4;
    BYTE m_keepOpen = 0;
    ULONGLONG m_lastTextTick = 0;
    wxWeakRef<wxFrame> m_window;
    wxStaticText* m_message = nullptr;
    wxGauge* m_bar = nullptr;
    wxButton* m_cancel = nullptr;
    CString m_title;
    CString m_cancelCaption;
};

// A long loop on the user-interface thread that cannot be cancelled. Once the loop has run for half a second,
// the progress window shows how far it got, and from then on its steps keep the windows painting; input for
// other windows is dropped meanwhile, as under every progress window.
class CProgressAfterDelay
{
public:
    explicit CProgressAfterDelay(int total);
    ~CProgressAfterDelay();
    CProgressAfterDelay(const CProgressAfterDelay&) = delete;
    CProgressAfterDelay& operator=(const CProgressAfterDelay&) = delete;

    // Called with the steps done so far; cheap enough for every step of a loop over a million values.
    void Step(int done);

private:
    ULONGLONG m_start;
    ULONGLONG m_lastPump = 0;
    int m_total;
    std::unique_ptr<CProgressWnd> m_window;
};

// Runs the work on a worker thread and waits for it without freezing the windows: after half a second the
// progress window shows (without a cancel button: the work cannot be stopped) and the windows keep painting.
// The work must touch nothing that the user-interface thread uses meanwhile; its exceptions reach the caller.
// The GUI installs this as the core's hook for long work.
void RunWithProgressWindow(const std::function<void()>& work);
