#pragma once
// CBericht_Anweisung__StringVariable: STRING name; appends a new text array to the script's variables.

#include <memory>

#include "report/Bericht_Steuerbefehl_Class.h"
#include "script/numbers/id.h"

class CBericht_Anweisung__StringVariable : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<Cid> name;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
