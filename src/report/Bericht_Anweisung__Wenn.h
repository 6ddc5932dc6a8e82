#pragma once
// CBericht_Anweisung__Wenn: IF condition THEN statement, with an optional ELSE statement.

#include <memory>

#include "report/Bericht_Sonst_Erweiterung.h"
#include "report/Bericht_Steuerbefehl.h"
#include "script/conditions/Vergleich.h"

class CBericht_Anweisung__Wenn : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CVergleich> condition;
    std::unique_ptr<CBericht_Steuerbefehl> thenPart;
    std::unique_ptr<CBericht_Sonst_Erweiterung> elsePart;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
