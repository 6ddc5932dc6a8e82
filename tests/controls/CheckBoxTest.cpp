/*
 * Tests the owner-drawn controls: CCheckBox toggling and signalling through mouse and keys, its
 * flat drawing, the underline CAktionButton gets when focused, the centred text of CStaticText and
 * the aspect-kept picture of CStaticBitmap. Render gives each control a white 24-bit bitmap to
 * draw into and returns the image. IsDark and IsColour classify pixels, so the tests can probe
 * fixed points. The fixture logs the box's changed signal in an OwnerLog and counts wxEVT_CHECKBOX
 * commands reaching the panel, so each test can tell a signal from a command.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "controls/AktionButton.h"
#include "controls/CheckBox.h"
#include "controls/EditTestSupport.h"
#include "controls/ResourceBitmaps.h"
#include "controls/StaticBitmap.h"
#include "controls/StaticText.h"

using namespace edittest;

namespace
{
wxImage Render(int width, int height, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        // Clearing with a white brush gives a known background, so any pixel left white was not
        // drawn on.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsDark(const wxImage& image, int x, int y)
{
    // All three channels must be below 100, so strongly coloured pixels such as a pure red or blue
    // do not count as dark.
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

bool IsColour(const wxImage& image, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    return image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
}

class OwnerDrawnTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base setup provides the panel the box is created on, so it must run first.
        ControlFixture::SetUp();
        box = new CCheckBox();
        ASSERT_TRUE(box->Create(panel, 1002, "beinhaltet Kopfzeile"));
        box->SetSize(10, 10, 200, 20);
        log = std::make_unique<OwnerLog>(panel);
        slot.Connect(log.get(), box->GetChangedSignal());
        panel->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ++checkBoxCommands; });
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        log.reset();
    }
    void Mouse(wxEventType type, wxPoint where)
    {
        // The event is built by hand with only its position set and is processed by the box's own
        // handler.
        wxMouseEvent event(type);
        event.m_x = where.x;
        event.m_y = where.y;
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }

    CCheckBox* box = nullptr;
    std::unique_ptr<OwnerLog> log;
    CSlot slot;
    int checkBoxCommands = 0;
};
}  // namespace

TEST_F(OwnerDrawnTest, UserChangesOfTheCheckBoxAreSignalledOnce)
{
    // A press and release inside the box toggles it once and yields one signal and one command.
    Mouse(wxEVT_LEFT_DOWN, wxPoint(5, 5));
    Mouse(wxEVT_LEFT_UP, wxPoint(6, 6));
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"signal 0"}));
    EXPECT_EQ(checkBoxCommands, 1);

    // Released outside the box: nothing changes, nothing is said.
    Mouse(wxEVT_LEFT_DOWN, wxPoint(5, 5));
    // x = 500 lies past the box's 200-pixel width.
    Mouse(wxEVT_LEFT_UP, wxPoint(500, 5));
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_TRUE(log->Take().empty());

    // Space toggles the box back to 0 and is signalled like a click.
    EXPECT_FALSE(SendKeyDown(box, WXK_SPACE));
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"signal 0"}));

    // SetCheck changes the state without a signal, and a letter key leaves it alone.
    box->SetCheck(1);
    EXPECT_TRUE(SendKeyDown(box, 'A'));
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_TRUE(log->Take().empty()) << "a state set by the program is not announced";
}

TEST_F(OwnerDrawnTest, CallAndNotifyRunsTheCallableWhenSet)
{
    box->CallAndNotify();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"signal 0"}));
    int calls = 0;
    // The callable checks that the log is still empty when it runs, which proves it runs before
    // the signal is logged.
    box->SetCallback(
        [&calls, this]()
        {
            ++calls;
            EXPECT_TRUE(log->entries.empty()) << "the callable runs before the signal";
        });
    box->CallAndNotify();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"signal 0"}));
}

TEST_F(OwnerDrawnTest, CheckBoxIsDrawnAsAFlatBoxWithACross)
{
    for (int checked : {0, 1})
    {
        // Both states are drawn, so frame, size and text placement are checked unchecked and
        // checked alike.
        box->SetCheck(checked);
        wxImage image = Render(200, 20,
                               [this](wxDC& dc)
                               {
                                   // Only these two calls draw, yet the test expects the box, the
                                   // cross and the caption, so all of them must come from these
                                   // calls.
                                   box->FillBackground(dc);
                                   box->DrawFocusFrame(dc);
                               });
        image.SaveFile(checked ? "/tmp/cb1.bmp" : "/tmp/cb0.bmp", wxBITMAP_TYPE_BMP);
        EXPECT_TRUE(IsColour(image, 0, 0, 0xF0, 0xF0, 0xF0)) << "background";
        // The frame runs from x 2 to 14 and from y 4 to 16, 13 pixels each way, so x 15 and y 17
        // are background.
        EXPECT_TRUE(IsDark(image, 2, 10)) << "left frame";
        EXPECT_TRUE(IsDark(image, 14, 10)) << "right frame";
        EXPECT_TRUE(IsDark(image, 8, 4)) << "top frame";
        EXPECT_TRUE(IsDark(image, 8, 16)) << "bottom frame";
        EXPECT_TRUE(IsColour(image, 15, 10, 0xF0, 0xF0, 0xF0)) << "13 pixels wide";
        EXPECT_TRUE(IsColour(image, 8, 17, 0xF0, 0xF0, 0xF0)) << "13 pixels high";
        // Each stroke stops one pixel short of its end point, as lines are drawn.
        EXPECT_FALSE(IsDark(image, 15, 17));
        EXPECT_FALSE(IsDark(image, 2, 17));
        EXPECT_EQ(IsDark(image, 15, 4), checked == 1) << "the second stroke starts right of the box";
        EXPECT_TRUE(IsColour(image, 5, 12, 0xFF, 0xFF, 0xFF)) << "white inside, off the cross";
        EXPECT_EQ(IsDark(image, 8, 10), checked == 1) << "first stroke of the cross";
        EXPECT_EQ(IsDark(image, 9, 10), checked == 1) << "second stroke of the cross";
        // The text starts 17 pixels from the left.
        const CRect& text = box->GetTextRect();
        EXPECT_EQ(text.left, 17);
        EXPECT_EQ(text.top, 3);
        bool textInk = false;
        for (int y = 5; y < 20; ++y)
        {
            // Column 15, between the box and the caption, must stay clear from row 5 down.
            EXPECT_FALSE(IsDark(image, 15, y)) << "row " << y;
            for (int x = 17; x < 200; ++x)
                textInk = textInk || IsDark(image, x, y);
        }
        EXPECT_TRUE(textInk);
    }
}

TEST_F(OwnerDrawnTest, ActionButtonIsUnderlinedWhenFocused)
{
    auto* button = new CAktionButton();
    ASSERT_TRUE(button->Create(panel, 1010, "Neue Spaltendefinition der Tabelle anlegen"));
    int clicks = 0;
    panel->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    // Counts pixels whose red channel is below 200, which the white background never is.
    auto inkedPixels = [button](bool focused)
    {
        wxImage image = Render(300, 20, [&](wxDC& dc) { button->DrawItem(dc, wxRect(0, 0, 300, 20), focused); });
        int count = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 300; ++x)
                count += image.GetRed(x, y) < 200 ? 1 : 0;
        EXPECT_TRUE(image.GetBlue(2, 10) > 150 && image.GetRed(2, 10) < 100) << "the bullet";
        return count;
    };
    // Focused drawing must add over 100 inked pixels, which the underline under the long caption
    // supplies.
    EXPECT_GT(inkedPixels(true), inkedPixels(false) + 100) << "the underline";
    EXPECT_FALSE(button->IsHighlighted());
    // Space on the button sends one wxEVT_BUTTON to the panel.
    EXPECT_FALSE(SendKeyDown(button, WXK_SPACE));
    EXPECT_EQ(clicks, 1);
}

TEST_F(OwnerDrawnTest, StaticTextIsCentredBlackOnWhite)
{
    auto* label = new CStaticText();
    ASSERT_TRUE(label->Create("Mitte", panel, 2000));
    EXPECT_EQ(label->GetFaceName(), "Arial");
    EXPECT_EQ(label->GetPointSize(), 10);
    wxImage image = Render(200, 30,
                           [label](wxDC& dc)
                           {
                               // Painting red first shows whether DrawItem fills the whole item
                               // white itself; any red pixel left fails the test.
                               dc.SetBackground(*wxRED_BRUSH);
                               dc.Clear();
                               label->DrawItem(dc, wxRect(0, 0, 200, 30));
                           });
    int left = 200, right = -1, top = 30, bottom = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
        {
            ASSERT_FALSE(IsColour(image, x, y, 0xFF, 0, 0)) << "the background is filled white";
            if (IsDark(image, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, left);
    // The dark pixels' bounding box must centre within 2.5 pixels of x 100 and within 4 pixels of
    // y 15, the middle of the 200 × 30 item.
    EXPECT_NEAR((left + right) / 2.0, 100.0, 2.5);
    EXPECT_NEAR((top + bottom) / 2.0, 15.0, 4.0);
}

TEST_F(OwnerDrawnTest, StaticBitmapKeepsThePicturesAspect)
{
    wxImage picture(100, 50);
    picture.SetRGB(wxRect(0, 0, 100, 50), 0xFF, 0, 0);
    RegisterResourceBitmap(31001, wxBitmap(picture));
    auto* bitmap = new CStaticBitmap();
    ASSERT_TRUE(bitmap->Create(31001, 0x00FF00, panel, 2001));
    EXPECT_EQ(bitmap->GetBackColor(), 0x00FF00u);
    wxRect seen;
    bitmap->SetDrawCallback([&seen](wxDC&, const wxRect& item) { seen = item; });
    // The 100 × 50 picture scaled to the 200-pixel width becomes 200 × 100, so row 99 is still red
    // and row 101 keeps Render's white.
    wxImage image = Render(200, 150, [bitmap](wxDC& dc) { bitmap->DrawItem(dc, wxRect(0, 0, 200, 150)); });
    EXPECT_TRUE(IsColour(image, 199, 99, 0xFF, 0, 0));
    EXPECT_TRUE(IsColour(image, 100, 101, 0xFF, 0xFF, 0xFF)) << "200 × 100, not stretched to the height";
    EXPECT_EQ(seen, wxRect(0, 0, 200, 150)) << "the callback gets the whole item";

    CRect rect;
    wxImage loaded;
    // Number 31002 is never registered, so no PNG is found and the rect stays empty.
    LoadPngResource(rect, loaded, 31002);
    EXPECT_EQ(rect, CRect());
    bitmap->SetImageId(31002);
    seen = wxRect();
    image = Render(200, 150, [bitmap](wxDC& dc) { bitmap->DrawItem(dc, wxRect(0, 0, 200, 150)); });
    EXPECT_TRUE(IsColour(image, 10, 10, 0xFF, 0xFF, 0xFF)) << "a missing picture draws nothing";
    // The callback still gets the whole item although no picture was drawn.
    EXPECT_EQ(seen, wxRect(0, 0, 200, 150));
}
