#pragma once
// CJobRecalculateTreeFormView: runs an editor view's RecalculateView shortly after its initial update. The
// view removes a queued job of this name when it goes, so the job never reaches a deleted view.

#include "foundation/runtime/Job.h"

class CTreeFormView;

class CJobRecalculateTreeFormView : public CvgJob
{
public:
    explicit CJobRecalculateTreeFormView(CTreeFormView* view) : m_pView(view) {}
    void Run() override;
    CString GetName() const override { return "RecalculateTreeFormView"; }
    int GetDelay() const override { return 100; }
    CTreeFormView* GetView() const { return m_pView; }
    BOOL IsDone() const { return m_bDone; }

private:
    CTreeFormView* m_pView;
    int m_bDone = 0;
};
