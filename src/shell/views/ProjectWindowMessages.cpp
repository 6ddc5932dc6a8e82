/*
 * Gives each project-window message a system-wide id by registering a fixed name with
 * RegisterWindowMessage. Each function keeps its id in a function-local static, so the name is
 * registered only on the first call and later calls return the same value. Windows that register
 * the same name get the same id, which is how they can exchange these messages.
 */
#include "shell/views/ProjectWindowMessages.h"

#include "platform/WindowMessages.h"

namespace ProjectMessage
{
UINT ColapseItem()
{
    // The static is initialised once, even when two threads make the first call at the same time.
    static const UINT id = RegisterWindowMessage("KESTOColapseItem");
    return id;
}
UINT CtrlSpacePressed()
{
    static const UINT id = RegisterWindowMessage("KESTOCtrlSpacePressed");
    return id;
}
UINT DeletePressed()
{
    static const UINT id = RegisterWindowMessage("KESTODeletePressed");
    return id;
}
UINT ExpandItem()
{
    static const UINT id = RegisterWindowMessage("KESTOExpandItem");
    return id;
}
UINT MarkedEntryChanged()
{
    static const UINT id = RegisterWindowMessage("KESTOMARKEDTREEENTRYCHANGED");
    return id;
}
UINT ReturnPressed()
{
    static const UINT id = RegisterWindowMessage("KESTOReturnPressed");
    return id;
}
UINT ScrollLeft()
{
    static const UINT id = RegisterWindowMessage("KESTOScrollLeft");
    return id;
}
UINT SpacePressed()
{
    static const UINT id = RegisterWindowMessage("KESTOSpacePressed");
    return id;
}
UINT Modified()
{
    static const UINT id = RegisterWindowMessage("KESTOMODIFIED");
    return id;
}
UINT UpdateDocument()
{
    static const UINT id = RegisterWindowMessage("KESTOUPDATEDOCUMENT");
    return id;
}
}  // namespace ProjectMessage
