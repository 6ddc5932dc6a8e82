#include "script/conditions/Vergleich_Gleichheit.h"
