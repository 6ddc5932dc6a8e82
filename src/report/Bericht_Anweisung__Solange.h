#pragma once
// CBericht_Anweisung__Solange: WHILE condition DO statement. The loop stops with a message after the script's loop
// limit, so a condition that stays true cannot hang the page.

#include <memory>

#include "report/Bericht_Steuerbefehl.h"
#include "script/conditions/Vergleich.h"

class CBericht_Anweisung__Solange : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CVergleich> condition;
    std::unique_ptr<CBericht_Steuerbefehl> body;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
