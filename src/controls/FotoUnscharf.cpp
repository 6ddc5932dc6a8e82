/*
 * A job that blurs one preview window's picture, plus the grey-pixel test that picks the blur
 * radius. The target window and picture are process-wide statics, so whichever caller sets them
 * last decides what the next run blurs.
 */
#include "controls/FotoUnscharf.h"

#include "controls/BitmapDisplay.h"
#include "foundation/runtime/JobList.h"

namespace
{
CBitmapDisplay* s_pTargetWindow = nullptr;
wxImage* s_pTargetPicture = nullptr;
}  // namespace

void CFotoUnscharf::SetTarget(CBitmapDisplay* window, wxImage* picture)
{
    s_pTargetWindow = window;
    s_pTargetPicture = picture;
}

CBitmapDisplay* CFotoUnscharf::GetTargetWindow()
{
    return s_pTargetWindow;
}

void CFotoUnscharf::ClearTarget(const CBitmapDisplay* window)
{
    if (s_pTargetWindow == window)
        SetTarget(nullptr, nullptr);
}

BOOL IsGreyScale(const wxImage& picture)
{
    if (!picture.IsOk())
        return FALSE;
    const unsigned char* data = picture.GetData();
    // The product is taken in long so that large images do not overflow int; an empty image leaves
    // the loop at once and counts as grey.
    const long count = static_cast<long>(picture.GetWidth()) * picture.GetHeight();
    for (long i = 0; i < count; ++i, data += 3)
        if (data[0] != data[1] || data[1] != data[2])
            return FALSE;
    return TRUE;
}

void BlurPicture(wxImage& picture)
{
    if (!picture.IsOk())
        return;
    // wx images are always 24-bit: a black-and-white picture shows up as one of grey pixels only.
    const int radius = IsGreyScale(picture) ? 2 : 1;
    // Blur returns a new image, which replaces the one the caller passed in.
    picture = picture.Blur(radius);
}

void CFotoUnscharf::Run()
{
    if (s_pTargetWindow && s_pTargetPicture)
    {
        BlurPicture(*s_pTargetPicture);
        // The window's cache is dropped, it is marked dirty and invalidated, and it is flagged as
        // blurred.
        s_pTargetWindow->SetCacheDC(nullptr);
        s_pTargetWindow->SetDirty(TRUE);
        s_pTargetWindow->Invalidate(TRUE);
        s_pTargetWindow->SetBlurred(1);
    }
    // Set even when no target is set, so a caller waiting on the flag always returns.
    m_done.SetDone();
}

BOOL CFotoUnscharf::Enqueue()
{
    return theJobList.AddJob(this);
}

void CFotoUnscharf::EnqueueAndWait()
{
    CJobDoneFlag done = m_done;
    if (Enqueue())
        done.WaitFor(this, theJobList);
}
