#pragma once
// CBitmapDisplay: shows one picture file fitted into the window. Holding the left button zooms in, holding
// the right one zooms out, a right click toggles between fit width and fit whole, dragging pans; pages of a
// multi-page file, turning and flipping; tags of a photo object drawn over the picture, toured when idle.
// Reduced views are smoothed by the deferred CFotoUnscharf job. Space toggles the fit, Up and Down ask the
// main window for the previous or next item ("KESTOSELECTPREV", "KESTOSELECTNEXT").
//
// Modes: 0 not created, 1 idle, 2 drawing a new tag, 3 zooming onto a tag, 4 zooming back from it, 5 back to
// the home view, 6 panning, 7 left button held and not moved, 8 zooming in, 9 right button held, 10 zooming
// out. The input handlers take plain arguments so the wx events and the tests drive the same code.

#include <memory>

#include <wx/image.h>
#include <wx/timer.h>

#include "controls/AdvWnd.h"
#include "controls/FotoObjekt.h"
#include "platform/String.h"

class CFoto_Form;
class CFotoWinOptions;

class CBitmapDisplay : public CadvWnd
{
public:
    // Pictures above this many pixels are shrunk once on load.
    static constexpr double kMaxPixels = 65535.0 * 80.0;

    CBitmapDisplay();
    ~CBitmapDisplay() override;

    // A visible, bordered child at 0, 0, 100, 100, double-buffered.
    BOOL Create(wxWindow* parent, int controlId);
    void DestroyWindow();

    virtual int IsPrintViewCreated() const { return m_nPrintViewCreated; }
    virtual void SetPrintViewCreated(int created) { m_nPrintViewCreated = created; }
    virtual CFoto_Form* GetPrintView() const { return m_pPrintView.get(); }
    // Takes ownership.
    virtual void SetPrintView(CFoto_Form* view);
    // The picture at full picture size, as last drawn; null until the next draw makes it.
    virtual const wxBitmap* GetCacheDC() const { return m_pCache.get(); }
    // Takes ownership; null drops the cache.
    virtual void SetCacheDC(wxBitmap* cache) { m_pCache.reset(cache); }
    virtual int GetIntPropertyA() const { return m_nIntPropertyA; }
    virtual void SetIntPropertyA(int value) { m_nIntPropertyA = value; }
    virtual ULONGLONG GetLastEventTick() const { return m_lastEventTick; }
    virtual void SetLastEventTick(ULONGLONG tick) { m_lastEventTick = tick; }
    // Screen pixels per picture pixel.
    virtual double GetScale() const { return m_dScale; }
    virtual void SetScale(double scale) { m_dScale = scale; }
    virtual int GetFitWidth() const { return m_nFitWidth; }
    virtual void SetFitWidth(int fitWidth) { m_nFitWidth = fitWidth; }
    virtual int GetMode() const { return m_nMode; }
    virtual void SetMode(int mode) { m_nMode = mode; }
    virtual CFotoKennzeichnung* GetCurrentTag() const { return m_pCurrentTag; }
    virtual void SetCurrentTag(CFotoKennzeichnung* tag) { m_pCurrentTag = tag; }
    virtual int GetShowAllTags() const { return m_nShowAllTags; }
    virtual void SetShowAllTags(int show) { m_nShowAllTags = show; }
    virtual int GetTour() const { return m_nTour; }
    virtual void SetTour(int tour) { m_nTour = tour; }
    virtual int GetAdvanceWithoutTags() const { return m_nAdvanceWithoutTags; }
    virtual void SetAdvanceWithoutTags(int advance) { m_nAdvanceWithoutTags = advance; }
    virtual int GetHover() const { return m_nHover; }
    virtual void SetHover(int hover) { m_nHover = hover; }
    virtual CFotoObjekt* GetPhotoObject() const { return m_pPhotoObject; }
    virtual void SetPhotoObjectPointer(CFotoObjekt* object) { m_pPhotoObject = object; }
    virtual CString GetPath() const { return m_strPath; }
    virtual void SetPath(CString path) { m_strPath = path; }
    virtual CString GetSecondText() const { return m_strSecondText; }
    virtual void SetSecondText(CString text) { m_strSecondText = text; }
    virtual int IsBlurred() const { return m_nBlurred; }
    virtual void SetBlurred(int blurred) { m_nBlurred = blurred; }
    virtual int IsCacheReduced() const { return m_nCacheReduced; }
    virtual void SetCacheReduced(int reduced) { m_nCacheReduced = reduced; }
    virtual int GetIntPropertyB() const { return m_nIntPropertyB; }
    virtual void SetIntPropertyB(int value) { m_nIntPropertyB = value; }
    virtual CFotoWinOptions* GetOptions() const { return m_pOptions; }
    virtual void SetOptions(CFotoWinOptions* options) { m_pOptions = options; }

    void Draw(wxDC& dc, const CRect& rect) override;
    // Set by the print view while it draws onto a printer: the tag font then follows the printer's resolution.
    void SetPrinting(BOOL printing) { m_bPrinting = printing; }

