/*
 * Tests the import and export runs end to end: import field transforms, splitting and reading of
 * import records, header and value rules of exported lines, field conditions, and the failure
 * reports of both runs. Most tests build a definition under a CRunTestSource, run it on files in a
 * qvtest::TempDir, and compare the written file, the source's records and its begin and end
 * requests, and the log lines a RunLog caught. The helpers in the anonymous namespace attach
 * children to a definition's lists, or drive one export field through a CExportTreeEntry into
 * memory. Cases are tables of structs looped over, with the case text sent along with each
 * failure.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/numbers/NumberFormat.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/ImportColumns.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/ImportExportVisitors.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/TestRecordSource.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/EntryCommands.h"
#include "model/ModelLog.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"
#include "platform/CodePageConv.h"
#include "platform/File.h"
#include "platform/MemFile.h"
#include "platform/UserInterface.h"
#include "support/FailingWrites.h"
#include "support/TestSupport.h"

namespace
{
// Collects what the runs log.
class RunLog
{
public:
    // Installs a sink that appends only the logged text, through str(), and ignores the first
    // argument. The sink it replaces is kept so that the destructor can put it back.
    RunLog() : m_previous(SetModelLogSink([this](const CString&, const CString& text) { lines.push_back(text.str()); }))
    {
    }
    // Restoring the previous sink lets RunLogs nest. While an inner one is alive, it alone
    // receives the lines, and the outer one gets them again once the inner one is gone.
    ~RunLog() { SetModelLogSink(m_previous); }
    // Copying is refused because the installed lambda captures this. A copy would read the
    // original's lines and would restore the same previous sink a second time.
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    // True when any caught line contains text as a substring, so a test can check one part of a
    // message without spelling out all of it.
    bool Mentions(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The texts in the order they were logged, one entry per log call.
    std::vector<std::string> lines;

private:
    ModelLogSink m_previous;
};

// Allocates a T and links it into list under parent through AddToList, which is given the list
// pointer's address. Nothing here deletes the child; the raw pointer is returned so the caller can
// set its properties.
template <typename T>
T* AddTo(CTreeEntry& parent, CObArray* list)
{
    auto* child = new T;
    child->AddToList(&list, &parent, FALSE);
    return child;
}

// An empty export name is the default. HeaderLine expects such a field to head its column with its
// field name, as "Name" does there.
CExport_Feld* AddExportField(CExport& definition, const char* feldname, const char* exportname = "")
{
    auto* field = AddTo<CExport_Feld>(definition, definition.GetExportFelder());
    field->SetFeldname(feldname);
    field->SetExportname(exportname);
    return field;
}

// Columns count from 1, as the tests use them. Column 0 means the field takes no column, which the
// first transform test shows.
CImport_Feld* AddImportField(CImport_aus_Textdatei& definition, const char* name, int column)
{
    auto* field = AddTo<CImport_Feld>(definition, definition.GetImportFelder());
    field->SetImportname(name);
    field->SetSpalte(column);
    return field;
}

// An import of the file below the source that deletes the file after a complete run; the first column is "Nr".
CImport_aus_Textdatei* AddDeletingImport(CRunTestSource& source, const std::filesystem::path& file)
{
    auto* definition = source.Add<CImport_aus_Textdatei>();
    definition->SetDateiname(qvtest::PathString(file));
    // Deleting after a complete run lets the tests read success from the file's absence, and a
    // kept file shows that the run stopped early.
    definition->SetDateiNachImportLoschen(1);
    AddImportField(*definition, "Nr", 1);
    return definition;
}

// Builds one split record, with the texts as its fields in the given order.
CStringArray Fields(std::initializer_list<const char*> texts)
{
    CStringArray fields;
    for (const char* text : texts)
        fields.Add(text);
    return fields;
}

// What a field writes for one record through CExportTreeEntry.
std::string WrittenValue(CExport_Feld& field, const CString& value, const CString& separator, int quoted)
{
    // The record carries its value under the single property "V". The field's own name is
    // overwritten to "V", so any field the caller set up reads this value.
    CRunTestRecord record;
    record.values["V"] = value;
    field.SetFeldname("V");
    // The inner scope closes the archive before Detach, so every byte the field wrote is in the
    // memory file when it is taken out.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CExportTreeEntry line;
        line.SetArchive(&ar);
        line.SetRecord(&record);
        line.SetTrennzeichen(separator);
        line.SetAnfuhrungsstriche(quoted);
        // Only the field is visited, so the result holds its value alone, with no separator before
        // it and no line end after it.
        field.AcceptSpider(&line);
        ar.Close();
    }
    const std::vector<BYTE> bytes = file.Detach();
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST(ImportExportTransforms, FieldValuesFromColumnsTransformsAndExtraColumns)
{
    CImport_Feld field;
    auto* extra = AddTo<CZusatzspalte>(field, field.GetZusatzspalten());
    extra->SetSpalte(3);
    extra->SetPrefix("Tel ");
    field.SetSpalte(2);
    // Column 2 gives "b", and the extra column 3 adds its prefix to "c". The two parts are joined
    // by CR LF into "b\r\nTel c".
    EXPECT_EQ(field.ComputeValue(Fields({"a", "b", "c"})), "b\r\nTel c");
    // With no main column only the extra column's text is left. With two fields the extra column 3
    // does not exist, so the result is empty.
    field.SetSpalte(0);
    EXPECT_EQ(field.ComputeValue(Fields({"a", "b", "c"})), "Tel c");
    // An extra column beyond the record's fields adds nothing.
    EXPECT_EQ(field.ComputeValue(Fields({"a", "b"})), "");

    // The first transform that gives a text decides; entries of another class in the list are passed over.
    CImport_Feld transformed;
    // A CZusatzspalte is put first in the transforms list to show that it is skipped there. After
    // it come a search with no text or column set and a range of 100 to 199 on column 1.
    AddTo<CZusatzspalte>(transformed, transformed.GetErganzungen())->SetSpalte(1);
    auto* search = AddTo<CSuchtext>(transformed, transformed.GetErganzungen());
    auto* range = AddTo<CNummernkreis>(transformed, transformed.GetErganzungen());
    range->SetSpalte(1);
    range->SetMinNummer(100);
    range->SetMaxNummer(199);
    // The search gives no text while its alternative text is still empty, so the range decides:
    // "Nr 150" lies in 100..199 and gives "150".
    EXPECT_EQ(transformed.ComputeValue(Fields({"Nr 150"})), "150");
    search->SetAlternativtext("x");
    // Once the search, which stands before the range, has "x" as its alternative text, it gives a
    // text first and the range is never asked.
    EXPECT_EQ(transformed.ComputeValue(Fields({"Nr 150"})), "x");
}

TEST(ImportExportTransforms, NumberRangeSearchTextAndSign)
{
    struct Case
    {
        std::function<CImportfelderganzung*()> make;
        const char* column;
        CString expected;
    };
    // The flags nummer and text choose whether a match yields the number found or the value "yes".
    // With both off a match still falls back to "alt", as in the case range(0, 0).
    const auto range = [](int nummer, int text)
    {
        return [=]() -> CImportfelderganzung*
        {
            auto* transform = new CNummernkreis;
            transform->SetSpalte(1);
            transform->SetMinNummer(100);
            transform->SetMaxNummer(199);
            transform->SetNummerUbernehmen(nummer);
            transform->SetTextUbernehmen(text);
            transform->SetWert("yes");
            transform->SetAlternativtext("alt");
            return transform;
        };
    };
    const auto search = []() -> CImportfelderganzung*
    {
        auto* transform = new CSuchtext;
        transform->SetSpalte(1);
        transform->SetSuchtext("abc");
        transform->SetAlternativtext("alt");
        return transform;
    };
    // With fixed set to 0 the sign transform yields the number without its sign, formatted by
    // DoubleStr with 4 places. With fixed set to 1 it yields "H" or "S" depending on the sign.
    const auto sign = [](int fixed)
    {
        return [=]() -> CImportfelderganzung*
        {
            auto* transform = new CVorzeichen;
            transform->SetSpalte(1);
            transform->SetFesterWertGroesser(fixed);
            transform->SetGroesserwert("H");
            transform->SetFesterWertKleiner(fixed);
            transform->SetKleinerwert("S");
            return transform;
        };
    };
    // The expected values trace the rules. "Nr150" and "Nr 150 A" give 150, but "150Nr" gives
    // "alt". "-150" loses its sign, and 250 lies outside 100..199. The search is case-sensitive
    // ("ABC" misses "abc") and yields the search text itself. "0" counts as the greater side and
    // gives "H". The decimal comma in "-0,5" is read and gives "S". A text that is not a number
    // gives nothing.
    const Case cases[] = {
        {range(1, 0), "Nr 150 A", "150"},
        {range(1, 0), "Nr150", "150"},
        {range(1, 0), "150Nr", "alt"},
        {range(1, 0), "-150", "150"},
        {range(1, 0), "250", "alt"},
        {range(1, 0), "", "alt"},
        {range(0, 1), "Nr 150", "yes"},
        {range(0, 0), "Nr 150", "alt"},
        {search, "xxabcxx", "abc"},
        {search, "ABC", "alt"},
        {sign(0), "-12", DoubleStr(12, 4)},
        {sign(0), "7", DoubleStr(7, 4)},
        {sign(0), "abc", ""},
        {sign(1), "0", "H"},
        {sign(1), "-0,5", "S"},
    };
    for (const Case& c : cases)
    {
        // Each case's factory returns a new transform, which the unique_ptr deletes at the end of
        // the iteration.
        std::unique_ptr<CImportfelderganzung> transform(c.make());
        // Each record has one field, the case's text, so column 1 is that text.
        EXPECT_EQ(transform->TransformValue(Fields({c.column})), c.expected) << c.column;
        // A column beyond the record's fields counts as no column.
        transform->SetProperty("Spalte in Textdatei", "2");
        // The column is set through the property name "Spalte in Textdatei", which moves it to 2,
        // past the one field. Range and search then fall back to "alt", and the sign transform
        // gives an empty text.
        const CString none = transform->IsKindOf(RUNTIME_CLASS(CVorzeichen)) ? CString() : CString("alt");
        EXPECT_EQ(transform->TransformValue(Fields({c.column})), none) << c.column;
    }
    // A bare base transform gives an empty text for any input.
    EXPECT_EQ(CImportfelderganzung().TransformValue(Fields({"1"})), "");
}

// The cases show the splitting rules. A quoted separator stays in the field, and doubled quotes
// inside quotes become one quote. Separator 0 leaves the whole record as one field. Empty fields
// are kept, a trailing one included: "a,,b," gives four fields.
TEST(ImportExportTransforms, RecordsSplitWithQuotesAcrossLines)
{
    struct Case
    {
        const char* record;
        char separator;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a;\"b;c\";d", ';', {"a", "b;c", "d"}},
        {"\"sagt \"\"hallo\"\"\";x", ';', {"sagt \"hallo\"", "x"}},
        {"a;b", 0, {"a;b"}},
        {"a,,b,", ',', {"a", "", "b", ""}},
    };
    for (const Case& c : cases)
    {
        CStringArray fields;
        SplitImportRecord(c.record, c.separator, fields);
        std::vector<std::string> texts;
        for (int i = 0; i < fields.GetSize(); ++i)
            texts.push_back(fields[i].str());
        EXPECT_EQ(texts, c.fields) << c.record;
    }
}

// The header writes the field names or export names of the exported fields only, quoted when the
// flag is set, with inner quotes doubled. When no field is exported it writes a bare CR LF.
TEST(ImportExportExportRun, HeaderLine)
{
    struct Case
    {
        const char* trennzeichen;
        int quoted;
        int firstExported;
        int secondExported;
        const char* exportname;
        std::string expected;
    };
    const Case cases[] = {
        {"Semikolon", 1, 1, 1, "City", "\"Name\";\"City\"\r\n"},
        {"Semikolon", 1, 0, 1, "City", "\"City\"\r\n"},
        {"Semikolon", 1, 0, 0, "City", "\r\n"},
        {"Komma", 0, 1, 1, "City", "Name,City\r\n"},
        {"Tabulator", 0, 1, 1, "City", "Name\tCity\r\n"},
        {"Pipe", 0, 1, 1, "City", "Name\tCity\r\n"},
        {"Semikolon", 1, 1, 1, "Die \"Stadt\"", "\"Name\";\"Die \"\"Stadt\"\"\"\r\n"},
    };
    // One folder serves all cases. Each run writes out.csv anew, and the check reads it before the
    // next case runs.
    qvtest::TempDir dir;
    for (const Case& c : cases)
    {
        CExport definition;
        definition.SetDateiname(qvtest::PathString(dir / "out.csv"));
        definition.SetTrennzeichen(c.trennzeichen);
        definition.SetKopfzeileErstellen(1);
        definition.SetTextfelderMitAnfuhrungsstrichen(c.quoted);
        AddExportField(definition, "Name")->SetExportieren(c.firstExported);
        AddExportField(definition, "Ort", c.exportname)->SetExportieren(c.secondExported);
        EXPECT_TRUE(definition.RunExport());
        EXPECT_EQ(qvtest::ReadFile(dir / "out.csv"), c.expected) << c.trennzeichen << " " << c.exportname;
    }
}

// ValueRules checks single values through WrittenValue. Unquoted, the separator inside a value
// becomes a blank, except that with a comma separator "3,5" becomes "3.5". Quoting keeps the
// separator and doubles inner quotes. CR LF becomes a backslash, "n" and a blank.
TEST(ImportExportExportRun, ValueRules)
{
    struct Case
    {
        std::function<void(CExport_Feld&)> setUp;
        const char* value;
        const char* separator;
        int quoted;
        std::string expected;
    };
    const auto none = [](CExport_Feld&) {};
    // The limit of 3 cuts "abcdef" to "abc" and leaves the shorter "ab" as it is.
    const auto limit = [](CExport_Feld& field)
    {
        field.SetZeichenanzahlBegrenzen(1);
        field.SetAnzahlZeichen(3);
    };
    // The fixed text replaces the record's value and is written as "abcdef" in full, even though
    // the same field limits values to 3 characters.
    const auto fixed = [limit](CExport_Feld& field)
    {
        limit(field);
        field.SetExportinhaltVorgeben(1);
        field.SetExporttext("abcdef");
    };
    // The replacements run in list order: "ab" becomes "bb" and then "cc". The third entry has no
    // search text, and its "nie" never appears.
    const auto replacements = [](CExport_Feld& field)
    {
        auto* first = AddTo<CExport_Textaustausch>(field, field.GetTextaustausche());
        first->SetSuchenNach("a");
        first->SetErsetzenMit("b");
        auto* second = AddTo<CExport_Textaustausch>(field, field.GetTextaustausche());
        second->SetSuchenNach("b");
        second->SetErsetzenMit("c");
        AddTo<CExport_Textaustausch>(field, field.GetTextaustausche())->SetErsetzenMit("nie");
    };
    const Case cases[] = {
        {none, "a;b", ";", 0, "a b"},
        {none, "3,5", ",", 0, "3.5"},
        {none, "a\tb", "\t", 0, "a b"},
        {none, "a;b", ";", 1, "\"a;b\""},
        {none, "ein \"Wort\"", ";", 1, "\"ein \"\"Wort\"\"\""},
        {none, "x\r\ny", ";", 0, "x\\n y"},
        {limit, "abcdef", ";", 0, "abc"},
        {limit, "ab", ";", 0, "ab"},
        {fixed, "xyz", ";", 0, "abcdef"},
        {replacements, "ab", ";", 0, "cc"},
    };
    for (const Case& c : cases)
    {
        CExport_Feld field;
        c.setUp(field);
        EXPECT_EQ(WrittenValue(field, c.value, c.separator, c.quoted), c.expected) << c.value;
    }
    // A field that is not exported writes nothing at all for the record.
    CExport_Feld hidden;
    hidden.SetExportieren(0);
    EXPECT_EQ(WrittenValue(hidden, "x", ";", 0), "");
}

TEST(ImportExportExportRun, ConditionsAndDataLinesFromTheRecordSource)
{
    struct Case
    {
        const char* beziehung;
        const char* value;
        int passes;
    };
    // Each condition compares with "5", and the cases follow text order, not numeric order. "10"
    // counts as less than "5" because "1" sorts before "5", and "7" counts as greater. The unknown
    // relation "~" lets the value pass.
    const Case cases[] = {
        {"<", "10", 1}, {"<", "7", 0},  {"=", "5", 1},  {"=", "6", 0},  {">", "7", 1}, {">", "10", 0},
        {"<>", "5", 0}, {">=", "5", 1}, {">=", "4", 0}, {"<=", "6", 0}, {"~", "x", 1},
    };
    for (const Case& c : cases)
    {
        CExport definition;
        CExport_Feld* field = AddExportField(definition, "N");
        auto* condition = AddTo<CBedingung>(*field, field->GetBedingungen());
        condition->SetBeziehung(c.beziehung);
        condition->SetWert("5");
        CRunTestRecord record;
        record.values["N"] = c.value;
        // The check visits the whole definition for one record. GetPasses gives 1 when the record
        // passes the field's condition and 0 when it does not.
        CExportCheck check;
        check.SetRecord(&record);
        definition.AcceptSpider(&check);
        EXPECT_EQ(check.GetPasses(), c.passes) << c.beziehung << " " << c.value;
    }

    qvtest::TempDir dir;
    CRunTestSource source;
    auto* definition = source.Add<CExport>();
    definition->SetDateiname(qvtest::PathString(dir / "daten.csv"));
    definition->SetKopfzeileErstellen(1);
    AddExportField(*definition, "Nr");
    CExport_Feld* name = AddExportField(*definition, "Name");
    auto* condition = AddTo<CBedingung>(*name, name->GetBedingungen());
    condition->SetBeziehung("<>");
    condition->SetWert("aus");
    // The second record fails the condition on Name and leaves out its whole line, not just the
    // field. The semicolon in "Ann;a" becomes a blank in the first line.
    source.AddRecord({{"Nr", "1"}, {"Name", "Ann;a"}});
    source.AddRecord({{"Nr", "2"}, {"Name", "aus"}});
    source.AddRecord({{"Nr", "3"}, {"Name", "Bo"}});
    EXPECT_TRUE(definition->RunExport());
    EXPECT_EQ(qvtest::ReadFile(dir / "daten.csv"), "Nr;Name\r\n1;Ann a\r\n3;Bo\r\n");
}

TEST(ImportExportExportRun, FileThatCannotBeWrittenIsReportedAndTheOldFileStays)
{
    qvtest::TempDir dir;
    RunLog log;
    CExport definition;
    definition.SetKopfzeileErstellen(1);
    AddExportField(definition, "Name");
    definition.SetDateiname(qvtest::PathString(dir / "fehlt" / "out.csv"));
    EXPECT_FALSE(definition.RunExport());
    // A missing folder gives exactly one log line, which names both the file and the folder.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Die Exportdatei " + (dir / "fehlt" / "out.csv").string() +
                                                  " konnte nicht geschrieben werden: Der Ordner " +
                                                  (dir / "fehlt").string() + " ist nicht vorhanden."});
    // An empty file name fails the run. So does a name that is an existing folder, and the folder
    // is left standing.
    definition.SetDateiname("");
    EXPECT_FALSE(definition.RunExport());
    std::filesystem::create_directory(dir / "ordner");
    definition.SetDateiname(qvtest::PathString(dir / "ordner"));
    EXPECT_FALSE(definition.RunExport());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ordner"));
}

TEST(ImportExportExportRun, AWriteThatFailsMidwayFailsTheRunWithOneLineAndKeepsTheOldFile)
{
    qvtest::TempDir dir;
    const auto target = dir / "daten.csv";
    CRunTestSource source;
    auto* definition = source.Add<CExport>();
    definition->SetDateiname(qvtest::PathString(target));
    definition->SetKopfzeileErstellen(1);
    AddExportField(*definition, "Nr");
    AddExportField(*definition, "Name");
    // Enough lines for several flushes of the run's buffer.
    for (int i = 0; i < 1500; ++i)
        source.AddRecord({{"Nr", CString(std::to_string(i))}, {"Name", "Name " + CString(std::to_string(i))}});
    int writes = 0;
    {
        // Under a FailingWrites built with 0 the run must succeed. Its count of writes then places
        // the failure points of the cases below.
        const qvtest::FailingWrites counting(0);
        ASSERT_TRUE(definition->RunExport());
        writes = counting.Count();
    }
    const std::string complete = qvtest::ReadFile(target);
    // More than 4 writes keep the cases apart. With 5 writes, for example, they fail at writes 1,
    // 2, 4 and 5.
    ASSERT_GT(writes, 4) << "the run should need several writes";

    struct Case
    {
        const char* what;
        int failAt;
        bool lasting;
    };
    // Case failAt equal to writes fails the last counted write, which the case names as the
    // replacement. A lasting failure also fails every later write.
    const Case cases[] = {
        {"the first write", 1, false},           {"a write in the middle", writes / 2, false},
        {"the last write", writes - 1, false},   {"the replacement", writes, false},
        {"a disk full from the start", 1, true}, {"a disk that fills up", writes / 2, true},
    };
    for (const Case& c : cases)
    {
        // The old content is written before each case, so the check after the run shows that it
        // was not touched.
        qvtest::WriteFile(target, "alt\r\n");
        RunLog log;
        {
            const qvtest::FailingWrites failing(c.failAt, c.lasting);
            EXPECT_FALSE(definition->RunExport()) << c.what;
        }
        EXPECT_TRUE(qvtest::ReadFile(target) == "alt\r\n") << c.what;
        // The program's own words, as the unattended run says them, not the system's text.
        EXPECT_EQ(log.lines, std::vector<std::string>{"Die Exportdatei " + target.string() +
                                                      " konnte nicht geschrieben werden: Der Datenträger ist voll."})
            << c.what;
        // Exactly one entry in the folder means the failed run left no second file beside the
        // target.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.what;
    }
    // Nothing of a failure stays behind: the next run writes the whole file.
    EXPECT_TRUE(definition->RunExport());
    // After all the failures, an unhindered run writes the same bytes as the first complete run.
    EXPECT_TRUE(qvtest::ReadFile(target) == complete);
}

TEST(ImportExportExportRun, AFileErrorOfSomethingElseStaysWithTheFieldAndTheRunGoesOn)
{
    // A record whose value comes from a file it cannot read: the field's error, not the output's.
    class UnreadableRecord : public CRunTestRecord
    {
    public:
        // Reading "Name" throws a file exception that names quelle.dat, and every other property
        // comes from the base record.
        CString GetProperty(const CString& name) const override
        {
            if (name == "Name")
                throw CFileException(CFileException::hardIO, EIO, "quelle.dat");
            return CRunTestRecord::GetProperty(name);
        }
    };
    qvtest::TempDir dir;
    RunLog log;
    CRunTestSource source;
    auto* definition = source.Add<CExport>();
    definition->SetDateiname(qvtest::PathString(dir / "daten.csv"));
    AddExportField(*definition, "Nr");
    AddExportField(*definition, "Name");
    auto* record = new UnreadableRecord;
    record->values["Nr"] = "7";
    source.records.Add(record);
    EXPECT_TRUE(definition->RunExport());
    // Nr comes first in the line, and the unreadable Name is written empty. The run still
    // succeeds, with no header because none was asked for.
    EXPECT_EQ(qvtest::ReadFile(dir / "daten.csv"), "7;\r\n");
    EXPECT_TRUE(log.Mentions("quelle.dat"));
}

TEST(ImportExportExportRun, ProgramAfterTheExportIsStartedWithoutAShellAndLogged)
{
    qvtest::TempDir dir;
    const auto script = dir / "nach export.sh";
    // The script writes its first argument, without a line end, to "marke" in its own folder and
    // exits with code 3.
    qvtest::WriteExecutable(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/marke\"\nexit 3\n");
    RunLog log;
    CExport definition;
    definition.SetDateiname(qvtest::PathString(dir / "out.csv"));
    definition.SetProgrammNachExportStarten(1);
    // The script path is quoted because it contains a blank. The argument holds a blank, a
    // semicolon and $HOME, and it arrives unsplit and unexpanded, so no shell read it.
    definition.SetProgramm("\"" + qvtest::PathString(script) + "\" \"a b;$HOME\"");
    EXPECT_TRUE(definition.RunExport());
    // Waited for: the mark is there when the run returns, with the argument as it stood.
    EXPECT_EQ(qvtest::ReadFile(dir / "marke"), "a b;$HOME");
    // The exit code is logged. A program that does not exist is logged as well, but the export
    // itself still counts as done.
    EXPECT_TRUE(log.Mentions("Code 3"));
    definition.SetProgramm(qvtest::PathString(dir / "gibt-es-nicht"));
    EXPECT_TRUE(definition.RunExport());
    EXPECT_TRUE(log.Mentions("konnte nicht gestartet werden"));
}

TEST(ImportExportImportRun, RecordsFromAFileWithHeaderAndQuotes)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv",
                      "Nr;Name;Ort\r\n1;\"Anna\r\nBerta\";Bonn\r\n\r\n2;\"Zi \"\"Zo\"\"\";x\\ny\r\n3;Kurz\r\n");
    struct Case
    {
        int obenEinfugen;
        std::vector<std::string> nr;
    };
    // With ObenEinfugen set, each record is put above the ones before it, so the order is
    // reversed.
    for (const Case& c : {Case{0, {"1", "2", "3"}}, Case{1, {"3", "2", "1"}}})
    {
        CRunTestSource source;
        auto* definition = source.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
        definition->SetTextdateiEnthaltKopfzeile(1);
        definition->SetObenEinfugen(c.obenEinfugen);
        AddImportField(*definition, "Nr", 1);
        AddImportField(*definition, "Name", 2);
        AddImportField(*definition, "Ort", 3);
        // The file holds a header line, a field quoted over CR LF, a blank line, doubled quotes
        // and a literal backslash-n. The header is skipped and the blank line gives no record, so
        // three records result.
        EXPECT_TRUE(definition->RunImport());
        EXPECT_EQ(source.Values("Nr"), c.nr);
        // Exactly one begin and one end request frame the run.
        EXPECT_EQ(source.log, (std::vector<std::string>{"begin", "end"}));
        if (c.obenEinfugen)
            continue;
        // A CR LF inside quotes arrives as a line feed alone, while the written "\n" in x\ny
        // becomes CR LF.
        EXPECT_EQ(source.Values("Name"), (std::vector<std::string>{"Anna\nBerta", "Zi \"Zo\"", "Kurz"}));
        // The third record has two fields: its column 3 is left out, the others are set.
        EXPECT_EQ(source.Values("Ort"), (std::vector<std::string>{"Bonn", "x\r\ny", ""}));
        // Imported records are linked under the source and into its records list.
        EXPECT_EQ(static_cast<CTreeEntry*>(source.records.GetAt(0))->GetParent(), &source);
        EXPECT_EQ(static_cast<CTreeEntry*>(source.records.GetAt(0))->GetOwnerList(), &source.records);
    }
}

TEST(ImportExportImportRun, ExistingRecordsAreUpdatedOnlyFromColumns)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "1;Neu;150\n");
    CRunTestSource source;
    source.AddRecord({{"Nr", "1"}, {"Name", "Alt"}, {"Bereich", "alt"}});
    auto* definition = source.Add<CImport_aus_Textdatei>();
    definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
    AddImportField(*definition, "Nr", 1);
    AddImportField(*definition, "Name", 2);
    // Bereich takes no column and is derived by a range on column 3 with an upper bound of 999.
    CImport_Feld* derived = AddImportField(*definition, "Bereich", 0);
    auto* range = AddTo<CNummernkreis>(*derived, derived->GetErganzungen());
    range->SetSpalte(3);
    range->SetMaxNummer(999);
    const int live = CRunTestRecord::s_nLive;
    EXPECT_TRUE(definition->RunImport());
    EXPECT_EQ(source.records.GetSize(), 1);
    EXPECT_EQ(source.Values("Name"), std::vector<std::string>{"Neu"});
    // Derived values are not written into existing records, so "alt" stays even though column 3
    // holds 150.
    EXPECT_EQ(source.Values("Bereich"), std::vector<std::string>{"alt"});
    // An unchanged count of live records shows that the update neither added a record nor left a
    // spare one alive.
    EXPECT_EQ(CRunTestRecord::s_nLive, live);

    qvtest::WriteFile(dir / "in.csv", "2;Zwei;150\n");
    EXPECT_TRUE(definition->RunImport());
    // A new record, Nr 2, does get the derived "150".
    EXPECT_EQ(source.Values("Bereich"), (std::vector<std::string>{"alt", "150"}));
}

TEST(ImportExportImportRun, FailuresAreReportedAndTheRequestsStayPaired)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "1\n2\n3\n");
    RunLog log;

    // No record source above the definition.
    {
        CRunTestSource source;
        // The source refuses records. Begin and end are still sent as a pair, the failure is
        // logged, and the file stays despite the delete flag.
        source.givesRecords = FALSE;
        auto* definition = source.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
        definition->SetDateiNachImportLoschen(1);
        AddImportField(*definition, "Nr", 1);
        EXPECT_FALSE(definition->RunImport());
        EXPECT_EQ(source.log, (std::vector<std::string>{"begin", "end"}));
        EXPECT_TRUE(log.Mentions("nimmt kein"));
        EXPECT_TRUE(std::filesystem::exists(dir / "in.csv"));
    }
    // A missing file and a name with wildcards are logged; nothing is sent.
    for (const char* name : {"fehlt.csv", "*.csv"})
    {
        // A name that cannot be found, or that holds a wildcard, stops the run before anything is
        // sent.
        CRunTestSource source;
        auto* definition = source.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(qvtest::PathString(dir / name));
        EXPECT_FALSE(definition->RunImport());
        EXPECT_TRUE(source.log.empty());
        EXPECT_TRUE(log.Mentions("nicht gefunden"));
    }
    // A failure while reading removes the record being made, keeps the file and still ends the import.
    {
        CRunTestSource source;
        int finds = 0;
        source.onFind = [&finds]()
        {
            if (++finds == 2)
                CFileException::Throw(CFileException::genericException, 0, "in.csv");
        };
        auto* definition = source.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
        definition->SetDateiNachImportLoschen(1);
        AddImportField(*definition, "Nr", 1);
        const int live = CRunTestRecord::s_nLive;
        EXPECT_FALSE(definition->RunImport());
        EXPECT_EQ(source.Values("Nr"), std::vector<std::string>{"1"});
        EXPECT_EQ(CRunTestRecord::s_nLive, live + 1);
        EXPECT_EQ(source.log, (std::vector<std::string>{"begin", "end"}));
        EXPECT_TRUE(log.Mentions("konnte nicht gelesen werden"));
        EXPECT_TRUE(std::filesystem::exists(dir / "in.csv"));
        // After the failure the definition is idle again.
        EXPECT_TRUE(definition->IsIdle());
    }
    // A complete read deletes the file when asked to.
    {
        CRunTestSource source;
        auto* definition = source.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
        definition->SetDateiNachImportLoschen(1);
        AddImportField(*definition, "Nr", 1);
        EXPECT_TRUE(definition->RunImport());
        EXPECT_EQ(source.records.GetSize(), 3);
        EXPECT_FALSE(std::filesystem::exists(dir / "in.csv"));
    }
}

// A record whose quoted field the file never closes, or whose field quoted over lines is closed by a quote that does
// not end it (a stray quote at the start of a field swallowed the lines after it), is not imported. The message
// names the line where that quote opened, as the input table's does.
TEST(ImportExportImportRun, AQuoteOpenAtTheEndOrAStrayQuoteFailsTheRunWithItsLinesAndKeepsTheFile)
{
    // Shared pieces of the two reasons, which the cases put behind "Das in Zeile N" with N the
    // line where the quote opened.
    const std::string opened = " mit einem Anführungszeichen geöffnete Feld wird ";
    const std::string neverClosed = opened + "bis zum Dateiende nicht geschlossen.";
    const auto stray = [&opened](int line)
    {
        return opened + "in Zeile " + std::to_string(line) +
               " von einem Anführungszeichen geschlossen, auf das weder ein Trennzeichen noch ein Zeilenende folgt.";
    };
    struct Case
    {
        const char* text;
        std::vector<std::string> imported;
        std::string reason;  // what the log says after the colon
    };
    const Case cases[] = {
        {"1;a\n2;\"offen\n3;c\n", {"1"}, "Das in Zeile 2" + neverClosed},
        {"1;\"a\r\nb\";x\r\n2;c\r\n3;\"offen\r\nx;y\r\n", {"1", "2"}, "Das in Zeile 4" + neverClosed},
        {"\"", {}, "Das in Zeile 1" + neverClosed},
        {"1;\"Bonn;x\n2;y;z\n3;\"Koeln\" Sued;w\n4;a;b\n", {}, "Das in Zeile 1" + stray(3)},
        {"0;ok\r\n1;\"Bonn;x\r\n2;y\r\n3;\"Koeln\"\"\r\n4;a\r\n", {"0"}, "Das in Zeile 2" + stray(4)},
        // The quote that failed the record opened in its second line, not in its first.
        {"1;\"a\nb\";\"c\nd\"e\n", {}, "Das in Zeile 2" + stray(3)},
        {"0;ok\n1;x;\"a\n\nb\";\"c\nd\n", {"0"}, "Das in Zeile 4" + neverClosed},
        // Lines that end in a carriage return alone are counted by them.
        {"1;a\r2;\"offen\r3;c\r", {"1"}, "Das in Zeile 2" + neverClosed},
        {"1;\"a\rb\";\"c\rd\"e\r", {}, "Das in Zeile 2" + stray(3)},
    };
    for (const Case& c : cases)
    {
        // A fresh folder for each case, because a run that fails keeps its file.
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "in.csv", c.text);
        RunLog log;
        CRunTestSource source;
        auto* definition = AddDeletingImport(source, dir / "in.csv");
        EXPECT_FALSE(definition->RunImport()) << c.text;
        EXPECT_EQ(source.Values("Nr"), c.imported) << c.text;
        EXPECT_EQ(source.log, (std::vector<std::string>{"begin", "end"})) << c.text;
        EXPECT_EQ(log.lines, std::vector<std::string>{"Die Importdatei " + (dir / "in.csv").string() +
                                                      " wurde nicht vollständig gelesen: " + c.reason})
            << c.text;
        // The file keeps its exact bytes, since the run did not complete and the delete flag did
        // not apply.
        EXPECT_EQ(qvtest::ReadFile(dir / "in.csv"), c.text);
    }
}

// After a record that failed, the reader reads nothing more and keeps the failure's lines.
TEST(ImportExportImportRun, TheRecordReaderStopsAtAFailedRecord)
{
    struct Case
    {
        const char* text;
        long long opened;
        long long closed;  // 0: the quote stays open to the end
    };
    const Case cases[] = {
        {"1;x\n2;\"a\nb\"c\n3;\"d\ne\"f\n4;y\n", 2, 3},
        {"1;\"a\r\nb\"c\r\n\"\r\nx\r\n", 1, 2},
        {"1;x\r2;\"a\rb\"c\r3;y\r", 2, 3},
        {"1;x\r2;\"a\r3;y\r", 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "in.csv", c.text);
        // The reader is driven directly, with ';' as the separator.
        CImportRecordReader reader;
        ASSERT_TRUE(reader.Open((dir / "in.csv").string(), ';'));
        CString record;
        int records = 0;
        while (reader.ReadRecord(record))
            ++records;
        // Every record before the failing one spans a single line here, so their count is the
        // opening line minus one.
        EXPECT_EQ(records, c.opened - 1);
        // Reading again after the failure keeps returning false with an empty record, and the line
        // numbers of the failure stay unchanged.
        for (int again = 0; again < 3; ++again)
        {
            EXPECT_FALSE(reader.ReadRecord(record));
            EXPECT_TRUE(record.IsEmpty());
            EXPECT_EQ(reader.OpenQuoteLine(), c.opened);
            EXPECT_EQ(reader.StrayCloseLine(), c.closed);
            EXPECT_EQ(reader.EndedInOpenQuote(), c.closed == 0);
        }
    }
}

// An old Mac file ends its lines in a carriage return alone: each one ends a record, and the file is deleted after
// the last of them.
TEST(ImportExportImportRun, AFileOfCarriageReturnsImportsEveryLine)
{
    qvtest::TempDir dir;
    const std::filesystem::path file = dir / "in.csv";
    qvtest::WriteFile(file, "1;Bonn;x\r2;Ulm;y\r3;Jena;z\r");
    RunLog log;
    CRunTestSource source;
    std::vector<bool> fileThere;
    // Each find records whether the file still exists, showing that it is deleted only after the
    // last record.
    source.onFind = [&]() { fileThere.push_back(std::filesystem::exists(file)); };
    auto* definition = AddDeletingImport(source, file);
    AddImportField(*definition, "Ort", 2);
    AddImportField(*definition, "Kennung", 3);
    EXPECT_TRUE(definition->RunImport());
    EXPECT_EQ(source.Values("Nr"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(source.Values("Ort"), (std::vector<std::string>{"Bonn", "Ulm", "Jena"}));
    EXPECT_EQ(source.Values("Kennung"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(fileThere, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(std::filesystem::exists(file));
    // A complete run logs nothing.
    EXPECT_TRUE(log.lines.empty());

    // A value quoted over such lines holds a line feed, whatever line end breaks it; a last line in CR LF, or a
    // byte order mark, changes nothing.
    struct Case
    {
        std::string text;
        std::vector<std::string> orte;
    };
    const Case cases[] = {
        {"1;\"An der\rKirche\";x\r2;Ulm;y", {"An der\nKirche", "Ulm"}},
        {"1;\"Bonn\nBeuel\";x\r2;Ulm;y\r3;Jena;z\r", {"Bonn\nBeuel", "Ulm", "Jena"}},
        {"1;\"Bonn\r\nBeuel\";x\r2;Ulm;y\r3;Jena;z\r", {"Bonn\nBeuel", "Ulm", "Jena"}},
        {"1;Meier\r2;Schulz\r3;Kurz\r\n", {"Meier", "Schulz", "Kurz"}},
        {"\xEF\xBB\xBF"
         "1;Meier\r2;Schulz\r3;Kurz\r\n",
         {"Meier", "Schulz", "Kurz"}},
    };
    // Each case writes the file again and runs a new source with a new definition, because the run
    // before deleted the file.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        qvtest::WriteFile(file, c.text);
        CRunTestSource second;
        std::vector<bool> there;
        second.onFind = [&]() { there.push_back(std::filesystem::exists(file)); };
        definition = AddDeletingImport(second, file);
        AddImportField(*definition, "Ort", 2);
        EXPECT_TRUE(definition->RunImport());
        EXPECT_EQ(second.Values("Ort"), c.orte);
        // The first Nr is "1" in every case, so a leading byte order mark is not part of the first
        // value.
        EXPECT_EQ(second.Values("Nr").front(), "1");
        // One find per expected record, each made while the file was still there.
        EXPECT_EQ(there, std::vector<bool>(c.orte.size(), true));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// A byte order mark names the encoding of the import file and is no part of its first value.
TEST(ImportExportImportRun, AByteOrderMarkNamesTheEncodingAndStaysOutOfTheFirstValue)
{
    struct Mark
    {
        int codePage;
        std::string mark;
    };
    // Each code page is paired with the byte order mark written ahead of the text encoded in it.
    const Mark marks[] = {
        {65001, "\xEF\xBB\xBF"},
        {1200, std::string("\xFF\xFE", 2)},
        {1201, std::string("\xFE\xFF", 2)},
        {12000, std::string("\xFF\xFE\0\0", 4)},
        {12001, std::string("\0\0\xFE\xFF", 4)},
    };
    // Long enough that a surrogate pair and a code unit are cut between the blocks the reader reads.
    std::string text;
    // 4000 lines of the same UTF-8 value, long enough that block boundaries fall inside encoded
    // characters.
    for (int i = 1; i <= 4000; ++i)
        text += std::to_string(i) + ";K\xC3\xB6ln \xF0\x9F\x98\x80\r\n";
    for (const Mark& mark : marks)
    {
        SCOPED_TRACE(mark.codePage);
        qvtest::TempDir dir;
        const std::filesystem::path file = dir / "in.csv";
        qvtest::WriteFile(file, mark.mark + EncodeToCodePage(mark.codePage, text));
        // Line counting reads through the mark and the encoding and finds all 4000 lines.
        EXPECT_EQ(CImportRecordReader::CountLines(file.string(), ';'), 4000);
        CRunTestSource source;
        auto* definition = AddDeletingImport(source, file);
        AddImportField(*definition, "Ort", 2);
        EXPECT_TRUE(definition->RunImport());
        const std::vector<std::string> nr = source.Values("Nr");
        const std::vector<std::string> orte = source.Values("Ort");
        ASSERT_EQ(nr.size(), 4000u);
        EXPECT_EQ(nr.front(), "1");
        EXPECT_EQ(nr.back(), "4000");
        // Every value reads back exactly as the UTF-8 text it was encoded from.
        EXPECT_EQ(std::count(orte.begin(), orte.end(), "K\xC3\xB6ln \xF0\x9F\x98\x80"), 4000);
    }
}

// The progress counts the lines as the reader ends them.
TEST(ImportExportImportRun, TheLinesAreCountedAsTheReaderEndsThem)
{
    struct Case
    {
        const char* text;
        long long lines;
    };
    // A lone CR in "1\ra\r\n2\r\n", where CR LF ends the other lines, does not end a line, so the
    // count is 2. In a file of lone CRs, each CR ends a line, and "1\r2\r\r3" counts its empty
    // line, giving 4. A last line with no line end still counts.
    const Case cases[] = {
        {"", 0},
        {"1\n2\n3\n", 3},
        {"1\r\n2\r\n3", 3},
        {"1\ra\r\n2\r\n", 2},
        {"1\r2\r3\r", 3},
        {"1\r2\r\r3", 4},
        {"1", 1},
        // Mostly carriage returns: a last CR LF, or a line feed inside quotes, ends a line too.
        {"1;Meier\r2;Schulz\r3;Kurz\r\n", 3},
        {"1;\"Bonn\nBeuel\";x\r2;Ulm;y\r3;Jena;z\r", 4},
    };
    for (const Case& c : cases)
    {
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "in.csv", c.text);
        EXPECT_EQ(CImportRecordReader::CountLines((dir / "in.csv").string(), ';'), c.lines)
            << testing::PrintToString(std::string(c.text));
        CImportRecordReader reader;
        ASSERT_TRUE(reader.Open((dir / "in.csv").string(), ';'));
        CString record;
        while (reader.ReadRecord(record))
        {
        }
        // After all records have been read, the reader's record line agrees with CountLines for
        // the same file.
        EXPECT_EQ(reader.RecordLine(), c.lines) << testing::PrintToString(std::string(c.text));
    }
}

// A record goes on in the next line only while a field that the import's own splitting opened is still in quotes:
// a quote in the middle or at the end of a field (an inch mark) is a character like any other and neither holds the
// line open nor keeps a later line from ending it.
TEST(ImportExportImportRun, OnlyAQuotedFieldHoldsTheRecordOpenAcrossLines)
{
    // 32001 characters is one more than the field limit of 32000.
    const std::string longName(32001, 'x');
    struct Case
    {
        const char* placement;
        std::string text;
        const char* trennzeichen;
        std::vector<std::string> records;  // Nr|Name|Ort of every record imported
        bool complete;                     // the run succeeds and deletes the file
    };
    const Case cases[] = {
        {"am Anfang", "1;\"Meier; Sohn\";Bonn\n2;d;Ulm\n", "Semikolon", {"1|Meier; Sohn|Bonn", "2|d|Ulm"}, true},
        {"am Anfang, über zwei Zeilen",
         "1;\"Anna\nBerta\";Bonn\n2;d;Ulm\n",
         "Semikolon",
         {"1|Anna\nBerta|Bonn", "2|d|Ulm"},
         true},
        {"in der Mitte, danach offen",
         "1;Schmidt 5\" Rohr;Bonn\n2;\"Meier;Ulm\n",
         "Semikolon",
         {"1|Schmidt 5\" Rohr|Bonn"},
         false},
        {"in der Mitte", "1;ab\"c;Bonn\n2;d;Ulm\n", "Semikolon", {"1|ab\"c|Bonn", "2|d|Ulm"}, true},
        {"in der Mitte nach einem geschlossenen Teil",
         "1;\"a\"b\"c;Bonn\n2;d;Ulm\n",
         "Semikolon",
         {"1|ab\"c|Bonn", "2|d|Ulm"},
         true},
        {"am Ende", "1;Zoll\";Bonn\n2;d;Ulm\n", "Semikolon", {"1|Zoll\"|Bonn", "2|d|Ulm"}, true},
        {"verdoppelt",
         "1;\"sagt \"\"hallo\"\"\";Bonn\n2;\"5\"\"\nRohr\";Ulm\n",
         "Semikolon",
         {"1|sagt \"hallo\"|Bonn", "2|5\"\nRohr|Ulm"},
         true},
        {"verdoppelt, danach offen", "1;\"\"\";Bonn\n2;d;Ulm\n", "Semikolon", {}, false},
        {"offen am Ende", "1;a;Bonn\n2;\"offen;Ulm\n", "Semikolon", {"1|a|Bonn"}, false},
        // Only the separator of the definition starts a field where a quote opens.
        {"nach einem anderen Zeichen als dem Trennzeichen",
         "1,x;\"y,Bonn\n2,d,Ulm\n",
         "Komma",
         {"1|x;\"y|Bonn", "2|d|Ulm"},
         true},
        // A blank past the field's limit of 32000 characters starts a field too.
        {"nach einem Leerzeichen hinter der Längengrenze",
         "1;" + longName + " \"a\nb\";Bonn\n2;d;Ulm\n",
         "Semikolon",
         {"1|" + longName + "|a\nb", "2|d|Ulm"},
         true},
    };
    // Each case runs the whole import with the definition's separator, then lists the records as
    // Nr|Name|Ort.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.placement);
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "in.csv", c.text);
        RunLog log;
        CRunTestSource source;
        auto* definition = AddDeletingImport(source, dir / "in.csv");
        definition->SetTrennzeichen(c.trennzeichen);
        AddImportField(*definition, "Name", 2);
        AddImportField(*definition, "Ort", 3);
        // RunImport gives TRUE or FALSE, which is compared with the case's expected outcome.
        EXPECT_EQ(definition->RunImport(), c.complete ? TRUE : FALSE);
        std::vector<std::string> records;
        for (int i = 0; i < source.records.GetSize(); ++i)
        {
            const auto* record = static_cast<CTreeEntry*>(source.records.GetAt(i));
            records.push_back(record->GetProperty("Nr").str() + "|" + record->GetProperty("Name").str() + "|" +
                              record->GetProperty("Ort").str());
        }
        EXPECT_EQ(records, c.records);
        // A complete run deletes the file. An incomplete run keeps it and logs something, while a
        // complete one logs nothing.
        EXPECT_EQ(std::filesystem::exists(dir / "in.csv"), !c.complete);
        EXPECT_EQ(log.lines.empty(), c.complete);
    }
}

TEST(ImportExportImportRun, SomethingOtherThanARegularFileIsNamedAndNotRead)
{
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "ordner");
    // The FIFO has no writer. The run is expected to name its kind from the look and send nothing.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case
    {
        std::string path;
        const char* kind;
    };
    const Case cases[] = {
        {(dir / "ordner").string(), "ein Ordner"},
        {(dir / "pipe").string(), "eine Pipe"},
        {"/dev/null", "ein Gerät"},
    };
    for (const Case& c : cases)
    {
        RunLog log;
        CRunTestSource source;
        auto* definition = source.Add<CImport_aus_Textdatei>();
        // The path is used as given, without the TempDir helper, so /dev/null can be named.
        definition->SetDateiname(CString(c.path));
        definition->SetDateiNachImportLoschen(1);
        AddImportField(*definition, "Nr", 1);
        EXPECT_FALSE(definition->RunImport()) << c.path;
        // No request is sent, and the delete flag leaves the folder and the pipe in place, as the
        // checks after the loop confirm.
        EXPECT_TRUE(source.log.empty()) << c.path;
        EXPECT_EQ(log.lines, std::vector<std::string>{"Die Importdatei " + c.path +
                                                      " ist keine gewöhnliche Datei, sondern " + c.kind + "."});
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ordner"));
}

// The run looks at its file before it reads it. A file taken away after that look, or a folder put in its place, is
// the same failure that the look finds, and the log says it in the same sentence, not in the system's words.
TEST(ImportExportImportRun, AFileChangedAfterTheLookIsSaidAsTheLookSaysIt)
{
    qvtest::TempDir dir;
    const std::filesystem::path file = dir / "in.csv";
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::string sentence;
    };
    const Case cases[] = {
        {"a folder in the file's place",
         [&file]
         {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "Die Importdatei " + file.string() + " ist keine gewöhnliche Datei, sondern ein Ordner."},
        {"the file taken away", [&file] { std::filesystem::remove(file); },
         "Die Importdatei " + file.string() + " wurde nicht gefunden."},
    };
    for (const Case& c : cases)
    {
        // remove_all because the previous case may have left a folder where the file was.
        std::filesystem::remove_all(file);
        qvtest::WriteFile(file, "1\n2\n");
        RunLog log;
        CRunTestSource source;
        // The change runs on the begin request, after the run has looked at the file and before it
        // reads it.
        source.onBegin = c.change;
        CImport_aus_Textdatei* definition = AddDeletingImport(source, file);
        EXPECT_FALSE(definition->RunImport()) << c.what;
        // Begin and end are still sent as a pair, with no records in between.
        EXPECT_EQ(source.log, (std::vector<std::string>{"begin", "end"})) << c.what;
        EXPECT_EQ(source.records.GetSize(), 0) << c.what;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.sentence}) << c.what;

        // Found so at the look, the failure reads the same; the run then sends nothing.
        RunLog atTheLook;
        // atTheLook was created while log is alive and takes over the sink, so it holds only the
        // second run's lines. The file is still changed from the first run, so this run finds the
        // failure at the look.
        CRunTestSource other;
        EXPECT_FALSE(AddDeletingImport(other, file)->RunImport()) << c.what;
        // Failing at the look, the run sends no request at all.
        EXPECT_TRUE(other.log.empty()) << c.what;
        EXPECT_EQ(atTheLook.lines, log.lines) << c.what;
    }
}

namespace
{
// A progress window that runs the test's action whenever the run lets it pump messages.
class CPumpingWindow : public IProgressWindow
{
public:
    // onPump is called on every PeekAndPump. All other calls do nothing, and IsCancelled is always
    // FALSE, so the run is never cancelled.
    explicit CPumpingWindow(std::function<void()> onPump) : m_onPump(std::move(onPump)) {}
    void SetRange(int, int, int) override {}
    void StepIt() override {}
    void SetText(const CString&, BOOL) override {}
    void PeekAndPump(BOOL) override { m_onPump(); }
    BOOL IsCancelled() const override { return FALSE; }

private:
    std::function<void()> m_onPump;
};
}  // namespace

TEST(ImportExportImportRun, DefinitionCannotBeDeletedWhileItsRunPumpsMessages)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "1\n2\n");
    CScriptedUserInterface ui;
    IUserInterface* previousUi = SetUserInterface(&ui);
    CRunTestSource source;
    auto* definition = source.Add<CImport_aus_Textdatei>();
    definition->SetDateiname(qvtest::PathString(dir / "in.csv"));
    AddImportField(*definition, "Nr", 1);
    std::vector<BOOL> deleted;
    // Each progress window the run creates tries, whenever it pumps, to delete the very definition
    // that is running.
    ProgressWindowFactory previousFactory = SetProgressWindowFactory(
        [&](const CString&) {
            return std::make_unique<CPumpingWindow>([&]()
                                                    { deleted.push_back(DeleteEntryWithConfirmation(definition)); });
        });
    EXPECT_TRUE(definition->RunImport());
    // The factory and the user interface are restored before any assertion, so an ASSERT that
    // returns early cannot leave them installed for later tests.
    SetProgressWindowFactory(previousFactory);
    SetUserInterface(previousUi);
    // One refused deletion for each pump: the two-line file leads to two pumps, and both records
    // are still imported.
    EXPECT_EQ(deleted, (std::vector<BOOL>{FALSE, FALSE}));
    EXPECT_EQ(source.records.GetSize(), 2);
    ASSERT_FALSE(ui.Requests().empty());
    // The refusal reaches the scripted user interface as its first request, with this text.
    EXPECT_EQ(ui.Requests()[0].text, "Eintrag kann nicht gelöscht werden");
    // The definition is idle after the run, even though deletion was attempted during it.
    EXPECT_TRUE(definition->IsIdle());
}
