/*
 * Drives a project window opened on a file that holds one form layout, "Rechnung". SetUp installs
 * the clipboard formats and a scripted user interface, and TearDown restores the interface and
 * empties the clipboard. Choose replays a right-click on a tree item and answers the popup menu by
 * label, so tests add, copy and paste entries the way a person does. One test builds elements and
 * a condition through the menus and edits a text in its view. The other clicks the layout's tab
 * and uses a screenshot to check where the font-size fields stand and how they are drawn.
 */
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <initializer_list>

#include "controls/TransparentStatic.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/views/Formular_Text_Dialog.h"
#include "forms/views/Formularlayout_Dialog.h"
#include "model/Projekt.h"
#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "shell/Registrations.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
const char* const kLayoutProject =
    "<?xml version=\"1.0\" ?>\n"
    "<Root><Projekt><Projektname>Formulare</Projektname>"
    "<Folder TypeOf=\"Formularlayout\"><Bezeichnung>Rechnung</Bezeichnung></Folder>"
    "</Projekt></Root>\n";

// A project window on a project file that holds a form layout, driven through the tree's context menus.
class FormProjectWindowTest : public projecttest::ProjectWindowFixture
{
protected:
    void SetUp() override
    {
        RegisterClipboardFormats();
        m_previousUi = SetUserInterface(&ui);
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        const std::string path = (temp.Path() / "formulare.quorv").string();
        qvtest::WriteFile(path, kLayoutProject);
        ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
        layout = DynamicDownCast<CFormularlayout>(document->GetProjekt()->GetFolders()->GetAt(0));
        ASSERT_NE(layout, nullptr);
        OpenWindow();
    }

    void TearDown() override
    {
        CloseWindow();
        SetUserInterface(m_previousUi);
        GetClipboard().Empty();
    }

    // Right-clicks the entry's item and picks the menu item with the label.
    void Choose(CTreeEntry* entry, const wxString& label)
    {
        // The chooser stands in for the person at the popup. It returns the id of the first
        // non-separator item whose label matches, or wxID_NONE when no item does.
        tree->SetPopupMenuChooser(
            [label](wxMenu& menu)
            {
                for (wxMenuItem* item : menu.GetMenuItems())
                {
                    if (!item->IsSeparator() && item->GetItemLabelText() == label)
                        return item->GetId();
                }
                return static_cast<int>(wxID_NONE);
            });
        // The item is selected first, as a right-click would select it, then the menu event is
        // processed for it.
        tree->SelectItem(Item(entry));
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree, Item(entry));
        tree->GetEventHandler()->ProcessEvent(event);
        // Events queued by the chosen command run here, before Choose returns.
        RunPendingEvents();
    }

    static CTreeEntry* At(CObArray* list, int index)
    {
        // A null list or an index past the end gives null, so the ASSERT_NE that follows fails
        // instead of reading outside the list.
        return list && index < list->GetSize() ? dynamic_cast<CTreeEntry*>(list->GetAt(index)) : nullptr;
    }

    qvtest::TempDir temp;
    CScriptedUserInterface ui;
    CFormularlayout* layout = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
};

