/*
 * Tests for the drawing helpers: rounded corner arcs, rounded boxes and bracket frames, bitmaps
 * with a transparent colour, text measuring, the transparent static label and the logo. Most tests
 * draw through Render into a 24-bit memory bitmap cleared to a known background. They then read
 * single pixels or count pixels in a colour range, so they check the pixels produced rather than
 * the calls made.
 */
#include <gtest/gtest.h>

#include <functional>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "controls/Drawing.h"
#include "controls/Logo.h"
#include "controls/ResourceBitmaps.h"
#include "controls/TextMeasure.h"
#include "controls/TransparentBitmap.h"
#include "controls/TransparentStatic.h"
#include "layout/ColorTable.h"
#include "support/ScreenShot.h"

namespace
{
// Draws into a fresh bitmap filled with the background colour and hands back its pixels.
wxImage Render(int width, int height, const wxColour& background, const std::function<void(wxDC&)>& draw)
{
    // The memory DC lives in its own scope so it lets go of the bitmap before the bitmap is
    // converted to an image.
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}
}  // namespace

TEST(DrawingTest, RoundedRectArcs)
{
    // The corner is cut to the box.
    for (const CCornerArc& arc : RoundedRectArcs(0, 0, 10, 40, 30))
        EXPECT_EQ(arc.size, 10);
    // A corner of 20 draws the last three arcs one larger in a box one smaller.
    const auto arcs = RoundedRectArcs(5, 5, 100, 50, 20);
    EXPECT_EQ(arcs[0].size, 20);
    EXPECT_EQ(arcs[0].startAngle, 180);
    EXPECT_EQ(arcs[1].size, 21);
    // Arcs are placed by their top-left corner. With x 5, width 100 and corner 20, the right-hand
    // arc starts at 5 + 99 - 20 - 1 = 83, one pixel further left to make room for size 21.
    EXPECT_EQ(arcs[1].x, 5 + 99 - 20 - 1);
    EXPECT_EQ(arcs[2].y, 5 + 49 - 20 - 1);
    EXPECT_EQ(arcs[3].startAngle, 90);
    // With corner 8, the third arc sits at 100 - 8 - 1 = 91 and keeps size 8.
    const auto plain = RoundedRectArcs(0, 0, 100, 50, 8);
    EXPECT_EQ(plain[2].x, 100 - 8 - 1);
    EXPECT_EQ(plain[2].size, 8);
}

TEST(DrawingTest, RoundedBoxAndBracketFrame)
{
    const wxImage box =
        Render(100, 60, *wxWHITE, [](wxDC& dc) { DrawRoundedBox(&dc, 10, 10, 90, 50, RGB(255, 0, 0)); });
    const wxColour inside = qvtest::PixelAt(box, 50, 30);
    EXPECT_GT(inside.Red(), 200);
    EXPECT_LT(inside.Green(), 160);  // the fill lets some of the white through
    EXPECT_GT(inside.Green(), 40);
    EXPECT_EQ(qvtest::PixelAt(box, 5, 5), *wxWHITE);
    // A null DC must be accepted without a crash.
    DrawRoundedBox(nullptr, 0, 0, 10, 10, 0);

    const wxImage frame =
        Render(100, 60, *wxWHITE, [](wxDC& dc) { DrawBracketFrame(dc, 10, 12, 90, 50, RGB(0, 0, 255)); });
    // The pixel at (50, 10) lies on the frame's top line, so it is blue with little red.
    EXPECT_EQ(qvtest::PixelAt(frame, 50, 10).Blue(), 255);
    EXPECT_LT(qvtest::PixelAt(frame, 50, 10).Red(), 128);
    // Open at the bottom.
    EXPECT_EQ(qvtest::PixelAt(frame, 50, 50), *wxWHITE);
}

TEST(DrawingTest, TransparentBitmaps)
{
    // Left half magenta and right half green, so half of the bitmap is the transparent colour.
    wxBitmap bitmap(4, 4, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(255, 0, 255)));
        dc.DrawRectangle(0, 0, 2, 4);
        dc.SetBrush(*wxGREEN_BRUSH);
        dc.DrawRectangle(2, 0, 2, 4);
    }
    const COLORREF magenta = RGB(255, 0, 255);
    const wxImage half =
        Render(8, 8, *wxBLUE, [&](wxDC& dc) { EXPECT_TRUE(DrawTransparentBitmap(dc, bitmap, 2, 2, magenta)); });
    EXPECT_EQ(qvtest::PixelAt(half, 2, 3), *wxBLUE);
    EXPECT_EQ(qvtest::PixelAt(half, 5, 3), *wxGREEN);
    EXPECT_EQ(qvtest::PixelAt(half, 7, 7), *wxBLUE);

    // Without the transparent colour the bitmap is a plain copy; made only of it, it leaves the target alone.
    const wxImage copy =
        Render(8, 8, *wxBLUE, [&](wxDC& dc) { DrawTransparentBitmap(dc, bitmap, 0, 0, RGB(1, 2, 3)); });
    EXPECT_EQ(qvtest::PixelAt(copy, 0, 0), wxColour(255, 0, 255));
    wxBitmap allMagenta(4, 4, 24);
    {
        wxMemoryDC dc(allMagenta);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
    }
    const wxImage untouched =
        Render(8, 8, *wxBLUE, [&](wxDC& dc) { DrawTransparentBitmap(dc, allMagenta, 0, 0, magenta); });
    EXPECT_EQ(qvtest::PixelAt(untouched, 1, 1), *wxBLUE);

    // A bitmap registered under an id can be drawn by that id; an id never registered makes the
    // draw return false.
    RegisterResourceBitmap(4711, bitmap);
    Render(8, 8, *wxBLUE,
           [&](wxDC& dc)
           {
               EXPECT_TRUE(DrawTransparentResourceBitmap(dc, 4711, 0, 0, magenta));
               EXPECT_FALSE(DrawTransparentResourceBitmap(dc, 4712, 0, 0, magenta));
           });
}

