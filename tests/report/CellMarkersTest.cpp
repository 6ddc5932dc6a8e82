// The reader of a report cell's format markers: which markers a text holds and where, and the text without them.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "report/CellMarkers.h"

// The reader keeps a reference to the text, so a temporary text must not compile.
static_assert(!std::is_constructible_v<CellMarkers, CString>);
static_assert(std::is_constructible_v<CellMarkers, const CString&>);

namespace
{
// The markers as kind letters with their byte offsets, e.g. "b0 s7".
std::string Described(const CellMarkers& cell)
{
    std::string out;
    for (const CellMarkers::Marker& marker : cell.Markers())
    {
        static constexpr const char* kinds[] = {"b", "i", "bi", "s"};
        if (!out.empty())
            out += ' ';
        out += kinds[static_cast<int>(marker.kind)] + std::to_string(marker.start);
    }
    return out;
}
}  // namespace

TEST(CellMarkersTest, FindsTheExactMarkersInOnePass)
{
    struct Case
    {
        const char* text;
        const char* markers;
        const char* withoutAll;
    };
    const Case cases[] = {
        {"", "", ""},
        {"ohne", "", "ohne"},
        {"{\\b}{\\i}{\\b\\i}{\\fs12}x", "b0 i4 bi8 s14", "x"},
        {"a{\\fs0}b{\\fs123}c", "s1 s8", "abc"},
        {"Größe{\\b}", "b7", "Größe"},
        // Loose forms that only the leading run accepts, and brace texts that are data.
        {"{\\b\\fs9}{\\fs}{\\fs12{\\u}{x}", "", "{\\b\\fs9}{\\fs}{\\fs12{\\u}{x}"},
        {"{\\fs12", "", "{\\fs12"},
        // Removing a marker never joins the text around it into a new one.
        {"{{\\b}\\i}x", "b1", "{\\i}x"},
        {"{\\f{\\i}s9}", "i3", "{\\fs9}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CString text(c.text);
        const CellMarkers cell(text);
        EXPECT_EQ(Described(cell), c.markers);
        EXPECT_EQ(cell.WithoutAll(), c.withoutAll);
    }
}

TEST(CellMarkersTest, DropsOnlyTheChosenMarkers)
{
    const CString text("{\\b}a{\\i}b{\\fs40}c{\\b}");
    const CellMarkers cell(text);
    EXPECT_TRUE(cell.Has(CellMarkers::Kind::Bold));
    EXPECT_FALSE(cell.Has(CellMarkers::Kind::BoldItalic));
    EXPECT_EQ(cell.Without([](const CellMarkers::Marker& m) { return m.kind == CellMarkers::Kind::Bold; }),
              "a{\\i}b{\\fs40}c");
    EXPECT_EQ(cell.SizeDigits(cell.Markers()[2]), "40");
    EXPECT_EQ(cell.Without([](const CellMarkers::Marker&) { return false; }), cell.Text());
}

TEST(CellMarkersTest, LeadingRun)
{
    struct Case
    {
        const char* text;
        int weight;
        int italic;
        int size;
        std::size_t textStart;
    };
    const Case cases[] = {
        {"{\\b}{\\fs12}Wort", 900, 0, 12, 11},
        {"{\\b\\i\\fs9}x", 900, 1, 9, 10},
        {"{\\u}Wort", 400, 0, 10, 4},
        {"{xy}z", 400, 0, 10, 4},
        {"{x}", 400, 0, 10, 0},
        {"{\\b} ", 900, 0, 10, 4},
        {"{\\b}", 900, 0, 10, 4},
        {"{\\b offen", 900, 0, 10, 0},
        {"a{\\b}", 400, 0, 10, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CellFormat format = ReadCellFormat(c.text, 10);
        EXPECT_EQ(format.weight, c.weight);
        EXPECT_EQ(format.italic, c.italic);
        EXPECT_EQ(format.size, c.size);
        EXPECT_EQ(format.textStart, c.textStart);
    }
}
