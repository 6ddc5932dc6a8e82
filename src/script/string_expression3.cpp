#include "script/string_expression3.h"
