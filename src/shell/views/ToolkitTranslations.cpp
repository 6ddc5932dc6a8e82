#include "shell/views/ToolkitTranslations.h"

#include <wx/intl.h>
#include <wx/translation.h>

void LoadToolkitTranslations()
{
    // German whatever the user's environment says: the program speaks nothing else, and a toolkit message box
    // in another language would be the only one.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
}
