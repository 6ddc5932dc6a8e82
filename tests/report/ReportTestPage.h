#pragma once
// Writes an HTML page of a report into a temporary file and reads back what was written.

#include <functional>
#include <string>

#include "report/HTML_Seite.h"
#include "support/TestSupport.h"

namespace qvtest
{
// The whole page file after write ran on a page with the link.
inline std::string WrittenReportPage(const std::function<void(CHTML_Seite&)>& write, const CString& link = CString())
{
    TempDir dir;
    {
        CHTML_Seite page(PathString(dir / "seite.html"), link);
        write(page);
    }
    return ReadFile(dir / "seite.html");
}

// What write put into the page's body, between the head and the closing lines.
inline CString ReportPageBody(const std::function<void(CHTML_Seite&)>& write)
{
    const std::string page = WrittenReportPage(
        [&](CHTML_Seite& p)
        {
            p.WriteHead();
            write(p);
        });
    const std::size_t start = page.find("<body>\r\n") + 8;
    return CString(page.substr(start, page.rfind("</body>") - start));
}
}  // namespace qvtest
