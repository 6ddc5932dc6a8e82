#pragma once
// The program's printer settings: every print and print preview starts from them, and a print dialog the user
// confirms changes them for the rest of the run. The program keeps orientation and copies between runs.

#include <wx/cmndata.h>

wxPrintData& ProgramPrintData();
