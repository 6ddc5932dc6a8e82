/*
 * Keeps one print-settings object, made on first call, for every caller.
 */
#include "controls/ProgramPrintData.h"

wxPrintData& ProgramPrintData()
{
    static wxPrintData data;
    return data;
}
