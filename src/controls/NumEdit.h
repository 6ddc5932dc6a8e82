#pragma once
// CNumEdit: a number field. After the ordinary handling of a typed character it undoes any text that does
// not read wholly as a number (a comma counts as the decimal point; a lone sign is allowed) and any value
// above its maximum, which it reports. Leaving the field writes the number with its decimals in the user's
// decimal separator. Numbers are read and written the same whatever the C library's locale.

#include "controls/NotifyChangeEdit.h"

class CNumEdit : public CNotifyChangeEdit
{
    wxDECLARE_DYNAMIC_CLASS(CNumEdit);

public:
    CNumEdit() = default;

    // Set: the maximum in the too-large message shows without decimals.
    virtual int GetWholeNumberFlag() const { return m_wholeNumber; }
    virtual void SetWholeNumberFlag(int wholeNumber) { m_wholeNumber = wholeNumber; }
    virtual double GetMaximum() const { return m_maximum; }
    virtual void SetMaximum(double maximum) { m_maximum = maximum; }
    // Kept for the owner; typing does not check it.
    virtual double GetMinimum() const { return m_minimum; }
    virtual void SetMinimum(double minimum) { m_minimum = minimum; }
    // Decimals the text gets when the field loses the focus.
    virtual int GetDecimals() const { return m_decimals; }
    virtual void SetDecimals(int decimals) { m_decimals = decimals; }

    // The number shown (wx's GetValue gives the text).
    double GetNumValue() const;

protected:
    void OnChar(wxKeyEvent& event) override;
    void OnKillFocus(wxFocusEvent& event) override;

private:
    int m_wholeNumber = 0;
    double m_maximum = 9e99;
    double m_minimum = -9e99;
    int m_decimals = 2;
};
