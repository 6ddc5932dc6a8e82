#pragma once
// The registered messages through which the project tree talks to the main window and to itself. Each id is
// registered by name once, on first use.

#include "platform/Types.h"

namespace ProjectMessage
{
UINT ColapseItem();
UINT CtrlSpacePressed();
UINT DeletePressed();
UINT ExpandItem();
UINT MarkedEntryChanged();
UINT ReturnPressed();
UINT ScrollLeft();
UINT SpacePressed();
UINT Modified();
UINT UpdateDocument();
}  // namespace ProjectMessage
