/*
 * Checks the folder-order include checker from three sides. ReadLayers turns a folder order file
 * into Layers: folder lines run lowest first, a folder may carry the mark gui, and allow lines
 * pair one source file with one header it may include. FindWrongIncludes walks a source tree with
 * those Layers and returns one message per broken rule, sorted by path. ScanIncludes finds the
 * include directives in a single text. The tree tests write every file into a fresh TempDir with
 * PutFile and compare the whole list of messages, so both the count and the order of messages
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/IncludeOrder.h"
#include "support/TestSupport.h"

// The folder-order check on a small tree: "low" below "low/views" (GUI) below "high".
TEST(IncludeOrderTest, NamesEveryIncludeThatPointsUpOrIntoTheGui)
{
    qvtest::TempDir dir;
    // low/views is a GUI folder between low and high. The Tolerated allow line covers a real
    // upward include. The Gone allow line matches no include, so the checker is expected to ask
    // for its removal.
    qvtest::PutFile(dir / "layers.txt",
                    "# lowest first\n"
                    "folder low\n"
                    "folder low/views gui\n"
                    "folder high\n"
                    "allow low/Tolerated.cpp high/Registry.h\n"
                    "allow low/Gone.cpp high/Registry.h\n");
    // Paths are relative to the src folder that FindWrongIncludes scans.
    struct SourceFile
    {
        const char* path;
        const char* text;
    };
    // Up.cpp hides its upward include behind blanks around the #. Gui.cpp puts one include in a
    // comment. View.cpp lies in the GUI folder and reaches up to high. Top.cpp includes a GUI
    // header and an unlisted folder. Bare.cpp uses names that do not begin with a folder. stray is
    // not in the order at all. notes.txt is not a source file, so its include is never reported.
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

    // Missing from this list: Tolerated.cpp (its include is allowed), notes.txt, Words.h including
    // low/dates (unlisted folders below low share its place), and includes that point down. The
    // Gone and stray messages carry no line number because they name no include.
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
    // The whole vector is compared, so an extra, missing or reordered message fails the test.
    EXPECT_EQ(qvlayers::FindWrongIncludes(dir / "src", qvlayers::ReadLayers(dir / "layers.txt")), expected);
}

TEST(IncludeOrderTest, AnOrderLineItCannotReadIsNamed)
{
    qvtest::TempDir dir;
    // The third word "sometimes" on the second line is not the gui mark, so the line cannot be
    // read.
    qvtest::PutFile(dir / "layers.txt", "folder low\nfolder high sometimes\n");
    try
    {
        qvlayers::ReadLayers(dir / "layers.txt");
        // Reached only if ReadLayers returns without throwing.
        FAIL() << "the line with an unknown mark was taken";
    }
    catch (const std::runtime_error& error)
    {
        // The message names the file and the line number of the line it could not read.
        EXPECT_EQ(std::string(error.what()), (dir / "layers.txt").string() + ":2: not a folder or allow line");
    }
}

// Each text is a small source file; an include is shown as "<line> <header>" or "<line> \"header\"".
TEST(IncludeOrderTest, ScannerSeesTheIncludesThePreprocessorSees)
{
    // expected holds each include as "<line> <header>" or "<line> \"header\"", using the format
    // built in the loop below.
    struct Case
    {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Counted: both kinds of name, blanks and comments wherever the preprocessor allows them.
        {"#include \"a/B.h\"\n#include <a/C.h>\n#include <vector>\n", {"1 \"a/B.h\"", "2 <a/C.h>", "3 <vector>"}},
        {"  #  include \"a/B.h\"", {"1 \"a/B.h\""}},
        {"#include /* was \"x/Y.h\" */ \"a/B.h\"\n", {"1 \"a/B.h\""}},
        {"/* lead */ #include \"a/B.h\"\n", {"1 \"a/B.h\""}},
        {"#/* a */include/* b */<a/B.h>\n", {"1 <a/B.h>"}},
        {"/* a comment\n   of two lines */ #include \"a/B.h\"\n", {"2 \"a/B.h\""}},
        {"# \\\n  include \"a/B.h\"\n#include \"c/D.h\"\r\n", {"1 \"a/B.h\"", "3 \"c/D.h\""}},
        {"#include \"a/B.h\" // why\n#include \"c/D.h\" /* open\n#include \"e/F.h\"\n*/",
         {"1 \"a/B.h\"", "2 \"c/D.h\""}},
        // Not counted: commented out, in a literal, not first on its line, not an include, no header name.
        {"// #include \"a/B.h\"\n", {}},
        {"// a comment that goes on \\\n#include \"a/B.h\"\n", {}},
        {"/* #include \"a/B.h\" */\n", {}},
        {"/*\n#include \"a/B.h\"\n*/\n", {}},
        {"int x; /* a comment\n   of two lines */ #include \"a/B.h\"\n", {}},
        {"x = 1; #include \"a/B.h\"\n", {}},
        {"const char* s = \"#include \\\"a/B.h\\\"\";\n", {}},
        {"const char* s = R\"x(\n#include \"a/B.h\"\n)\"\n)x\";\n#include \"c/D.h\"\n", {"5 \"c/D.h\""}},
        {"char q = '\"'; /* open\n#include \"a/B.h\"\n*/\n", {}},
        {"int n = 1'000; /* open\n#include \"a/B.h\"\n*/\n", {}},
        {"#define INCLUDE_IT #include \"a/B.h\"\n#includes \"a/B.h\"\n#include HEADER_OF_B\n", {}},
        {"#include \"a/B.h\n#include <a/B.h\n", {}},
    };
    // Each found include is turned back into the text form used in expected. The source text is
    // added to any failure message.
    for (const Case& test : cases)
    {
        std::vector<std::string> found;
        for (const qvlayers::Include& include : qvlayers::ScanIncludes(test.text))
            found.push_back(std::to_string(include.line) + " " + (include.angled ? "<" : "\"") + include.header +
                            (include.angled ? ">" : "\""));
        EXPECT_EQ(found, test.expected) << test.text;
    }
}

