#include "script/JsonNull.h"
