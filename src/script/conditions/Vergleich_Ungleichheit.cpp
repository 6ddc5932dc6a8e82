#include "script/conditions/Vergleich_Ungleichheit.h"
