/*
 * Checks the linear layouts and the services CAbstractLayout adds to them. Vertical and horizontal
 * layouts share out their length among items within each item's minimum and maximum, and report a
 * content rect. Spacing, frame drawing through a RecordingDC, item removal, named objects with
 * interface queries, and the flag set by a signal are each tested in turn.
 */
#include <gtest/gtest.h>

#include "foundation/runtime/Signal.h"
#include "layout/ColorTable.h"
#include "layout/FakeWnd.h"
#include "layout/GridLayout.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "layout/LayoutWnd.h"
#include "layout/VerticalLayout.h"

using qvtest::FakeWnd;
using qvtest::RecordingDC;

namespace
{
// The usual editor view: margins left and right 8, a space of 38 under the header band, a grid 20 high and a
// closing stretch.
struct EditorView
{
    // The fixture puts a space of 38, a grid with one edit 20 high, and a closing stretch into a
    // root with margins of 8 left and right.
    FakeWnd view;
    FakeWnd edit;
    CVerticalLayout root;
    CLayoutSpace* space = new CLayoutSpace(38);
    CLayoutLayout* gridItem = nullptr;
    CLayoutStretch* stretch = new CLayoutStretch;

    EditorView()
    {
        // Margins are left, top, right, bottom.
        root.SetMargins(8, 0, 8, 0);
        auto* grid = new CGridLayout;
        grid->AddItem(new CLayoutWnd(&edit, 140, 9999, 20, 20, 0, 1, 1));
        gridItem = new CLayoutLayout(grid);
        root.AddItem(space);
        root.AddItem(gridItem);
        root.AddItem(stretch);
    }
};
}  // namespace

TEST(VerticalLayoutTest, EditorViewGivesTheRestToTheStretch)
{
    EditorView v;
    // 300 high: the space gets 38, the grid 20, and the stretch the remaining 242. The edit's
    // width is 400 − 8 − 8.
    v.root.Arrange(&v.view, 0, 0, 400, 300);
    EXPECT_EQ(v.space->GetHeight(), 38);
    EXPECT_EQ(v.gridItem->GetHeight(), 20);
    EXPECT_EQ(v.edit.rect, CRect(8, 38, 392, 58));
    EXPECT_EQ(v.root.GetContentRect(), CRect(0, 0, 400, 300));
}

TEST(VerticalLayoutTest, TooShortAViewKeepsTheMinimaAndReportsTheOverflow)
{
    EditorView v;
    // 40 is less than the 58 the minima need. The items keep their minima, and the content rect
    // grows to 58 to show the overflow.
    v.root.Arrange(&v.view, 0, 0, 400, 40);
    EXPECT_EQ(v.space->GetHeight(), 38);
    EXPECT_EQ(v.edit.rect, CRect(8, 38, 392, 58));
    EXPECT_EQ(v.root.GetContentRect(), CRect(0, 0, 400, 58));
}

TEST(VerticalLayoutTest, ContentRectFollowsTheScrollPosition)
{
    EditorView v;
    v.view.scrollX = 3;
    v.view.scrollY = 18;
    // The root is arranged shifted by the scroll position (3, 18). The edit sits at 38 − 18 = 20,
    // and the content rect adds the scroll back: (0 + 3, −18 + 18, 400 + 3, 40 + 18).
    v.root.Arrange(&v.view, 0, -18, 400, 22);
    EXPECT_EQ(v.edit.rect, CRect(8, 20, 392, 40));
    EXPECT_EQ(v.root.GetContentRect(), CRect(3, 0, 403, 58));
    // With no view there is no scroll position, so the content rect is the given rect.
    v.root.Arrange(nullptr, 0, 0, 400, 300);
    EXPECT_EQ(v.root.GetContentRect(), CRect(0, 0, 400, 300));
}

