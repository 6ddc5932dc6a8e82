#pragma once
// What the fuzz targets share: a quiet program state (no log file, no dialogs, no real settings folders) set up
// once, and a scratch file for the readers that only take a path.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport
{
// Sends the model log and every user-interface request nowhere and points the settings and data folders at a
// private temporary folder. Safe to call on every input.
void QuietProgram();

// Writes the bytes to this process's scratch file (a new name per process, so parallel fuzzers do not meet) and
// returns its path.
const std::string& WriteScratchFile(const std::uint8_t* data, std::size_t size, const char* extension);
}  // namespace fuzzsupport

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
