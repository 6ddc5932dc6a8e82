/*
 * Tests how CadvWnd paints: direct or through a double buffer, when it erases, how the dirty flag
 * and suspended drawing decide whether Draw runs, which background colour the style picks, and
 * when the buffer is rebuilt. CountingWnd counts Draw and EraseBackground calls and paints a fixed
 * red square. PaintOnce paints the window into a green-cleared bitmap, so any pixel still green
 * was never erased or drawn. The last test also puts a window in a placeholder's place and checks
 * a real screen shot.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "controls/AdvWnd.h"
#include "controls/ControlIds.h"
#include "controls/WxDC.h"
#include "support/ScreenShot.h"

namespace
{
// Counting calls lets the tests tell a real redraw from a copy of the buffer, and `suspended` lets
// a test pause drawing from outside.
class CountingWnd : public CadvWnd
{
public:
    int draws = 0;
    int erases = 0;
    BOOL suspended = FALSE;

    void Draw(wxDC& dc, const CRect& rect) override
    {
        ++draws;
        dc.SetBrush(*wxRED_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        // The square covers 10 to 29 from the rectangle's corner, so pixel (15, 15) is always red
        // and pixel (2, 2) shows only what erasing left.
        dc.DrawRectangle(rect.left + 10, rect.top + 10, 20, 20);
    }
    void EraseBackground(wxDC& dc, const CRect& rect) override
    {
        ++erases;
        // Calling the base keeps its colour choice, which the background tests read back.
        CadvWnd::EraseBackground(dc, rect);
    }
    BOOL IsDrawingSuspended() const override { return suspended; }
};

class AdvWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Fenster", wxPoint(0, 0), wxSize(300, 200));
        wnd = new CountingWnd;
        // 200 × 100 matches the bitmap PaintOnce paints into, so the buffer width can be compared
        // with it.
        ASSERT_TRUE(wnd->Create(CRect(0, 0, 200, 100), frame, 4711));
    }
    void TearDown() override
    {
        frame->Close(true);
        // wxWidgets deletes closed top-level windows during idle processing, so this removes the
        // frame before the next test builds its own.
        wxTheApp->ProcessIdle();
    }

    // Paints the window into a fresh picture and returns it.
    wxImage PaintOnce(BOOL erase)
    {
        wxBitmap target(200, 100, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            wnd->Paint(dc, erase);
        }
        return target.ConvertToImage();
    }

    wxFrame* frame = nullptr;
    CountingWnd* wnd = nullptr;
};
}  // namespace

TEST_F(AdvWndTest, DirectPaintErasesOnlyWhenAsked)
{
    EXPECT_FALSE(wnd->IsDoubleBuffered());
    wnd->SetDirty(TRUE);
    wxImage picture = PaintOnce(FALSE);
    EXPECT_EQ(wnd->erases, 0);
    EXPECT_EQ(wnd->draws, 1);
    EXPECT_FALSE(wnd->IsDirty());
    // Pixel (2, 2) lies outside the red square, so green there proves that no erase ran.
    EXPECT_EQ(qvtest::PixelAt(picture, 2, 2), *wxGREEN);  // not erased
    EXPECT_EQ(qvtest::PixelAt(picture, 15, 15), *wxRED);
    picture = PaintOnce(TRUE);
    EXPECT_EQ(wnd->erases, 1);
    EXPECT_EQ(wnd->draws, 2);
    EXPECT_EQ(qvtest::PixelAt(picture, 2, 2), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

TEST_F(AdvWndTest, BufferedPaintRedrawsOnlyWhenDirty)
{
    wnd->SetDoubleBuffered(TRUE);
    const wxBitmap* buffer = wnd->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->GetWidth(), 200);
    // Asking for the mode already set keeps the existing buffer instead of building a new one.
    wnd->SetDoubleBuffered(TRUE);  // unchanged: the same buffer
    EXPECT_EQ(wnd->GetBuffer(), buffer);
    // Turning buffering on leaves the window dirty, so the first paint draws into the buffer.
    EXPECT_TRUE(wnd->IsDirty());

    wxImage picture = PaintOnce(FALSE);
    EXPECT_EQ(wnd->draws, 1);
    EXPECT_EQ(wnd->erases, 1);  // the buffer is always erased before it is drawn
    // Erase is TRUE here, yet neither counter rises: the clean buffer is copied, and its earlier
    // erase is why (2, 2) shows the window colour.
    picture = PaintOnce(TRUE);
    EXPECT_EQ(wnd->draws, 1);  // a clean window copies its buffer
    EXPECT_EQ(qvtest::PixelAt(picture, 15, 15), *wxRED);
    EXPECT_EQ(qvtest::PixelAt(picture, 2, 2), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    // A suspended window skips drawing and stays dirty, so it redraws once drawing resumes.
    wnd->suspended = TRUE;
    wnd->SetDirty(TRUE);
    PaintOnce(FALSE);
    EXPECT_EQ(wnd->draws, 1);
    EXPECT_TRUE(wnd->IsDirty());
    wnd->suspended = FALSE;

    wnd->SetDoubleBuffered(FALSE);
    EXPECT_EQ(wnd->GetBuffer(), nullptr);
    picture = PaintOnce(FALSE);
    EXPECT_EQ(wnd->draws, 2);
    EXPECT_EQ(qvtest::PixelAt(picture, 2, 2), *wxGREEN);  // direct again
}

TEST_F(AdvWndTest, BackgroundColourFollowsStyleBitTwo)
{
    struct Case
    {
        int style;
        bool own;
    };
    // Only styles with the value 2 bit set (2 and 3) use the window's own colour; 0, 1 and 4 fall
    // back to the system window colour.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}})
    {
        // The colour value keeps red in its low byte, so 0xFF0000 is blue.
        wnd->SetBackground(0xFF0000, c.style);  // blue
        const wxImage picture = PaintOnce(TRUE);
        const wxColour expected = c.own ? *wxBLUE : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        EXPECT_EQ(qvtest::PixelAt(picture, 150, 80), expected) << c.style;
    }
    // The last colour and style passed in stay stored.
    EXPECT_EQ(wnd->GetBackgroundColor(), 0xFF0000u);
    EXPECT_EQ(wnd->GetStyle(), 4);
}

TEST_F(AdvWndTest, SettingAndPaletteChangesRebuildOnlyABuffer)
{
    // Without a buffer these notifications change nothing.
    wnd->OnSettingChange();
    EXPECT_FALSE(wnd->IsDirty());
    EXPECT_EQ(wnd->GetBuffer(), nullptr);
    wnd->OnPaletteChanged();
    EXPECT_EQ(wnd->GetBuffer(), nullptr);

    wnd->SetDoubleBuffered(TRUE);
    PaintOnce(FALSE);
    EXPECT_FALSE(wnd->IsDirty());
    wnd->OnSettingChange();
    EXPECT_TRUE(wnd->IsDirty());
    PaintOnce(FALSE);
    wnd->OnPaletteChanged();
    EXPECT_TRUE(wnd->IsDirty());

    // A new client size makes a new buffer of that size.
    wnd->SetSize(120, 60);
    ASSERT_NE(wnd->GetBuffer(), nullptr);
    EXPECT_EQ(wnd->GetBuffer()->GetWidth(), 120);
    EXPECT_EQ(wnd->GetBuffer()->GetHeight(), 60);
}

TEST_F(AdvWndTest, TakesThePlaceOfAPlaceholderAndShowsOnScreen)
{
    auto* placeholder =
        new wxPanel(frame, WxIdFromControlId(5120), wxPoint(40, 30), wxSize(150, 90), 0, ControlIdName(5120));
    (void)placeholder;
    auto* replaced = new CountingWnd;
    ASSERT_TRUE(replaced->SubclassDlgItem(5120, frame));
    EXPECT_EQ(FindControl(frame, 5120), replaced);
    EXPECT_EQ(replaced->GetRect(), wxRect(40, 30, 150, 90));
    CadvWnd missing;
    EXPECT_FALSE(missing.SubclassDlgItem(5121, frame));

    wnd->SetDoubleBuffered(TRUE);
    // With red at zero and green and blue at full, 0xFFFF00 is cyan, the (0, 255, 255) checked
    // below.
    wnd->SetBackground(0xFFFF00, 2);  // cyan
    frame->Show();
    wnd->Redraw();
    const wxImage shot = qvtest::SaveWindowShot(wnd, "AdvWnd");
    EXPECT_GE(wnd->draws, 1);
    EXPECT_EQ(qvtest::PixelAt(shot, 15, 15), *wxRED);
    EXPECT_EQ(qvtest::PixelAt(shot, 100, 5), wxColour(0, 255, 255));
}
