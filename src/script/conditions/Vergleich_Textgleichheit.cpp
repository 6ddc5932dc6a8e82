#include "script/conditions/Vergleich_Textgleichheit.h"
