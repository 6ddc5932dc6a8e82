#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/settings.h>

#include "controls/EditHint.h"
#include "controls/EditTestSupport.h"
#include "controls/MemoEdit.h"
#include "controls/NotifyChangeEdit.h"
#include "support/ScreenShot.h"

using namespace edittest;

namespace
{
using Log = std::vector<std::string>;

// Counts validations and can report an error text of its own.
class CountingEdit : public CNotifyChangeEdit
{
public:
    int ValidateText(CString text) override
    {
        ++validations;
        SetErrorText(errorText);
        return text.IsEmpty() ? 0 : 1;
    }
    int validations = 0;
    CString errorText;
};

class NotifyChangeEditTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        edit = new CountingEdit();
        ASSERT_TRUE(edit->Create(panel, 1000));
        log = std::make_unique<OwnerLog>(panel);
        slot.Connect(log.get(), edit->GetTextChangedSignal());
        edit->SetChangeCallback([this](const CString& o, const CString& n) { log->Change(o, n); });
    }
    void TearDown() override
    {
        // The field goes first, so nothing it says on the way out reaches a log that is gone.
        ControlFixture::TearDown();
        log.reset();
    }
    CString Text() const { return edit->GetWindowText(); }

    CountingEdit* edit = nullptr;
    std::unique_ptr<OwnerLog> log;
    CSlot slot;
};
}  // namespace

TEST_F(NotifyChangeEditTest, TypedChangeIsAnnouncedInOrder)
{
    SendChar(edit, 'a');
    EXPECT_EQ(Text(), "a");
    // The signal comes first, the command is posted next and arrives later, the callback runs last.
    EXPECT_EQ(log->Take(), (Log{"signal >a", "change >a (queued)", "modified"}));
    EXPECT_EQ(edit->IsValid(), 1);
}

TEST_F(NotifyChangeEditTest, UnchangedTextIsNotAnnouncedButRevalidated)
{
    SendChar(edit, 8);  // Backspace in an empty field
    EXPECT_TRUE(log->Take().empty());
    EXPECT_EQ(edit->validations, 1);
    EXPECT_EQ(edit->IsValid(), 0);

    edit->SetWindowText("abc");
    edit->SetSelection(3, 3);
    SendChar(edit, 8);
    EXPECT_EQ(log->Take(), (Log{"signal abc>ab", "change abc>ab (queued)", "modified"}));
}

TEST_F(NotifyChangeEditTest, ProgramChangesAreNotAnnouncedExceptThroughSetTextAndNotify)
{
    edit->SetWindowText("abc");
    edit->SetTextAndNotify("abc");
    EXPECT_TRUE(log->Take().empty());
    edit->SetTextAndNotify("xyz");
    EXPECT_EQ(Text(), "xyz");
    EXPECT_EQ(log->Take(), (Log{"signal abc>xyz"}));
    EXPECT_EQ(edit->validations, 0);
}

TEST_F(NotifyChangeEditTest, LengthLimitCountsCharacters)
{
    struct Case
    {
        int maxChars;
        const char* before;
        int typed;
        const char* after;
        int reports;
    };
    const Case cases[] = {
        {5, "abcde", 'f', "abcde", 1}, {5, "äöüäö", U'ß', "äöüäö", 1},  // ten bytes, five characters
        {5, "äöüä", U'ß', "äöüäß", 0}, {-1, "abcdefghij", 'k', "abcdefghijk", 0},
        {0, "", 'a', "", 1},
    };
    for (const auto& c : cases)
    {
        ui.ClearRequests();
        edit->SetMaxChars(c.maxChars);
        edit->SetWindowText(c.before);
        edit->SetInsertionPointEnd();
        SendChar(edit, c.typed);
        EXPECT_EQ(Text(), CString(c.after)) << c.before;
        auto errors = ReportedErrors();
        ASSERT_EQ(static_cast<int>(errors.size()), c.reports) << c.before;
        if (c.reports)
        {
            EXPECT_EQ(errors[0], CString("Eingabe mit maximal ") + std::to_string(c.maxChars).c_str() + " Zeichen");
        }
        log->Take();
    }
}

TEST_F(NotifyChangeEditTest, CutAtTheLimitIsAnnouncedTwiceAndPostedOnce)
{
    edit->SetMaxChars(5);
    edit->SetWindowText("abcde");
    edit->SetInsertionPointEnd();
    SendChar(edit, 'f');
    EXPECT_EQ(log->Take(),
              (Log{"signal abcde>abcdef", "change abcde>abcdef (queued)", "signal abcdef>abcde (queued)", "modified"}));
}

