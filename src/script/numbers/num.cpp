#include "script/numbers/num.h"
