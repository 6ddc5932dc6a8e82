/*
 * Tests CBitmapDisplay, the picture window: loading and fitting a picture, turning and mirroring,
 * GIF pages, shrinking of large pictures, button, wheel and key handling, the idle tour over photo
 * tags, the blur job and the print view. TestDisplay replaces the clock and the main window, so
 * timed behaviour is driven by raising `now` and calling OnTimerStep, with no real waiting. Render
 * paints the window's Draw output into a bitmap for pixel checks. The fixture clears the shared
 * job list around every test, because the blur job outlives a single window. A last test checks
 * CFotoWinOptions' recognition of file types by extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include <wx/anidecod.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gifdecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/print.h>
#include <wx/quantize.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "controls/BitmapDisplay.h"
#include "controls/FotoUnscharf.h"
#include "controls/FotoWinOptions.h"
#include "controls/Foto_Form.h"
#include "foundation/runtime/JobList.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
// The window with a clock the test moves by hand and a main window of the test's choosing.
class TestDisplay : public CBitmapDisplay
{
public:
    // The timed checks only ever add to this value, so every delay is exact.
    ULONGLONG now = 1000000;
    // Up and down keys send their commands to this window; the fixture points it at the frame,
    // where the test can catch them.
    wxWindow* mainWindow = nullptr;

protected:
    ULONGLONG Now() const override { return now; }
    wxWindow* GetMainWindow() const override { return mainWindow; }
};

// A rectangular tag whose rectangle the display may move through SetRect.
class Tag : public CFotoKennzeichnung
{
public:
    Tag(CRect rect, const char* text) : m_rect(rect), m_text(text) {}
    void GetRect(CRect& rect) const override { rect = m_rect; }
    CString GetText() const override { return m_text; }
    void SetRect(int left, int top, int right, int bottom) override { m_rect = CRect(left, top, right, bottom); }
    BOOL IsRectangle() const override { return TRUE; }

private:
    CRect m_rect;
    CString m_text;
};

// Hands its tag pointers to the display and counts Advance calls; it never creates a new tag.
class Photo : public CFotoObjekt
{
public:
    std::vector<Tag*> tags;
    int advances = 0;
    CFotoKennzeichnung* GetNewTag() override { return nullptr; }
    void Advance() override { ++advances; }
    void EndTag() override {}
    void BeginTag(const CString&) override {}
    void FillTags(TagList& list) override { list.assign(tags.begin(), tags.end()); }
};

wxImage SolidImage(int width, int height, const wxColour& color)
{
    wxImage image(width, height);
    // Painting the whole area with one colour gives images whose pixels can be predicted anywhere.
    image.SetRGB(wxRect(0, 0, width, height), color.Red(), color.Green(), color.Blue());
    return image;
}

// What the window's Draw paints, as a picture of the client size.
wxImage Render(CBitmapDisplay& display)
{
    const wxSize size = display.GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        // The checks read pixels across the whole client area even though Draw gets an empty
        // rectangle.
        display.Draw(dc, CRect());
    }
    return bitmap.ConvertToImage();
}

class BitmapDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Jobs left by an earlier test would make the HasJob checks meaningless.
        theJobList.Clear();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Bild", wxPoint(0, 0), wxSize(420, 320));
        m_display = new TestDisplay;
        ASSERT_TRUE(m_display->Create(m_frame, 7001));
        // Showing the frame and yielding lets the client size settle before pictures are fitted to
        // it.
        m_display->SetSize(0, 0, 400, 300);
        m_display->mainWindow = m_frame;
        m_frame->Show();
        wxYield();
    }
    void TearDown() override
    {
        theJobList.Clear();
        m_frame->Close(true);
        wxYield();
    }
    CString Write(const std::string& name, const wxImage& image, wxBitmapType type = wxBITMAP_TYPE_PNG)
    {
        const auto path = m_dir / name;
        // Saving to the temporary folder lets each test load a real file by path.
        image.SaveFile(wxString::FromUTF8(path.string()), type);
        return CString(path.string());
    }

    qvtest::TempDir m_dir;
    // Tags and photo object outlive the window, as their owner must.
    Tag m_tag{CRect(100, 100, 300, 250), "Kopf"};
    Photo m_photo;
    wxFrame* m_frame = nullptr;
    TestDisplay* m_display = nullptr;
};
}  // namespace

TEST_F(BitmapDisplayTest, LoadsFitsTurnsAndToggles)
{
    wxImage image = SolidImage(200, 100, *wxBLUE);
    image.SetRGB(wxRect(0, 0, 20, 20), 255, 0, 0);  // a red corner shows which way the picture turned
    const CString path = Write("bild.png", image);
    m_display->LoadFile(path, nullptr);

    const wxSize client = m_display->GetClientSize();
    // Fitting the whole picture takes the smaller ratio: a 400 × 300 client would give min(2.0,
    // 3.0) = 2.0 for this 200 × 100 picture.
    const double fitWhole = std::min(client.GetWidth() / 200.0, client.GetHeight() / 100.0);
    EXPECT_EQ(m_display->GetMode(), 1);
    EXPECT_DOUBLE_EQ(m_display->GetScale(), fitWhole);
    EXPECT_DOUBLE_EQ(m_display->GetHomeScale(), fitWhole);
    EXPECT_EQ(m_display->GetPath(), path);

    // Space: fit width, then fit whole; keys pass on outside the idle mode.
    EXPECT_TRUE(m_display->OnKeyDown(WXK_SPACE));
    EXPECT_DOUBLE_EQ(m_display->GetScale(), client.GetWidth() / 200.0);
    EXPECT_TRUE(m_display->OnKeyDown(WXK_SPACE));
    EXPECT_DOUBLE_EQ(m_display->GetScale(), fitWhole);
    // A key the display does not use returns FALSE so the caller can pass it on.
    EXPECT_FALSE(m_display->OnKeyDown('A'));

    wxImage shown = Render(*m_display);
    // The picture is drawn from the window's top left corner, and 164 is the grey the test expects
    // beyond it.
    EXPECT_EQ(shown.GetRed(5, 5), 255);                       // the red corner at the window's top left
    EXPECT_EQ(shown.GetRed(5, client.GetHeight() - 5), 164);  // below the picture the background is grey
    qvtest::SaveShot(m_frame, "BitmapDisplay");

    // Turning a 200 × 100 picture gives 100 × 200 and moves the red corner from (0, 0) to (99, 0).
    m_display->RotateRight();
    EXPECT_EQ(m_display->GetPictureWidth(), 100);
    EXPECT_EQ(m_display->GetPictureHeight(), 200);
    const wxImage& turned = m_display->GetSourcePicture();
    EXPECT_EQ(turned.GetRed(99, 0), 255);  // the top left corner went to the top right
    m_display->Mirror();
    // Mirroring brings the corner back to x = 0; flipping then moves it to the bottom row, y =
    // 199.
    EXPECT_EQ(m_display->GetSourcePicture().GetRed(0, 0), 255);
    m_display->FlipVertical();
    EXPECT_EQ(m_display->GetDisplayPicture().GetRed(0, 199), 255);
    qvtest::SaveShot(m_frame, "BitmapDisplayTurned");
}

TEST_F(BitmapDisplayTest, PagesOfAnAnimatedGif)
{
    wxImageArray frames;
    for (const wxColour& color : {*wxRED, *wxGREEN})
    {
        wxImage frame;
        // The GIF writer takes palette images, so each solid frame is quantized to at most 16
        // colours first.
        wxQuantize::Quantize(SolidImage(40, 30, color), frame, 16);
        frames.Add(frame);
    }
    const auto file = m_dir / "seiten.gif";
    {
        wxFileOutputStream out(wxString::FromUTF8(file.string()));
        wxGIFHandler handler;
        ASSERT_TRUE(handler.SaveAnimation(frames, &out, false, 100));
    }
    m_display->LoadFile(CString(file.string()), nullptr);
    ASSERT_TRUE(m_display->GetDisplayPicture().IsOk());
    EXPECT_FALSE(m_display->HasPreviousPage());
    // Paging before the first page or past the last one leaves the page number unchanged.
    m_display->PreviousPage();
    EXPECT_EQ(m_display->GetPage(), 0);
    EXPECT_TRUE(m_display->HasNextPage());

    m_display->NextPage();
    EXPECT_EQ(m_display->GetPage(), 1);
    EXPECT_GT(m_display->GetSourcePicture().GetGreen(5, 5), 200);
    EXPECT_FALSE(m_display->HasNextPage());
    m_display->NextPage();
    EXPECT_EQ(m_display->GetPage(), 1);
    m_display->PreviousPage();
    EXPECT_EQ(m_display->GetPage(), 0);
    EXPECT_GT(m_display->GetSourcePicture().GetRed(5, 5), 200);
}

TEST_F(BitmapDisplayTest, UnreadableFileShowsOnlyBackgroundAndCaption)
{
    const CString path = CString((m_dir / "kaputt.png").string());
    // Text in a file named .png cannot be decoded, so no picture is loaded.
    qvtest::WriteFile(m_dir / "kaputt.png", "kein Bild");
    m_display->LoadFile(path, nullptr);
    EXPECT_FALSE(m_display->GetDisplayPicture().IsOk());
    const wxImage shown = Render(*m_display);
    EXPECT_EQ(shown.GetRed(200, 200), 164);
    EXPECT_EQ(shown.GetGreen(200, 200), 164);
    // With no picture only the grey background and the black caption band are drawn.
    EXPECT_EQ(shown.GetRed(12, 12), 0);  // the caption's black band
}

TEST_F(BitmapDisplayTest, LargePicturesAreShrunkOnLoad)
{
    struct Case
    {
        int width, height, expectedWidth, expectedHeight;
    };
    // 2000 × 3000 holds 6,000,000 pixels, and the expected size divides each side by that count
    // over kMaxPixels; 1000 × 1000 stays as it is.
    const double f = 6000000.0 / CBitmapDisplay::kMaxPixels;
    const Case cases[] = {{2000, 3000, static_cast<int>(2000 / f), static_cast<int>(3000 / f)},
                          {1000, 1000, 1000, 1000}};
    for (const Case& c : cases)
    {
        m_display->LoadFile(Write("gross.bmp", SolidImage(c.width, c.height, *wxWHITE), wxBITMAP_TYPE_BMP), nullptr);
        EXPECT_EQ(m_display->GetPictureWidth(), c.expectedWidth) << c.width;
        EXPECT_EQ(m_display->GetPictureHeight(), c.expectedHeight) << c.width;
    }
}

TEST_F(BitmapDisplayTest, HeldButtonsZoomAndClickToggles)
{
    m_display->LoadFile(Write("bild.png", SolidImage(300, 600, *wxWHITE)), nullptr);
    const double home = m_display->GetScale();

    // A right click within 300 ms toggles the fit.
    m_display->OnRButtonDown(CPoint(50, 50));
    m_display->now += 100;
    m_display->OnTimerStep();
    m_display->OnRButtonUp(CPoint(50, 50));
    EXPECT_EQ(m_display->GetMode(), 1);
    EXPECT_NE(m_display->GetScale(), home);
    m_display->FitWhole();

    // Holding the right button zooms out by 1.08 once the 300 ms have passed.
    m_display->OnRButtonDown(CPoint(50, 50));
    // After 301 ms the hold changes the mode to 10, and the next tick 31 ms later makes one zoom
    // step of ÷ 1.08.
    m_display->now += 301;
    m_display->OnTimerStep();
    EXPECT_EQ(m_display->GetMode(), 10);
    m_display->now += 31;
    m_display->OnTimerStep();
    EXPECT_DOUBLE_EQ(m_display->GetScale(), home / 1.08);
    m_display->OnRButtonUp(CPoint(50, 50));
    EXPECT_EQ(m_display->GetMode(), 1);

    // Holding the left button zooms in around the pressed point.
    m_display->FitWhole();
    // A left press sets mode 7, 301 ms later mode 8, and a tick 81 ms after that zooms in once.
    m_display->OnLButtonDown(CPoint(100, 80), FALSE);
    EXPECT_EQ(m_display->GetMode(), 7);
    m_display->now += 301;
    m_display->OnTimerStep();
    EXPECT_EQ(m_display->GetMode(), 8);
    m_display->now += 81;
    m_display->OnTimerStep();
    const double zoomed = home * 1.08;
    EXPECT_DOUBLE_EQ(m_display->GetScale(), zoomed);
    // With home 0.5 the zoom gives 0.54, and the expected pan X is int(100 / 0.54 − 100 / 0.5) =
    // int(185.19 − 200) = −14.
    EXPECT_EQ(m_display->GetPanX(), static_cast<int>(100 / zoomed - 100 / home));
    m_display->OnLButtonUp(CPoint(100, 80));
    EXPECT_EQ(m_display->GetMode(), 1);

    // The wheel never moves the picture's top below the window's top.
    m_display->OnMouseWheel(120);
    EXPECT_EQ(m_display->GetPanY(), 0);
    m_display->OnMouseWheel(-240);
    EXPECT_EQ(m_display->GetPanY(), -240);
}

TEST_F(BitmapDisplayTest, UpAndDownAskTheMainWindow)
{
    std::vector<int> ids;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { ids.push_back(e.GetId()); });
    m_display->LoadFile(Write("bild.png", SolidImage(80, 60, *wxWHITE)), nullptr);
    EXPECT_TRUE(m_display->OnKeyDown(WXK_DOWN));
    EXPECT_TRUE(m_display->OnKeyDown(WXK_UP));
    ASSERT_EQ(ids.size(), 2u);
    // The command ids are the numbers registered for these message names, so the frame can tell
    // next from previous.
    EXPECT_EQ(ids[0], static_cast<int>(RegisterWindowMessage("KESTOSELECTNEXT")));
    EXPECT_EQ(ids[1], static_cast<int>(RegisterWindowMessage("KESTOSELECTPREV")));
}

TEST_F(BitmapDisplayTest, IdleTourOnlyWithTheTourFlag)
{
    m_display->LoadFile(Write("bild.png", SolidImage(800, 600, *wxWHITE)), nullptr);
    Tag& tag = m_tag;
    m_photo.tags = {&tag};
    m_display->SetPhotoObject(&m_photo);
    const double home = m_display->GetScale();

    // The clock is already more than 3000 ms past the load, yet with tour 0 nothing moves.
    m_display->SetTour(0);
    m_display->now += 3001;
    m_display->OnTimerStep();
    EXPECT_EQ(m_display->GetMode(), 1);
    EXPECT_DOUBLE_EQ(m_display->GetScale(), home);

    m_display->SetTour(1);
    // With the tour on, a tick with no further time starts it on the first tag.
    m_display->OnTimerStep();
    EXPECT_EQ(m_display->GetMode(), 3);
    EXPECT_EQ(m_display->GetCurrentTag(), &tag);
    for (int i = 0; i < 10; ++i)
    {
        m_display->now += 31;
        m_display->OnTimerStep();
    }
    const wxSize client = m_display->GetClientSize();
    // The tag is 200 × 150, so the tour ends at the scale that fits that rectangle, with pan X
    // equal to minus the tag's left edge.
    EXPECT_NEAR(m_display->GetScale(), std::min(client.GetWidth() / 200.0, client.GetHeight() / 150.0), 1e-9);
    EXPECT_EQ(m_display->GetPanX(), -100);
    qvtest::SaveShot(m_frame, "BitmapDisplayTour");

    // Moving the mouse returns to the home view in five steps.
    m_display->OnMouseMove(CPoint(10, 10));
    EXPECT_EQ(m_display->GetMode(), 5);
    // Six ticks of 31 ms bring the view back to the home scale and mode 1.
    for (int i = 0; i < 6; ++i)
    {
        m_display->now += 31;
        m_display->OnTimerStep();
    }
    EXPECT_EQ(m_display->GetMode(), 1);
    EXPECT_NEAR(m_display->GetScale(), home, 1e-9);
}

TEST_F(BitmapDisplayTest, BlurJobForgetsADestroyedWindow)
{
    m_display->LoadFile(Write("bild.png", SolidImage(800, 600, *wxWHITE)), nullptr);
    // Loading at a scale below 1 is what queues the blur job for this window.
    ASSERT_LT(m_display->GetScale(), 1.0);
    EXPECT_TRUE(theJobList.HasJob("FotoUnscharf"));
    EXPECT_EQ(CFotoUnscharf::GetTargetWindow(), m_display);

    // While the window lives the job blurs it.
    EXPECT_TRUE(theJobList.RunNamedJobNow("FotoUnscharf"));
    EXPECT_EQ(m_display->IsBlurred(), 1);

    m_display->FitWhole();
    m_display->OnRButtonDown(CPoint(5, 5));
    // Clearing the flag shows whether zooming out queues a new blur.
    m_display->SetBlurred(0);
    m_display->now += 301;
    m_display->OnTimerStep();
    m_display->now += 31;
    m_display->OnTimerStep();  // zooming out below 1 queues the blur again
    EXPECT_TRUE(theJobList.HasJob("FotoUnscharf"));
    m_display->DestroyWindow();
    m_display = nullptr;
    wxYield();
    // Destroying the window clears the job's target, and running the job afterwards still reports
    // success.
    EXPECT_EQ(CFotoUnscharf::GetTargetWindow(), nullptr);
    EXPECT_TRUE(theJobList.RunNamedJobNow("FotoUnscharf"));
}

TEST_F(BitmapDisplayTest, PrintViewPreviewsOnePage)
{
    m_display->LoadFile(Write("bild.png", SolidImage(300, 200, *wxRED)), nullptr);
    EXPECT_EQ(m_display->CreatePrintView(), 1);
    CFoto_Form* view = m_display->GetPrintView();
    // A second call returns 1 again and keeps the same view.
    EXPECT_EQ(m_display->CreatePrintView(), 1);
    EXPECT_EQ(m_display->GetPrintView(), view);
    EXPECT_EQ(view->GetDisplay(), m_display);

    // A page drawn into memory leaves the window's scale as it was.
    const double scale = m_display->GetScale();
    wxBitmap page(1000, 1000, 24);
    {
        wxMemoryDC dc(page);
        // The view prints into any DC; here a memory bitmap stands for the printer page.
        view->OnPrint(dc);
    }
    EXPECT_DOUBLE_EQ(m_display->GetScale(), scale);
    const wxImage printed = page.ConvertToImage();
    // At scale 1 in the print mapping the picture's 300 pixels cover 300 × 2028 / 516 device pixels.
    EXPECT_EQ(printed.GetRed(600, 500), 255);
    EXPECT_EQ(printed.GetGreen(600, 500), 0);

    wxFrame* preview = view->PrintPreview(m_frame);
    ASSERT_NE(preview, nullptr);
    // Lets the preview frame lay out and paint its page before the picture is taken.
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(20);
    }
    qvtest::SaveShot(preview, "BitmapDisplayPrintPreview");
    preview->Close(true);
    wxYield();
}

TEST(FotoWinOptionsTest, RecognisesOfficeDocumentsAndMails)
{
    struct Case
    {
        const char* path;
        BOOL office, wordOrExcel, mail;
    };
    const Case cases[] = {
        {"/daten/Brief.DOCX", TRUE, TRUE, FALSE},   {"/daten/Post.MSG", FALSE, FALSE, TRUE},
        {"/daten/tabelle.ods", TRUE, FALSE, FALSE}, {"/daten/ohne", FALSE, FALSE, FALSE},
        {"/daten/liste.xls", TRUE, TRUE, FALSE},    {"/daten/bild.png", FALSE, FALSE, FALSE},
    };
    CFotoWinOptions options;
    for (const Case& c : cases)
    {
        // Extensions match regardless of case, as DOCX and MSG show, and a path without an
        // extension matches nothing.
        EXPECT_EQ(options.IsOfficeDocument(c.path), c.office) << c.path;
        // ods counts as an office document but not as Word or Excel; only docx and xls do.
        EXPECT_EQ(options.IsWordOrExcelDocument(c.path), c.wordOrExcel) << c.path;
        EXPECT_EQ(options.IsMailMessage(c.path), c.mail) << c.path;
    }
    EXPECT_FALSE(options.FitWidthAfterLoad());
    EXPECT_EQ(options.GetSupportedExtensions(), ".tif .jpg .gif .pdf .htm .html .gif .png");
}
