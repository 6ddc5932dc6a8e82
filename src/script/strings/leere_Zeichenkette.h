#pragma once
// Cleere_Zeichenkette: the plain text that matched nothing; it yields the empty text.

#include "script/strings/Zeichenkette_Class.h"

class Cleere_Zeichenkette : public CZeichenkette_Class
{
};
