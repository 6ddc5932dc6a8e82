/*
 * Tests CWebBrowser2: its creation by class name, its refusal to be created without a parent, its
 * placement from a rectangle given by left, top, right and bottom, lookup by control id, loading
 * UTF-8 HTML, reading the page back as text, and a screenshot.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "controls/ControlIds.h"
#include "controls/WebBrowser2.h"
#include "support/ScreenShot.h"

TEST(WebBrowser2Test, CreatesAChildThatShowsHtml)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("CWebBrowser2"));
    EXPECT_NE(dynamic_cast<CWebBrowser2*>(made.get()), nullptr);
    CWebBrowser2 orphan;
    // Without a parent window Create fails.
    EXPECT_FALSE(orphan.Create("Vorschau", 0, CRect(0, 0, 10, 10), nullptr, 5200));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Browser", wxPoint(0, 0), wxSize(420, 260));
    auto* browser = new CWebBrowser2;
    ASSERT_TRUE(browser->Create("Vorschau", 0, CRect(10, 20, 410, 240), frame, 5200));
    EXPECT_EQ(browser->GetParent(), frame);
    // CRect(10, 20, 410, 240) becomes a 400 x 220 wx rectangle at (10, 20).
    EXPECT_EQ(browser->GetRect(), wxRect(10, 20, 400, 220));
    EXPECT_EQ(FindControl(frame, 5200), browser);
    ASSERT_TRUE(
        browser->SetPage(wxString::FromUTF8("<html><body><h2>Grüße</h2><p>Frau <b>Müller</b></p>"
                                            "</body></html>")));
    EXPECT_NE(browser->ToText().Find(wxString::FromUTF8("Müller")), wxNOT_FOUND);
    frame->Show();
    qvtest::SaveWindowShot(frame, "WebBrowser2");
    frame->Close(true);
    wxTheApp->ProcessIdle();
}
