#include "script/Vergleich_Textungleichheit2.h"
