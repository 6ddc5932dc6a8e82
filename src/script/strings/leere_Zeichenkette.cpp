#include "script/strings/leere_Zeichenkette.h"
