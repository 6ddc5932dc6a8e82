#pragma once
// CFotoWinOptions: the owner's configuration of the picture preview. Every query is virtual with a default;
// the preview window itself asks only FitWidthAfterLoad. The unnamed queries are the owner's to define.

#include "foundation/files/Filename.h"
#include "platform/String.h"

class CFotoWinOptions
{
public:
    virtual ~CFotoWinOptions() = default;

    virtual BOOL GetOption1() const { return FALSE; }
    virtual BOOL GetOption2(const CString& text) const
    {
        (void)text;
        return FALSE;
    }
    virtual BOOL GetOption3() const { return TRUE; }
    virtual BOOL GetOption4() const { return TRUE; }
    virtual BOOL GetOption5() const { return TRUE; }
    // The file kinds the preview shows.
    virtual CString GetSupportedExtensions() const { return ".tif .jpg .gif .pdf .htm .html .gif .png"; }
    virtual BOOL GetOption6() const { return TRUE; }
    // "ods", "odt", "doc", "docx", "xls" or "xlsx", in any case.
    virtual BOOL IsOfficeDocument(const CString& path) const;
    // "doc", "docx", "xls" or "xlsx".
    virtual BOOL IsWordOrExcelDocument(const CString& path) const;
    // "msg".
    virtual BOOL IsMailMessage(const CString& path) const;
    virtual void Notify(int first, int second)
    {
        (void)first;
        (void)second;
    }
    virtual int GetResolution() const { return 300; }
    virtual BOOL FitWidthAfterLoad() const { return FALSE; }
    struct CTextRecord
    {
        CString text;
    };
    virtual void TakeRecord(const CTextRecord& record) { (void)record; }
    virtual BOOL GetOption7() const { return TRUE; }
    virtual BOOL GetOption8() const { return TRUE; }
    virtual BOOL GetOption9() const { return TRUE; }
};

// The office suite's converter program: "soffice" as found on the search path, or the plain name when it is
// not installed.
CFilename GetOfficeConverterPath();