TEST_F(NotifyChangeEditTest, NumberPadPlus)
{
    // With the notify-plus flag and no callback the plus is posted and still typed.
    edit->SetNotifyPlus(1);
    SendChar(edit, '+', kRawKeypadAdd);
    EXPECT_EQ(Text(), "+");
    // The plus is posted before the character is typed.
    EXPECT_EQ(log->Take(), (Log{"signal >+ (queued)", "change >+ (queued)", "plus", "modified"}));

    // A plus callback takes the key: nothing is typed.
    CString seen = "-";
    edit->SetPlusCallback([&seen](const CString& text) { seen = text; });
    SendChar(edit, '+', kRawKeypadAdd);
    EXPECT_EQ(seen, "+");
    EXPECT_EQ(Text(), "+");
    EXPECT_EQ(log->Take(), (Log{"plus"}));

    // The plus of the main keyboard is an ordinary character.
    SendChar(edit, '+', kRawPlus);
    EXPECT_EQ(Text(), "++");
    EXPECT_EQ(log->Take(), (Log{"signal +>++", "change +>++ (queued)", "modified"}));
}

TEST_F(NotifyChangeEditTest, EnterKeysAndSignals)
{
    CSlot enterSlot, ctrlEnterSlot, downSlot;
    OwnerLog keys(panel);
    enterSlot.Connect(&keys, edit->GetEnterSignal());
    ctrlEnterSlot.Connect(&keys, edit->GetCtrlEnterSignal());
    downSlot.Connect(&keys, edit->GetDownSignal());
    CString entered = "-";
    edit->SetEnterCallback([&entered](const CString& text) { entered = text; });
    edit->SetWindowText("abc");

    EXPECT_TRUE(SendKeyDown(edit, WXK_RETURN, kRawReturn));
    SendChar(edit, '\r', kRawReturn);
    EXPECT_EQ(entered, "abc");
    SendKeyUp(edit, WXK_RETURN, kRawReturn);

    // A held Enter repeats: the repeated character is an ordinary one (and a single-line field ignores it).
    entered = "-";
    SendKeyDown(edit, WXK_RETURN, kRawReturn);
    SendKeyDown(edit, WXK_RETURN, kRawReturn);
    SendChar(edit, '\r', kRawReturn);
    EXPECT_EQ(entered, "-");
    SendKeyUp(edit, WXK_RETURN, kRawReturn);

    // Ctrl+Enter emits only its own signal; Down has one too.
    SendKeyDown(edit, WXK_RETURN, kRawReturn, true);
    EXPECT_TRUE(SendKeyDown(edit, WXK_DOWN));
    EXPECT_EQ(keys.Take(), (Log{"signal 0", "signal 0", "signal 0", "signal 0", "signal 0"}));
    EXPECT_EQ(Text(), "abc");
}

TEST_F(NotifyChangeEditTest, SignalsAreTheirOwn)
{
    // Ctrl+Enter reaches only the Ctrl+Enter signal, Enter only the Enter signal.
    CSlot enterSlot, ctrlEnterSlot;
    OwnerLog enter(panel), ctrlEnter(panel);
    enterSlot.Connect(&enter, edit->GetEnterSignal());
    ctrlEnterSlot.Connect(&ctrlEnter, edit->GetCtrlEnterSignal());
    SendKeyDown(edit, WXK_RETURN, kRawReturn, true);
    EXPECT_TRUE(enter.entries.empty());
    EXPECT_EQ(ctrlEnter.entries.size(), 1u);
    SendKeyDown(edit, WXK_NUMPAD_ENTER, 0xFF8D);
    EXPECT_EQ(enter.entries.size(), 1u);
    EXPECT_EQ(ctrlEnter.entries.size(), 1u);
}

TEST_F(NotifyChangeEditTest, MemoTakesLineBreaksAndSetLinesEndsEachLine)
{
    auto* memo = new CMemoEdit();
    ASSERT_TRUE(memo->Create(panel, 1001));
    OwnerLog memoLog(panel);
    CSlot memoSlot;
    memoSlot.Connect(&memoLog, memo->GetTextChangedSignal());
    CStringArray lines;
    lines.Add("a");
    lines.Add("b");
    memo->SetLines(lines);
    EXPECT_EQ(memo->GetWindowText(), "a\r\nb\r\n");
    memo->SetLines(CStringArray());
    EXPECT_EQ(memo->GetWindowText(), "");
    EXPECT_EQ(memoLog.Take(), (Log{"signal >a\r\nb\r\n", "signal a\r\nb\r\n>"}));

    memo->SetWindowText("ab");
    memo->SetSelection(1, 1);
    SendChar(memo, '\r', kRawReturn, true);  // Ctrl+Enter types a line feed
    EXPECT_EQ(memo->GetWindowText(), "a\nb");
}

