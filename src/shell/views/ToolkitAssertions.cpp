/*
 * Turns a failed toolkit assertion into one German line of text. The line goes to standard error
 * and to the log, and the handler then returns so the program goes on.
 * InstallToolkitAssertionReport must be called before this handler takes effect; until then the
 * toolkit's own handler answers.
 */
#include "shell/views/ToolkitAssertions.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>

#include "controls/WxConvert.h"
#include "foundation/system/LogFile.h"

namespace
{
wxString DescribeToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                                  const wxString& message)
{
    // The format is built with FromUTF8 because it holds a non-ASCII character.
    wxString text = wxString::Format(wxString::FromUTF8("Interner Fehler der Fensterbibliothek in %s (%s, Zeile %d): "
                                                        "Bedingung \"%s\" nicht erfüllt"),
                                     function, file, line, condition);
    // The message part is appended only when the toolkit supplied one.
    if (!message.empty())
        text << ": " << message;
    return text;
}
}  // namespace

void ReportToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    const wxString text = DescribeToolkitAssertion(file, line, function, condition, message);
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    // Flushing at once keeps the line even if the program ends soon after the assertion.
    std::fflush(stderr);
    WriteLog(CStringFromWx(text));
}

void InstallToolkitAssertionReport()
{
    wxSetAssertHandler(ReportToolkitAssertion);
}
