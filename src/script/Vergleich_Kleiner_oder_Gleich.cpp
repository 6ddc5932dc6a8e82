#include "script/Vergleich_Kleiner_oder_Gleich.h"
