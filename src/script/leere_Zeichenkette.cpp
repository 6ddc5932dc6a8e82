#include "script/leere_Zeichenkette.h"
