#pragma once
// How a report is printed page by page, as the print view and the PDF output drive it. Every call starts the
// report's layout afresh (positions 0, page counter 1), so pages can be asked for in any order. The report's page
// size is the context's printable area.

class CBericht;
class CDC;

// Tells the entries that printing begins and lays the whole report out once without painting; returns the number
// of pages, which "[Seiten]" prints from then on.
int BeginReportPrinting(CBericht& report, CDC& dc);
// Lays the report out and paints the page (counted from 1); true when more content lies beyond it.
bool PrintReportPage(CBericht& report, CDC& dc, int page, bool preview);
// Tells the entries that printing ended.
void EndReportPrinting(CBericht& report);
