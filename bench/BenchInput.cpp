/*
 * Writes a semicolon-separated file with CRLF line ends: a header c0;c1;… and then `rows` lines
 * whose fields are drawn from a Mersenne Twister with a fixed seed, so every run draws the same
 * numbers. Column 0 is the row index from 0, column 3 is two words around a separator inside
 * double quotes, column 5 is a decimal with a comma, and every other column is two words joined by
 * a space.
 */
#include "BenchInput.h"

#include <fstream>
#include <random>
#include <string>

void GenerateBenchInput(const std::filesystem::path& path, long rows, int columns)
{
    std::mt19937 random(20240601);
    // Exactly ten entries, matching every `random() % 10` below.
    const char* const words[] = {"M\xFCller",
                                 "Stra\xDF"
                                 "e",
                                 "K\xF6ln",
                                 "B\xE4"
                                 "cker",
                                 "Meier",
                                 "Schulz",
                                 "Hamburg",
                                 "Gr\xFC\xDF"
                                 "e",
                                 "Paul",
                                 "\xC4rger"};
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (int c = 0; c < columns; ++c)
        line += (c ? ";" : "") + std::string("c") + std::to_string(c);
    out << line << "\r\n";
    for (long r = 0; r < rows; ++r)
    {
        line.clear();
        for (int c = 0; c < columns; ++c)
        {
            if (c)
                line += ';';
            switch (c)
            {
                case 0:
                    line += std::to_string(r);
                    break;
                case 3:  // a quoted field with the separator inside
                    line += "\"" + std::string(words[random() % 10]) + ";" + words[random() % 10] + "\"";
                    break;
                case 5:
                    // The fraction is 0 to 99 and is not zero-padded: draws of 4711 and 5 give
                    // 4711,5.
                    line += std::to_string(random() % 100000) + "," + std::to_string(random() % 100);
                    break;
                default:
                    line += words[random() % 10];
                    line += ' ';
                    line += words[random() % 10];
            }
        }
        out << line << "\r\n";
    }
}
