/*
 * Builds the German sentence about a quoted field, naming the line it opened on and, when
 * strayCloseLine is nonzero, the line of the quote that wrongly closed it.
 */
#include "foundation/text/QuotedFieldFailure.h"

#include <string>

CString QuotedFieldFailureText(long long openedLine, long long strayCloseLine)
{
    const CString quoted =
        "Das in Zeile " + CString(std::to_string(openedLine)) + " mit einem Anführungszeichen geöffnete Feld wird ";
    if (strayCloseLine != 0)
        return quoted + "in Zeile " + CString(std::to_string(strayCloseLine)) +
               " von einem Anführungszeichen geschlossen, auf das weder ein Trennzeichen noch ein Zeilenende folgt";
    return quoted + "bis zum Dateiende nicht geschlossen";
}
