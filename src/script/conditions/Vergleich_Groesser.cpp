#include "script/conditions/Vergleich_Groesser.h"