    // --- loading
    void LoadFile(const CString& path, CFotoObjekt* photoObject);
    BOOL LoadFromFile(const CString& path);
    // Decodes a picture held in memory; type is a wx bitmap type (wxBITMAP_TYPE_ANY detects it).
    BOOL LoadFromMemory(const void* data, size_t size, wxBitmapType type);
    // Null keeps the current object.
    void SetPhotoObject(CFotoObjekt* object);
    const wxImage& GetDisplayPicture() const { return m_display; }
    const wxImage& GetSourcePicture() const { return m_source; }
    int GetPictureWidth() const { return m_nPictureWidth; }
    int GetPictureHeight() const { return m_nPictureHeight; }
    int GetPanX() const { return m_nPanX; }
    int GetPanY() const { return m_nPanY; }
    void SetPan(int x, int y);
    double GetHomeScale() const { return m_dHomeScale; }
    const TagList& GetTags() const { return m_tags; }

    // --- pages
    int GetPage() const { return m_nPage; }
    BOOL HasNextPage() const;
    BOOL HasPreviousPage() const { return m_nPage > 0; }
    void NextPage();
    void PreviousPage();
    void Reload();

    // --- turning (both pictures)
    void FlipVertical();
    void Mirror();
    void Rotate180();
    void RotateLeft();
    void RotateRight();

    // --- fitting and repainting
    void ToggleFit();
    void FitWidth();
    void FitWhole();
    // Drops the cache and repaints the window and its children.
    void Refresh();

    int ScreenToPictureX(int x) const;
    int ScreenToPictureY(int y) const;
    int PictureToScreenX(int x) const;
    int PictureToScreenY(int y) const;

    // --- input (points in client pixels)
    void OnLButtonDown(const CPoint& point, BOOL ctrlHeld);
    void OnLButtonUp(const CPoint& point);
    void OnRButtonDown(const CPoint& point);
    void OnRButtonUp(const CPoint& point);
    void OnMouseMove(const CPoint& point);
    void OnMouseWheel(int delta);
    // One timer message.
    void OnTimerStep();
    // TRUE when the key was handled (only in mode 1).
    BOOL OnKeyDown(int keyCode);

    void StartTimer();
    void StartTimerArrow();
    void StopTimer();
    int GetTimerInterval() const { return m_nTimerInterval; }

    // Creates the hidden print view once; the flag it leaves.
    int CreatePrintView();

protected:
    // The tick count; a test may give its own clock.
    virtual ULONGLONG Now() const;
    // The main window that Up and Down address.
    virtual wxWindow* GetMainWindow() const;

private:
    BOOL LoadPicture(const CString& path);
    // The size cap and the copy into the display picture.
    void CapAndCopy();
    void ResetView();
    void FitOnLoad();
    BOOL PreparePicture();
    double FitScale() const;
    void QueueBlur();
    void TakeClientSize();
    void DrawCaption(wxDC& dc);
    void DrawTags(wxDC& dc);
    void DrawTag(wxDC& dc, CFotoKennzeichnung* tag);
    void SetUpTour();
    void SetUpReturn();
    void AnimationStep(int steps);
    BOOL TickPassed(ULONGLONG tick, ULONGLONG delay) const { return Now() > tick + delay; }
    void CaptureMouse(BOOL capture);
    void SetCursorShape(wxStockCursor cursor);
    void BindEvents();

    double m_dHomeScale = 1.0;
    ULONGLONG m_pressDeadline = 0;
    int m_nPanX = 0;
    int m_nPanY = 0;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
    wxImage m_display;
    wxImage m_source;
    TagList m_tags;
    TagList m_otherTags;
    int m_nPage = 0;
    int m_nPageCount = 0;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nPrintViewCreated = 0;
    std::unique_ptr<CFoto_Form> m_pPrintView;
    std::unique_ptr<wxBitmap> m_pCache;
    int m_nIntPropertyA = 1;
    ULONGLONG m_lastEventTick = 0;
    double m_dScale = 1.0;
    int m_nFitWidth = 0;
    int m_nMode = 0;
    CFotoKennzeichnung* m_pCurrentTag = nullptr;
    int m_nShowAllTags = 0;
    int m_nTour = 1;
    int m_nAdvanceWithoutTags = 1;
    int m_nHover = 1;
    CFotoObjekt* m_pPhotoObject = nullptr;
    CString m_strPath;
    CString m_strSecondText;
    int m_nBlurred = 1;
    int m_nCacheReduced = 1;
    int m_nIntPropertyB = 10;
    CFotoWinOptions* m_pOptions = nullptr;
    int m_nTimerInterval = 0;
    wxTimer m_timer;
    int m_nAnchorX = 0;
    int m_nAnchorY = 0;
    int m_nTargetPanX = 0;
    int m_nTargetPanY = 0;
    int m_nStartPanX = 0;
    int m_nStartPanY = 0;
    int m_nAnimationStep = 0;
    double m_dTargetScale = 0.0;
    double m_dStartScale = 1.0;
    BOOL m_bPrinting = FALSE;
};
