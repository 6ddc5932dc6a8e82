/*
 * Running recalculates the view, when there is one, then marks the job done.
 */
#include "model/views/JobRecalculateTreeFormView.h"

#include "model/views/TreeFormView.h"

void CJobRecalculateTreeFormView::Run()
{
    if (m_pView)
        m_pView->RecalculateView();
    m_bDone = 1;
}