// Includes the scanner once missed: a header of src/ in angle brackets, a comment before the name, and source files
// that are neither .h nor .cpp.
TEST(IncludeOrderTest, CountsEveryWayOfNamingAHeaderInEverySourceFile)
{
    // Only two folders with no allow lines, so every include from low to high is reported.
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "layers.txt", "folder low\nfolder high\n");
    struct SourceFile
    {
        const char* path;
        const char* text;
    };
    // <string>, <gtest/gtest.h> and <high/Missing.h> are absent from the expected list, so an
    // angled name is reported only when it names a header present under src. By contrast, the
    // quoted nowhere/X.h in the first test is reported even though it does not exist there. The
    // .inl, .ipp and .hpp files are scanned; readme.md is not.
    const SourceFile files[] = {
        {"low/Base.h", "#include <string>\n#include <gtest/gtest.h>\n#include <high/Top.h>\n"},
        {"low/Note.cpp", "#include /* upward */ \"high/Top.h\"\n#include <high/Missing.h>\n"},
        {"low/Base.inl", "#include \"high/Top.h\"\n"},
        {"low/Base.ipp", "/*\n#include \"high/Top.h\"\n*/\n#include <low/Base.h>\n#include <high/Top.h>\n"},
        {"low/Base.hpp", "#include \"high/Top.h\"\n"},
        {"low/readme.md", "#include \"high/Top.h\"\n"},
        {"high/Top.h", "#include <low/Base.h>\n"},
    };
    for (const SourceFile& file : files)
        qvtest::PutFile(dir / "src" / file.path, file.text);

    const std::vector<std::string> expected = {
        "src/low/Base.h:3: low includes high/Top.h, but high lies above low in the folder order",
        "src/low/Base.hpp:1: low includes high/Top.h, but high lies above low in the folder order",
        "src/low/Base.inl:1: low includes high/Top.h, but high lies above low in the folder order",
        "src/low/Base.ipp:5: low includes high/Top.h, but high lies above low in the folder order",
        "src/low/Note.cpp:1: low includes high/Top.h, but high lies above low in the folder order",
    };
    EXPECT_EQ(qvlayers::FindWrongIncludes(dir / "src", qvlayers::ReadLayers(dir / "layers.txt")), expected);
}