TEST(VerticalLayoutTest, DistributionDropsTheRemainderAndFixesMaximaBeforeMinima)
{
    struct Item
    {
        int minHeight, maxHeight;
        int expected;
    };
    struct Case
    {
        const char* name;
        int height;
        std::vector<Item> items;
    } cases[] = {
        {"two flexible edits in 101", 101, {{0, 9999, 50}, {0, 9999, 50}}},
        {"maxima first, then minima", 100, {{0, 30, 30}, {60, 9999, 60}, {0, 9999, 10}}},
        {"share below a minimum overflows", 50, {{40, 40, 40}, {40, 9999, 40}}},
        {"maximum wins over a larger share", 300, {{0, 20, 20}, {0, 20, 20}}},
    };
    for (const Case& c : cases)
    {
        FakeWnd view;
        std::vector<FakeWnd> controls(c.items.size());
        CVerticalLayout layout;
        std::vector<CLayoutItem*> items;
        for (std::size_t i = 0; i < c.items.size(); ++i)
        {
            // Widths are left free so that only the heights are tested.
            items.push_back(new CLayoutWnd(&controls[i], 0, 9999, c.items[i].minHeight, c.items[i].maxHeight));
            layout.AddItem(items.back());
        }
        layout.Arrange(&view, 0, 0, 200, c.height);
        // Each control must start where the one before ends, so tops are summed from the expected
        // heights.
        int y = 0;
        for (std::size_t i = 0; i < c.items.size(); ++i)
        {
            EXPECT_EQ(items[i]->GetHeight(), c.items[i].expected) << c.name << " item " << i;
            EXPECT_EQ(controls[i].rect.top, y) << c.name << " item " << i;
            y += c.items[i].expected;
        }
    }
}

TEST(VerticalLayoutTest, HiddenControlsTakeNoLengthAndHideTheirNestedLayout)
{
    FakeWnd view;
    FakeWnd shown;
    FakeWnd hidden;
    hidden.visible = FALSE;
    CVerticalLayout layout;
    auto* hiddenItem = new CLayoutWnd(&hidden, 0, 9999, 0, 9999);
    auto* shownItem = new CLayoutWnd(&shown, 0, 9999, 0, 9999);
    layout.AddItem(hiddenItem);
    layout.AddItem(shownItem);
    layout.Arrange(&view, 0, 0, 100, 100);
    // The hidden item gets height 0, and the shown one the whole 100.
    EXPECT_EQ(hiddenItem->GetHeight(), 0);
    EXPECT_EQ(shown.rect, CRect(0, 0, 100, 100));

    // A nested layout of hidden controls, spaces and stretches gets no height in its parent.
    auto* inner = new CVerticalLayout;
    FakeWnd innerHidden;
    innerHidden.visible = FALSE;
    inner->AddItem(new CLayoutSpace(10));
    inner->AddItem(new CLayoutWnd(&innerHidden, 0, 9999, 0, 9999));
    inner->AddItem(new CLayoutStretch);
    EXPECT_FALSE(inner->HasVisibleItem(&view));
    CVerticalLayout outer;
    auto* nested = new CLayoutLayout(inner);
    outer.AddItem(nested);
    outer.AddItem(new CLayoutWnd(&shown, 0, 9999, 0, 9999));
    outer.Arrange(&view, 0, 0, 100, 100);
    // The inner layout has no visible control, so its item gets no height and the shown control
    // again takes all 100.
    EXPECT_EQ(nested->GetHeight(), 0);
    EXPECT_EQ(shown.rect, CRect(0, 0, 100, 100));
}

TEST(VerticalLayoutTest, HeightFollowingWidthAdvancesByItsRewrittenHeight)
{
    FakeWnd view;
    FakeWnd picture;
    FakeWnd below;
    CVerticalLayout layout;
    layout.AddItem(new CLayoutWnd(&picture, 0, 9999, 0, 9999, 1, 4.0, 3.0));
    layout.AddItem(new CLayoutWnd(&below, 0, 9999, 10, 10));
    layout.Arrange(&view, 0, 0, 100, 400);
    // 4:3 at width 100 gives height 75.
    EXPECT_EQ(picture.rect, CRect(0, 0, 100, 75));
    // The next item starts at 83, because the layout advances by the rewritten height, which
    // includes the 8 bottom margin of kind 1.
    EXPECT_EQ(below.rect.top, 83);
}

