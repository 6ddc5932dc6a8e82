#include "script/Vergleich_Textungleichheit.h"
