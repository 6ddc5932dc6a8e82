/*
 * Tests the editor view of each form entry type, each opened on an entry hung into a form layout
 * "Rechnung" of a fresh project. AddElement appends a new entry to the layout's "Berichtelement"
 * list, and Edit reaches a view's text controls by id. Click toggles a check box and sends its
 * event directly, while ClickWithMouse sends a real mouse click and waits for it to land. Drawn
 * reads a field's ground colour and darkest text from a screenshot. The tests cover choice lists,
 * parsing of numbers with either separator, defaults for empty fields, right-aligned decimal
 * fields and how a switched-off field is drawn.
 */
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <map>

#include "controls/CheckBox.h"
#include "controls/NumEdit.h"
#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "forms/views/Formular_Bitmap_Dialog.h"
#include "forms/views/Formular_Linie_Dialog.h"
#include "forms/views/Formular_Text_Dialog.h"
#include "forms/views/Formular_Zeichenelementgruppe_Dialog.h"
#include "forms/views/Formularbedingung_Dialog.h"
#include "forms/views/Formularlayout_Dialog.h"
#include "forms/views/Layouteinstellungen_Dialog.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"

namespace
{
// The editor views of the form entries on entries that hang in a form layout of a fresh project.
class FormViewsTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Formular", wxSize(700, 460)));
        // The layout is added only after the document is open, so every test starts with an empty
        // layout in the folder list.
        layout = new CFormularlayout;
        layout->SetBezeichnung("Rechnung");
        CObArray* folders = document->GetProjekt()->GetFolders();
        layout->AddToList(&folders, document->GetProjekt(), FALSE);
    }
    void TearDown() override { CloseDocument(); }

    template <typename T>
    T* AddElement()
    {
        auto* entry = new T;
        CObArray* list = layout->GetChildList("Berichtelement");
        entry->AddToList(&list, layout, FALSE);
        return entry;
    }

    static wxTextCtrl* Edit(CTreeFormView* view, int id) { return dynamic_cast<wxTextCtrl*>(view->GetDlgItem(id)); }
    static void Click(CTreeFormView* view, int id)
    {
        auto* check = dynamic_cast<CCheckBox*>(view->GetDlgItem(id));
        ASSERT_NE(check, nullptr);
        // As a click does it: the box toggles, then tells its handlers.
        check->SetCheck(check->GetCheck() ? 0 : 1);
        wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
        event.SetEventObject(check);
        check->ProcessWindowEvent(event);
    }

    // Clicks the check box with the mouse, as the person does, and waits until the box has taken the click.
    void ClickWithMouse(CTreeFormView* view, int id)
    {
        auto* check = dynamic_cast<CCheckBox*>(view->GetDlgItem(id));
        ASSERT_NE(check, nullptr);
        qvtest::LetDraw(frame);
        const int before = check->GetCheck();
        wxUIActionSimulator user;
        // The pointer lands 6 pixels in from the box's left edge at half its height.
        user.MouseMove(check->GetScreenPosition() + wxPoint(6, check->GetSize().GetHeight() / 2));
        user.MouseClick();
        // Up to 200 yields wait for the state to change. If it never changes, the ASSERT_NE below
        // fails.
        for (int round = 0; round < 200 && check->GetCheck() == before; ++round)
            wxTheApp->Yield(true);
        ASSERT_NE(check->GetCheck(), before) << "the click did not reach the box";
    }

    // How a field is drawn in the picture of the frame: the colour most of its inside shows, and the darkest grey
    // of its text (0 black, 255 white).
    struct DrawnField
    {
        wxColour ground;
        // The value starts at 255, so any darker pixel lowers it.
        int darkest = 255;
    };
    DrawnField Drawn(const wxImage& shot, wxWindow* field) const
    {
        const wxPoint origin = field->GetScreenPosition() - frame->GetScreenPosition();
        const wxSize size = field->GetSize();
        std::map<unsigned long, int> counts;
        DrawnField drawn;
        // Inside the frame the toolkit draws around the field.
        for (int y = origin.y + 4; y < origin.y + size.GetHeight() - 4; ++y)
        {
            for (int x = origin.x + 4; x < origin.x + size.GetWidth() - 4; ++x)
            {
                const wxColour colour = qvtest::PixelAt(shot, x, y);
                ++counts[colour.GetRGB()];
                // Luminance runs from 0 to 1, so it is scaled to 0–255 and truncated to an
                // integer.
                drawn.darkest = std::min<int>(drawn.darkest, colour.GetLuminance() * 255);
            }
        }
        // The colour with the highest count counts as the ground. A field too small to sample
        // leaves the ground at its default colour.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most != counts.end())
            drawn.ground.SetRGB(static_cast<wxUint32>(most->first));
        return drawn;
    }

    CFormularlayout* layout = nullptr;
};

