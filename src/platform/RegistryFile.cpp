/*
 * Reads and writes one registry hive as text. Keys are kept in a map under their case-folded path,
 * and each key holds its values in insertion order, with a folded-name index into that list. Parse
 * turns section lines into keys through EnsureKey and value lines into values through ReadValue,
 * clearing complete whenever a line cannot be used. Serialize writes the header, a short comment
 * legend, and then a section per key, using Quote and DataText; these produce the forms that
 * Unquote and ParseData read back.
 */
#include "platform/RegistryFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/String.h"

namespace RegistryFile
{
namespace
{
// Serialize writes this line first, and Parse skips it, or either editor header, only when it is
// the first meaningful line.
constexpr const char* kHeaderLine = "Quorvel Registry 1";
// First lines of files this store reads whole: its own and the registry editor's exports.
constexpr std::string_view kKnownHeaders[] = {kHeaderLine, "Windows Registry Editor Version 5.00", "REGEDIT4"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Both sides are compared through Fold, so the test ignores case.
    return text.size() >= prefix.size() && Fold(text.substr(0, prefix.size())) == Fold(prefix);
}

// --- text form ---------------------------------------------------------------------------------------------

std::string Quote(std::string_view text)
{
    // Only the backslash, quote, line feed and carriage return are escaped, which keeps each value
    // on one line. Example: a"b becomes "a\"b".
    std::string out = "\"";
    for (char c : text)
    {
        switch (c)
        {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out + '"';
}

// Reads a quoted text starting at pos (on the opening quote); pos ends after the closing quote.
bool Unquote(std::string_view line, std::size_t& pos, std::string& text)
{
    // This fails at once unless pos is on a quote. Any other escape is kept with its backslash.
    if (pos >= line.size() || line[pos] != '"')
        return false;
    for (++pos; pos < line.size(); ++pos)
    {
        char c = line[pos];
        if (c == '"')
        {
            ++pos;
            return true;
        }
        if (c != '\\')
        {
            text += c;
            continue;
        }
        // A backslash as the last character leaves no escape to read, so the text counts as
        // unterminated.
        if (++pos >= line.size())
            return false;
        switch (line[pos])
        {
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
            case '"':
                text += line[pos];
                break;
            default:  // not ours: keep it as written
                text += '\\';
                text += line[pos];
        }
    }
    // The line ended before a closing quote.
    return false;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Trailing carriage returns are trimmed, so files with CRLF line ends read the same as files
    // with LF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool ParseHexNumber(std::string_view digits, std::size_t maxDigits, std::uint64_t& number)
{
    // The digit limit makes overflow impossible: 8 digits fit a DWORD and 16 fit 64 bits. An empty
    // token is refused.
    if (digits.empty() || digits.size() > maxDigits)
        return false;
    number = 0;
    for (char c : digits)
    {
        int d = HexDigitValue(c);
        if (d < 0)
            return false;
        number = number << 4 | static_cast<unsigned>(d);
    }
    return true;
}

bool ParseHexBytes(std::string_view list, std::string& bytes)
{
    list = TrimBlanks(list);
    std::size_t start = 0;
    // Example: "0a, ff" gives the bytes 0x0a and 0xff. An empty list gives no bytes and succeeds,
    // and a trailing comma ends the loop. An empty token between two commas fails.
    while (start < list.size())
    {
        std::size_t end = std::min(list.find(',', start), list.size());
        std::string_view token = TrimBlanks(list.substr(start, end - start));
        std::uint64_t value;
        if (!ParseHexNumber(token, 2, value))
            return false;
        bytes += static_cast<char>(value);
        start = end + 1;
    }
    return true;
}

std::optional<RegistryValue> ParseData(std::string_view data)
{
    data = TrimBlanks(data);
    RegistryValue value;
    std::uint64_t number;
    if (!data.empty() && data.front() == '"')
    {
        std::size_t pos = 0;
        std::string text;
        // Text after the closing quote makes the whole value unreadable.
        if (!Unquote(data, pos, text) || pos != data.size())
            return std::nullopt;
        return RegistryValue::String(text);
    }
    if (StartsWithNoCase(data, "dword:"))
    {
        if (!ParseHexNumber(data.substr(6), 8, number))
            return std::nullopt;
        return RegistryValue::Dword(static_cast<DWORD>(number));
    }
    if (StartsWithNoCase(data, "double:"))
    {
        if (!ParseHexNumber(data.substr(7), 16, number))
            return std::nullopt;
        // The 16 digits are the bit pattern of the double, reinterpreted as-is rather than
        // converted as a number.
        return RegistryValue::Double(std::bit_cast<double>(number));
    }
    if (StartsWithNoCase(data, "hex:"))
    {
        value.type = REG_BINARY;
        if (!ParseHexBytes(data.substr(4), value.data))
            return std::nullopt;
        return value;
    }
    if (StartsWithNoCase(data, "hex("))
    {
        // Example: "hex(7):61,00" gives type 7 and the bytes 0x61 and 0x00.
        std::size_t close = data.find("):");
        if (close == std::string_view::npos || !ParseHexNumber(data.substr(4, close - 4), 8, number) ||
            !ParseHexBytes(data.substr(close + 2), value.data))
            return std::nullopt;
        value.type = static_cast<DWORD>(number);
        return value;
    }
    return std::nullopt;
}

std::string HexBytes(std::string_view bytes)
{
    std::string out;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // Each byte is cast to unsigned char, so it prints as at most two digits. A comma, two
        // digits and the terminator fit the buffer.
        std::snprintf(buffer, sizeof buffer, "%s%02x", i ? "," : "", static_cast<unsigned char>(bytes[i]));
        out += buffer;
    }
    return out;
}

std::string DataText(const RegistryValue& value)
{
    const std::string& data = value.data;
    char buffer[32];
    // Text is written quoted only when its single NUL is its last byte. Other REG_SZ data falls
    // through to the hex(type) form, so its bytes survive a round trip.
    if (value.type == REG_SZ && !data.empty() && data.find('\0') == data.size() - 1)
        return Quote(std::string_view(data).substr(0, data.size() - 1));
    if (value.type == REG_DWORD && data.size() == 4)
    {
        // The 4 bytes are read least significant first and printed as 8 digits. Wrong-length DWORD
        // or double data falls to the hex(type) form.
        std::snprintf(buffer, sizeof buffer, "dword:%08llx", static_cast<unsigned long long>(LittleEndian(data)));
        return buffer;
    }
    if (value.type == REG_DOUBLE && data.size() == 8)
    {
        std::snprintf(buffer, sizeof buffer, "double:%016llx", static_cast<unsigned long long>(LittleEndian(data)));
        return buffer;
    }
    if (value.type == REG_BINARY)
        return "hex:" + HexBytes(data);
    std::snprintf(buffer, sizeof buffer, "hex(%x):", static_cast<unsigned>(value.type));
    return buffer + HexBytes(data);
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        // A final line feed does not add an empty last line, and empty text gives no lines.
        std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The key a section line names, created when new; null when the line names no key of this hive.
KeyData* SectionKey(KeyMap& keys, std::string_view rootName, std::string_view line)
{
    // The caller passes a non-empty, trimmed line that starts with '['.
    if (line.back() != ']')
        return nullptr;
    std::string_view name = line.substr(1, line.size() - 2);
    // The root must be followed by a backslash or the bracket, so a hive named HKCU does not claim
    // [HKCUX]. The root alone gives an empty path, which is the root key.
    if (!StartsWithNoCase(name, rootName) || (name.size() > rootName.size() && name[rootName.size()] != '\\'))
        return nullptr;
    KeyPath path = ParsePath(name.substr(rootName.size()));
    return path.valid ? &EnsureKey(keys, path) : nullptr;
}

// Reads the value line lines[i] into the key; a byte list may go on over further lines, each ending in a
// backslash, and i then ends on its last line. False when the line holds no value that can be read.
bool ReadValue(KeyData& key, const std::vector<std::string_view>& lines, std::size_t& i)
{
    std::string_view line = TrimBlanks(lines[i]);
    std::string name;
    std::size_t pos = 0;
    // @ stands for the default value, which has an empty name.
    if (line.front() == '@')
        pos = 1;
    else if (!Unquote(line, pos, name))
        return false;
    std::string_view rest = TrimBlanks(line.substr(pos));
    if (rest.empty() || rest.front() != '=')
        return false;
    std::string data(TrimBlanks(rest.substr(1)));
    // Only hex forms may continue. Each trailing backslash is dropped and the next trimmed line
    // appended. Advancing i makes Parse skip the lines consumed here.
    if (StartsWithNoCase(data, "hex"))
        while (!data.empty() && data.back() == '\\' && i + 1 < lines.size())
        {
            data.pop_back();
            data += TrimBlanks(lines[++i]);
        }
    std::optional<RegistryValue> value = ParseData(data);
    // A line that cannot be read leaves the key as it was.
    if (value)
        key.Put(name, *value);
    return value.has_value();
}
}  // namespace

std::string Fold(std::string_view text)
{
    CString folded{std::string(text)};
    folded.MakeUpper();
    // Keys and value names are compared by this upper-cased form.
    return std::move(folded.str());
}

std::string KeyPath::Joined() const
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "\\") + part;
    return joined;
}

KeyPath ParsePath(std::string_view path)
{
    KeyPath result;
    std::size_t start = 0;
    while (start <= path.size())
    {
        std::size_t end = std::min(path.find('\\', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (!part.empty())
        {
            // A line break would end the section line of the key in the file.
            if (part.find_first_of("\r\n") != std::string_view::npos)
                result.valid = false;
            // A part holding a line break is still kept; only valid is cleared.
            result.parts.emplace_back(part);
        }
        start = end + 1;
    }
    return result;
}

NamedValue* KeyData::Find(std::string_view foldedName)
{
    auto it = positions.find(foldedName);
    // The name must already be folded, because positions is keyed by folded names.
    return it == positions.end() ? nullptr : &values[it->second];
}

void KeyData::Put(std::string_view name, const RegistryValue& value)
{
    // A new name is appended, keeping insertion order. An existing name gets the new value but
    // keeps the spelling it was first stored with.
    auto [it, inserted] = positions.try_emplace(Fold(name), values.size());
    if (inserted)
        values.push_back({std::string(name), value});
    else
        values[it->second].value = value;
}

bool KeyData::Erase(std::string_view foldedName)
{
    auto it = positions.find(foldedName);
    if (it == positions.end())
        return false;
    const std::size_t erased = it->second;
    positions.erase(it);
    // Erasing shifts the later values down by one, so every index above the erased one is
    // decremented to keep positions in step.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(erased));
    for (auto& [folded, position] : positions)
        if (position > erased)
            --position;
    return true;
}

KeyMap EmptyKeys()
{
    KeyMap keys;
    // The root key lives under the empty path. Serialize writes it only when it has values.
    keys.emplace(std::string(), KeyData{});
    return keys;
}

KeyData& EnsureKey(KeyMap& keys, const KeyPath& path)
{
    // Each prefix of the path is created along the way, so every ancestor key exists too. Example:
    // with Software present, SOFTWARE\New is stored with the path Software\New.
    KeyData* key = &keys[std::string()];
    std::string original;
    std::string folded;
    for (const std::string& part : path.parts)
    {
        original += (original.empty() ? "" : "\\") + part;
        folded += (folded.empty() ? "" : "\\") + Fold(part);
        auto [it, inserted] = keys.try_emplace(folded);
        if (inserted)
            it->second.path = original;
        else
            original = it->second.path;  // keep the case the key was created with
        key = &it->second;
    }
    return *key;
}

KeyData* FindKey(KeyMap& keys, const KeyPath& path)
{
    // The key is looked up and never created; null when absent.
    auto it = keys.find(Fold(path.Joined()));
    return it == keys.end() ? nullptr : &it->second;
}

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t number = 0;
    // The first byte is least significant. Example: bytes 01 02 give 0x0201.
    for (std::size_t i = bytes.size(); i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

ParsedHive Parse(std::string_view rootName, std::string_view text)
{
    ParsedHive parsed;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines = SplitLines(text);
    KeyData* current = nullptr;
    bool firstLine = true;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::string_view line = TrimBlanks(lines[i]);
        if (line.empty() || line.front() == ';')
            continue;
        // std::exchange clears firstLine on the first meaningful line, so a header later in the
        // file counts as an unknown line.
        if (std::exchange(firstLine, false) && std::ranges::find(kKnownHeaders, line) != std::end(kKnownHeaders))
            continue;
        bool understood;
        if (line.front() == '[')
        {
            // The values below a section that is not a key of this hive are skipped with it.
            current = SectionKey(parsed.keys, rootName, line);
            // Values under a section that is not in this hive, or that appear before any section,
            // find no current key and leave complete false.
            understood = current != nullptr;
        }
        else
            understood = current && ReadValue(*current, lines, i);
        parsed.complete = parsed.complete && understood;
    }
    return parsed;
}

std::string Serialize(std::string_view rootName, const KeyMap& keys)
{
    std::string out = kHeaderLine;
    out +=
        "\n; Values: \"text\", dword:<8 hex digits>, hex:<bytes> (binary), hex(<type>):<bytes> (other types),\n"
        "; double:<16 hex digits> (the IEEE-754 bits of a floating-point number). @ is the default value.\n"
        "; Inside quotes \\\\ is a backslash, \\\" a quote, \\n a line feed and \\r a carriage return.\n";
    for (const auto& [folded, key] : keys)
    {
        // Keys other than the root are written even when empty, so empty keys persist across a
        // save and load.
        if (key.path.empty() && key.values.empty())
            continue;
        out += "\n[";
        out += rootName;
        if (!key.path.empty())
            out += "\\" + key.path;
        out += "]\n";
        for (const NamedValue& v : key.values)
            out += (v.name.empty() ? std::string("@") : Quote(v.name)) + "=" + DataText(v.value) + "\n";
    }
    return out;
}
}  // namespace RegistryFile
