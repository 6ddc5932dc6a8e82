#pragma once
// IUserInterfaceWnd: what a drawing editor's window offers to the operations the user runs on it with the
// mouse (CUserInterfaceOperation). Further operations come with the first editor that needs them.

#include "foundation/runtime/Interface.h"

class wxWindow;

class IUserInterfaceWnd : public CInterface
{
public:
    // The window the operation works on.
    virtual wxWindow* GetWindow() = 0;
};
