/*
 * Moves a combo box into its layout cell. The combo box is held either as a pointer the caller
 * keeps or as an owned adapter. Only the width is limited, by the item's scaled maximum; the
 * height is always kComboBoxDropDownHeight.
 */
#include "layout/LayoutComboBoxWnd.h"

#include "layout/Wnd.h"

CLayoutComboBoxWnd::CLayoutComboBoxWnd(CWnd* comboBox, int minWidth, int maxWidth, int minHeight, int maxHeight)
    : CLayoutControl(minWidth, maxWidth, minHeight, maxHeight), m_pComboBox(comboBox)
{
}

CLayoutComboBoxWnd::CLayoutComboBoxWnd(std::unique_ptr<CWnd> comboBox, int minWidth, int maxWidth, int minHeight,
                                       int maxHeight)
    : CLayoutControl(minWidth, maxWidth, minHeight, maxHeight),
      m_ownedComboBox(std::move(comboBox)),
      m_pComboBox(m_ownedComboBox.get())
{
}

CLayoutComboBoxWnd::~CLayoutComboBoxWnd() = default;

int CLayoutComboBoxWnd::IsVisible(CWnd* window)
{
    (void)window;
    // The item counts as hidden when no combo box is held or its window does not exist.
    return m_pComboBox && m_pComboBox->Exists() && m_pComboBox->IsWindowVisible();
}

void CLayoutComboBoxWnd::Place(CWnd* window, int left, int top, int right, int bottom)
{
    (void)bottom;
    const int maxWidth = GetMaxWidth(window);
    // Only the maximum is applied; a cell narrower than the minimum gives a narrower box, and the
    // cell's bottom is ignored.
    if (right - left > maxWidth)
        right = left + maxWidth;
    if (m_pComboBox && m_pComboBox->Exists())
        m_pComboBox->MoveComboBox(left, top, right - left, kComboBoxDropDownHeight);
}
