#include "script/conditions/Vergleich_Textungleichheit2.h"
