/*
 * Tests CCodeEditor: syntax colouring read from a Syntax.xml written beside the program, find and
 * replace through find dialog notifications, search text taken from the selection, font height by
 * DPI, the context menu, replacing a dialog's text control, CRLF line breaks in data exchange and
 * focus reported to a CTreeFormView. The fixture swaps in a CScriptedUserInterface whose recorded
 * requests hold the editor's messages. Notify feeds wxFindDialogEvents straight to OnFindReplace,
 * so no dialog has to be operated. The file must exist before Initialize, and teardown restores
 * the previous user interface and deletes the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "controls/CodeEditor.h"
#include "controls/DataExchange.h"
#include "controls/SyntaxSettings.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/system/RegistryKey.h"
#include "foundation/system/SystemFolders.h"
#include "model/views/TreeFormView.h"
#include "platform/UserInterface.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
// Keywords and blocks are each given once in attribute form and once as nested elements, so both
// forms are read; CaseSensitive False lets "IF" match "if".
const char* const kSyntax = R"(<SyntaxSettings CaseSensitive="False">
  <Keywords Color="0000FF"> if then else end </Keywords>
  <Keywords><Color>800080</Color><Keyword>print</Keyword></Keywords>
  <Block Start="//" End="\n" Color="008000"/>
  <Block><Start>"</Start><End>"</End><Color>A31515</Color></Block>
</SyntaxSettings>)";

class CodeEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The editor reads its colouring from beside the program.
        m_syntaxPath = std::filesystem::path(GetProgramFolder().GetString()) / "Syntax.xml";
        qvtest::WriteFile(m_syntaxPath, kSyntax);
        // SetUserInterface returns the interface it replaces, which teardown puts back.
        m_previousUi = SetUserInterface(&m_ui);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Skript", wxPoint(0, 0), wxSize(520, 300));
        m_editor = new CCodeEditor;
        ASSERT_TRUE(m_editor->Create(m_frame, 7100, wxPoint(0, 0), wxSize(500, 260)));
        ASSERT_TRUE(m_editor->Initialize());
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Close(true);
        wxYield();
        SetUserInterface(m_previousUi);
        std::error_code error;
        std::filesystem::remove(m_syntaxPath, error);
    }
    std::vector<CString> Messages() const
    {
        std::vector<CString> texts;
        for (const auto& request : m_ui.Requests())
            texts.push_back(request.text);
        return texts;
    }
    void Notify(wxEventType type, const char* find, const char* replace, int flags)
    {
        // The event carries the editor's id plus the find string, replacement and flags, as the
        // dialog itself would send them.
        wxFindDialogEvent event(type, m_editor->GetId());
        event.SetFindString(find);
        event.SetReplaceString(replace);
        event.SetFlags(flags);
        m_editor->OnFindReplace(event);
    }

    std::filesystem::path m_syntaxPath;
    CScriptedUserInterface m_ui;
    IUserInterface* m_previousUi = nullptr;
    wxFrame* m_frame = nullptr;
    CCodeEditor* m_editor = nullptr;
};
}  // namespace

TEST_F(CodeEditorTest, ColoursKeywordsAndBlocks)
{
    const std::string text = "IF a then print \"x\" // Hinweis\nend";
    m_editor->SetText(text);
    m_editor->ApplySyntaxColouring();
    const CSyntaxSettings& syntax = m_editor->GetSyntaxSettings();
    struct Case
    {
        const char* what;
        int style;
    };
    // Style 1 is the first keyword group and 2 the second, in file order; block styles come from
    // GetBlockStyle by block index, the comment block being 0 and the quoted string 1.
    const Case cases[] = {
        {"IF", 1},
        {"a ", 0},
        {"then", 1},
        {"print", 2},
        {"\"x\"", syntax.GetBlockStyle(1)},
        {"// Hinweis", syntax.GetBlockStyle(0)},
        {"end", 1},
    };
    for (const Case& c : cases)
    {
        const int pos = static_cast<int>(text.find(c.what));
        EXPECT_EQ(m_editor->GetStyleAt(pos), c.style) << c.what;
    }
    EXPECT_EQ(m_editor->GetStyleAt(static_cast<int>(text.find('\n'))), 0);  // the line comment ends before it
    EXPECT_EQ(FromWxColour(m_editor->StyleGetForeground(1)), HexToColor("0000FF"));
    EXPECT_EQ(FromWxColour(m_editor->StyleGetForeground(syntax.GetBlockStyle(0))), HexToColor("008000"));
    EXPECT_EQ(m_editor->TextWidth(0, "iiii"), m_editor->TextWidth(0, "WWWW"));  // fixed pitch
    qvtest::SaveShot(m_frame, "CodeEditor");
}

TEST_F(CodeEditorTest, FindsAndReplacesThroughTheDialogNotifications)
{
    m_editor->SetText("Wert = wert + Wertung");
    m_editor->OnReplace();
    ASSERT_NE(m_editor->GetFindDialog(), nullptr);
    wxFindReplaceDialog* dialog = m_editor->GetFindDialog();
    m_editor->OnFind();  // a second request only raises the open dialog
    EXPECT_EQ(m_editor->GetFindDialog(), dialog);

    Notify(wxEVT_FIND, "wert", "", wxFR_DOWN | wxFR_MATCHCASE);
    // With match case, "Wert" at 0 is skipped and the first hit is "wert" at 7.
    EXPECT_EQ(m_editor->GetSelectionStart(), 7);
    EXPECT_EQ(m_editor->GetFindFlags(), wxFR_DOWN | wxFR_MATCHCASE);

    // Replace turns the current match, the "wert" found above, into "Zahl".
    Notify(wxEVT_FIND_REPLACE, "wert", "Zahl", wxFR_DOWN | wxFR_MATCHCASE);
    EXPECT_EQ(CStringFromWx(m_editor->GetText()), "Wert = Zahl + Wertung");

    // Whole word skips "Wertung", so only the leading "Wert" is replaced and one replacement is
    // reported.
    Notify(wxEVT_FIND_REPLACE_ALL, "Wert", "W", wxFR_DOWN | wxFR_WHOLEWORD | wxFR_MATCHCASE);
    EXPECT_EQ(CStringFromWx(m_editor->GetText()), "W = Zahl + Wertung");

    Notify(wxEVT_FIND_NEXT, "fehlt", "", wxFR_DOWN);
    Notify(wxEVT_FIND_REPLACE_ALL, "fehlt", "x", wxFR_DOWN);
    // The first message is the count from the replace-all above; a failed find and a replace-all
    // with no match each report the missing text.
    EXPECT_EQ(Messages(), (std::vector<CString>{"Der Text wurde 1 mal ersetzt.", "Text 'fehlt' nicht gefunden.",
                                                "Text 'fehlt' nicht gefunden."}));

    Notify(wxEVT_FIND_CLOSE, "", "", 0);
    EXPECT_EQ(m_editor->GetFindDialog(), nullptr);
}

TEST_F(CodeEditorTest, ReplaceAllDoesNotFindItsOwnReplacement)
{
    m_editor->SetText("a a a");
    // Each search continues after the inserted "aa" rather than finding "a" in it again, so
    // exactly three replacements happen.
    EXPECT_EQ(m_editor->ReplaceAll("a", "aa", TRUE, FALSE), 3);
    EXPECT_EQ(CStringFromWx(m_editor->GetText()), "aa aa aa");
}

TEST_F(CodeEditorTest, SearchTextComesFromTheSelection)
{
    m_editor->SetText("ab\tcd\nzweite Zeile");
    CString text = "alt";
    // Positions 0 to 5 cover "ab\tcd", and the tab comes back as a space.
    m_editor->SetSelection(0, 5);
    m_editor->GetFindTextFromSelection(text);
    EXPECT_EQ(text, "ab cd");
    EXPECT_TRUE(m_editor->IsFindStarted());

    m_editor->SetSelection(3, 10);  // over two lines: the text stays
    m_editor->GetFindTextFromSelection(text);
    EXPECT_EQ(text, "ab cd");

    // "ab\tcd\n" takes positions 0 to 5, so 9 lies in "zweite", and an empty selection takes the
    // word around it.
    m_editor->SetEmptySelection(9);  // inside "zweite"
    m_editor->GetFindTextFromSelection(text);
    EXPECT_EQ(text, "zweite");
}

TEST_F(CodeEditorTest, FontHeightFollowsTheAppliedDpi)
{
    CRegistryKey key(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 3);
    // The expected heights are 14 × dpi / 96 rounded down (17.5 gives 17 at 120), and a DPI of 0
    // gives the same height as 96.
    const std::pair<DWORD, int> cases[] = {{120, 17}, {144, 21}, {96, 14}, {0, 14}};
    for (const auto& [dpi, height] : cases)
    {
        key.SetDword("AppliedDPI", static_cast<unsigned long>(dpi));
        EXPECT_EQ(m_editor->GetFontHeight(), height) << dpi;
    }
}

TEST_F(CodeEditorTest, ContextMenuAndReplacingAnEdit)
{
    std::unique_ptr<wxMenu> menu(CCodeEditor::CreateContextMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 4u);
    EXPECT_EQ(menu->GetLabelText(ID_CODEEDITOR_COPY), "Kopieren");
    EXPECT_EQ(menu->GetLabelText(ID_CODEEDITOR_REPLACE), "Ersetzen");

    auto* edit = new wxTextCtrl(m_frame, 7200, "", wxPoint(10, 20), wxSize(200, 80));
    (void)edit;
    auto* editor = new CCodeEditor;
    // ReplaceDlgItem puts the editor in place of the text control with id 7200, taking over its
    // id, position and size.
    ASSERT_TRUE(editor->ReplaceDlgItem(7200, m_frame));
    EXPECT_EQ(editor->GetRect(), wxRect(10, 20, 200, 80));
    EXPECT_EQ(m_frame->FindWindow(7200), editor);
}

TEST_F(CodeEditorTest, TextExchangeEndsEveryLineWithCrLf)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd"}, {"\r\r", "\r\n\r\n"}, {"ohne", "ohne"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(LineBreaksToCrLf(in), out) << in;

    CDataExchange load(m_frame, FALSE);
    CString value = "x\ny";
    // Loading shows the text as it is, yet rewrites value itself with CRLF breaks.
    DDX_TextCrLf(&load, 7100, value);
    EXPECT_EQ(CStringFromWx(m_editor->GetText()), "x\ny");
    EXPECT_EQ(value, "x\r\ny");
    m_editor->SetText("eins\rzwei");
    CDataExchange save(m_frame, TRUE);
    DDX_TextCrLf(&save, 7100, value);
    EXPECT_EQ(value, "eins\r\nzwei");
}

TEST_F(CodeEditorTest, HandsItselfToItsViewOnFocus)
{
    auto* view = new CTreeFormView;
    ASSERT_TRUE(view->Create(m_frame));
    auto* inView = new CCodeEditor;
    ASSERT_TRUE(inView->Create(view, 7101));

    // The focus event is processed on the editor itself, as if it had gained the focus.
    wxFocusEvent toView(wxEVT_SET_FOCUS, inView->GetId());
    toView.SetEventObject(inView);
    inView->ProcessWindowEvent(toView);
    EXPECT_EQ(inView, view->GetFocusControl());

    // An editor outside a view has nobody to tell; the view keeps what it had.
    wxFocusEvent toFrame(wxEVT_SET_FOCUS, m_editor->GetId());
    toFrame.SetEventObject(m_editor);
    m_editor->ProcessWindowEvent(toFrame);
    EXPECT_EQ(inView, view->GetFocusControl());
}