TEST(LinearLayoutTest, SpacingPutsSpacesBetweenItemsAddedAfterIt)
{
    FakeWnd a, b, c;
    for (int spacing : {0, 8})
    {
        CVerticalLayout layout;
        layout.SetSpacing(spacing);
        layout.AddItem(new CLayoutWnd(&a, 0, 1, 0, 1));
        layout.AddItem(new CLayoutWnd(&b, 0, 1, 0, 1));
        layout.AddItem(new CLayoutWnd(&c, 0, 1, 0, 1));
        // With spacing 8, a space is inserted before every item after the first, so 3 items become
        // 5.
        ASSERT_EQ(layout.GetItemCount(), spacing ? 5 : 3);
        if (spacing)
        {
            // The spaces sit at indices 1 and 3.
            auto* space = dynamic_cast<CLayoutSpace*>(layout.GetItem(1));
            ASSERT_NE(space, nullptr);
            EXPECT_EQ(space->GetSize(), 8);
            EXPECT_NE(dynamic_cast<CLayoutSpace*>(layout.GetItem(3)), nullptr);
        }
    }
}

TEST(LinearLayoutTest, SizeQueriesOfBothAxes)
{
    FakeWnd view;
    FakeWnd a, b;
    auto fill = [&](CAbstractLinearLayout& layout)
    {
        layout.SetMargins(1, 2, 3, 4);
        layout.AddItem(new CLayoutWnd(&a, 10, 100, 20, 200));
        layout.AddItem(new CLayoutWnd(&b, 30, 50, 5, 15));
        layout.AddItem(new CLayoutStretch);
    };
    CVerticalLayout vertical;
    fill(vertical);
    // On its own axis a layout sums the items (200 + 15 + 9999); across it, it takes the largest
    // (100). The margins of 2 + 4 and 1 + 3 are added on top.
    EXPECT_EQ(vertical.GetMaxHeight(&view), 200 + 15 + 9999 + 6);
    EXPECT_EQ(vertical.GetMaxWidth(&view), 100 + 4);
    // The min height sums 20 + 5 + 0, and the min width takes the larger min, 30.
    EXPECT_EQ(vertical.GetMinHeight(&view), 25 + 6);
    EXPECT_EQ(vertical.GetMinWidth(&view), 30 + 4);

    CHorizontalLayout horizontal;
    fill(horizontal);
    // The horizontal layout swaps the rules: it takes the largest height and sums the widths, for
    // example 10 + 30 = 40 for the min width.
    EXPECT_EQ(horizontal.GetMaxHeight(&view), 200 + 6);
    EXPECT_EQ(horizontal.GetMaxWidth(&view), 100 + 50 + 9999 + 4);
    EXPECT_EQ(horizontal.GetMinHeight(&view), 20 + 6);
    EXPECT_EQ(horizontal.GetMinWidth(&view), 40 + 4);
}

TEST(HorizontalLayoutTest, FixedLabelAndGrowingEdit)
{
    FakeWnd view;
    FakeWnd label, edit;
    CHorizontalLayout layout;
    layout.AddItem(new CLayoutWnd(&label, 140, 140, 20, 20));
    layout.AddItem(new CLayoutWnd(&edit, 140, 9999, 20, 20));
    layout.Arrange(&view, 0, 0, 300, 50);
    EXPECT_EQ(label.rect, CRect(0, 0, 140, 20));
    // The label keeps 140, and the growing edit gets the rest of the 300.
    EXPECT_EQ(edit.rect, CRect(140, 0, 300, 20));
    EXPECT_EQ(layout.GetContentRect().left, 0);
    EXPECT_EQ(layout.GetContentRect().right, 300);
}

TEST(HorizontalLayoutTest, StretchPushesTheLastItemToTheRightEdge)
{
    FakeWnd view;
    FakeWnd first, second;
    CHorizontalLayout layout;
    layout.SetMargins(0, 4, 0, 6);
    layout.AddItem(new CLayoutWnd(&first, 100, 100, 20, 20));
    layout.AddItem(new CLayoutStretch);
    layout.AddItem(new CLayoutWnd(&second, 50, 50, 10, 9999));
    layout.Arrange(&view, 0, 0, 400, 60);
    // The top margin is 4 and the bottom 6, leaving 50 of height. first is cut to its 20 max, and
    // second fills 4…54.
    EXPECT_EQ(first.rect, CRect(0, 4, 100, 24));
    // The stretch takes what the fixed widths leave, 400 − 100 − 50, and pushes second to the
    // right edge.
    EXPECT_EQ(second.rect, CRect(350, 4, 400, 54));
    EXPECT_EQ(layout.GetContentRect(), CRect(0, 0, 400, 60));
}

