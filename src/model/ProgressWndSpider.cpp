/*
 * Drives a two-pass visit. In counting mode Step only counts; in the working pass it lets each
 * piece of work go ahead through the progress window, whose text shows the status and the count.
 */
#include "model/ProgressWndSpider.h"

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/numbers/NumberFormat.h"
#include "model/TreeEntry.h"

BOOL CProgressWndSpider::RunOn(CTreeEntry* entry)
{
    return entry ? entry->SendWithProgress(this) : FALSE;
}

void CProgressWndSpider::ShowStatus(const CString& text)
{
    m_strStatusText = text;
    if (m_pProgressWnd)
        m_pProgressWnd->SetText(text + " " + IntToStr(m_nCount), FALSE);
}

BOOL CProgressWndSpider::Step()
{
    if (m_nCountingMode)
    {
        ++m_nCount;
        return FALSE;
    }
    if (!m_pProgressWnd)
        return TRUE;
    // Messages are pumped first so that a cancel click is seen before the bar moves.
    m_pProgressWnd->PeekAndPump(TRUE);
    if (m_pProgressWnd->IsCancelled())
        return FALSE;
    m_pProgressWnd->StepIt();
    return TRUE;
}
