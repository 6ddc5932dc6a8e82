#pragma once
// CPhoto_1: the photo pane, which shows one picture file at its own size or fitted into the pane.

#include "platform/String.h"
#include "shell/views/PhotoWnd_1.h"
#include "shell/views/ShellPane.h"

class CPhoto_1 : public CShellPane
{
public:
    static constexpr int kViewId = 100;

    explicit CPhoto_1(wxWindow* parent);

    // Loads the picture file; the view is redrawn whether or not it loaded. FALSE when it did not load, which
    // leaves the view empty.
    BOOL LoadPicture(const CString& path);
    void SetFitToWindow(BOOL fit);
    void ReleasePicture();

    CPhotoWnd_1& GetView() { return *m_pView; }

protected:
    void ArrangeControls(int width, int height) override;

private:
    void UpdateScrollSizes();

    CPhotoWnd_1* m_pView;
};
