/*
 * Drives two panes in real windows. The assistant pane lists the actions of a tip and clears the
 * global theAssistantPane when it is destroyed. The photo pane loads a picture file, sizes it from
 * the file's resolution, fits it or scrolls it in its view and prints it. Each photo test gets a
 * temporary folder and a 300 by 300 pane frame from the fixture, and screen shots are read pixel
 * by pixel to see where the red picture and the black background fall.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/print.h>

#include "controls/WxConvert.h"
#include "shell/AssTipp.h"
#include "shell/PaneServices.h"
#include "shell/PhotoGeometry.h"
#include "shell/views/Assistent_1.h"
#include "shell/views/PaneTestSupport.h"
#include "shell/views/Photo_1.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

// An action that names itself, for the assistant list.
class CPaneTestAktion : public CAssAktion
{
public:
    explicit CPaneTestAktion(const char* text) : m_strText(text) {}
    // The list shows this text in its single column.
    CString GetText() const override { return m_strText; }

private:
    CString m_strText;
};

namespace
{
TEST(AssistantPane, ListsTheActionsOfATipWhileItExists)
{
    // Creating the frame sets theAssistantPane to the new pane, as the next assert checks.
    auto window = std::make_unique<panetest::PaneFrame<CAssistent_1>>("Assistent");
    CAssistent_1* pane = window->pane;
    ASSERT_EQ(theAssistantPane, pane);
    auto& list = pane->GetList();
    ASSERT_EQ(list.GetColumnCount(), 1);
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    ASSERT_TRUE(list.GetColumn(0, column));
    EXPECT_EQ(CStringFromWx(column.GetText()), "Assistent");
    EXPECT_EQ(column.GetWidth(), 1136);
    EXPECT_EQ(list.GetListName(), "AssistentListctrl");

    CAssTipp tip;
    tip.GetActions().push_back(std::make_unique<CPaneTestAktion>("Eingabetabelle anlegen"));
    // A dash action gets its own row like any other; its row colour is checked below.
    tip.GetActions().push_back(std::make_unique<CPaneTestAktion>("-"));
    tip.GetActions().push_back(std::make_unique<CPaneTestAktion>("Konvertierung starten"));
    // FillList returns TRUE both here and after the pane is gone.
    EXPECT_TRUE(tip.FillList());
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(CStringFromWx(list.GetItemText(2, 0)), "Konvertierung starten");
    // Each row's object is a pointer to the tip's action, so the tip must outlive the list's use
    // of it.
    EXPECT_EQ(list.GetRowObject(0), tip.GetActions()[0].get());
    EXPECT_EQ(list.GetRowColor(1, list.GetItemData(1)), 0x40FF40u);

    // Rows hold actions, not entries: selecting and double-clicking them must do nothing harmful.
    list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Yield lets the selection event be handled before the double-click.
    wxTheApp->Yield(true);
    list.OnDblClk();
    // No live entry comes back because the selected row holds an action.
    EXPECT_EQ(list.GetSelectedLiveEntry(), nullptr);
    qvtest::SaveWindowShot(window->frame, "AssistantPane");

    // The pointer goes with the pane, so a later tip finds no pane instead of a deleted one.
    pane->Destroy();
    EXPECT_EQ(theAssistantPane, nullptr);
    // With the pointer null, FillList still returns TRUE.
    EXPECT_TRUE(tip.FillList());
}

class PhotoPaneTest : public ::testing::Test
{
protected:
    // A picture file of one colour; dpi 0 leaves the resolution out.
    std::string WritePicture(const char* name, int width, int height, int dpi)
    {
        // The picture is filled with the red 220, 20, 20 that the shots look for; without the
        // resolution options (dpi 0) the view takes the file's pixels as screen pixels, as the 200
        // by 100 check below shows.
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 220, 20, 20);
        if (dpi > 0)
        {
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, dpi);
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, dpi);
        }
        const std::string path = (temp / name).string();
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
        return path;
    }

    qvtest::TempDir temp;
    // Built fresh for each test; declared after temp, so it is destroyed before the folder.
    panetest::PaneFrame<CPhoto_1> window{"Foto", wxSize(300, 300)};
};

TEST_F(PhotoPaneTest, OneInchPictureTakesOneInchOfScreenPixels)
{
    // The screen's pixels per inch, against which the one-inch picture is measured.
    const int ppi = wxScreenDC().GetPPI().GetWidth();
    // 300 pixels at 300 dpi is one inch, that is 2540 himetric units.
    ASSERT_TRUE(window.pane->LoadPicture(WritePicture("inch.png", 300, 300, 300).c_str()));
    CPhotoWnd_1& view = window.pane->GetView();
    // The file keeps its resolution in whole pixels per centimetre, so the inch comes back within a few 0.01 mm.
    const wxSize extent = view.GetPictureExtent();
    EXPECT_NEAR(extent.GetWidth(), 2540, 10);
    EXPECT_EQ(extent.GetHeight(), extent.GetWidth());
    // The pixel size comes from the himetric extent, not from the file's pixel count: about 2540
    // at 96 ppi gives about 96 pixels.
    EXPECT_EQ(view.GetPictureSize().GetWidth(), HimetricToPixels(extent.GetWidth(), ppi));
    EXPECT_NEAR(view.GetPictureSize().GetWidth(), ppi, 1);
    // The scrollable area is at least the client width and grows to the picture width when the
    // picture is wider.
    EXPECT_EQ(view.GetVirtualSize().GetWidth(), std::max(view.GetClientSize().GetWidth(), ppi));
}

TEST_F(PhotoPaneTest, FittedWidePictureIsACentredBandOnBlack)
{
    window.pane->SetFitToWindow(TRUE);
    ASSERT_TRUE(window.pane->LoadPicture(WritePicture("wide.png", 200, 100, 0).c_str()));
    EXPECT_EQ(window.pane->GetView().GetPictureSize(), wxSize(200, 100));
    const wxImage shot = qvtest::SaveWindowShot(window.pane, "PhotoPaneFitted");
    const wxSize client = window.pane->GetView().GetClientSize();
    // The expected band comes from FitPictureRect on the view's own client size; band.y is the
    // black margin above, so y / 2 samples the top margin and y + height + y / 2 the bottom one.
    const CPictureRect band = FitPictureRect(client.GetWidth(), client.GetHeight(), 200, 100);
    // Makes sure the band is tall enough for the centre sample to land in the picture.
    ASSERT_GT(band.height, 10);
    EXPECT_EQ(qvtest::PixelAt(shot, client.GetWidth() / 2, client.GetHeight() / 2), wxColour(220, 20, 20));
    EXPECT_EQ(qvtest::PixelAt(shot, client.GetWidth() / 2, band.y / 2), *wxBLACK);
    EXPECT_EQ(qvtest::PixelAt(shot, client.GetWidth() / 2, band.y + band.height + band.y / 2), *wxBLACK);
}

TEST_F(PhotoPaneTest, UnreadableFileLeavesTheViewEmptyAndBlack)
{
    // A good picture is loaded first, so the checks below show that a failed load also drops it.
    ASSERT_TRUE(window.pane->LoadPicture(WritePicture("first.png", 50, 50, 0).c_str()));
    const std::string broken = (temp / "kaputt.png").string();
    qvtest::WriteFile(broken, "kein Bild");
    EXPECT_FALSE(window.pane->LoadPicture(broken.c_str()));
    // A missing file fails just like an unreadable one.
    EXPECT_FALSE(window.pane->LoadPicture((temp / "fehlt.png").string().c_str()));
    EXPECT_FALSE(window.pane->GetView().GetPicture().IsOk());
    EXPECT_EQ(window.pane->GetView().GetPictureSize(), wxSize(0, 0));
    const wxImage shot = qvtest::SaveWindowShot(window.pane, "PhotoPaneEmpty");
    EXPECT_EQ(qvtest::PixelAt(shot, 20, 20), *wxBLACK);
}

TEST_F(PhotoPaneTest, UnfittedPictureStandsAtTheTopLeftWithScrolling)
{
    ASSERT_TRUE(window.pane->LoadPicture(WritePicture("big.png", 500, 120, 0).c_str()));
    // Without fitting, the virtual width is the picture's 500 pixels, wider than the client, so
    // the view scrolls.
    EXPECT_EQ(window.pane->GetView().GetVirtualSize().GetWidth(), 500);
    const wxImage shot = qvtest::SaveWindowShot(window.pane, "PhotoPaneActualSize");
    EXPECT_EQ(qvtest::PixelAt(shot, 10, 10), wxColour(220, 20, 20));
    // The picture is 120 pixels high, so y 200 is background.
    EXPECT_EQ(qvtest::PixelAt(shot, 10, 200), *wxBLACK);
    window.pane->SetFitToWindow(TRUE);
    // Fitting makes the virtual area equal the client, which removes the scroll range.
    EXPECT_EQ(window.pane->GetView().GetVirtualSize(), window.pane->GetView().GetClientSize());
}
}  // namespace

namespace
{
TEST_F(PhotoPaneTest, PrintoutKeepsTheScreenSizeOnAFinerPrinter)
{
    // No resolution is stored, so 40 by 20 file pixels stay 40 by 20 screen pixels.
    ASSERT_TRUE(window.pane->LoadPicture(WritePicture("print.png", 40, 20, 0).c_str()));
    ASSERT_EQ(window.pane->GetView().GetPictureSize(), wxSize(40, 20));
    // The caller owns the printout, so it is held in a unique_ptr.
    std::unique_ptr<wxPrintout> printout(window.pane->GetView().CreatePrintout());
    wxBitmap page(200, 100, 24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The printout draws into a memory DC over a 200 by 100 bitmap and is detached before that
        // DC is destroyed at the end of the block.
        printout->SetDC(&dc);
        printout->SetPPIScreen(96, 96);
        // 192 printer ppi against 96 screen ppi gives a scale of 2.
        printout->SetPPIPrinter(192, 192);
        // The picture fits on a single page.
        EXPECT_TRUE(printout->HasPage(1));
        EXPECT_FALSE(printout->HasPage(2));
        EXPECT_TRUE(printout->OnPrintPage(1));
        printout->SetDC(nullptr);
    }
    const wxImage image = page.ConvertToImage();
    // Twice the printer resolution: 40 x 20 screen pixels cover 80 x 40 printer dots.
    EXPECT_EQ(qvtest::PixelAt(image, 76, 36), wxColour(220, 20, 20));
    // x 84 is past the scaled width of 80, and y 44 in the next check is past the scaled height of
    // 40, so both stay white.
    EXPECT_EQ(qvtest::PixelAt(image, 84, 10), *wxWHITE);
    EXPECT_EQ(qvtest::PixelAt(image, 10, 44), *wxWHITE);
}
}  // namespace