TEST_F(FormViewsTest, TheTextViewShowsItsAlignmentsAndKeepsTheFontSizeWhole)
{
    auto* text = AddElement<CFormular_Text>();
    // Alignment 2 is expected to select the third choice, "Zentriert". Size 10 must be shown as a
    // whole "10".
    text->SetAusrichtung(2);
    text->SetSchriftgrose(10);
    auto* view = OpenView<CFormular_Text_Dialog>(text, wxSize(680, 440));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTitle(), "Formular Text");

    auto* alignment = dynamic_cast<wxChoice*>(view->GetDlgItem(CFormular_Text_Dialog::kAusrichtung));
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->GetCount(), 3u);
    EXPECT_EQ(alignment->GetString(0).utf8_string(), "Linksbündig");
    EXPECT_EQ(alignment->GetString(1).utf8_string(), "Rechtsbündig");
    EXPECT_EQ(alignment->GetString(2).utf8_string(), "Zentriert");
    EXPECT_EQ(alignment->GetSelection(), 2);

    // The size is shown without decimals, so the integer exchange takes it back and the fields after it still
    // reach the entry.
    EXPECT_EQ(Edit(view, CFormular_Text_Dialog::kSchriftgrose)->GetValue(), "10");
    Edit(view, CFormular_Text_Dialog::kSchriftgrose)->ChangeValue("12");
    alignment->SetSelection(1);
    // ExchangeData(TRUE) stores the controls into the entry. Both the size and the alignment that
    // follows it must arrive.
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(text->GetSchriftgrose(), 12);
    EXPECT_EQ(text->GetAusrichtung(), 1);
    EXPECT_TRUE(view->IsModified());

    // The click alone stores 1 in fett, with no ExchangeData call in between.
    Click(view, CFormular_Text_Dialog::kFett);
    EXPECT_EQ(text->GetFett(), 1);
    qvtest::SaveWindowShot(frame, "form_text_view");
}

TEST_F(FormViewsTest, NumbersStoreTheirEmptyValueAndReadBothSeparators)
{
    auto* view = OpenView<CFormularlayout_Dialog>(layout, wxSize(680, 440));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPages()->GetPageCount(), 1u);
    EXPECT_EQ(view->GetPages()->GetPageText(0).utf8_string(), "Schriftgrößen");
    EXPECT_TRUE(view->GetDlgItem(CFormularlayout_Dialog::kSchriftgrose)->IsShown());
    // A fresh layout shows its heading size as "14,00", with two decimals and a comma.
    EXPECT_EQ(Edit(view, CFormularlayout_Dialog::kSchriftgroseUberschrift)->GetValue(), "14,00");

    // Worked values: empty text stores the default 14, and "1.234,56" and "1,234.56" both give
    // 1234.56. "5,5.5" gives 55.5, "1.2.3" gives 1.2, and "abc" gives 0.
    const struct
    {
        const char* typed;
        double stored;
    } cases[] = {{"", 14.0},      {"0,5", 0.5},   {"1.234,56", 1234.56}, {"1,234.56", 1234.56},
                 {"5,5.5", 55.5}, {"1.2.3", 1.2}, {"abc", 0.0}};
    for (const auto& c : cases)
    {
        Edit(view, CFormularlayout_Dialog::kSchriftgroseUberschrift)->ChangeValue(c.typed);
        EXPECT_TRUE(view->ExchangeData(TRUE));
        EXPECT_DOUBLE_EQ(layout->GetSchriftgroseUberschrift(), c.stored) << c.typed;
    }
    qvtest::SaveWindowShot(frame, "form_layout_view");
}

// "Breite" follows "nicht isometrisch" as the mouse clicks it: switched off, and drawn so (grey ground, grey text,
// unlike the fields that take typing), while the box is clear; back on when it is ticked again.
TEST_F(FormViewsTest, NichtIsometrischSwitchesBreiteOnAndOffThroughAClickAndKeepsItsValue)
{
    auto* bitmap = AddElement<CFormular_Bitmap>();
    // The box starts ticked, so the first mouse click clears it (0) and the second ticks it again
    // (1), in the order of the loop values.
    bitmap->SetNichtIsometrisch(1);
    bitmap->SetBreite(4.5);
    bitmap->SetHohe(4.5);
    auto* view = OpenView<CFormular_Bitmap_Dialog>(bitmap, wxSize(680, 440));
    ASSERT_NE(view, nullptr);
    wxWindow* breite = view->GetDlgItem(CFormular_Bitmap_Dialog::kBreite);
    wxWindow* hohe = view->GetDlgItem(CFormular_Bitmap_Dialog::kHohe);
    ASSERT_NE(breite, nullptr);
    ASSERT_NE(hohe, nullptr);
    EXPECT_TRUE(breite->IsEnabled());
    for (int ticked : {0, 1})
    {
        ASSERT_NO_FATAL_FAILURE(ClickWithMouse(view, CFormular_Bitmap_Dialog::kNichtIsometrisch));
        EXPECT_EQ(bitmap->GetNichtIsometrisch(), ticked);
        EXPECT_EQ(breite->IsEnabled(), ticked == 1);
        // Breite keeps its value of 4.5 both while switched off and after it is switched on again.
        EXPECT_EQ(bitmap->GetBreite(), 4.5);
        EXPECT_TRUE(view->IsModified());
        const wxImage shot = qvtest::SaveWindowShot(frame, ticked ? "form_bitmap_view" : "form_bitmap_view_breite_off");
        // Hohe stays in use throughout and serves as the reference field.
        const DrawnField width = Drawn(shot, breite);
        const DrawnField height = Drawn(shot, hohe);
        if (ticked)
        {
            EXPECT_EQ(width.ground, height.ground);
            EXPECT_EQ(width.darkest, height.darkest);
        }
        else
        {
            // When switched off, Breite's ground must be darker than Hohe's and its darkest text
            // more than 40 grey steps lighter.
            EXPECT_NE(width.ground, height.ground) << "a switched-off field is drawn like one that takes typing";
            EXPECT_LT(width.ground.GetLuminance(), height.ground.GetLuminance());
            EXPECT_GT(width.darkest, height.darkest + 40) << "its text is as dark as that of a field in use";
        }
    }
}

