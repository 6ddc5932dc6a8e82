/*
 * Tests CColumnFormatDate's rewriting of cell text under a chosen locale for each option, and how
 * a value that was never set is shown, written to XML and restored by reset.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include "foundation/dates/DateTestLocale.h"
#include "tables/ColumnFormatDate.h"

namespace
{
struct Case
{
    const char* cell;
    int option;
    const char* expected;
};

// One format object serves every case, and only its option changes between cases.
void ExpectCases(std::initializer_list<Case> cases)
{
    CColumnFormatDate format;
    for (const Case& c : cases)
    {
        format.SetFormatOption(c.option);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected) << c.cell << " option " << c.option;
    }
}
}  // namespace

TEST(ColumnFormatDateTest, GermanUserReadsGermanDates)
{
    DateTestLocale locale("de_DE.UTF-8");
    // Under German, option 0 gives dd.mm.yyyy, 1 mm/dd/yyyy, 2 the digits mmddyyyy, 3 only mmdd,
    // and 4 a stamp that carries the time of day; "5.3.2022" is padded to 05.03.2022, and options
    // outside 0 to 4 give empty.
    ExpectCases({
        {"31.01.2022", 0, "31.01.2022"},
        {"31.01.2022", 1, "01/31/2022"},
        {"31.01.2022", 2, "01312022"},
        {"31.01.2022", 3, "0131"},
        {"31.01.2022", 4, "2022-01-31T-00:00+00"},
        {"5.3.2022", 0, "05.03.2022"},
        {"31.01.2022 14:05:59", 4, "2022-01-31T-14:05+00"},
        {"31.01.2022", 5, ""},
        {"31.01.2022", -1, ""},
    });
}

TEST(ColumnFormatDateTest, EmptyStaysEmptyAndUnreadableTextPassesUnchanged)
{
    DateTestLocale locale("de_DE.UTF-8");
    // An empty cell stays empty even under option 5, and text that does not parse, including the
    // impossible 31 February, passes unchanged even under option 4.
    ExpectCases({
        {"", 0, ""},
        {"", 4, ""},
        {"", 5, ""},
        {"kein Datum", 0, "kein Datum"},
        {"31.02.2022", 4, "31.02.2022"},
    });
}

TEST(ColumnFormatDateTest, UserOrderComesFirstAndGermanFormsStillRead)
{
    // Under en_US the slash form reads month first, so 01/02/2022 is 2 January, while the dotted
    // German form is still understood.
    DateTestLocale locale("en_US.UTF-8");
    ExpectCases({
        {"01/02/2022", 0, "02.01.2022"},
        {"31.01.2022", 0, "31.01.2022"},
    });
}

TEST(ColumnFormatDateTest, InvalidValueIsNotWrittenAndReadsAsQuestionMarks)
{
    DateTestLocale locale("de_DE.UTF-8");
    CColumnFormatDate format;
    // A fresh format holds no valid date, so it shows as question marks and WriteXml leaves the
    // Value attribute out; ResetToDefaults returns to that state.
    EXPECT_EQ(format.GetProperty("Value"), "??.??.????");
    tinyxml2::XMLDocument doc;
    format.WriteXml(&doc, "ColumnFormatDate");
    EXPECT_EQ(doc.FirstChildElement("ColumnFormatDate")->Attribute("Value"), nullptr);

    ASSERT_TRUE(format.SetProperty("Value", "24.12.2021"));
    EXPECT_EQ(format.GetProperty("Value"), "24.12.2021");
    format.ResetToDefaults();
    EXPECT_EQ(format.GetProperty("Value"), "??.??.????");
}
