#pragma once
// CTextbefehl_linksbuendig: LTEXT; as TEXT, but the text ends at the point (the name says otherwise, the scripts
// rely on what it does).

#include "report/Textbefehl.h"

class CTextbefehl_linksbuendig : public CTextbefehl
{
protected:
    int GetAlignment() const override;
};
