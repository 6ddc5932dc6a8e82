/*
 * The saved project is compared with this text byte for byte, so its four-space indentation,
 * newline endings, element order and attribute order all count. The first folder holds only a
 * name, which puts the export and import definitions at indexes 1 and 2 of the folder list. Values
 * at their defaults are left out, which is why the Zusatzspalte element is empty and the condition
 * gives no relation.
 */
#pragma once
// A stored project whose folder list holds an export definition and an import definition with a child of every
// kind, as a project file brings them into a project.

namespace importexporttest
{
// The TypeOf attribute picks each entry's type. The three Importfelderganzung elements share one
// element name but name different types. The column number of the import field is written as an
// attribute, not as a child element.
inline constexpr const char* kDefinitionsProjectFile =
    "<?xml version=\"1.0\" ?>\n"
    "<Root>\n"
    "    <Projekt>\n"
    "        <Folder>\n"
    "            <Name>Kunden</Name>\n"
    "        </Folder>\n"
    "        <Folder TypeOf=\"Export\">\n"
    "            <Dateiname>kunden.csv</Dateiname>\n"
    "            <Export_Feld TypeOf=\"Export_Feld\">\n"
    "                <Feldname>Name</Feldname>\n"
    "                <Bedingung TypeOf=\"Bedingung\">\n"
    "                    <Wert>5</Wert>\n"
    "                </Bedingung>\n"
    "                <Export_Textaustausch TypeOf=\"Export_Textaustausch\">\n"
    "                    <suchen_nach>ae</suchen_nach>\n"
    "                    <ersetzen_mit>AE</ersetzen_mit>\n"
    "                </Export_Textaustausch>\n"
    "            </Export_Feld>\n"
    "        </Folder>\n"
    "        <Folder TypeOf=\"Import_aus_Textdatei\">\n"
    "            <Dateiname>ein.csv</Dateiname>\n"
    "            <Import_Feld TypeOf=\"Import_Feld\" Spalte_in_Textdatei=\"2\">\n"
    "                <Importname>Nr</Importname>\n"
    "                <Importfelderganzung TypeOf=\"Nummernkreis\">\n"
    "                    <Bezeichnung>Bereich</Bezeichnung>\n"
    "                </Importfelderganzung>\n"
    "                <Importfelderganzung TypeOf=\"Suchtext\">\n"
    "                    <Bezeichnung>Suche</Bezeichnung>\n"
    "                </Importfelderganzung>\n"
    "                <Importfelderganzung TypeOf=\"Vorzeichen\">\n"
    "                    <Bezeichnung>Zeichen</Bezeichnung>\n"
    "                </Importfelderganzung>\n"
    "                <Zusatzspalte TypeOf=\"Zusatzspalte\"/>\n"
    "            </Import_Feld>\n"
    "        </Folder>\n"
    "    </Projekt>\n"
    "</Root>\n";
}  // namespace importexporttest
