#pragma once
// CBericht_Anweisung__ZahlenVariable: NUMBER name [: decimals]; appends a new number array to the script's
// variables, 2 decimals unless given, even when a variable of that name exists (later lookups find the new one).

#include <memory>

#include "report/Bericht_AngabeNachkommastellen.h"
#include "report/Bericht_Steuerbefehl_Class.h"
#include "script/numbers/id.h"

class CBericht_Anweisung__ZahlenVariable : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<Cid> name;
    std::unique_ptr<CBericht_AngabeNachkommastellen> decimals;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
