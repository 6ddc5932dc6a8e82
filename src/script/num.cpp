#include "script/num.h"
