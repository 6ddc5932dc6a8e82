#include "script/conditions/Vergleich_false.h"
