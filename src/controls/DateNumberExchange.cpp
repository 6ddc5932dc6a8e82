/*
 * Exchanges dates, times of day, hours and decimals. Unlike DDX_Text, each of these does nothing
 * when the form lacks the control. Saving parses the text directly, with no message and no Fail.
 * Loading formats the value and sets it through DDX_Text or SetControlText.
 */
#include "controls/DateNumberExchange.h"

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/TimeEditText.h"
#include "foundation/numbers/NumberEditText.h"
#include "foundation/numbers/NumberFormat.h"

namespace
{
wxWindow* ControlOrNull(CDataExchange* pDX, int controlId)
{
    return FindControl(pDX->m_pDlgWnd, controlId);
}

void ExchangeDate(CDataExchange* pDX, int controlId, COleDateTime& value, bool withTime)
{
    wxWindow* control = ControlOrNull(pDX, controlId);
    // A missing control leaves the member unchanged in both directions.
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        CString text = GetControlText(control);
        // An empty field only marks the date invalid instead of parsing it.
        if (text.IsEmpty())
            value.SetStatus(COleDateTime::invalid);
        else
            value = withTime ? StringToDateTime(text) : ParseDateInput(text);
        return;
    }
    CString text;
    // An invalid date is loaded as empty text.
    if (value.GetStatus() == COleDateTime::valid)
        text = withTime ? DateTimeToString(value) : DateToString(value);
    DDX_Text(pDX, controlId, text);
}
}  // namespace

void DDX_DateText(CDataExchange* pDX, int controlId, COleDateTime& value)
{
    ExchangeDate(pDX, controlId, value, false);
}

void DDX_DateTimeText(CDataExchange* pDX, int controlId, COleDateTime& value)
{
    ExchangeDate(pDX, controlId, value, true);
}

void DDX_TimeOfDayText(CDataExchange* pDX, int controlId, CString& value)
{
    wxWindow* control = ControlOrNull(pDX, controlId);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // The parsed time is written into value by the call.
        TimeOfDayFromInput(GetControlText(control), value);
        return;
    }
    CString text = TimeOfDayToText(value);
    DDX_Text(pDX, controlId, text);
}

void DDX_HoursText(CDataExchange* pDX, int controlId, double& value)
{
    wxWindow* control = ControlOrNull(pDX, controlId);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        value = HoursFromText(GetControlText(control));
        return;
    }
    CString text = HoursText(value);
    DDX_Text(pDX, controlId, text);
}

void DDX_DoubleText(CDataExchange* pDX, int controlId, double& value, int decimals)
{
    wxWindow* control = ControlOrNull(pDX, controlId);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = DoubleFromInput(GetControlText(control));
    else
        SetControlText(control, DoubleStr(value, decimals, CString()));
}
