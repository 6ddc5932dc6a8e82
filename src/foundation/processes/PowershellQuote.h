#pragma once
// Values inside PowerShell lines. A value always stands in single quotes, where PowerShell expands nothing,
// so no value can run code or end the line early.

#include "platform/String.h"

// The value as a PowerShell single-quoted string: every single quote (also the typographic ones that
// PowerShell takes for one) doubled; carriage returns and line feeds joined in as [char] codes, so that the
// value stays on one input line.
CString PowershellQuote(const CString& value);
