/*
 * Tests CSXButton's owner drawing: where its picture goes with and without a caption, the
 * one-pixel shift when pressed, margins and explicit positions, greying when disabled,
 * colour-mapped bitmaps and the corner triangle. It also covers default-button state, clicking
 * with the space key and a screenshot of three buttons. The fixture registers two 16 x 16 bitmaps
 * under resource ids and creates a 100 x 24 button in a frame. Draw renders that button with
 * DrawItem into a 24-bit bitmap, and RedOrigin finds the picture in the result by its first pure
 * red pixel.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "controls/ResourceBitmaps.h"
#include "controls/SXButton.h"
#include "support/ScreenShot.h"

namespace
{
// The ids under which SetUp registers its bitmaps. 9199, used below, is never registered.
constexpr UINT RedSquare = 9101;
constexpr UINT GreenFramed = 9102;

wxBitmap Solid(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

class SXButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterResourceBitmap(RedSquare, Solid(16, 16, *wxRED));
        // A red square with a green margin of 4 pixels.
        wxImage framed(16, 16);
        framed.SetRGB(wxRect(0, 0, 16, 16), 0, 255, 0);
        framed.SetRGB(wxRect(4, 4, 8, 8), 255, 0, 0);
        RegisterResourceBitmap(GreenFramed, wxBitmap(framed));
        frame = new wxFrame(nullptr, wxID_ANY, "Knöpfe", wxPoint(0, 0), wxSize(360, 120));
        button = new CSXButton;
        ASSERT_TRUE(button->Create(frame, 4801, "", wxPoint(0, 0), wxSize(100, 24)));
    }
    void TearDown() override
    {
        frame->Close(true);
        wxTheApp->ProcessIdle();
    }

    wxImage Draw(int state)
    {
        wxBitmap target(100, 24, 24);
        {
            wxMemoryDC dc(target);
            // ODA_DRAWENTIRE asks for the whole button, so each image is a complete drawing in the
            // given state.
            button->DrawItem(dc, wxRect(0, 0, 100, 24), state, CSXButton::ODA_DRAWENTIRE);
        }
        return target.ConvertToImage();
    }

    // Where the 16 x 16 red picture starts in the drawing: the first red pixel row by row.
    static wxPoint RedOrigin(const wxImage& image)
    {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (qvtest::PixelAt(image, x, y) == *wxRED)
                    return wxPoint(x, y);
        // (-1, -1) means no pure red pixel was found.
        return wxPoint(-1, -1);
    }

    wxFrame* frame = nullptr;
    CSXButton* button = nullptr;
};
}  // namespace

TEST_F(SXButtonTest, ImagePlacement)
{
    EXPECT_FALSE(button->SetIcon(9199, 16, 16));
    ASSERT_TRUE(button->SetIcon(RedSquare, 16, 16));
    // Centred: (100 - 16) / 2 = 42 across and (24 - 16) / 2 = 4 down. Pressed, the picture moves
    // one pixel right and down to (43, 5).
    EXPECT_EQ(RedOrigin(Draw(0)), wxPoint(42, 4));  // centred without caption
    EXPECT_EQ(RedOrigin(Draw(CSXButton::ODS_SELECTED)), wxPoint(43, 5));

    button->SetLabel("&Speichern");
    EXPECT_EQ(RedOrigin(Draw(0)), wxPoint(4, 4));  // at the margin beside a caption
    // Setting a margin returns the previous one, 4.
    EXPECT_EQ(button->SetImageMargin(10), 4);
    EXPECT_EQ(RedOrigin(Draw(0)), wxPoint(10, 4));

    // The call returns the old position (0,0) and turns off automatic placement. An x of -1 still
    // centres across (42), while y = 2 is used as given.
    EXPECT_EQ(button->SetImagePosition(-1, 2), wxPoint(0, 0));
    EXPECT_FALSE(button->IsAutoPlacement());
    EXPECT_EQ(RedOrigin(Draw(0)), wxPoint(42, 2));
    button->SetTextPosition(60, 4);
    EXPECT_EQ(button->SetImagePosition(5, 6), wxPoint(-1, 2));
    EXPECT_EQ(RedOrigin(Draw(0)), wxPoint(5, 6));
    // Setting the text gap turns automatic placement back on.
    EXPECT_EQ(button->SetTextGap(8), 8);
    EXPECT_TRUE(button->IsAutoPlacement());

    // Greyed when disabled: no pure red is left.
    EXPECT_EQ(RedOrigin(Draw(CSXButton::ODS_DISABLED | CSXButton::ODS_FOCUS)), wxPoint(-1, -1));
}

TEST_F(SXButtonTest, MappedBitmapTakesTheButtonFaceAndCornerTriangle)
{
    // Pixels of the mapped colour are replaced by the button face. (43, 5) lies in the green
    // margin of the picture drawn at (42, 4), and (46, 8) lies in its red centre. The unmapped
    // bitmap keeps its green.
    ASSERT_TRUE(button->SetMappedBitmap(GreenFramed, 16, 16, 0x00FF00));
    wxImage image = Draw(0);
    EXPECT_EQ(qvtest::PixelAt(image, 43, 5), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    EXPECT_EQ(qvtest::PixelAt(image, 46, 8), *wxRED);
    ASSERT_TRUE(button->SetBitmap(GreenFramed, 16, 16));
    EXPECT_EQ(qvtest::PixelAt(Draw(0), 43, 5), *wxGREEN);

    button->SetCornerColor(0xFF0000);  // blue
    image = Draw(0);
    // The blue triangle covers the pixels whose x + y is at most 9: (8,1) and (1,8) are blue,
    // while (9,1) and (2,8), with a sum of 10, are not.
    for (const wxPoint p : {wxPoint(1, 1), wxPoint(8, 1), wxPoint(1, 8), wxPoint(4, 4)})
        EXPECT_EQ(qvtest::PixelAt(image, p.x, p.y).GetAsString(wxC2S_HTML_SYNTAX), "#0000FF") << p.x << "," << p.y;
    EXPECT_NE(qvtest::PixelAt(image, 9, 1), *wxBLUE);
    EXPECT_NE(qvtest::PixelAt(image, 2, 8), *wxBLUE);
}

TEST_F(SXButtonTest, DefaultButtonAndScreenshot)
{
    auto* dialog = new wxDialog(frame, wxID_ANY, "Dialog");
    auto* ok = new CSXButton;
    ASSERT_TRUE(ok->Create(dialog, 4802, "OK"));
    // The two return values match the default state before each call: FALSE, then TRUE.
    EXPECT_FALSE(ok->SetDefault(TRUE));
    EXPECT_EQ(dialog->GetDefaultItem(), ok);
    EXPECT_TRUE(ok->SetDefault(FALSE));
    EXPECT_EQ(dialog->GetDefaultItem(), nullptr);
    dialog->Destroy();

    int clicks = 0;
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    button->SetLabel(wxString::FromUTF8("&Öffnen"));
    button->SetIcon(RedSquare, 16, 16);
    button->SetSize(110, 28);
    auto* second = new CSXButton;
    second->Create(frame, 4803, "Standard", wxPoint(120, 0), wxSize(110, 28));
    second->SetDefault(TRUE);
    second->SetCornerColor(0x0000FF);
    auto* third = new CSXButton;
    third->Create(frame, 4804, "Gesperrt", wxPoint(240, 0), wxSize(110, 28));
    third->SetIcon(RedSquare, 16, 16);
    third->Disable();
    frame->Show();
    // The shot shows one button with a picture and caption, a default button with a corner colour,
    // and a disabled one.
    const wxImage shot = qvtest::SaveWindowShot(frame, "SXButton");
    EXPECT_TRUE(shot.IsOk());

    // A space key-down on the button produces one button event, which reaches the frame's handler.
    wxKeyEvent space(wxEVT_KEY_DOWN);
    space.m_keyCode = WXK_SPACE;
    space.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(space);
    EXPECT_EQ(clicks, 1);
}
