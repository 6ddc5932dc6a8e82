#include "script/conditions/Vergleich_Kleiner.h"
