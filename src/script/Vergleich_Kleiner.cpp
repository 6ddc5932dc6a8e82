#include "script/Vergleich_Kleiner.h"
