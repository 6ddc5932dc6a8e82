#include "script/numbers/id.h"
