#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "controls/ExcelFrameItem.h"
#include "controls/PreviewGrid.h"

namespace
{
wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

const wxColour kGrey(0xD2, 0xD2, 0xD2);
}  // namespace

TEST(PreviewGridTest, HeadingsAreGreyWithAWhiteLineBetweenNeighbours)
{
    wxBitmap bitmap(100, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        CPreviewGrid::DrawHeaderRect(dc, wxRect(0, 0, 50, 20));
        CPreviewGrid::DrawHeaderRect(dc, wxRect(50, 0, 50, 20));
    }
    EXPECT_EQ(PixelAt(bitmap, 0, 0), kGrey);
    EXPECT_EQ(PixelAt(bitmap, 48, 10), kGrey);
    EXPECT_EQ(PixelAt(bitmap, 49, 0), *wxWHITE);
    EXPECT_EQ(PixelAt(bitmap, 49, 19), *wxWHITE);
    EXPECT_EQ(PixelAt(bitmap, 50, 10), kGrey);
    EXPECT_EQ(PixelAt(bitmap, 99, 10), *wxWHITE);
}

TEST(PreviewGridTest, FrameItemCentresItsTextOnGrey)
{
    EXPECT_EQ(CExcelFrameItem::CenteredTextOrigin(wxRect(0, 0, 100, 20), wxSize(8, 13)), wxPoint(46, 4));
    EXPECT_EQ(CExcelFrameItem::CenteredTextOrigin(wxRect(10, 30, 40, 21), wxSize(9, 12)), wxPoint(26, 34));

    wxBitmap bitmap(100, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        CExcelFrameItem::DrawValue(dc, wxRect(0, 0, 100, 20), "W");
    }
    EXPECT_EQ(PixelAt(bitmap, 2, 2), kGrey);
    EXPECT_EQ(PixelAt(bitmap, 97, 17), kGrey);
    int dark = 0;
    for (int x = 40; x < 60; ++x)
        for (int y = 2; y < 18; ++y)
            dark += PixelAt(bitmap, x, y).Red() < 0x80 ? 1 : 0;
    EXPECT_GT(dark, 5) << "the letter is drawn in the middle";
}

TEST(PreviewGridTest, CreateInViewMakesABorderedChildAtTheStart)
{
    auto* view = new wxFrame(nullptr, wxID_ANY, "Vorschau", wxPoint(0, 0), wxSize(300, 200));
    auto* grid = new CPreviewGrid;
    ASSERT_TRUE(CPreviewGrid::CreateInView(*grid, view, 1009));
    EXPECT_EQ(grid->GetParent(), view);
    EXPECT_EQ(grid->GetName(), "1009");
    EXPECT_EQ(grid->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(grid->GetSize(), wxSize(100, 100));
    EXPECT_TRUE(grid->IsShown());
    grid->AppendCols(2);
    grid->AppendRows(1);
    grid->SetCellValue(0, 0, "A");
    grid->SetCellRenderer(0, 0, new CExcelFrameItem);
    view->Show();
    grid->Refresh();
    grid->Update();
    view->Close(true);
    wxTheApp->ProcessIdle();
}
