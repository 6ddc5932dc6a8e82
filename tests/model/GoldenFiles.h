#pragma once
// The golden files of the entry tests: texts and archive bytes pinned under tests/data/golden, compared byte for
// byte. QUORVEL_UPDATE_GOLDEN=1 rewrites them from the current code instead of comparing; the files are meant to
// change only when a stored form is meant to change.

#include <tinyxml2.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/numbers/UserLocaleGuard.h"
#include "platform/Types.h"
#include "support/TestSupport.h"

class CDataNote;
class COleDataSource;
class CObject;
class CTreeEntry;

namespace goldentest
{
bool UpdatingGolden();
std::filesystem::path GoldenPath(const std::string& file);
// Compares the text with the golden file, or writes it there when updating.
void ExpectGolden(const std::string& file, const std::string& actual);
// The text of the golden file; the written one while updating, when the file is about to be rewritten.
std::string GoldenText(const std::string& file, const std::string& written);
// Sixteen bytes a line: offset, the bytes in hex, the printable ones as text.
std::string GoldenHex(const std::vector<BYTE>& bytes);
// The bytes of a GoldenHex text: the hex pairs between each line's colon and its bar.
std::vector<BYTE> ParseGoldenHex(const std::string& text);
// The golden bytes of the file; the written ones while updating, when the file is about to be rewritten.
std::vector<BYTE> GoldenBytes(const std::string& file, const std::vector<BYTE>& written);
// Serialize from the bytes, as a file of the archive name would be read.
void ReadGoldenBytesInto(CObject& object, const std::vector<BYTE>& bytes, const char* archiveName);
std::string PrintGoldenXml(const tinyxml2::XMLDocument& xml);
std::string GoldenXmlOf(CTreeEntry& entry, const char* elementName);
// Every block of a copy: its format, then its bytes as GoldenHex.
std::string GoldenClipboardBlocks(COleDataSource& source);
// The data note every fixture carries: fixed id and stamps, so nothing depends on the clock.
CDataNote* GoldenNote();

// Property texts follow the user's conventions (a date reads 24.12.2025 in German); the stored forms must not. The
// golden files are written under a German user with the dates of the user's language.
class GoldenLocale
{
    UserLocaleGuard m_german{"de_DE.UTF-8"};
    qvtest::ScopedEnv m_dates{"LC_TIME", nullptr};
};
}  // namespace goldentest
