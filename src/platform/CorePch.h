#pragma once
// The standard and platform headers most core translation units use, compiled once as the core library's
// precompiled header.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Archive.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"
