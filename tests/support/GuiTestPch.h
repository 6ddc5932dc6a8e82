#pragma once
// The precompiled header of gui_tests: the wx headers of the GUI library and the test framework.
#include <gtest/gtest.h>

#include "controls/WxPch.h"
#include "support/TestSupport.h"
