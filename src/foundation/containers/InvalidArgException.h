#pragma once
// The exception that containers and accessors throw when a caller passes an index or argument it must
// never pass (a caller error, not a data error).

#include "platform/Exception.h"

class CInvalidArgException : public CException
{
    DECLARE_DYNAMIC(CInvalidArgException)

public:
    CInvalidArgException() = default;
    BOOL GetErrorMessage(CString& message) const override;
};

[[noreturn]] void ThrowInvalidArgException();
