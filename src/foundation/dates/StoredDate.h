#pragma once
// Dates in the files the program writes. They are always written in the German form, "dd.mm.yyyy" with
// "hh:mm:ss" after a blank where a time is stored, whatever the user's locale, and read back in the German or
// the ISO form first, so a project never swaps day and month when it moves to a machine with other settings.

#include "platform/OleDateTime.h"
#include "platform/String.h"

// "22.01.1999" or "22.01.1999 14:05:09"; "??.??.????" for an invalid value and "" for a null one.
CString DateToStoredText(const COleDateTime& date, BOOL withTime = FALSE);
// Reads "dd.mm.yyyy", "yyyy-mm-dd", either followed by a time ("T" may stand before an ISO time), and
// then every form ParseDateText and StringToDateTime read. Text that does not read gives the invalid date.
COleDateTime ParseStoredDateText(const CString& text);
