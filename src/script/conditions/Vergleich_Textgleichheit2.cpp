#include "script/conditions/Vergleich_Textgleichheit2.h"
