#include "script/Vergleich_Ungleichheit.h"
