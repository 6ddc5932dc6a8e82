#pragma once
// Prints a report into a PDF file: every page drawn as for the printer, on A4 at 300 pixels per inch, through a
// cairo PDF surface. This is how a user prints to a file without a print service, and how the tests read printed
// pages back.

#include "platform/String.h"

class CBericht;

// Writes all pages of the report; false (and no file) when the file cannot be written. Returns the number of pages
// through pages when given.
bool PrintReportToPdf(CBericht& report, const CString& path, int* pages = nullptr);