// The fields with decimals stand right-aligned; names, texts and whole numbers start at the left.
TEST_F(FormViewsTest, DecimalFieldsAreRightAligned)
{
    auto* group = AddElement<CFormular_Zeichenelementgruppe>();
    auto* condition = new CFormularbedingung;
    CObArray* conditions = group->GetChildList("Formularbedingung");
    condition->AddToList(&conditions, group, FALSE);
    const struct
    {
        CTreeEntry* entry;
        std::vector<int> right;
        std::vector<int> left;
    } cases[] = {
        {layout, {5505, 5503, 5501}, {5508}},
        {AddElement<CLayouteinstellungen>(), {5513, 5511, 5509, 5507, 5505, 5503, 5501}, {}},
        {AddElement<CFormular_Text>(), {5511, 5509}, {5515, 5513, 5507, 5505}},
        {AddElement<CFormular_Linie>(), {5510, 5508, 5504, 5502}, {5512, 5506}},
        {AddElement<CFormular_Bitmap>(), {5508, 5506, 5504, 5501}, {5512, 5510}},
        {group, {}, {5501}},
        {condition, {}, {5505, 5503}},
    };
    for (const auto& c : cases)
    {
        // OpenView with CTreeFormView opens whichever view the entry's type uses. Each view is
        // closed before the next one opens.
        auto* view = OpenView<CTreeFormView>(c.entry, wxSize(680, 440));
        ASSERT_NE(view, nullptr);
        // Both id vectors are checked in one loop, each paired with the alignment flag its
        // controls must have.
        for (const auto& [ids, right] : {std::pair(c.right, true), std::pair(c.left, false)})
        {
            for (int id : ids)
            {
                wxTextCtrl* edit = Edit(view, id);
                ASSERT_NE(edit, nullptr) << view->GetTitle() << " " << id;
                EXPECT_EQ(edit->HasFlag(wxTE_RIGHT), right) << view->GetTitle() << " " << id;
            }
        }
        CloseView(view);
    }
}

TEST_F(FormViewsTest, ConditionAndLineViews)
{
    auto* line = AddElement<CFormular_Linie>();
    line->SetStrichstarke(3);
    auto* lineView = OpenView<CFormular_Linie_Dialog>(line, wxSize(680, 440));
    ASSERT_NE(lineView, nullptr);
    // A Strichstarke of 3 must be shown as a whole "3".
    EXPECT_EQ(Edit(lineView, CFormular_Linie_Dialog::kStrichstarke)->GetValue(), "3");
    Click(lineView, CFormular_Linie_Dialog::kRechteck);
    EXPECT_EQ(line->GetRechteck(), 1);
    CloseView(lineView);

    auto* group = AddElement<CFormular_Zeichenelementgruppe>();
    auto* condition = new CFormularbedingung;
    CObArray* conditions = group->GetChildList("Formularbedingung");
    condition->AddToList(&conditions, group, FALSE);
    condition->SetRelation(1);
    auto* view = OpenView<CFormularbedingung_Dialog>(condition, wxSize(680, 440));
    ASSERT_NE(view, nullptr);
    auto* relation = dynamic_cast<wxChoice*>(view->GetDlgItem(CFormularbedingung_Dialog::kRelation));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->GetString(0), "=");
    EXPECT_EQ(relation->GetString(1), "<>");
    // Relation 1 selects the second choice, "<>".
    EXPECT_EQ(relation->GetSelection(), 1);
}

TEST_F(FormViewsTest, SettingsViewStoresDefaultsForEmptyFields)
{
    auto* settings = AddElement<CLayouteinstellungen>();
    settings->SetStartY(7.0);
    auto* view = OpenView<CLayouteinstellungen_Dialog>(settings, wxSize(680, 440));
    ASSERT_NE(view, nullptr);
    Edit(view, CLayouteinstellungen_Dialog::kStartY)->ChangeValue("");
    EXPECT_TRUE(view->ExchangeData(TRUE));
    // Emptying the field stores 5.0, not the previous 7.0, so an empty start value falls back to
    // the default.
    EXPECT_EQ(settings->GetStartY(), 5.0);
    qvtest::SaveWindowShot(frame, "form_settings_view");
}
}  // namespace
