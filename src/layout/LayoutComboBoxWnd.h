#pragma once
// CLayoutComboBoxWnd: places a combo box. Only its width follows the layout; it is given the fixed height of
// the closed box plus its open list.

#include <memory>

#include "layout/LayoutControl.h"

// Height of a combo box with its drop-down list open.
constexpr int kComboBoxDropDownHeight = 340;

class CLayoutComboBoxWnd : public CLayoutControl
{
public:
    CLayoutComboBoxWnd(CWnd* comboBox, int minWidth, int maxWidth, int minHeight, int maxHeight);
    // Takes the adapter over; the combo box behind it stays its owner's.
    CLayoutComboBoxWnd(std::unique_ptr<CWnd> comboBox, int minWidth, int maxWidth, int minHeight, int maxHeight);
    ~CLayoutComboBoxWnd() override;

    int IsVisible(CWnd* window) override;
    void Place(CWnd* window, int left, int top, int right, int bottom) override;

    CWnd* GetControl() const { return m_pComboBox; }

private:
    std::unique_ptr<CWnd> m_ownedComboBox;
    CWnd* m_pComboBox;
};
