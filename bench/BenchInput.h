#pragma once
// The benchmarks' input file: columns (10 unless told otherwise) of Windows-1252 text with a header line,
// quoted fields that hold the separator, umlauts and decimal numbers, generated from a fixed seed so that every
// run reads the same bytes.

#include <filesystem>

void GenerateBenchInput(const std::filesystem::path& path, long rows, int columns = 10);
