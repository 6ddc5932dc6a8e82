#pragma once
// CTextbefehl: TEXT size (x, y) text RGB(red, green, blue); the text in Helvetica of the size, in the colour,
// starting at the point. CTextbefehl_linksbuendig (LTEXT) ends it there.

#include "report/Bericht_Steuerbefehl_Class.h"
#include "report/ScriptOperands.h"
#include "script/strings/StringAusdruck.h"

class CTextbefehl : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CZahlAusdruck> size;
    std::unique_ptr<CZahlAusdruck> x;
    std::unique_ptr<CZahlAusdruck> y;
    std::unique_ptr<CStringAusdruck> text;
    CScriptColor color;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
    // The text alignment the command draws with.
    virtual int GetAlignment() const;
};
