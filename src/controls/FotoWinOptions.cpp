/*
 * Extension checks for the preview options and the lookup of the office converter program.
 */
#include "controls/FotoWinOptions.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include "controls/WxConvert.h"
#include "foundation/files/PathText.h"

namespace
{
// The extension in lower case without any ".".
CString ExtensionKey(const CString& path)
{
    CString extension = GetFileExtension(path);
    extension.MakeLower();
    // Every "." is removed, so "Report.DOCX" gives "docx" whether or not GetFileExtension keeps
    // the leading dot.
    extension.Remove('.');
    return extension;
}

BOOL IsOneOf(const CString& value, std::initializer_list<const char*> list)
{
    for (const char* item : list)
        if (value == item)
            return TRUE;
    return FALSE;
}
}  // namespace

BOOL CFotoWinOptions::IsOfficeDocument(const CString& path) const
{
    return IsOneOf(ExtensionKey(path), {"ods", "odt", "doc", "docx", "xls", "xlsx"});
}

BOOL CFotoWinOptions::IsWordOrExcelDocument(const CString& path) const
{
    return IsOneOf(ExtensionKey(path), {"doc", "docx", "xls", "xlsx"});
}

BOOL CFotoWinOptions::IsMailMessage(const CString& path) const
{
    return ExtensionKey(path) == "msg";
}

CFilename GetOfficeConverterPath()
{
    wxPathList paths;
    paths.AddEnvList("PATH");
    // The directories in PATH are searched; when nothing is found the plain name is returned, and
    // finding the program is left to whoever runs it.
    const wxString found = paths.FindAbsoluteValidPath("soffice");
    return CFilename(found.empty() ? CString("soffice") : CStringFromWx(found));
}
