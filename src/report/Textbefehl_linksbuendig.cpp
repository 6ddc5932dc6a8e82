/*
 * Makes LTEXT draw right-aligned, so its text ends at the point.
 */
#include "report/Textbefehl_linksbuendig.h"

#include "layout/DC.h"

int CTextbefehl_linksbuendig::GetAlignment() const
{
    return TA_RIGHT;
}
