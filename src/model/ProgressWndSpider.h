#pragma once
// CProgressWndSpider: a visitor that runs in two passes under a progress window: a counting pass that only
// counts the steps, then the working pass that advances the bar by one per step. Subclasses call Step before
// each piece of work and do the work only when it answers TRUE.

#include "model/Spider.h"

class IProgressWindow;

class CProgressWndSpider : public CSpider
{
public:
    virtual int GetCount() const { return m_nCount; }
    virtual void SetCount(int count) { m_nCount = count; }
    virtual CString GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }
    virtual int GetCountingMode() const { return m_nCountingMode; }
    virtual void SetCountingMode(int countingMode) { m_nCountingMode = countingMode; }
    // Created and destroyed by SendWithProgress of the entry, never by the visitor.
    virtual IProgressWindow* GetProgressWnd() const { return m_pProgressWnd; }
    virtual void SetProgressWnd(IProgressWindow* window) { m_pProgressWnd = window; }
    virtual CString GetStatusText() const { return m_strStatusText; }
    virtual void SetStatusText(const CString& text) { m_strStatusText = text; }
    // The entry's SendWithProgress with this visitor.
    virtual BOOL RunOn(CTreeEntry* entry);
    // Keeps the text and shows it with the count as the window's message line.
    virtual void ShowStatus(const CString& text);

    // Counting pass: counts and answers FALSE. Working pass: FALSE when the user cancelled, else the bar
    // advances and the answer is TRUE.
    BOOL Step();

private:
    int m_nCount = 0;
    CString m_strTitle;
    int m_nCountingMode = 0;
    IProgressWindow* m_pProgressWnd = nullptr;
    CString m_strStatusText;
};
