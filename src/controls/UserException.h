#pragma once
// CUserException: an operation stopped because of the user's input after the user has been told why; whoever
// catches it shows nothing more.

#include "platform/Exception.h"

class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)

public:
    CUserException() = default;
};