TEST(LinearLayoutTest, FrameStylesDrawInTheFrameColour)
{
    const COLORREF gray = GetColor(EColor::FrameGray);
    struct Case
    {
        int style;
        // Style 0 draws nothing, 1 a box, 2 a box and a caption, 3 a caption only, 4 a fill, and 5
        // nothing.
        std::vector<RecordingDC::Call::Kind> kinds;
    } cases[] = {{0, {}},
                 {1, {RecordingDC::Call::Rectangle}},
                 {2, {RecordingDC::Call::Rectangle, RecordingDC::Call::Text}},
                 {3, {RecordingDC::Call::Text}},
                 {4, {RecordingDC::Call::Fill}},
                 {5, {}}};
    for (const Case& c : cases)
    {
        CVerticalLayout layout;
        layout.SetFrameStyle(c.style);
        layout.SetCaption("Eingabe");
        layout.AddItem(new CLayoutSpace(30));
        // With no view, the content is arranged at (10, 20), and only the space of 30 fills it.
        layout.Arrange(nullptr, 10, 20, 210, 120);
        RecordingDC dc;
        // The rect shows that the second offset (5) is taken off the top, 20 → 15. The bottom 45 =
        // 15 + 30 follows the content's height rather than the arranged 100.
        layout.DrawFrame(&dc, 0, 5);
        ASSERT_EQ(dc.calls.size(), c.kinds.size()) << c.style;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
        {
            const auto& call = dc.calls[i];
            EXPECT_EQ(call.kind, c.kinds[i]) << c.style;
            // Every call, of every kind, uses the frame gray.
            EXPECT_EQ(call.pen, gray) << c.style;
            if (call.kind == RecordingDC::Call::Rectangle)
            {
                EXPECT_EQ(call.rect, CRect(10, 15, 210, 45));
                EXPECT_EQ(call.brush, RGB(255, 255, 255));
            }
            if (call.kind == RecordingDC::Call::Text)
            {
                // The caption is drawn 2 pixels inside the frame's top left corner.
                EXPECT_EQ(call.rect.left, 12);
                EXPECT_EQ(call.rect.top, 17);
                EXPECT_EQ(call.text, "Eingabe");
                EXPECT_EQ(call.font.face, "Verdana");
                EXPECT_EQ(call.font.points, 8);
            }
        }
    }
}

TEST(LinearLayoutTest, NestedFramesAreDrawnOverTheOuterOneButNotInsideAGrid)
{
    CVerticalLayout outer;
    outer.SetFrameStyle(kFrameFilled);
    auto* inner = new CHorizontalLayout;
    inner->SetFrameStyle(kFrameBox);
    inner->AddItem(new CLayoutSpace(10));
    auto* grid = new CGridLayout;
    auto* inGrid = new CVerticalLayout;
    inGrid->SetFrameStyle(kFrameBox);
    inGrid->AddItem(new CLayoutSpace(10));
    grid->AddItem(new CLayoutLayout(inGrid));
    outer.AddItem(new CLayoutLayout(inner));
    outer.AddItem(new CLayoutLayout(grid));
    outer.Arrange(nullptr, 0, 0, 100, 100);
    RecordingDC dc;
    outer.DrawFrame(&dc, 0, 0);
    // Only the outer fill and the inner box are drawn, in that order; the box inside the grid is
    // not.
    ASSERT_EQ(dc.calls.size(), 2u);
    EXPECT_EQ(dc.calls[0].kind, RecordingDC::Call::Fill);
    EXPECT_EQ(dc.calls[1].kind, RecordingDC::Call::Rectangle);
}

