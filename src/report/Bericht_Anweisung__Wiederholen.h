#pragma once
// CBericht_Anweisung__Wiederholen: REPEAT count TIMES statement. The count is truncated; nothing happens for a
// count of 0 or less, and the loop stops with a message after the script's loop limit.

#include <memory>

#include "report/Bericht_Steuerbefehl.h"
#include "script/numbers/ZahlAusdruck.h"

class CBericht_Anweisung__Wiederholen : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CZahlAusdruck> count;
    std::unique_ptr<CBericht_Steuerbefehl> body;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
