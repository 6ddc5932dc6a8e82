/*
 * Tests the XML page writer and the XML export visitor by writing files into a temporary directory
 * and reading them back. The tests check the lines written, which must end in CR LF and be
 * indented one blank per level, and they check that tinyxml2 can parse the file. They also cover
 * the rules for element names and for value text, a page whose file cannot be created, and a
 * failing child below an export definition, which must fail the whole export.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/XMLExport.h"
#include "model/ModelLog.h"
#include "platform/File.h"
#include "report/XML_Seite.h"
#include "support/TestSupport.h"

namespace
{
// Splits the file at each CR LF. For "a\r\nb\r\n" the result is {"a", "b"} and start ends at 6,
// the size; any text after the last CR LF makes the expectation fail.
std::vector<std::string> FileLines(const std::filesystem::path& path)
{
    const std::string text = qvtest::ReadFile(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

void ExpectParses(const std::filesystem::path& path)
{
    tinyxml2::XMLDocument document;
    // On failure the whole file is printed, so the line that broke the parse can be seen.
    EXPECT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << qvtest::ReadFile(path);
}

// An export field whose children cannot be visited: the file system gave up below it.
class CFailingField : public CExport_Feld
{
public:
    // Any visit throws a disk-full file exception, standing for a write that fails partway through
    // an export.
    BOOL AcceptSpider(CSpider*) override { CFileException::Throw(CFileException::diskFull, 0, "x.xml"); }
};
}  // namespace

TEST(ReportXmlWriter, WritesIndentedElementsAndValues)
{
    qvtest::TempDir dir;
    const auto path = dir / "out.xml";
    {
        CXML_Seite page(qvtest::PathString(path));
        page.BeginElement("Bericht Vorschau");
        page.WriteValue("Titel", "Ä&B");
        page.BeginElement("Seite");
        page.WriteValue("1. Wert", "~ &sim; µ€");
        page.EndElement("Seite");
        page.EndElement("Bericht Vorschau");
        // Each BeginElement was matched by an EndElement of the same name, so the depth is back to
        // zero before Close.
        EXPECT_EQ(page.GetDepth(), 0);
        page.Close();
    }
    // Characters outside plain ASCII, and also "&" and "~", are written as numeric references: Ä
    // is 196, & is 38, ~ is 126, µ is 181 and € is 8364. Names become valid XML names: the blank
    // becomes "_", and the leading digit gets a "_" in front.
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\"?>",
        "<Bericht_Vorschau>",
        " <Titel>&#196;&#38;B</Titel>",
        " <Seite>",
        "  <_1__Wert>&#126; &#38;sim; &#181;&#8364;</_1__Wert>",
        " </Seite>",
        "</Bericht_Vorschau>",
    };
    EXPECT_EQ(FileLines(path), expected);
    ExpectParses(path);
    tinyxml2::XMLDocument document;
    document.LoadFile(path.c_str());
    // Reading the file back gives the original value, so "&sim;" was stored as literal text and
    // not as an entity.
    EXPECT_STREQ(document.RootElement()->FirstChildElement("Seite")->FirstChildElement()->GetText(), "~ &sim; µ€");
}

TEST(ReportXmlWriter, ValueTextSpellsEveryTildeAsItsReference)
{
    std::string manyTildes;
    std::string manyReferences;
    // A text of 400000 tildes with an x at every thousandth position, so the expected reference
    // text can be built in the same loop.
    for (int i = 0; i < 400000; ++i)
    {
        manyTildes += i % 1000 == 0 ? "x~" : "~";
        manyReferences += i % 1000 == 0 ? "x&#126;" : "&#126;";
    }
    struct Case
    {
        const char* name;
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {"many", manyTildes, manyReferences},
        // The text already holds the first private-use character, so "~" must not be spelled as that.
        {"private-use character", "\uE000~\uE001~", "&#57344;&#126;&#57345;&#126;"},
        {"beside the entity", "a~&sim;~", "a&#126;&#38;sim;&#126;"},
        {"none", "a b", "a b"},
    };
    for (const Case& c : cases)
    {
        // ValueText is static and needs no open page.
        const std::string text = CXML_Seite::ValueText(CString(c.value)).str();
        // A long text that differs is shown by its start only.
        EXPECT_TRUE(text == c.text) << c.name << ": " << text.substr(0, 200);
    }
}

TEST(ReportXmlWriter, ElementNamesAreValidXmlNames)
{
    struct Case
    {
        const char* text;
        const char* name;
    };
    // Blanks, punctuation and hyphens each become "_", a leading digit gets "_" in front, ö and ß
    // become "oe" and "ss", and an empty text becomes "_". In "Preis €" the blank and the euro
    // sign each give one underscore.
    const Case cases[] = {
        {"Bericht Vorschau", "Bericht_Vorschau"},
        {"Größe", "Groesse"},
        {"1. Wert", "_1__Wert"},
        {"a=b;c", "a_b_c"},
        {"", "_"},
        {"Preis €", "Preis__"},
        {"-x", "_x"},
        {"x.y-z", "x_y_z"},
    };
    CXML_Seite page;
    for (const Case& c : cases)
        EXPECT_EQ(page.ElementName(c.text), c.name) << c.text;
    // The static ClassId agrees with an instance's GetClassId and gives the same value on every
    // call.
    EXPECT_EQ(CXMLExport::ClassId(), CXMLExport().GetClassId());
    EXPECT_EQ(CXMLExport::ClassId(), CXMLExport::ClassId());
}

TEST(ReportXmlWriter, FileThatCannotBeCreatedThrows)
{
    qvtest::TempDir dir;
    // The constructor itself throws when the directory does not exist, so no page object is left
    // behind.
    EXPECT_THROW(CXML_Seite(qvtest::PathString(dir / "missing" / "out.xml")), CFileException);
}

// The definition gets two fields, and the first field also gets one condition, so the output must
// show the condition nested inside its field and the second field after the first.
TEST(ImportExportXmlExport, DefinitionWritesItselfAndItsChildrenInOrder)
{
    CExport definition;
    definition.SetDateiname("a.csv");
    CObArray* fields = definition.GetExportFelder();
    auto* first = new CExport_Feld;
    first->SetFeldname("Name");
    first->AddToList(&fields, &definition, FALSE);
    CObArray* conditions = first->GetBedingungen();
    (new CBedingung)->AddToList(&conditions, first, FALSE);
    auto* second = new CExport_Feld;
    second->SetFeldname("Ort");
    second->AddToList(&fields, &definition, FALSE);

    qvtest::TempDir dir;
    const auto path = dir / "export.xml";
    {
        CXML_Seite page(qvtest::PathString(path));
        CXMLExport visitor(&page);
        definition.AcceptSpider(&visitor);
        EXPECT_FALSE(visitor.HasFailed());
        page.Close();
    }
    ExpectParses(path);
    std::vector<std::string> tags;
    for (const std::string& line : FileLines(path))
    {
        const std::size_t open = line.find('<');
        // This takes the text from the first "<" to the first ">", so a value line gives only its
        // opening tag.
        tags.push_back(line.substr(open, line.find('>') - open + 1));
    }
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\"?>",
        "<Export>",
        "<Dateiname>",
        "<Trennzeichen>",
        "<Kopfzeile_erstellen>",
        "<bei_jedem_Speichern_des_Projektes_exportieren>",
        "<Textfelder_mit_Anfuehrungsstrichen>",
        "<Programm_nach_Export_starten>",
        "<Programm>",
        "<Warten_nach_Programmausfuehrung>",
        "<Extra1>",
        "<Extra2>",
        "<Extra3>",
        "<DataNoteId>",
        "<Export_Feld>",
        "<Feldname>",
        "<Exportname>",
        "<exportieren>",
        "<Zeichenanzahl_begrenzen>",
        "<Exportinhalt_vorgeben>",
        "<Exporttext>",
        "<DataNoteId>",
        "<Bedingung>",
        "<Beziehung>",
        "<Wert>",
        "<DataNoteId>",
        "</Bedingung>",
        "</Export_Feld>",
        "<Export_Feld>",
        "<Feldname>",
        "<Exportname>",
        "<exportieren>",
        "<Zeichenanzahl_begrenzen>",
        "<Exportinhalt_vorgeben>",
        "<Exporttext>",
        "<DataNoteId>",
        "</Export_Feld>",
        "</Export>",
    };
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(FileLines(path)[2], " <Dateiname>a.csv</Dateiname>");
    EXPECT_EQ(FileLines(path)[15], "  <Feldname>Name</Feldname>");
}

TEST(ImportExportXmlExport, ChildThatFailsFailsTheExportAndIsLoggedOnce)
{
    std::vector<std::string> log;
    // The log sink is replaced so that log lines can be counted, and the old sink is restored at
    // the end.
    ModelLogSink previous = SetModelLogSink([&log](const CString&, const CString& text) { log.push_back(text.str()); });
    CExport definition;
    CObArray* fields = definition.GetExportFelder();
    auto* field = new CExport_Feld;
    field->AddToList(&fields, &definition, FALSE);
    CObArray* below = field->GetBedingungen();
    (new CFailingField)->AddToList(&below, field, FALSE);

    // This page has no file, so the exception can only come from the failing child.
    CXML_Seite page;
    CXMLExport visitor(&page);
    // The exception from below the field reaches the caller. The visitor is also marked as failed,
    // and the failure is logged only once even though it passes up through the field and the
    // definition.
    EXPECT_THROW(definition.AcceptSpider(&visitor), CFileException);
    EXPECT_TRUE(visitor.HasFailed());
    EXPECT_EQ(log.size(), 1u);
    SetModelLogSink(previous);
}
