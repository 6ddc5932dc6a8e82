#pragma once
// CMemoryException: work that ran out of memory, as an error of the program's own family, so that whoever
// reports file errors reports this one too and the program goes on. Thrown where a std::bad_alloc is turned
// into a failure of one piece of work (a conversion); the memory that piece held is free again by then.

#include "platform/Exception.h"

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)

public:
    // The file the work was for.
    explicit CMemoryException(const CString& fileName) : m_strFileName(fileName) {}
    // "Für die Datei <file> reicht der Arbeitsspeicher nicht aus."
    BOOL GetErrorMessage(CString& message) const override;

    CString m_strFileName;
};
