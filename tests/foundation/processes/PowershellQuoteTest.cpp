/*
 * Tests PowershellQuote, which turns any text into a single-quoted PowerShell literal that stays
 * on one line.
 */
#include <gtest/gtest.h>

#include "foundation/processes/PowershellQuote.h"

namespace
{
TEST(PowershellQuoteTest, ValuesStayLiteralSingleQuotedStringsOnOneLine)
{
    // Straight and typographic single quotes are doubled, since PowerShell treats all of them as
    // quotes. $, backticks and double quotes stay literal. CR and LF break the string into pieces
    // joined with [char] 13 and [char] 10.
    const std::pair<const char*, const char*> cases[] = {
        {"", "''"},
        {"C:\\Daten\\Brief.docx", "'C:\\Daten\\Brief.docx'"},
        {"O'Brien", "'O''Brien'"},
        {"'); Remove-Item -Recurse ~; ('", "'''); Remove-Item -Recurse ~; ('''"},
        {"$(Stop-Computer) \"x\" `n %1", "'$(Stop-Computer) \"x\" `n %1'"},
        {"a\u2019b\u2018c", "'a\u2019\u2019b\u2018\u2018c'"},
        {"Zeile1\r\nZeile2", "('Zeile1' + [char]13 + '' + [char]10 + 'Zeile2')"},
        {"x\n'; evil", "('x' + [char]10 + '''; evil')"},
        {"Größe", "'Größe'"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(PowershellQuote(value), expected) << value;
}
}  // namespace
