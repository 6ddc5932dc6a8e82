/*
 * Holds the program's texts as a constant array of id and text pairs sorted by id, checked at
 * compile time and searched by binary search. A static initializer hands FindStringTableText to
 * the foundation's SetStringTableLookup, so LoadStr answers from this table.
 */
#include "shell/StringTable.h"

#include <algorithm>
#include <iterator>

#include "foundation/text/ResourceText.h"

namespace
{
// A row points at a string literal, so returned texts live for the whole run and callers must not
// free them.
struct StringTableRow
{
    UINT id;
    const char* text;
};

// Kept sorted by id: looked up by binary search. Several short rows share a line, which clang-format would undo.
// clang-format off
constexpr StringTableRow kRows[] = {
    {5003, "Programm gestartet"}, {5010, "Hilfedatei nicht gefunden."},
    {5013, "Quorvel-Datei XML\nQuorvel\nQuorvel\nQuorvel (*.quorv)\n.quorv\nQuorvel\nQuorvel"},
    {5014, "Quorvel"}, {5015, "Neu"}, {5016, "Öffnen..."}, {5017, "Speichern"}, {5018, "Speichern unter..."},
    {5019, "Datei schließen"}, {5020, "Zuletzt geöffnete Dateien"}, {5021, "Beenden"}, {5022, "File"},
    {5028, "Konvertierung starten"}, {5031, "Design 2008"}, {5033, "Carbon"}, {5035, "2003"}, {5037, "Senic"},
    {5039, "2007"}, {5041, "XP"}, {5042, "Design"}, {5044, "Vorgabelayout"}, {5047, "Parameter"},
    {5048, "Bearbeiten"}, {5051, "Historie"}, {5052, "Fenster"}, {5054, "Hilfe anzeigen"},
    {5058, "Quorvel Homepage"}, {5060, "Kesto-Homepage"}, {5061, "Hilfe"}, {5064, "Start"},
    {5067, "Dateifunktionen"},
    {5089, "Allgemein"}, {5092, "Zeit"}, {5093, "Typ"}, {5094, "Beschreibung"},
    {10002, "Projekt %1 geladen."}, {10003, "Projekt %1 gespeichert."}, {10010, "Konvertierungsprojekt"},
    {10018, "Projekt %1 konnte nicht gespeichert werden: %2"},
    {10066, "Import-Feld"}, {10091, "Import aus Textdatei"},
    {10092, "Semikolon"}, {10094, "Tabulator"}, {10105, "Export"}, {10108, "Export-Feld"}, {10116, "Bedingung"},
    {10121, "Komma"},
    {10156, "Paßwort und Paßwortwiederholung stimmen nicht überein"},
    {10169, "Assistent"}, {10322, "Importiere Daten"}, {10402, "Nummernkreis"},
    {10412, "Suchtext"}, {10424, "Vorzeichen"}, {10435, "Zusatzspalte"},
    {10473, "Layouteinstellungen"}, {10479, "Formularbedingung"}, {10491, "Formular Zeichenelementgruppe"},
    {10501, "Formular Bitmap"}, {10508, "Zentriert"}, {10509, "Rechtsbündig"}, {10510, "Linksbündig"},
    {10514, "Formular Text"}, {10524, "Formular Linie"}, {10529, "Schriftgrößen"}, {10537, "Formularlayout"},
    {10543, "Bericht Vorschau"}, {10558, "Export Textaustausch"}, {10563, "Vergrößert die Schrift\nin der Vorschau."},
    {10564, "Verkleinert die Schrift\nin der Vorschau."}, {10565, "Kopiert den Bericht in die Zwischenablage"},
    {11002, "Name, mit der die Tabelle ausgeählt werden kann."}, {11004, "Ascii-Tabelle"},
    {11013, "Spaltenposition um eins vermindern"}, {11014, "Spaltenposition um eins erhöhen"}, {11015, "Spalte"},
    {11036, "Neue Tabelle"},
    {11045, "Ordner für Tabellen"},
    {11053, "unverändert"}, {11054, "In Großbuchstaben"}, {11055, "In Kleinbuchstaben"},
    {11056, "Zeichenzahl begrenzen"}, {11057, "Ersatztext"}, {11060, "Format Text"}, {11065, "Text"},
    {11066, "1234,12 Komma als Dezimaltrennzeichen"},
    {11067, "1.235,12 Komma als Dezimaltrennzeichen mit Gruppierung"},
    {11068, "1234.12 Punkt als Dezimaltrennzeichen"},
    {11069, "1,235.12 Punkt als Dezimaltrennzeichen mit Gruppierung"}, {11070, "A000 Hexadezimal"},
    {11073, "Format Zahl"}, {11078, "Zahl"}, {11079, "31.01.2022 Deutsches Format"},
    {11080, "01/31/2022 Englisches Format"}, {11081, "01312022 Kurzformat"}, {11082, "0131 Kurzformat ohne Jahr"},
    {11083, "2022-01-31T-00:00+00 ISO-8601"}, {11086, "Format Datum"}, {11091, "Datum"}, {11092, "0,1"},
    {11093, "'', X"}, {11094, "false, true "}, {11095, "FALSE, TRUE"}, {11098, "Format Option"}, {11103, "Option"},
    {11106, "Textaustausch"}, {11111, "Textaustausch"}, {11114, "Einzelne Zeichen setzen"}, {11119, "Textaustausch"},
    {11122, "Regulärer Ausdruck"}, {11127, "Textaustausch"},
    {11128, "Der reguläre Ausdruck \"%1\" der Spalte %2 ist ungültig: %3"},
    {19010, "Eingabe mit maximal %d Zeichen"}, {19011, "Wert %s zu groß.Max %s."}, {19012, "Ungültiges Datum"},
    {19013, "Text '%s' nicht gefunden."}, {19014, "Der Text wurde %s mal ersetzt."},
    {19020, "Berechne"}, {19021, "Abbrechen"}, {19022, "Schließen"},
    {19044, "Eintrag kann nicht gelöscht werden"}, {19045, "Eintrag wirklich löschen?"},
    {19050, "untergeordnet einfügen"},
    {19051, "Ja"},       {19052, "fünf"},
    {19053, "unbenannt"}, {19054, "Änderungen in %s speichern?"},
    {19055, "Nein"},   {19056, "Wahr"},      {19057, "Falsch"},
    {19058, "eins"},     {19059, "null"},     {19060, "zwei"},   {19061, "drei"},      {19062, "vier"},
    {19063, "neun"},     {19064, "sechs"},    {19065, "sieben"}, {19066, "acht"},      {19067, "ein"},
    {19068, "zehn"},     {19069, "elf"},      {19070, "zwölf"},  {19071, "eine"},      {19072, "Datumsformat"},
    {19073, "Januar"},   {19074, "Februar"},  {19075, "März"},   {19076, "April"},     {19077, "Mai"},
    {19078, "Juni"},     {19079, "Juli"},     {19080, "August"}, {19081, "September"}, {19082, "Oktober"},
    {19083, "Dezember"}, {19084, "November"},
    {19085, "Sa"},       {19086, "So"},       {19087, "Mo"},     {19088, "Di"},        {19089, "Mi"},
    {19090, "Do"},       {19091, "Fr"},       {19092, "Samstag"}, {19093, "Sonntag"},  {19094, "Montag"},
    {19095, "Dienstag"}, {19096, "Mittwoch"}, {19097, "Donnerstag"}, {19098, "Freitag"},
    {19104, "Web-Server"}, {19107, "WebUser"}, {19114, "WebUsers"}, {19120, "Ordner Benutzer"},
    {19123, "WebSessions"}, {19131, "WebSession"}, {19136, "Sessions"}, {19139, "SessionServer"},
    {19550, "Kennung"}, {19551, "Meldung"}, {19552, "Eintrag"}, {19556, "Meldungen"}, {19600, "Wert"},
    {19601, "Bezeichnung"}, {19602, "Versionsinformationen"},
    {31490, "Das Programm %1 konnte nicht gestartet werden: %2"},
    {31491, "PowerShell (pwsh) ist nicht installiert oder nicht im Suchpfad (PATH) zu finden."},
    {31492, "Das Programm %1 hat nicht innerhalb von %2 ms geantwortet."},
    {31493, "Das Programm %1 ist beendet."},
    {31540, "Microsoft Word ist auf diesem System nicht verfügbar."},
    {31541, "Microsoft Outlook ist auf diesem System nicht verfügbar."},
};
// clang-format on

constexpr bool IsSortedById()
{
    // Compares each row with its predecessor; the strict >= test rejects equal neighbours too, so
    // a duplicate id fails just as a row out of place does.
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].id >= kRows[i].id)
            return false;
    return true;
}
// Evaluated at compile time: inserting a row in the wrong place stops the build instead of making
// lower_bound miss ids.
static_assert(IsSortedById(), "string table rows must stay sorted by id, without duplicates");
}  // namespace

// Answers in logarithmic time. Texts use numbered placeholders such as %1 and %2, or printf-style
// ones such as %s and %d; changing a text's placeholders changes what its callers must supply.
const char* FindStringTableText(UINT id)
{
    // lower_bound returns the first row whose id is not less than the key: for 5015 that is the
    // row "Neu"; for 5023, which has no row, it stops at 5028.
    auto it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                               [](const StringTableRow& row, UINT key) { return row.id < key; });
    // Both miss cases give null: running past the end (any id above 31541) or landing on a larger
    // id (5023 lands on 5028).
    if (it == std::end(kRows) || it->id != id)
        return nullptr;
    return it->text;
}

namespace
{
// LoadStr in the foundation reads this table; it is installed while the static objects are built, before main runs.
const bool s_stringTableInstalled = []
{
    // Runs during this unit's dynamic initialization, whose order relative to other units' static
    // objects is unspecified. kRows is constexpr and needs no initialization, so the table is
    // complete whenever the lookup gets installed.
    SetStringTableLookup(&FindStringTableText);
    return true;
}();
}  // namespace
