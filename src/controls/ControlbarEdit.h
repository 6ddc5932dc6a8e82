#pragma once
// CControlbarEdit: a small edit for bars that posts a command with its control id to its parent after every
// typed character.

#include "controls/EditEx.h"

class CControlbarEdit : public CEditEx
{
public:
    CControlbarEdit() = default;

protected:
    void OnChar(wxKeyEvent& event) override;
};
