/*
 * Supports the golden tests. Each expected form lives as a file under tests/data/golden in the
 * source tree. ExpectGolden either compares a text with that file or, when QUORVEL_UPDATE_GOLDEN
 * is 1, writes the text in its place. For the read-back checks, GoldenText and GoldenBytes return
 * the golden content, or in update mode what was just written, so those checks run against the new
 * content. Bytes travel as a hex dump that ParseGoldenHex turns back into bytes, and
 * ReadGoldenBytesInto feeds them to an object through a load archive.
 */
#include "model/GoldenFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/DataNote.h"
#include "model/TreeEntry.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/OleData.h"
#include "platform/OleDateTime.h"

namespace goldentest
{
bool UpdatingGolden()
{
    const char* value = std::getenv("QUORVEL_UPDATE_GOLDEN");
    // Only the exact value "1" switches to writing; any other value compares.
    return value && std::string(value) == "1";
}

std::filesystem::path GoldenPath(const std::string& file)
{
    return std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests" / "data" / "golden" / file;
}

// Binary streams keep bytes as they are, line endings included; ASSERT_TRUE leaves at once when
// the file is missing.
void ExpectGolden(const std::string& file, const std::string& actual)
{
    const std::filesystem::path path = GoldenPath(file);
    if (UpdatingGolden())
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing; QUORVEL_UPDATE_GOLDEN=1 writes it";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "differs from " << path;
}

std::string GoldenText(const std::string& file, const std::string& written)
{
    if (UpdatingGolden())
        return written;
    // In compare mode a missing file gives an empty string, which the comparisons that follow then
    // fail on.
    std::ifstream in(GoldenPath(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GoldenHex(const std::vector<BYTE>& bytes)
{
    std::string text;
    char buffer[24];
    for (std::size_t line = 0; line < bytes.size(); line += 16)
    {
        // Each line holds up to 16 bytes: offset, bytes, padding for a short last line, then the
        // printable characters. Bytes 41 00 ff give "0000: 41 00 ff", thirteen gaps of three
        // spaces and "  |A..|".
        std::snprintf(buffer, sizeof buffer, "%04zx:", line);
        text += buffer;
        std::string printable;
        for (std::size_t i = line; i < line + 16; ++i)
        {
            if (i < bytes.size())
            {
                std::snprintf(buffer, sizeof buffer, " %02x", bytes[i]);
                text += buffer;
                printable += bytes[i] >= 0x20 && bytes[i] < 0x7f ? static_cast<char>(bytes[i]) : '.';
            }
            else
                text += "   ";
        }
        text += "  |" + printable + "|\n";
    }
    return text;
}

std::vector<BYTE> ParseGoldenHex(const std::string& text)
{
    std::vector<BYTE> bytes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::size_t colon = line.find(':');
        const std::size_t bar = line.find("  |");
        if (colon == std::string::npos || bar == std::string::npos)
            continue;
        // Only the text between the first colon and the "  |" before the printable column is
        // parsed, so that column is never read as bytes; lines lacking either mark are skipped.
        std::istringstream pairs(line.substr(colon + 1, bar - colon - 1));
        std::string pair;
        while (pairs >> pair)
            bytes.push_back(static_cast<BYTE>(std::stoi(pair, nullptr, 16)));
    }
    return bytes;
}

std::vector<BYTE> GoldenBytes(const std::string& file, const std::vector<BYTE>& written)
{
    if (UpdatingGolden())
        return written;
    return ParseGoldenHex(GoldenText(file, std::string()));
}

void ReadGoldenBytesInto(CObject& object, const std::vector<BYTE>& bytes, const char* archiveName)
{
    CMemFile file{std::vector<BYTE>(bytes)};
    CArchive load(&file, CArchive::load, 4096);
    // The tests pass the archive name to choose the full or the partial form, so it is set before
    // Serialize runs.
    load.m_strFileName = archiveName;
    object.Serialize(load);
    load.Close();
}

std::string PrintGoldenXml(const tinyxml2::XMLDocument& xml)
{
    tinyxml2::XMLPrinter printer;
    xml.Print(&printer);
    return printer.CStr();
}

std::string GoldenXmlOf(CTreeEntry& entry, const char* elementName)
{
    tinyxml2::XMLDocument xml;
    EXPECT_TRUE(entry.WriteXml(&xml, elementName));
    return PrintGoldenXml(xml);
}

std::string GoldenClipboardBlocks(COleDataSource& source)
{
    std::string text;
    for (const CString& format : source.GetBlocks().EnumFormats())
        text += std::string("format ") + format.c_str() + ":\n" + GoldenHex(*source.GetBlocks().GetData(format));
    return text;
}

CDataNote* GoldenNote()
{
    // Fixed values give the same bytes in every form that carries the note; the caller owns the
    // new note.
    auto* note = new CDataNote;
    note->SetId(4711);
    note->SetNumber(42);
    note->SetText("Notiz über alles");
    note->SetTypeName("Notiztyp");
    note->SetStamp1(COleDateTime(2021, 3, 4, 5, 6, 7));
    note->SetStamp2(COleDateTime(2022, 4, 5, 6, 7, 8));
    note->SetChangedOn(COleDateTime(2023, 5, 6, 7, 8, 9));
    note->SetStamp4(COleDateTime(2024, 6, 7, 8, 9, 10));
    return note;
}
}  // namespace goldentest
