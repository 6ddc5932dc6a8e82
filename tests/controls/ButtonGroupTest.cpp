/*
 * Tests CButtonGroup selection and the group item interface of CLeftButton and CLinkButton. A
 * recording item shows which members a selection touches. The fixture builds a frame with one
 * button of each kind so that interface lookup, named objects, hover capture and state-coloured
 * drawing can be checked. Drawing goes into a memory bitmap, so pixels can be compared with role
 * colour 2 for the plain state, 3 for selected and 4 for hot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "controls/ButtonGroup.h"
#include "controls/ButtonGroupItem.h"
#include "controls/LeftButton.h"
#include "controls/LinkButton.h"
#include "controls/ResourceBitmaps.h"
#include "controls/WxDC.h"
#include "foundation/numbers/NumberFormat.h"
#include "layout/ColorTable.h"
#include "support/ScreenShot.h"

namespace
{
// An empty CObject that serves only as a named object stored in a button.
class Thing : public CObject
{
};

// An item without a window that records each change of its selected state.
class RecordingItem : public IButtonGroupItem
{
public:
    std::vector<int> changes;
    wxWindow* GetWindow() override { return nullptr; }
    void SetSelected(int selected) override
    {
        // Records before forwarding, so the base class still keeps the selected state.
        changes.push_back(selected);
        IButtonGroupItem::SetSelected(selected);
    }
};

class ButtonGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Gruppe", wxPoint(0, 0), wxSize(220, 160));
        left = new CLeftButton;
        ASSERT_TRUE(left->Create(frame, 4901));
        link = new CLinkButton;
        ASSERT_TRUE(link->Create(frame, 4902));
        left->SetSize(0, 0, 200, 40);
        link->SetSize(0, 50, 200, 30);
    }
    void TearDown() override
    {
        // Close(true) only schedules a wx frame's deletion; processing idle time lets it happen
        // before the next test.
        frame->Close(true);
        wxTheApp->ProcessIdle();
    }

    static wxImage Draw(CGroupButton* button, int width, int height)
    {
        wxBitmap target(width, height, 24);
        {
            wxMemoryDC dc(target);
            button->DrawItem(dc, wxRect(0, 0, width, height));
        }
        return target.ConvertToImage();
    }

    wxFrame* frame = nullptr;
    CLeftButton* left = nullptr;
    CLinkButton* link = nullptr;
};
}  // namespace

TEST(ButtonGroupSelectTest, SelectsOneAndTouchesOnlyChangedItems)
{
    RecordingItem a, b, c, outside;
    CButtonGroup group;
    group.Add(&a);
    group.Add(&b);
    group.Add(&c);
    EXPECT_EQ(b.GetGroup(), &group);
    // With three members in the group, the test expects 3 from each Select.
    EXPECT_EQ(group.Select(&a), 3);
    a.changes.clear();
    EXPECT_EQ(group.Select(&b), 3);
    EXPECT_EQ(a.changes, std::vector<int>{0});
    EXPECT_EQ(b.changes, std::vector<int>{1});
    EXPECT_TRUE(c.changes.empty());
    group.Select(&b);  // already selected: nothing changes
    EXPECT_EQ(b.changes.size(), 1u);
    // An item outside the group still clears the current selection but is itself never told about
    // it.
    group.Select(&outside);
    EXPECT_FALSE(b.IsSelected());
    EXPECT_TRUE(outside.changes.empty());
}

TEST_F(ButtonGroupTest, InterfacesAndNamedObjects)
{
    const int groupId = IButtonGroupItem::InterfaceId();
    EXPECT_GT(groupId, 0);
    EXPECT_EQ(left->QueryInterface(groupId), left->GetGroupItem());
    EXPECT_EQ(left->GetGroupItem()->GetWindow(), left);
    EXPECT_EQ(left->QueryInterface(groupId + 1000), nullptr);
    // A named object under the id's decimal text comes first.
    Thing named;
    left->SetNamed(IntStr(groupId, 0), &named);
    EXPECT_EQ(left->QueryInterface(groupId), &named);
    EXPECT_EQ(left->GetGroupItem()->QueryInterface(groupId), nullptr);  // not an interface
    // Once the name is removed, the lookup falls back to the item itself.
    EXPECT_TRUE(left->RemoveNamed(IntStr(groupId, 0), FALSE));
    EXPECT_EQ(left->GetGroupItem()->QueryInterface(groupId), left->GetGroupItem());

    std::unique_ptr<IButtonGroupItem> extra(link->CreateInterface(groupId));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetWindow(), link);
    EXPECT_EQ(extra->AddRef(), 1);
    EXPECT_EQ(extra->Release(), 1);
    EXPECT_EQ(link->CreateInterface(groupId + 1000), nullptr);

    // With no named objects stored, RemoveFirstNamed reports false.
    EXPECT_FALSE(link->RemoveFirstNamed(TRUE));
    link->SetNamed("b", nullptr);
    link->SetNamed("a", new Thing);
    EXPECT_EQ(link->GetNamedCount(), 2);
    // "a" is removed first although "b" was added earlier, so first means lowest name, not
    // earliest insertion.
    EXPECT_TRUE(link->RemoveFirstNamed(TRUE));
    EXPECT_FALSE(link->HasNamed("a"));
    link->RemoveAllNamed(TRUE);
    EXPECT_EQ(link->GetNamedCount(), 0);
}

TEST_F(ButtonGroupTest, HoverFollowsThePointer)
{
    frame->Show();
    // The frame is shown and given time to draw before hover tracking, which takes the mouse
    // capture.
    qvtest::LetDraw(frame);
    IButtonGroupItem* item = left->GetGroupItem();
    item->TrackHover(10, 10);
    EXPECT_TRUE(item->IsHot());
    EXPECT_TRUE(left->HasCapture());
    item->TrackHover(20, 20);  // moving inside changes nothing
    EXPECT_TRUE(item->IsHot());
    // x = 250 lies beyond the button's 200-pixel width, so hover ends and the capture is released.
    item->TrackHover(250, 10);
    EXPECT_FALSE(item->IsHot());
    EXPECT_FALSE(left->HasCapture());
}

TEST_F(ButtonGroupTest, DrawingInTheStateColours)
{
    CButtonGroup group;
    group.Add(left->GetGroupItem());
    group.Add(link->GetGroupItem());
    left->SetLabel("Eingabe");
    wxImage image = Draw(left, 200, 40);
    // Pixel (2, 2) lies in the background, away from the caption.
    EXPECT_EQ(qvtest::PixelAt(image, 2, 2), ToWxColour(GetRoleColor(2)));
    // No picture: nothing but the background left of the caption, which starts at x = 60.
    bool textLeftOf60 = false;
    bool textFrom60 = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (qvtest::PixelAt(image, x, y) != ToWxColour(GetRoleColor(2)))
                (x < 60 ? textLeftOf60 : textFrom60) = true;
    EXPECT_FALSE(textLeftOf60);
    EXPECT_TRUE(textFrom60);

    left->GetGroupItem()->SetHot(1);
    EXPECT_EQ(qvtest::PixelAt(Draw(left, 200, 40), 2, 2), ToWxColour(GetRoleColor(4)));
    // Selected wins over hot: the item is still hot here, yet the background turns to role colour
    // 3.
    group.Select(left->GetGroupItem());
    EXPECT_EQ(qvtest::PixelAt(Draw(left, 200, 40), 2, 2), ToWxColour(GetRoleColor(3)));
    left->GetGroupItem()->SetHot(0);

    // With a picture its centre sits 24 pixels from the left.
    wxImage square(8, 8);
    square.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    RegisterResourceBitmap(9201, wxBitmap(square));
    left->SetImageId(9201);
    // The 8 × 8 square covers x 20 to 27 and, centred in the 40-pixel height, y 16 to 23, so (19,
    // 16) lies just left of it.
    image = Draw(left, 200, 40);
    EXPECT_EQ(qvtest::PixelAt(image, 20, 16), *wxRED);
    EXPECT_EQ(qvtest::PixelAt(image, 27, 23), *wxRED);
    EXPECT_NE(qvtest::PixelAt(image, 19, 16), *wxRED);

    link->SetLabel(wxString::FromUTF8("Verknüpfung"));
    EXPECT_EQ(qvtest::PixelAt(Draw(link, 200, 30), 1, 1), ToWxColour(GetRoleColor(2)));
    // Selecting the link moves the selection away from the left button in the same group.
    group.Select(link->GetGroupItem());
    EXPECT_FALSE(left->GetGroupItem()->IsSelected());
    EXPECT_EQ(qvtest::PixelAt(Draw(link, 200, 30), 1, 1), ToWxColour(GetRoleColor(3)));

    frame->Show();
    qvtest::SaveWindowShot(frame, "ButtonGroup");
}
