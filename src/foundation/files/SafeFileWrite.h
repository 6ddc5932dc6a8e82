#pragma once
// Writing and copying files so that a failure never leaves a half-written file where a good one stood: the
// new content goes to a temporary file beside the target, which then takes the target's place in one step.

#include <string>
#include <string_view>

// Replaces (or creates) the file with the bytes. A replaced file keeps its permissions. Returns 0 or the
// error number of the step that failed.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
// Copies a regular file with its permissions and times. Without replace an existing target is left alone
// and the result is EEXIST. Returns 0 or the error number of the step that failed.
int CopyFileContents(const std::string& source, const std::string& target, bool replace);
