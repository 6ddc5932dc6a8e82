#pragma once
// A window that remembers which of its controls had the focus last, so that it can give the focus back when it is
// shown again. A control that takes the focus tells its parent through this interface when the parent is one; the
// editor views are.

class wxWindow;

class IFocusControlHolder
{
public:
    virtual ~IFocusControlHolder() = default;

    virtual void SetFocusControl(wxWindow* control) = 0;
};
