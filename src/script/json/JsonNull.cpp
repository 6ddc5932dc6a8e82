#include "script/json/JsonNull.h"
