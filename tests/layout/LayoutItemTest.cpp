/*
 * Checks single layout items. CDistanceDefinition holds margins and applies them to rects.
 * CLayoutWnd scales its sizes by the view's screen scale and cuts a given rect to its maxima, with
 * a kind rule for aspect ratio. Dialog-id, combo box, space, stretch and nested-layout items each
 * change how visibility and placement work. Every check passes a FakeWnd view, and a scripted
 * control records where Place moved it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "layout/FakeWnd.h"
#include "layout/LayoutComboBoxWnd.h"
#include "layout/LayoutDialogId.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "layout/LayoutWnd.h"
#include "layout/VerticalLayout.h"

using qvtest::FakeWnd;

TEST(DistanceDefinitionTest, DeflateAndInflateMoveTheRightSides)
{
    CDistanceDefinition d;
    // Set is left, top, right, bottom: horizontal 1 + 3 = 4, vertical 2 + 4 = 6.
    d.Set(1, 2, 3, 4);
    EXPECT_EQ(d.GetHorizontal(), 4);
    EXPECT_EQ(d.GetVertical(), 6);
    const CRect r(10, 20, 110, 220);
    // Deflating moves left and top in and pulls right and bottom back: (10 + 1, 20 + 2, 110 − 3,
    // 220 − 4).
    EXPECT_EQ(d.DeflateRect(r), CRect(11, 22, 107, 216));
    EXPECT_EQ(d.DeflateRectHorizontal(r), CRect(11, 20, 107, 220));
    EXPECT_EQ(d.DeflateRectVertical(r), CRect(10, 22, 110, 216));
    EXPECT_EQ(d.InflateRect(r), CRect(9, 18, 113, 224));
}

TEST(LayoutItemTest, ControlSizesFollowTheScreenScaleTruncated)
{
    struct Case
    {
        double scale;
        int minWidth, maxWidth, minHeight, maxHeight;
    } cases[] = {{1.0, 140, 9999, 20, 20}, {1.25, 175, 12498, 25, 25}, {1.5, 210, 14998, 30, 30}};
    for (const Case& c : cases)
    {
        FakeWnd view;
        view.scale = c.scale;
        FakeWnd edit;
        CLayoutWnd item(&edit, 140, 9999, 20, 20, 0, 1, 1);
        EXPECT_EQ(item.GetMinWidth(&view), c.minWidth) << c.scale;
        EXPECT_EQ(item.GetMaxWidth(&view), c.maxWidth) << c.scale;
        EXPECT_EQ(item.GetMinHeight(&view), c.minHeight) << c.scale;
        EXPECT_EQ(item.GetMaxHeight(&view), c.maxHeight) << c.scale;
    }
}

TEST(LayoutItemTest, PlaceCutsToTheMaximaAndAppliesTheKindRule)
{
    struct Case
    {
        const char* name;
        int kind;
        double aspectWidth, aspectHeight;
        int maxWidth, maxHeight;
        CRect given;
        CRect moved;
        // Kind 1 sets the height from the width, and kind 2 sets the width from the height. An
        // aspect side of 0 means square. The assigned length adds the kind's 8-pixel margin: 4:3
        // at width 100 moves to height 75 and assigns 83, and 2:1 at height 50 moves to width 100
        // and assigns 108.
        int assignedHeight, assignedWidth;  // -1: left as the layout set it
    } cases[] = {
        {"plain, height cut", 0, 1, 1, 9999, 20, CRect(0, 0, 500, 40), CRect(0, 0, 500, 20), -1, -1},
        {"plain, width cut", 0, 1, 1, 150, 9999, CRect(5, 5, 505, 45), CRect(5, 5, 155, 45), -1, -1},
        {"height follows width 4:3", 1, 4.0, 3.0, 9999, 9999, CRect(10, 10, 110, 200), CRect(10, 10, 110, 85), 83, -1},
        {"height follows width, no aspect", 1, 0.0, 3.0, 9999, 9999, CRect(0, 0, 60, 10), CRect(0, 0, 60, 60), 68, -1},
        {"width follows height, no aspect", 2, 1.0, 0.0, 9999, 9999, CRect(0, 0, 300, 50), CRect(0, 0, 50, 50), -1, 58},
        {"width follows height 2:1", 2, 2.0, 1.0, 9999, 9999, CRect(0, 0, 300, 50), CRect(0, 0, 100, 50), -1, 108},
    };
    for (const Case& c : cases)
    {
        FakeWnd view;
        FakeWnd control;
        CLayoutWnd item(&control, 0, c.maxWidth, 0, c.maxHeight, c.kind, c.aspectWidth, c.aspectHeight);
        // Both lengths are set to -1 first, so a value the kind rule did not rewrite shows as -1.
        item.SetHeight(-1);
        item.SetWidth(-1);
        item.Place(&view, c.given.left, c.given.top, c.given.right, c.given.bottom);
        EXPECT_EQ(control.rect, c.moved) << c.name;
        EXPECT_EQ(item.GetHeight(), c.assignedHeight) << c.name;
        EXPECT_EQ(item.GetWidth(), c.assignedWidth) << c.name;
    }
}

// Kind 1 gets only a bottom margin of 8 and kind 2 only a left margin of 8; the plain kind 0 gets
// none.
TEST(LayoutItemTest, KindSetsTheItemMargins)
{
    FakeWnd control;
    CLayoutWnd plain(&control, 0, 1, 0, 1, 0);
    CLayoutWnd heightFollows(&control, 0, 1, 0, 1, 1);
    CLayoutWnd widthFollows(&control, 0, 1, 0, 1, 2);
    EXPECT_EQ(plain.GetMargins()->GetVertical() + plain.GetMargins()->GetHorizontal(), 0);
    EXPECT_EQ(heightFollows.GetMargins()->GetBottom(), 8);
    EXPECT_EQ(heightFollows.GetMargins()->GetHorizontal() + heightFollows.GetMargins()->GetTop(), 0);
    EXPECT_EQ(widthFollows.GetMargins()->GetLeft(), 8);
    EXPECT_EQ(widthFollows.GetMargins()->GetVertical() + widthFollows.GetMargins()->GetRight(), 0);
}

TEST(LayoutItemTest, MissingOrGoneControlsAreInvisibleAndNotMoved)
{
    FakeWnd view;
    FakeWnd gone;
    gone.exists = false;
    FakeWnd hidden;
    hidden.visible = FALSE;

    CLayoutWnd noWindow(static_cast<CWnd*>(nullptr), 0, 100, 0, 100);
    CLayoutWnd goneItem(&gone, 0, 100, 0, 100);
    CLayoutWnd hiddenItem(&hidden, 0, 100, 0, 100);
    CLayoutDialogId unknownId(4711, 0, 100, 0, 100);
    CLayoutComboBoxWnd goneCombo(&gone, 0, 100, 0, 100);

    // A null window, a window whose handle is gone, an id the view does not have, and a combo box
    // on a gone window are all invisible, and placing them moves nothing.
    for (CLayoutItem* item : std::initializer_list<CLayoutItem*>{&noWindow, &goneItem, &unknownId, &goneCombo})
    {
        EXPECT_FALSE(item->IsVisible(&view));
        item->Place(&view, 0, 0, 50, 50);
    }
    EXPECT_EQ(gone.moves, 0);
    EXPECT_FALSE(hiddenItem.IsVisible(&view));
    // A hidden control is still placed; only its length in the layout is 0.
    hiddenItem.Place(&view, 0, 0, 50, 50);
    EXPECT_EQ(hidden.moves, 1);
}

TEST(LayoutItemTest, DialogIdFindsItsControlInTheWindowOfEachCall)
{
    FakeWnd view;
    FakeWnd label;
    view.children[1001] = &label;
    // The control is looked up by id 1001 in the view passed to each call, not kept.
    CLayoutDialogId item(1001, 140, 140, 20, 20, 0, 1, 1);
    EXPECT_TRUE(item.IsVisible(&view));
    item.Place(&view, 8, 38, 400, 100);
    // The given 392 × 62 is cut to the 140 × 20 max from the corner (8, 38).
    EXPECT_EQ(label.rect, CRect(8, 38, 148, 58));
    FakeWnd otherView;
    EXPECT_FALSE(item.IsVisible(&otherView));
    // A view without that child, or no view at all, makes the item invisible.
    EXPECT_FALSE(item.IsVisible(nullptr));
}

TEST(LayoutItemTest, ComboBoxKeepsItsDropDownHeightAndCutsOnlyItsWidth)
{
    FakeWnd view;
    FakeWnd combo;
    CLayoutComboBoxWnd item(&combo, 100, 150, 20, 20);
    item.Place(&view, 0, 0, 200, 20);
    // The width is cut to the max 150, but the moved height is 340 rather than the 20 it was
    // given. The second call keeps 340 again and leaves the 100 width, which lies within the
    // range.
    EXPECT_EQ(combo.rect, CRect(0, 0, 150, 340));
    item.Place(&view, 10, 30, 110, 50);
    EXPECT_EQ(combo.rect, CRect(10, 30, 110, 370));
}

TEST(LayoutItemTest, SpaceIsSquareAndUnscaledStretchIsUnboundedAndSettled)
{
    FakeWnd view;
    view.scale = 1.5;
    // A space of 38 is 38 in both directions and ignores the screen scale 1.5. It counts as
    // visible but has no visible control.
    CLayoutSpace space(38);
    EXPECT_EQ(space.GetMinWidth(&view), 38);
    EXPECT_EQ(space.GetMaxWidth(&view), 38);
    EXPECT_EQ(space.GetMinHeight(&view), 38);
    EXPECT_EQ(space.GetMaxHeight(&view), 38);
    EXPECT_TRUE(space.IsVisible(&view));
    EXPECT_FALSE(space.HasVisible(&view));
    EXPECT_FALSE(space.IsSettled());

    CLayoutStretch stretch;
    EXPECT_EQ(stretch.GetMaxWidth(&view), 9999);
    EXPECT_EQ(stretch.GetMaxHeight(&view), 9999);
    EXPECT_EQ(stretch.GetMinWidth(&view), 0);
    EXPECT_EQ(stretch.GetMinHeight(&view), 0);
    // A stretch spans 0…9999 and stays settled even after SetSettled(FALSE).
    stretch.SetSettled(FALSE);
    EXPECT_TRUE(stretch.IsSettled());
    EXPECT_TRUE(stretch.IsStretch());
    EXPECT_FALSE(stretch.HasVisible(&view));
}

TEST(LayoutItemTest, NestedLayoutWithoutVisibleItemIsInvisible)
{
    FakeWnd view;
    FakeWnd hidden;
    hidden.visible = FALSE;
    auto* inner = new CVerticalLayout;
    inner->AddItem(new CLayoutSpace(10));
    inner->AddItem(new CLayoutStretch);
    inner->AddItem(new CLayoutWnd(&hidden, 0, 100, 20, 20));
    CLayoutLayout item(inner);
    // Spaces and stretches do not make the nested layout visible; only the hidden control can.
    EXPECT_FALSE(item.IsVisible(&view));
    hidden.visible = TRUE;
    EXPECT_TRUE(item.IsVisible(&view));
    // The nested item hands out the margins object of its inner layout.
    EXPECT_EQ(item.GetMargins(), inner->GetMargins());
}

TEST(LayoutItemTest, IsWindowKnowsItsControlThroughAnyAdapter)
{
    FakeWnd control;
    FakeWnd other;
    qvtest::AliasWnd alias(&control);
    CLayoutWnd item(&control, 0, 1, 0, 1);
    // IsWindow compares window handles, so an adapter with the same handle matches and nullptr
    // never does.
    EXPECT_TRUE(item.IsWindow(&control));
    EXPECT_TRUE(item.IsWindow(&alias));
    EXPECT_FALSE(item.IsWindow(&other));
    EXPECT_FALSE(item.IsWindow(nullptr));

    // An owned adapter lives and dies with the item.
    auto adapter = std::make_unique<qvtest::AliasWnd>(&control);
    // The item takes the adapter by unique_ptr and owns it from then on.
    CLayoutWnd owning(std::move(adapter), 0, 1, 0, 1);
    EXPECT_TRUE(owning.IsWindow(&control));
}
