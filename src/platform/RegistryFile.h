#pragma once
// The keys of one registry hive in memory, and their text form in the hive's file (the format is described
// in RegistryStore.h). Used by CRegistryStore only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/RegistryStore.h"

namespace RegistryFile
{
// The form in which names are compared: upper-cased character by character.
std::string Fold(std::string_view text);

// A key path split at its backslashes, empty parts left out.
struct KeyPath
{
    std::vector<std::string> parts;
    // False when a part holds a line break, which the file cannot carry in a section line.
    bool valid = true;

    std::string Joined() const;
};

KeyPath ParsePath(std::string_view path);

struct NamedValue
{
    std::string name;
    RegistryValue value;
};

// Hashes a folded name given as any kind of string, so a lookup needs no copy of it.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct KeyData
{
    std::string path;                // as created; empty for the hive's root key
    std::vector<NamedValue> values;  // in the order they were first written, the order of the file
    // The position of each value in values by folded name: a key may hold hundreds of thousands of values,
    // and reading or writing each of them must not walk all the others.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> positions;

    NamedValue* Find(std::string_view foldedName);
    // Replaces the value of that name (compared folded) or appends it.
    void Put(std::string_view name, const RegistryValue& value);
    // False when the key holds no value of that name.
    bool Erase(std::string_view foldedName);
};

// Keys by folded path. Folding keeps the backslashes, so a key's descendants sort right after "KEY\".
using KeyMap = std::map<std::string, KeyData>;

// A hive with nothing but its root key.
KeyMap EmptyKeys();
// The key, created with its missing parents; existing parts keep the case they were created with.
KeyData& EnsureKey(KeyMap& keys, const KeyPath& path);
KeyData* FindKey(KeyMap& keys, const KeyPath& path);

// The number in up to 8 little-endian bytes.
std::uint64_t LittleEndian(std::string_view bytes);

struct ParsedHive
{
    KeyMap keys = EmptyKeys();
    // False when a line was skipped because it could not be read or belongs to another root: writing the keys
    // back would lose it.
    bool complete = true;
};

// Reads a hive file. Sections of other roots and lines that cannot be read are skipped.
ParsedHive Parse(std::string_view rootName, std::string_view text);
std::string Serialize(std::string_view rootName, const KeyMap& keys);
}  // namespace RegistryFile
