#include "script/strings/string_expression3.h"
