#include "script/conditions/Vergleich_Kleiner_oder_Gleich.h"
