#include "script/Vergleich_Gleichheit.h"
