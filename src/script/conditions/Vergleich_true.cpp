#include "script/conditions/Vergleich_true.h"
