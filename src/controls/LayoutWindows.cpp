/*
 * Wraps wx windows in CWxWnd adapters so that the layout classes can place them.
 */
#include "controls/LayoutWindows.h"

#include <memory>

#include "controls/WxWnd.h"
#include "layout/AbstractLinearLayout.h"

CLayoutWnd* NewLayoutWnd(wxWindow* control, int minWidth, int maxWidth, int minHeight, int maxHeight, int kind,
                         double aspectWidth, double aspectHeight)
{
    return new CLayoutWnd(std::make_unique<CWxWnd>(control), minWidth, maxWidth, minHeight, maxHeight, kind,
                          aspectWidth, aspectHeight);
}

CLayoutComboBoxWnd* NewLayoutComboBox(wxWindow* comboBox, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    return new CLayoutComboBoxWnd(std::make_unique<CWxWnd>(comboBox), minWidth, maxWidth, minHeight, maxHeight);
}

CLayoutItem* RemoveLayoutItemOf(CAbstractLinearLayout& layout, wxWindow* control)
{
    CWxWnd adapter(control);
    // A temporary adapter, destroyed on return, lets the layout be asked in its own window type;
    // the removed item is handed to the caller.
    return layout.RemoveItemOfWindow(&adapter);
}
