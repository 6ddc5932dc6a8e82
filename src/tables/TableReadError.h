#pragma once
// CTableReadError: an input file that is there but cannot be read (no permission, a folder, a read error, too
// large). A conversion that needs its cells fails with it instead of converting an empty table.

#include "platform/File.h"

class CTableReadError : public CFileException
{
    DECLARE_DYNAMIC(CTableReadError)

public:
    // EINVAL stands for a file that is neither a regular file nor a folder (a pipe or device might never end):
    // its kind is taken from the file at once, so that the message can name it.
    CTableReadError(const CString& fileName, int osError);
    // "Die Quelldatei <file> konnte nicht gelesen werden: <the system's reason>."
    BOOL GetErrorMessage(CString& message) const override;

private:
    unsigned m_fileType = 0;  // the S_IFMT bits of a file that is no regular file, else 0
};
