#pragma once
// Data exchange of dates, times of day, hours and numbers between a form's members and its text fields. Each
// does nothing when the form has no control with the id; none announces anything when it fills a field.

#include "platform/OleDateTime.h"
#include "platform/String.h"

class CDataExchange;

// An empty field stores an invalid date (the number is kept); a date that is not valid shows empty.
void DDX_DateText(CDataExchange* pDX, int controlId, COleDateTime& value);
// As DDX_DateText, with date and time.
void DDX_DateTimeText(CDataExchange* pDX, int controlId, COleDateTime& value);
// A time of day kept as "hh:mm"; "8", "830" and "1745" are completed when stored.
void DDX_TimeOfDayText(CDataExchange* pDX, int controlId, CString& value);
// Hours shown as "hh:mm"; "1:30" and "1,5" both store 1.5.
void DDX_HoursText(CDataExchange* pDX, int controlId, double& value);
// A number with the given decimals in the user's separator; thousands separators are dropped when stored.
void DDX_DoubleText(CDataExchange* pDX, int controlId, double& value, int decimals);