TEST_F(FormProjectWindowTest, ElementsAndConditionsAreAddedThroughTheMenusAndEditedInTheirViews)
{
    Choose(layout, wxString::FromUTF8("Neu: 'Formular Text'"));
    // The new text stands at index 0 and is selected, with its view in the right pane.
    auto* text = DynamicDownCast<CFormular_Text>(At(layout->GetBerichtelemente(), 0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(tree->GetSelectedEntry(), text);
    auto* view = dynamic_cast<CFormular_Text_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    // Text control 5515 carries the entry's Bezeichnung, as the check after the next Choose shows.
    auto* name = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(5515));
    ASSERT_NE(name, nullptr);
    name->ChangeValue("Kopfzeile");

    Choose(layout, wxString::FromUTF8("Neu: 'Formular Zeichenelementgruppe'"));
    // Adding the group moves the selection away from the text, and leaving the text's view stores
    // "Kopfzeile".
    EXPECT_EQ(text->GetBezeichnung(), "Kopfzeile") << "leaving the view stores it";
    // The group now stands at index 0, ahead of the text added before it.
    auto* group = DynamicDownCast<CFormular_Zeichenelementgruppe>(At(layout->GetBerichtelemente(), 0));
    ASSERT_NE(group, nullptr);
    Choose(group, wxString::FromUTF8("Neu: 'Formularbedingung'"));
    EXPECT_NE(DynamicDownCast<CFormularbedingung>(At(group->GetFormularbedingungen(), 0)), nullptr);
    for (const char* label : {"Neu: 'Formular Linie'", "Neu: 'Formular Bitmap'", "Neu: 'Layouteinstellungen'"})
        Choose(layout, wxString::FromUTF8(label));
    // The five elements are the text, the group, the line, the bitmap and the layout settings.
    EXPECT_EQ(layout->GetBerichtelemente()->GetSize(), 5);

    // Copy on the text and paste on the group place a copy in the group's own element list and
    // mark the document modified.
    Choose(text, "Kopieren");
    Choose(group, wxString::FromUTF8("Einfügen"));
    EXPECT_EQ(group->GetBerichtelemente()->GetSize(), 1);
    EXPECT_TRUE(document->IsModified());
    tree->SelectItem(Item(text));
    qvtest::SaveWindowShot(frame, "form_project_window");
}

// After a click on the tab, the font sizes stand on their page right-aligned, and their labels show the page's
// ground behind their text, not a band of the view's grey.
TEST_F(FormProjectWindowTest, TheFontSizesStandOnTheirPageOfTheTabControl)
{
    tree->SelectItem(Item(layout));
    RunPendingEvents();
    auto* view = dynamic_cast<CFormularlayout_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    wxNotebook* pages = view->GetPages();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->GetPageCount(), 1u);
    // The person clicks the tab "Schriftgrößen", which takes the keyboard focus.
    qvtest::LetDraw(frame);
    // The pointer moves 30 by 12 pixels in from the notebook's top-left corner, onto its first
    // tab, and clicks.
    wxUIActionSimulator user;
    user.MouseMove(pages->GetScreenPosition() + wxPoint(30, 12));
    user.MouseClick();
    // Up to 200 yields wait for the focus, and the loop stops as soon as the notebook has it.
    for (int round = 0; round < 200 && wxWindow::FindFocus() != pages; ++round)
        wxTheApp->Yield(true);
    ASSERT_EQ(wxWindow::FindFocus(), pages);
    ASSERT_EQ(pages->GetSelection(), 0);

    const wxRect tab = pages->GetRect();
    // GetRect is relative to the parent, so the notebook must reach at least 688 pixels to the
    // right and 352 down within the view.
    EXPECT_GE(tab.GetRight() + 1, 688);
    EXPECT_GE(tab.GetBottom() + 1, 352);
    const wxRect page = pages->GetPage(0)->GetScreenRect();
    for (int id : {CFormularlayout_Dialog::kSchriftgrose, CFormularlayout_Dialog::kSchriftgroseUberschrift,
                   CFormularlayout_Dialog::kSchriftgroseTabelle})
    {
        // Both the label and the edit of each font-size field must be shown and must lie wholly
        // inside the page's screen rectangle.
        for (wxWindow* control : std::initializer_list<wxWindow*>{view->GetFieldLabel(id), view->GetFieldControl(id)})
        {
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(control->IsShownOnScreen()) << id;
            const wxRect rect = control->GetScreenRect();
            EXPECT_TRUE(page.Contains(rect))
                << id << ": " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
                << " outside the page " << page.x << "," << page.y << " " << page.width << "x" << page.height;
        }
    }
    const wxImage shot = qvtest::SaveWindowShot(frame, "form_layout_window");
    // Subtracting the frame's screen origin turns screen positions into pixel positions in the
    // frame's picture.
    const wxPoint frameOrigin = frame->GetScreenPosition();
    for (int id : {CFormularlayout_Dialog::kSchriftgrose, CFormularlayout_Dialog::kSchriftgroseUberschrift,
                   CFormularlayout_Dialog::kSchriftgroseTabelle})
    {
        wxWindow* field = view->GetFieldControl(id);
        EXPECT_TRUE(field->HasFlag(wxTE_RIGHT)) << id;
        // The number's text is drawn in the right half of the field.
        const wxRect drawn(field->GetScreenPosition() - frameOrigin, field->GetSize());
        // Ink is any pixel darker than half luminance, scanned 4 pixels in from the left and top
        // and up to 3 before the right and bottom. A field with no ink keeps its right edge and
        // passes. For example, a field 80 wide at x 100 must have its leftmost ink right of x 140.
        int leftmostInk = drawn.GetRight();
        for (int y = drawn.GetTop() + 4; y < drawn.GetBottom() - 3; ++y)
            for (int x = drawn.GetLeft() + 4; x < drawn.GetRight() - 3; ++x)
                if (qvtest::PixelAt(shot, x, y).GetLuminance() < 0.5)
                    leftmostInk = std::min(leftmostInk, x);
        EXPECT_GT(leftmostInk, drawn.GetLeft() + drawn.GetWidth() / 2) << id;

        // The label's top row lies above its text; the page shows itself left of the label.
        const wxRect label(view->GetFieldLabel(id)->GetScreenPosition() - frameOrigin,
                           view->GetFieldLabel(id)->GetSize());
        // The page ground is sampled 3 pixels inside the page's left edge, at the label's middle
        // height. Every pixel of the label's top row must equal it.
        const wxColour pageGround =
            qvtest::PixelAt(shot, page.GetLeft() - frameOrigin.x + 3, label.GetTop() + label.GetHeight() / 2);
        int differing = 0;
        for (int x = label.GetLeft(); x <= label.GetRight(); ++x)
            differing += qvtest::PixelAt(shot, x, label.GetTop()) != pageGround;
        EXPECT_EQ(differing, 0) << id << ": the label shows "
                                << ::testing::PrintToString(qvtest::PixelAt(shot, label.GetLeft(), label.GetTop()))
                                << " on the page's " << ::testing::PrintToString(pageGround);
    }
}
}  // namespace
