#pragma once
// CBericht_Anweisung__Stringzuweisung: name $= text; stores the text in the first element of the script's last
// variable of that name. Without such a variable nothing happens and the text is not evaluated.

#include <memory>

#include "report/Bericht_Steuerbefehl_Class.h"
#include "script/numbers/id.h"
#include "script/strings/StringAusdruck.h"

class CBericht_Anweisung__Stringzuweisung : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<Cid> name;
    std::unique_ptr<CStringAusdruck> text;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