TEST(DrawingTest, TextSize)
{
    CSize empty;
    GetTextSize(empty, "", "MS Sans Serif", 8);
    // Empty text has no width but still the height of a line, the same height as a single letter.
    EXPECT_EQ(empty.cx, 0);
    EXPECT_GT(empty.cy, 0);
    CSize one;
    CSize four;
    GetTextSize(one, "M", "MS Sans Serif", 8);
    GetTextSize(four, "MMMM", "MS Sans Serif", 8);
    EXPECT_EQ(one.cy, empty.cy);
    // Four letters measure wider than three single ones.
    EXPECT_GT(four.cx, 3 * one.cx);
    CSize larger;
    EXPECT_GT(GetTextSize(larger, "M", "MS Sans Serif", 16).cy, one.cy);
}

TEST(TransparentStaticTest, TextIsCentredVertically)
{
    struct Case
    {
        wxSize client, text;
        BOOL right;
        CPoint expected;
    } cases[] = {{{100, 20}, {30, 13}, FALSE, {0, 3}},
                 {{100, 20}, {30, 13}, TRUE, {70, 3}},
                 {{50, 11}, {60, 14}, TRUE, {-10, -3}}};
    for (const Case& c : cases)
        EXPECT_EQ(CTransparentStatic::TextOrigin(c.client, c.text, c.right), c.expected);
}

TEST(TransparentStaticTest, PaintsBackgroundAndText)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Label");
    auto* label = new CTransparentStatic(frame, 1001, "", wxPoint(0, 0), wxSize(120, 20));
    label->SetBackground(RGB(0, 128, 0));
    label->SetForegroundColour(*wxBLACK);
    // Counts pixels whose green is below 64: the label background, with green 128, never counts,
    // while black text does.
    auto dark = [](const wxImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetGreen(x, y) < 64;
        return count;
    };
    const wxImage empty = Render(120, 20, *wxWHITE, [&](wxDC& dc) { label->Paint(dc); });
    // An empty label fills its area with the background colour and draws nothing dark.
    EXPECT_EQ(qvtest::PixelAt(empty, 60, 10), wxColour(0, 128, 0));
    EXPECT_EQ(dark(empty), 0);
    label->SetLabel("Kunde");
    EXPECT_EQ(label->GetLabel(), "Kunde");
    const wxImage text = Render(120, 20, *wxWHITE, [&](wxDC& dc) { label->Paint(dc); });
    EXPECT_GT(dark(text), 10);
    frame->Close(true);
}

TEST(LogoTest, GeometryAtTwoScales)
{
    // At scale 1 at the origin, the four bars stand 10 pixels apart from 202, each 6 wide from top
    // 20. The outer bars are 148 tall and the inner ones 108, and the column points at index 2 and
    // the maker's baseline sit at 220.
    const CLogoLayout one = ComputeLogoLayout(0, 0, 1.0);
    const int lefts[] = {202, 212, 222, 232};
    const int heights[] = {148, 108, 108, 148};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(one.bars[i].left, lefts[i]);
        EXPECT_EQ(one.bars[i].Width(), 6);
        EXPECT_EQ(one.bars[i].top, 20);
        EXPECT_EQ(one.bars[i].Height(), heights[i]);
        EXPECT_EQ(one.columns[i][2].y, 220);
    }
    EXPECT_EQ(one.makerRight, 187);
    EXPECT_EQ(one.makerBaseline, 220);
    EXPECT_EQ(one.textLeft, 247);
    EXPECT_DOUBLE_EQ(LogoCurve(0.0, 1.0), 100.0);

    // The expected values are the scale-1 offsets times 0.8, cut to whole pixels and shifted by
    // the origin. For example, 187 × 0.8 = 149.6 gives 10 + 149, 220 × 0.8 = 176 gives 20 + 176,
    // and 202 × 0.8 = 161.6 gives 10 + 161.
    const CLogoLayout small = ComputeLogoLayout(10, 20, 0.8);
    EXPECT_EQ(small.makerRight, 10 + 149);
    EXPECT_EQ(small.makerBaseline, 20 + 176);
    EXPECT_EQ(small.bars[0].left, 10 + 161);
}

TEST(LogoTest, WaveFlagAddsTheHalo)
{
    // Pink and white halo pixels stand out against blue: high red, green and blue at once.
    auto haloPixels = [](BOOL wave)
    {
        const wxImage image =
            Render(480, 260, *wxBLUE,
                   [&](wxDC& dc) { DrawLogo(dc, "Quorvel", "Version 1.9", "13.12.2025", wave, 0, 0, 1.0); });
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 80 && image.GetBlue(x, y) > 100;
        return std::make_pair(count, image);
    };
    const auto [withoutWave, plain] = haloPixels(FALSE);
    const auto [withWave, waved] = haloPixels(TRUE);
    // Without the flag no pixel passes the halo test; with it more than 100 do.
    EXPECT_EQ(withoutWave, 0);
    EXPECT_GT(withWave, 100);
    // A bar is black, a column gold, and the curve dark red at its lowest point.
    EXPECT_EQ(qvtest::PixelAt(plain, 204, 40), *wxBLACK);
    EXPECT_EQ(qvtest::PixelAt(plain, 204, 210), wxColour(240, 200, 0));
    EXPECT_EQ(qvtest::PixelAt(plain, 220, 100), wxColour(208, 0, 40));
}
