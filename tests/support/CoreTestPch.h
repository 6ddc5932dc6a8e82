#pragma once
// The precompiled header of core_tests: the core's common headers, the test framework and what the tests' own
// helpers use.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/CorePch.h"
#include "support/TestSupport.h"
