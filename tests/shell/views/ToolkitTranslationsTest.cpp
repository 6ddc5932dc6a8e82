// The toolkit's own texts come out German after the program's start-up has loaded its catalog: the title of its
// error boxes, the message of a web page that no browser opened, the label of its cancel buttons.
#include <gtest/gtest.h>

#include <wx/intl.h>
#include <wx/stockitem.h>
#include <wx/string.h>
#include <wx/translation.h>

#include "shell/views/ToolkitTranslations.h"

namespace
{
TEST(ToolkitTranslations, TheToolkitsOwnTextsComeOutGerman)
{
    struct Case
    {
        wxString english;
        const char* german;
    };
    const Case cases[] = {
        {"Error", "Fehler"},
        {"%s Error", "%s Fehler"},
        {"Failed to open URL \"%s\" in default browser.",
         "Konnte die URL \xE2\x80\x9E%s\xE2\x80\x9C nicht im voreingestellten Browser \xC3\xB6"
         "ffnen."},
    };
    // The other tests run with the toolkit's English texts.
    ASSERT_EQ(wxTranslations::Get(), nullptr);
    for (const Case& c : cases)
        ASSERT_EQ(wxGetTranslation(c.english), c.english) << "English before the start-up";

    LoadToolkitTranslations();
    for (const Case& c : cases)
        EXPECT_EQ(wxGetTranslation(c.english), wxString::FromUTF8(c.german));
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Abbrechen");
    wxTranslations::Set(nullptr);
}
}  // namespace
