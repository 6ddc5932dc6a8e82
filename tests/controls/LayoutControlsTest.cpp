/*
 * Arranges real wx controls with the layout classes through the CWxWnd adapter and checks where
 * they land. The LayoutForm fixture builds a vertical root with side margins, a boxed caption, a
 * 38-pixel header space, a two-column grid and a closing stretch. The tests arrange it in 400x300
 * and destroy controls before arranging. They also remove an item by its window and draw the frame
 * into a bitmap to read its pixels.
 */
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "controls/ControlIds.h"
#include "controls/LayoutWindows.h"
#include "controls/TransparentStatic.h"
#include "controls/WxDC.h"
#include "controls/WxWnd.h"
#include "layout/ColorTable.h"
#include "layout/GridLayout.h"
#include "layout/LayoutDialogId.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "layout/VerticalLayout.h"

namespace
{
// A form as an editor view builds it: a header space, a grid of label/field rows and a closing stretch.
class LayoutForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Layout", wxDefaultPosition, wxSize(420, 360));
        panel = new wxPanel(frame);
        label = new CTransparentStatic(panel, 1001, "Name");
        edit = new wxTextCtrl(panel, wxID_ANY);
        hidden = new wxTextCtrl(panel, wxID_ANY);
        hidden->Hide();
        // A form id in wx's reserved range, found by its mapped id.
        reserved = new wxTextCtrl(panel, WxIdFromControlId(5003), "", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "5003");
        combo = new wxComboBox(panel, wxID_ANY);
        frame->Show();

        // The root keeps 8 pixels free at left and right, so content spans x 8..392. The 38-pixel
        // header space puts the first row at y 38.
        root.SetMargins(8, 0, 8, 0);
        root.SetFrameStyle(kFrameBoxWithCaption);
        root.SetCaption("Adresse");
        auto* grid = new CGridLayout;
        // The first column is fixed at 140 (same minimum and maximum), while the second may grow
        // to 9999. Of 384 usable pixels the field therefore gets 384 - 140 = 244, starting at x
        // 148.
        grid->AddItem(new CLayoutDialogId(1001, 140, 140, 20, 20, 0, 1, 1));
        grid->AddItem(NewLayoutWnd(edit, 140, 9999, 20, 20, 0, 1, 1));
        grid->NextRow();
        grid->AddItem(NewLayoutWnd(hidden, 140, 9999, 20, 20, 0, 1, 1));
        grid->NextRow();
        grid->AddItem(new CLayoutDialogId(5003, 140, 9999, 20, 20, 0, 1, 1));
        grid->NextRow();
        // The combo box may be 100 to 150 wide and gets its maximum of 150.
        grid->AddItem(NewLayoutComboBox(combo, 100, 150, 20, 20));
        root.AddItem(new CLayoutSpace(38));
        root.AddItem(new CLayoutLayout(grid));
        root.AddItem(new CLayoutStretch);
    }

    void TearDown() override { frame->Close(true); }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    CTransparentStatic* label = nullptr;
    wxTextCtrl* edit = nullptr;
    wxTextCtrl* hidden = nullptr;
    wxTextCtrl* reserved = nullptr;
    wxComboBox* combo = nullptr;
    CVerticalLayout root;
};
}  // namespace

TEST_F(LayoutForm, PlacesRealControls)
{
    CWxWnd view(panel);
    // A scale of 1.0 means the layout's pixel sizes are used as they are, so the rectangles below
    // are exact.
    EXPECT_DOUBLE_EQ(view.GetDpiScale(), 1.0);
    root.Arrange(&view, 0, 0, 400, 300);
    EXPECT_EQ(label->GetRect(), wxRect(8, 38, 140, 20));
    EXPECT_EQ(edit->GetRect(), wxRect(148, 38, 244, 20));
    // The hidden row takes no height; the reserved-id control spans both columns.
    EXPECT_EQ(reserved->GetRect(), wxRect(8, 58, 384, 20));
    const wxRect comboRect = combo->GetRect();
    EXPECT_EQ(comboRect.GetPosition(), wxPoint(8, 78));
    EXPECT_EQ(comboRect.GetWidth(), 150);
    EXPECT_LT(comboRect.GetHeight(), 340);
    // The root's content rectangle is the whole arranged area, margins included.
    EXPECT_EQ(root.GetContentRect(), CRect(0, 0, 400, 300));

    // Showing the hidden control gives its row height again.
    hidden->Show();
    root.Arrange(&view, 0, 0, 400, 300);
    EXPECT_EQ(hidden->GetRect(), wxRect(8, 58, 384, 20));
    // The shown row takes 20 pixels, which moves the reserved-id row from y 58 to 78.
    EXPECT_EQ(reserved->GetRect().GetTop(), 78);
}

TEST_F(LayoutForm, DestroyedControlsArePassedBy)
{
    CWxWnd view(panel);
    CWxWnd editAdapter(edit);
    ASSERT_TRUE(editAdapter.Exists());
    edit->Destroy();
    // Exists follows the window's destruction, so the adapter notices it without being told.
    EXPECT_FALSE(editAdapter.Exists());
    label->Destroy();
    EXPECT_EQ(view.GetDlgItem(1001), nullptr);
    root.Arrange(&view, 0, 0, 400, 300);
    // With the label and field gone and the hidden field still hidden, the reserved-id row moves
    // up to y 38.
    EXPECT_EQ(reserved->GetRect().GetTopLeft(), wxPoint(8, 38));
}

TEST_F(LayoutForm, RemovingTheItemOfAWindow)
{
    auto* layout = new CVerticalLayout;
    layout->AddItem(NewLayoutWnd(edit, 10, 10, 10, 10));
    // The removed item is handed back to the caller, who must delete it, and the layout then holds
    // no items.
    CLayoutItem* removed = RemoveLayoutItemOf(*layout, edit);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(layout->GetItemCount(), 0);
    delete removed;
    delete layout;
}

TEST_F(LayoutForm, DrawsItsFrame)
{
    CWxWnd view(panel);
    root.Arrange(&view, 0, 0, 400, 300);
    wxBitmap bitmap(400, 300, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxBLUE_BRUSH);
        memory.Clear();
        CWxDC dc(memory);
        root.DrawFrame(&dc, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    auto colorAt = [&](int x, int y) { return RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    const COLORREF gray = GetColor(EColor::FrameGray);
    EXPECT_EQ(colorAt(0, 0), gray);
    EXPECT_EQ(colorAt(399, 150), gray);
    EXPECT_EQ(colorAt(200, 299), gray);
    // The frame's edge pixels take the frame gray, and the inside is filled white over the blue
    // background.
    EXPECT_EQ(colorAt(200, 250), RGB(255, 255, 255));
    // The caption sits two pixels inside the top-left corner, in the frame colour.
    int captionPixels = 0;
    for (int y = 2; y < 18; ++y)
    {
        for (int x = 2; x < 70; ++x)
            captionPixels += colorAt(x, y) != RGB(255, 255, 255);
    }
    EXPECT_GT(captionPixels, 20);
}
