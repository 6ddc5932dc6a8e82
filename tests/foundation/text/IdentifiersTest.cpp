/*
 * Checks the identifier builders against a table of names. BezeichnerStr turns blanks and
 * punctuation into underscores, and CamelIdentifierStr drops blanks and capitalizes the following
 * word. KeyStr gives upper case at exactly the given width.
 */
#include <gtest/gtest.h>

#include "foundation/text/Identifiers.h"

namespace
{
TEST(IdentifiersTest, Names)
{
    struct
    {
        const char* text;
        const char* bezeichner;
        const char* camel;
    } cases[] = {
        {"Preis (€/kg)", "Preis__€_kg_", "Preis(€/kg)"},
        {"a.b", "a_b", "a_b"},
        {"a b", "a_b", "aB"},
        {"Name der Datei", "Name_der_Datei", "NameDerDatei"},
        {"Größe in cm", "Groesse_in_cm", "GroesseInCm"},
        {" erste Zeile", "_erste_Zeile", "ErsteZeile"},
        {"Teil 2", "Teil_2", "Teil2"},
        {"Straße à Çà", "Strasse_a_Ca", "StrasseàÇà"},
        {"ë á ñ", "ë_á_ñ", "ëáñ"},
        {"\t,&%:\\-+*?\"'{[]}!$", "__________________", "__________________"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BezeichnerStr(c.text), c.bezeichner) << c.text;
        // The camel result is compared after passing the expected text through BezeichnerStr, so
        // it only has to equal that text once it is turned into an identifier.
        EXPECT_EQ(CamelIdentifierStr(c.text), BezeichnerStr(c.camel)) << c.text;
    }
    EXPECT_EQ(ReplaceUmlauts("ÄÖÜäöüß ÂÊÎÔÛÉÈÀÙÇ âêîôûéèàùç"), "AeOeUeaeoeuess AEIOUEEAUC aeioueeauc");
}

TEST(IdentifiersTest, KeyStrIsUpperCaseAndExactlyAsWide)
{
    // Umlauts expand before the width is applied: "MUELLER" is seven characters and gets one blank
    // for width 8, while width 3 cuts after "MUE".
    EXPECT_EQ(KeyStr("Müller", 8), "MUELLER ");
    EXPECT_EQ(KeyStr("Müller", 3), "MUE");
    EXPECT_EQ(KeyStr("ë", 3), "Ë  ");
    EXPECT_EQ(KeyStr("a b", 0), "");
}
}  // namespace
