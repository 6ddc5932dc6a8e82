#pragma once
// CFotoUnscharf: smooths the reduced view of a picture preview window a little later, so a zoom step stays
// quick. The target is one process-wide pair (window and its display picture), set by whoever queues the
// job last; a window clears it when it is destroyed.

#include <wx/image.h>

#include "foundation/runtime/Job.h"

class CBitmapDisplay;

class CFotoUnscharf : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return "FotoUnscharf"; }
    int GetDelay() const override { return 100; }

    // Queues the job on the global list by name.
    virtual BOOL Enqueue();
    // Queues it, then processes messages until it has run.
    virtual void EnqueueAndWait();
    BOOL IsDone() const { return m_done.IsDone(); }

    static void SetTarget(CBitmapDisplay* window, wxImage* picture);
    static CBitmapDisplay* GetTargetWindow();
    // Drops the target when it is that window.
    static void ClearTarget(const CBitmapDisplay* window);

private:
    CJobDoneFlag m_done;
};

// Turns the picture grey when it holds only grey pixels and blurs it: radius 2 when grey, else 1.
void BlurPicture(wxImage& picture);
// TRUE when every pixel has equal red, green and blue.
BOOL IsGreyScale(const wxImage& picture);