TEST(LinearLayoutTest, RemovingItems)
{
    FakeWnd a, b;
    qvtest::AliasWnd aliasOfB(&b);
    CVerticalLayout layout;
    auto* itemB = new CLayoutWnd(&b, 0, 1, 0, 1);
    layout.AddItem(new CLayoutWnd(&a, 0, 1, 0, 1));
    layout.AddItem(itemB);
    // The item is found through the alias by its handle, and taken out. A second search finds
    // nothing.
    EXPECT_EQ(layout.RemoveItemOfWindow(&aliasOfB), itemB);
    EXPECT_EQ(layout.RemoveItemOfWindow(&aliasOfB), nullptr);
    ASSERT_EQ(layout.GetItemCount(), 1);
    delete itemB;  // taken out, not deleted
    // TRUE deletes the items still in the layout.
    layout.RemoveAllItems(TRUE);
    EXPECT_EQ(layout.GetItemCount(), 0);
}

TEST(AbstractLayoutTest, NamedObjectsAndInterfaceQuery)
{
    CVerticalLayout layout;
    auto* first = new CSignal;
    auto* second = new CSignal;
    layout.SetNamed("b", first);
    layout.SetNamed("a", second);
    CString idName;
    idName.Format("%d", 42);
    // A name that is a decimal number makes the object answer QueryInterface for that id, here 42.
    layout.SetNamed(idName, first);
    EXPECT_EQ(layout.QueryInterface(42), first);
    // The signal-handler id answers with the layout's own handler.
    EXPECT_EQ(layout.QueryInterface(ISignalHandler::InterfaceId()), layout.GetSignalHandler());
    EXPECT_EQ(layout.QueryInterface(43), nullptr);

    CStringArray names;
    layout.GetNames(names);
    EXPECT_EQ(names.GetSize(), 3);
    EXPECT_FALSE(layout.RemoveNamed("missing", TRUE));
    // FALSE takes the name out without deleting first, which is still named "b".
    EXPECT_TRUE(layout.RemoveNamed(idName, FALSE));
    // Map order is by name: "a" goes first.
    EXPECT_TRUE(layout.RemoveFirstNamed(TRUE));
    EXPECT_FALSE(layout.HasNamed("a"));
    EXPECT_TRUE(layout.HasNamed("b"));
    int seen = 0;
    layout.ForEachNamed(
        [&](CObject* object, const CString& name)
        {
            EXPECT_EQ(object, first);
            EXPECT_EQ(name, "b");
            ++seen;
        });
    EXPECT_EQ(seen, 1);
    // This deletes first. After it the map is empty, so RemoveFirstNamed finds nothing.
    layout.RemoveAllNamed(TRUE);
    EXPECT_FALSE(layout.RemoveFirstNamed(TRUE));

    // CreateInterface returns a new object that the caller must delete; an unknown id gives
    // nullptr.
    CInterface* created = layout.CreateInterface(ISignalHandler::InterfaceId());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->QueryInterface(ISignalHandler::InterfaceId()), layout.GetSignalHandler());
    delete created;
    EXPECT_EQ(layout.CreateInterface(ISignalHandler::InterfaceId() + 1000), nullptr);
}

TEST(AbstractLayoutTest, BooleanSignalSetsTheFlagOnlyThroughTheLayoutsSlot)
{
    CVerticalLayout layout;
    // The flag starts at 1.
    EXPECT_EQ(layout.GetFlag(), 1);
    CSignal signal;
    // Only a signal that comes in through the layout's own flag slot sets the flag.
    layout.GetFlagSlot()->Connect(layout.GetSignalHandler(), &signal);
    CBoolParameter off;
    off.SetValue(0);
    signal.Emit(SignalArgument(&off));
    EXPECT_EQ(layout.GetFlag(), 0);

    CSlot foreign;
    layout.GetSignalHandler()->OnSignal(&foreign, SignalArgument(&off));
    layout.SetFlag(1);
    // The flag was set back to 1, so a foreign slot sending 0 must leave it at 1.
    layout.GetSignalHandler()->OnSignal(&foreign, SignalArgument(&off));
    EXPECT_EQ(layout.GetFlag(), 1);
    // Copying from nullptr leaves the flag as it was.
    layout.CopyFlagFrom(nullptr);
    EXPECT_EQ(layout.GetFlag(), 1);
}
