/*
 * Checks the edit controls on a shown panel from ControlFixture. A character filter decides which
 * typed characters the control consumes, and the colour setters return the previous COLORREF and
 * map onto the wx colours. A font set by name and a copied look carry over to another edit, and an
 * unknown context menu id falls through to the standard menu. CControlbarEdit posts a menu command
 * with its own id after each character, which arrives only once pending events are processed.
 */
#include <gtest/gtest.h>

#include "controls/ControlbarEdit.h"
#include "controls/EditEx.h"
#include "controls/EditTestSupport.h"

using namespace edittest;

namespace
{
class DigitsOnly : public CCharFilter
{
public:
    int AcceptChar(int ch) override { return ch >= '0' && ch <= '9'; }
};

// Sends a character and tells whether the control let the toolkit type it.
bool CharGoesOn(wxWindow* window, int ch)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = ch;
    event.m_uniChar = ch;
    event.SetEventObject(window);
    // ProcessEvent returns false when no handler consumed the event, so true here means the
    // character went on to the native control.
    return !window->GetEventHandler()->ProcessEvent(event);
}

class EditExTest : public ControlFixture
{
};
}  // namespace

TEST_F(EditExTest, FilterDropsRefusedCharacters)
{
    // The control is parented to the fixture's panel, which frees it when TearDown closes the
    // frame.
    auto* edit = new CEditEx();
    ASSERT_TRUE(edit->Create(panel, 1000));
    EXPECT_TRUE(CharGoesOn(edit, 'a'));
    DigitsOnly filter;
    edit->SetCharFilter(&filter);
    EXPECT_FALSE(CharGoesOn(edit, 'a'));
    EXPECT_TRUE(CharGoesOn(edit, '7'));
    EXPECT_EQ(edit->GetControlId(), 1000);
}

TEST_F(EditExTest, ColoursFontAndLook)
{
    auto* edit = new CEditEx();
    ASSERT_TRUE(edit->Create(panel, 5001));
    EXPECT_EQ(edit->GetControlId(), 5001) << "an id in wx's reserved range stays the control's id";
    // Each setter returns the previous COLORREF. COLORREF keeps red in the low byte, so 0x0000FF
    // is red and 0xFF0000 blue, the reverse of the wxColour argument order.
    COLORREF before = edit->GetBackgroundColor();
    EXPECT_EQ(edit->SetBackgroundColor(0x0000FF), before);
    EXPECT_EQ(edit->SetBackgroundColor(0x00FF00), 0x0000FFu);
    EXPECT_EQ(edit->GetBackgroundColour(), wxColour(0, 0xFF, 0));
    edit->SetTextColor(0xFF0000);
    EXPECT_EQ(edit->GetForegroundColour(), wxColour(0, 0, 0xFF));

    EXPECT_FALSE(edit->HasOwnFont());
    EXPECT_EQ(edit->SetFontByName(-16, 700, 0x31, "Courier New"), 0);
    ASSERT_TRUE(edit->HasOwnFont());
    EXPECT_EQ(edit->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_STREQ(edit->GetOwnFont()->lfFaceName, "Courier New");

    auto* copy = new CEditEx();
    ASSERT_TRUE(copy->Create(panel, 1001));
    copy->CopyLookFrom(*edit);
    EXPECT_EQ(copy->GetBackgroundColor(), 0x00FF00u);
    EXPECT_EQ(copy->GetTextColor(), 0xFF0000u);
    ASSERT_TRUE(copy->HasOwnFont());
    EXPECT_EQ(copy->GetOwnFont()->lfHeight, -16);
    copy->SetOwnFont(nullptr);
    EXPECT_EQ(copy->GetOwnFont()->lfHeight, -16);
}

TEST_F(EditExTest, ContextMenuWithoutResourceIsTheStandardOne)
{
    auto* edit = new CEditEx();
    ASSERT_TRUE(edit->Create(panel, 1000));
    edit->SetContextMenuId(0x12345);
    // Only the low 16 bits of the id are kept, so 0x12345 reads back as 0x2345.
    EXPECT_EQ(edit->GetContextMenuId(), 0x2345);
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, edit->GetId(), wxPoint(10, 10));
    event.SetEventObject(edit);
    EXPECT_FALSE(edit->GetEventHandler()->ProcessEvent(event)) << "left to the standard menu";
}

TEST_F(EditExTest, ControlbarEditPostsItsIdAfterEachCharacter)
{
    auto* edit = new CControlbarEdit();
    ASSERT_TRUE(edit->Create(panel, 1234));
    int posted = 0;
    panel->Bind(
        wxEVT_MENU, [&posted](wxCommandEvent&) { ++posted; }, 1234);
    EXPECT_TRUE(CharGoesOn(edit, 'x'));
    EXPECT_EQ(posted, 0) << "posted, not sent";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(posted, 1);
}
