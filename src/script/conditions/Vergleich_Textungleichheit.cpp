#include "script/conditions/Vergleich_Textungleichheit.h"
