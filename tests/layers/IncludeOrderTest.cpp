#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/IncludeOrder.h"
#include "support/TestSupport.h"

// The folder-order check on a small tree: "low" below "low/views" (GUI) below "high".
TEST(IncludeOrderTest, NamesEveryIncludeThatPointsUpOrIntoTheGui)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "layers.txt",
                    "# lowest first\n"
                    "folder low\n"
                    "folder low/views gui\n"
                    "folder high\n"
                    "allow low/Tolerated.cpp high/Registry.h\n"
                    "allow low/Gone.cpp high/Registry.h\n");
    struct SourceFile
    {
        const char* path;
        const char* text;
    };
    const SourceFile files[] = {
        {"low/Base.h", "#pragma once\n#include <vector>\n#include \"low/Other.h\"\n"},
        {"low/Up.cpp", "#include \"low/Base.h\"\n  #  include \"high/Top.h\"\n"},
        {"low/Gui.cpp", "// #include \"high/Top.h\" in a comment does not count\n#include \"low/views/View.h\"\n"},
        {"low/Tolerated.cpp", "#include \"high/Registry.h\"\n"},
        {"low/Gone.cpp", "#include \"low/Base.h\"\n"},
        {"low/views/View.cpp", "#include \"low/Base.h\"\n#include \"low/views/View.h\"\n#include \"high/Top.h\"\n"},
        {"high/Top.cpp", "#include \"low/views/View.h\"\n#include \"low/Base.h\"\n#include \"nowhere/X.h\"\n"},
        {"high/Bare.cpp", "#include \"Top.h\"\n#include \"../low/Base.h\"\n"},
        {"stray/Lost.cpp", "#include \"high/Top.h\"\n"},
        {"low/notes.txt", "#include \"high/Top.h\"\n"},
        // Unlisted folders below low share its place: they may use each other, but not what lies above low.
        {"low/text/Words.h", "#include \"low/dates/Day.h\"\n#include \"low/Base.h\"\n"},
        {"low/dates/Day.cpp", "#include \"low/text/Words.h\"\n#include \"high/Top.h\"\n"},
    };
    for (const SourceFile& file : files)
        qvtest::PutFile(dir / "src" / file.path, file.text);

    const std::vector<std::string> expected = {
        "src/high/Bare.cpp:1: high includes Top.h, which does not start with the folder of the header",
        "src/high/Bare.cpp:2: high includes ../low/Base.h, which does not start with the folder of the header",
        "src/high/Top.cpp:1: high includes low/views/View.h, but the core folder high never includes the GUI folder "
        "low/views",
        "src/high/Top.cpp:3: high includes nowhere/X.h, but nowhere is not in the folder order",
        "src/low/Gone.cpp: the allowed include of high/Registry.h is gone or points down now: take it off the allow "
        "list",
        "src/low/Gui.cpp:2: low includes low/views/View.h, but the core folder low never includes the GUI folder "
        "low/views",
        "src/low/Up.cpp:2: low includes high/Top.h, but high lies above low in the folder order",
        "src/low/dates/Day.cpp:2: low/dates includes high/Top.h, but high lies above low/dates in the folder order",
        "src/low/views/View.cpp:3: low/views includes high/Top.h, but high lies above low/views in the folder order",
        "src/stray/Lost.cpp: its folder stray is not in the folder order",
    };
    EXPECT_EQ(qvlayers::FindWrongIncludes(dir / "src", qvlayers::ReadLayers(dir / "layers.txt")), expected);
}

TEST(IncludeOrderTest, AnOrderLineItCannotReadIsNamed)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "layers.txt", "folder low\nfolder high sometimes\n");
    try
    {
        qvlayers::ReadLayers(dir / "layers.txt");
        FAIL() << "the line with an unknown mark was taken";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), (dir / "layers.txt").string() + ":2: not a folder or allow line");
    }
}
