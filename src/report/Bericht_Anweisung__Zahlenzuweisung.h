#pragma once
// CBericht_Anweisung__Zahlenzuweisung: name = number; stores the value in the first element of the script's last
// variable of that name. Without such a variable nothing happens and the number is not evaluated.

#include <memory>

#include "report/Bericht_Steuerbefehl_Class.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/numbers/id.h"

class CBericht_Anweisung__Zahlenzuweisung : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<Cid> name;
    std::unique_ptr<CZahlAusdruck> value;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
