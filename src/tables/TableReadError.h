#pragma once
// CTableReadError: an input file that is there but cannot be read (no permission, a folder, a read error, too
// large). A conversion that needs its cells fails with it instead of converting an empty table.

#include "platform/File.h"

class CTableReadError : public CFileException
{
    DECLARE_DYNAMIC(CTableReadError)

public:
    CTableReadError(const CString& fileName, int osError) : CFileException(OsErrorToCause(osError), osError, fileName)
    {
    }
    // "Die Quelldatei <file> konnte nicht gelesen werden: <the system's reason>."
    BOOL GetErrorMessage(CString& message) const override;
};
