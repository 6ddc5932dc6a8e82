/*
 * A braced statement list; each statement runs with or without a drawing context, as the block was
 * called.
 */
#pragma once
// CBericht_Block: "{" statements "}"; runs them in order.

#include <memory>
#include <vector>

#include "report/Bericht_Steuerbefehl.h"

class CBericht_Block : public CBericht_Steuerbefehl_Class
{
public:
    std::vector<std::unique_ptr<CBericht_Steuerbefehl>> statements;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