TEST_F(NotifyChangeEditTest, PasteIsAnnouncedDeleteIsNot)
{
    // The clipboard waits for its data in the running event loop.
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    if (!wxTheClipboard->Open())
        GTEST_SKIP() << "no clipboard";
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("Größe")));
    wxTheClipboard->Close();
    edit->SetWindowText("ab");
    edit->SetSelection(1, 1);
    SendChar(edit, 22);  // Ctrl+V
    EXPECT_EQ(Text(), "aGrößeb");
    EXPECT_EQ(log->Take(), (Log{"signal ab>aGrößeb", "change ab>aGrößeb (queued)", "modified"}));

    SendChar(edit, WXK_DELETE);
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(NotifyChangeEditTest, CaretOnFocus)
{
    edit->SetWindowText("abcdef");
    edit->SetSelection(0, 6);
    edit->SetCaretOnFocus(3);
    SendFocus(edit, true);
    long from = -1, to = -1;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 3);
    EXPECT_EQ(edit->GetHasFocus(), 1);
    SendFocus(edit, false);
    EXPECT_EQ(edit->GetHasFocus(), 0);

    edit->SetCaretOnFocus(-1);
    edit->SetSelection(1, 4);
    SendFocus(edit, true);
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 4);
}

TEST_F(NotifyChangeEditTest, HintShowsAboveTheFocusedField)
{
    edit->SetSize(50, 100, 200, 24);
    edit->SetWindowText("abc");
    // An error text equal to the text shows no hint as long as none has been shown.
    edit->errorText = "abc";
    SendFocus(edit, true);
    EXPECT_EQ(edit->GetHintShown(), 0);
    EXPECT_EQ(edit->GetHintWindow(), nullptr);

    edit->errorText = "Hinweis";
    SendChar(edit, 'd');
    ASSERT_NE(edit->GetHintWindow(), nullptr);
    CEditHint* hint = edit->GetHintWindow();
    EXPECT_TRUE(hint->IsShown());
    EXPECT_EQ(hint->GetText(), "Hinweis");
    EXPECT_LT(hint->GetPosition().y + hint->GetSize().y, 100) << "the strip stands above the field";
    EXPECT_EQ(hint->GetPosition().x, 50);

    // Once shown, the strip stays while the field has the focus, even with nothing to say.
    edit->errorText = "";
    SendChar(edit, 'e');
    EXPECT_TRUE(hint->IsShown());
    EXPECT_EQ(hint->GetText(), "");
    SendFocus(edit, false);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_EQ(edit->GetHintShown(), 1);
}

TEST_F(NotifyChangeEditTest, ReadOnlyFieldIsFlatGreyAndTakesNoTyping)
{
    edit->SetWindowText("abc");
    edit->SetEditable(false);
    EXPECT_EQ(edit->GetBackgroundColour(), wxColour(0xF0, 0xF0, 0xF0));
    SendChar(edit, 'x');
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(log->Take().empty());
    edit->SetEditable(true);
    edit->SetFieldBackColor(0x00FFFF);  // yellow
    EXPECT_EQ(edit->GetBackgroundColour(), wxColour(0xFF, 0xFF, 0x00));
}

// A switched-off field is drawn grey with grey text, whatever colours it was given and whether it is read-only;
// switched on again, it shows the colours that apply to it.
TEST_F(NotifyChangeEditTest, SwitchedOffFieldIsGreyWithGreyTextWhateverItsColours)
{
    auto* plain = new CEditEx();
    ASSERT_TRUE(plain->Create(panel, 1001));
    plain->SetBackgroundColor(0x00FF00);
    plain->SetTextColor(0xFF0000);
    edit->SetFieldBackColor(0x00FFFF);
    auto* readOnly = new CNotifyChangeEdit();
    ASSERT_TRUE(readOnly->Create(panel, 1002));
    readOnly->SetEditable(false);
    const struct
    {
        wxTextCtrl* field;
        wxColour ground;
        wxColour text;
    } cases[] = {
        {plain, wxColour(0, 0xFF, 0), wxColour(0, 0, 0xFF)},
        {edit, wxColour(0xFF, 0xFF, 0), *wxBLACK},
        {readOnly, wxColour(0xF0, 0xF0, 0xF0), *wxBLACK},
    };
    for (const auto& c : cases)
    {
        c.field->Disable();
        EXPECT_EQ(c.field->GetBackgroundColour(), wxColour(0xF0, 0xF0, 0xF0)) << c.field->GetId();
        EXPECT_EQ(c.field->GetForegroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT))
            << c.field->GetId();
        c.field->Enable();
        EXPECT_EQ(c.field->GetBackgroundColour(), c.ground) << c.field->GetId();
        EXPECT_EQ(c.field->GetForegroundColour(), c.text) << c.field->GetId();
    }
}
