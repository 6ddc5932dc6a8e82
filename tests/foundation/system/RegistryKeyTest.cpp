/*
 * Tests CRegistryKey against the test run's registry store: opening existing keys only, reading
 * values into variables of different widths, storing floats as text, and enumerating names by
 * one-based position. It also covers moving between subkeys, choosing root and prefix from a kind
 * number, access flags and raw binary reads. Results are cross-checked through
 * CRegistryStore::Default(), which reads the same store by hive and path. Each test works below
 * its own subkey from TestKey so tests don't see each other's values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/system/RegistryKey.h"

namespace
{
// Every test works below its own key of the test run's store.
CString TestKey(const char* name)
{
    return CString("Software\\QuorvelRegistryKeyTest\\") + name;
}

TEST(RegistryKeyTest, OpenFindsExistingKeysOnly)
{
    {
        // The root, path and flags constructor creates the key. Flags 3 allow reading and writing;
        // the access test shows 1 as read-only and 2 as write-only.
        CRegistryKey create(HKEY_CURRENT_USER, TestKey("Open"), 3);
        ASSERT_NE(create.GetHandle(), HKEY{});
        EXPECT_EQ(create.SetString("v", "Wert"), ERROR_SUCCESS);
    }
    // A leading backslash is dropped, so both spellings open the same key and report the same
    // path.
    for (const CString& path : {TestKey("Open"), "\\" + TestKey("Open")})
    {
        CRegistryKey key(path, HKEY_CURRENT_USER);
        CString text;
        key.GetString("v", text);
        EXPECT_EQ(text, "Wert") << path.str();
        EXPECT_EQ(key.GetKeyPath(), TestKey("Open"));
    }

    // The path-first constructor only opens. For a missing key the object stays empty: null handle
    // and root, empty paths, zero flags.
    CRegistryKey missing(TestKey("Missing"), HKEY_CURRENT_USER);
    EXPECT_EQ(missing.GetHandle(), HKEY{});
    EXPECT_EQ(missing.GetRoot(), HKEY{});
    EXPECT_EQ(missing.GetKeyPath(), "");
    EXPECT_EQ(missing.GetSubKeyPath(), "");
    EXPECT_EQ(missing.GetAccessFlags(), 0);
    EXPECT_FALSE(CRegistryKey(TestKey("Open"), HKEY_CURRENT_USER).Open(TestKey("Missing")));

    // An empty object keeps every default and changes nothing.
    int number = 7;
    CString text = "Vorgabe";
    missing.GetDword("v", number);
    missing.GetString("v", text);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, "Vorgabe");
    EXPECT_NE(missing.SetString("v", "x"), ERROR_SUCCESS);
    EXPECT_FALSE(missing.ValueExists("v"));
    // The failed SetString must not have created the missing key.
    EXPECT_FALSE(CRegistryStore::Default().KeyExists(RegistryHive::CurrentUser, TestKey("Missing").view()));
}

TEST(RegistryKeyTest, DwordsKeepTheWidthOfTheVariable)
{
    CRegistryKey key(HKEY_CURRENT_USER, TestKey("Dword"), 3);
    // 0x1FF needs nine bits. Reading it into char or unsigned char keeps the low byte 0xFF, and a
    // short holds all of it.
    key.SetDword("big", 0x1FF);
    key.SetString("text", "12");

    char c = 0;
    unsigned char uc = 0;
    short s = 0;
    // A REG_SZ value is not converted, so GetDword leaves 7 in place.
    int fromText = 7;
    key.GetDword("big", c);
    key.GetDword("big", uc);
    key.GetDword("big", s);
    key.GetDword("text", fromText);
    EXPECT_EQ(static_cast<unsigned char>(c), 0xFF);
    EXPECT_EQ(uc, 0xFF);
    EXPECT_EQ(s, 0x1FF);
    EXPECT_EQ(fromText, 7);

    struct Case
    {
        const char* name;
        std::function<void(CRegistryKey&)> write;
        DWORD stored;
    };
    // Signed narrow types are sign-extended to 32 bits, so char -1 becomes 0xFFFFFFFF. Unsigned
    // ones are zero-extended. A 64-bit unsigned long keeps only its low 32 bits, so 0x1'2345'6789
    // becomes 0x23456789.
    const Case cases[] = {
        {"char -1", [](CRegistryKey& k) { k.SetDword("n", static_cast<char>(-1)); }, 4294967295u},
        {"unsigned char 255", [](CRegistryKey& k) { k.SetDword("n", static_cast<unsigned char>(255)); }, 255u},
        {"short -2", [](CRegistryKey& k) { k.SetDword("n", static_cast<short>(-2)); }, 0xFFFFFFFEu},
        {"unsigned short", [](CRegistryKey& k) { k.SetDword("n", static_cast<unsigned short>(0xFFFF)); }, 0xFFFFu},
        {"long -1", [](CRegistryKey& k) { k.SetDword("n", -1L); }, 0xFFFFFFFFu},
        {"unsigned long", [](CRegistryKey& k) { k.SetDword("n", 0x1'2345'6789UL); }, 0x23456789u},
    };
    for (const Case& c : cases)
    {
        c.write(key);
        unsigned stored = 0;
        key.GetDword("n", stored);
        EXPECT_EQ(stored, c.stored) << c.name;
        EXPECT_EQ(key.GetValueType("n"), REG_DWORD);
    }
    long asLong = 0;
    // -5 stored in 32 bits reads back into a long as -5 again.
    key.SetDword("n", -5);
    key.GetDword("n", asLong);
    EXPECT_EQ(asLong, -5);
}

TEST(RegistryKeyTest, FloatingPointValuesAreText)
{
    CRegistryKey key(HKEY_CURRENT_USER, TestKey("Float"), 3);
    // Even for a missing value the float default comes back rounded to six decimals, 0.1234567
    // becoming 0.123457, while a missing double stays exactly 0.1.
    float missingFloat = 0.1234567f;
    key.GetFloat("missing", missingFloat);
    EXPECT_EQ(missingFloat, 0.123457f);
    double missingDouble = 0.1;
    key.GetDouble("missing", missingDouble);
    EXPECT_EQ(missingDouble, 0.1);

    // Floats are stored as REG_SZ text with six decimals, so 1.5 reads back as 1.500000.
    key.SetFloat("f", 1.5f);
    CString text;
    key.GetString("f", text);
    EXPECT_EQ(text, "1.500000");
    EXPECT_EQ(key.GetValueType("f"), REG_SZ);

    // Doubles must survive the text form exactly, for very small and very large magnitudes and for
    // a negative fraction too.
    for (double value : {0.1, -123456.789, 1e-300, 6.02214076e23})
    {
        key.SetDouble("d", value);
        double back = 0;
        key.GetDouble("d", back);
        EXPECT_EQ(back, value);
    }
}

TEST(RegistryKeyTest, EnumeratesNamesWithOneBasedPositions)
{
    CRegistryKey key(HKEY_CURRENT_USER, TestKey("Enum"), 3);
    EXPECT_FALSE(key.HasValues());
    EXPECT_FALSE(key.HasSubKeys());
    key.SetString("erster", "1");
    key.SetDword("zweiter", 2);
    EXPECT_TRUE(key.HasValues());

    CString name;
    // Positions start at 1. Each call returns the name at that position and advances it, and after
    // the last name the position becomes 0.
    int position = 1;
    key.GetNextValueName(name, position);
    EXPECT_EQ(name, "erster");
    EXPECT_EQ(position, 2);
    key.GetNextValueName(name, position);
    EXPECT_EQ(name, "zweiter");
    EXPECT_EQ(position, 0);

    {
        // A child built on the parent's handle creates subkey Kind; the object is closed when the
        // block ends.
        CRegistryKey child(key.GetHandle(), "Kind", 3);
    }
    EXPECT_TRUE(key.HasSubKeys());
    EXPECT_TRUE(key.SubKeyExists("Kind"));
    EXPECT_FALSE(key.SubKeyExists("Fremd"));
    position = 1;
    key.GetNextSubKeyName(name, position);
    EXPECT_EQ(name, "Kind");
    EXPECT_EQ(position, 0);
}

TEST(RegistryKeyTest, MovesDownAndBackUp)
{
    CRegistryKey key(HKEY_CURRENT_USER, TestKey("Move"), 3);
    // OpenSubKey moves the object down. GetSubKeyPath follows the current key, while GetKeyPath
    // keeps the key it was opened with.
    key.OpenSubKey("Unten");
    EXPECT_EQ(key.GetSubKeyPath(), TestKey("Move") + "\\Unten");
    EXPECT_EQ(key.GetKeyPath(), TestKey("Move"));
    key.SetString("wo", "unten");
    key.OpenParentKey();
    EXPECT_EQ(key.GetSubKeyPath(), TestKey("Move"));
    // Back at the parent, the value written below is no longer visible.
    EXPECT_FALSE(key.ValueExists("wo"));
    // The key given at construction is the upper bound, so a second OpenParentKey leaves path and
    // handle unchanged.
    key.OpenParentKey();
    EXPECT_EQ(key.GetSubKeyPath(), TestKey("Move"));
    EXPECT_NE(key.GetHandle(), HKEY{});
    // The value written while positioned on Unten landed in that subkey.
    EXPECT_EQ(
        *CRegistryStore::Default().GetString(RegistryHive::CurrentUser, (TestKey("Move") + "\\Unten").view(), "wo"),
        "unten");
}

TEST(RegistryKeyTest, KindsChooseRootAndPrefix)
{
    struct Case
    {
        int kind;
        RegistryHive hive;
        const char* path;
    } cases[] = {{0, RegistryHive::CurrentUser, "Software\\QuorvelKind0"},
                 {1, RegistryHive::Users, ".DEFAULT\\Software\\QuorvelKind1"},
                 {2, RegistryHive::LocalMachine, "SOFTWARE\\QuorvelKind2"}};
    for (const Case& c : cases)
    {
        // Kind 0 prefixes Software below the current user, 1 uses .DEFAULT\Software below Users,
        // and 2 uses SOFTWARE below the local machine.
        CRegistryKey key(CString("QuorvelKind") + CString(std::to_string(c.kind)), c.kind, 3);
        EXPECT_EQ(key.GetKeyPath(), c.path);
        key.SetString("k", "v");
        EXPECT_EQ(CRegistryStore::Default().GetString(c.hive, c.path, "k"), std::optional<std::string>("v"));
    }
    // An unknown kind, here 9, falls back to the current user's root with an empty path, so the
    // object stands on the root and sees its Software subkey.
    CRegistryKey root("ignored", 9, 1);
    EXPECT_EQ(root.GetRoot(), HKEY_CURRENT_USER);
    EXPECT_EQ(root.GetKeyPath(), "");
    EXPECT_TRUE(root.SubKeyExists("Software"));
}

TEST(RegistryKeyTest, AccessFlagsLimitReadsAndWrites)
{
    {
        CRegistryKey writer(HKEY_CURRENT_USER, TestKey("Access"), 3);
        writer.SetString("v", "alt");
    }
    CRegistryKey readOnly(HKEY_CURRENT_USER, TestKey("Access"), 1);
    // Flag 1 allows reading only, so the write returns ERROR_ACCESS_DENIED and the stored value
    // stays alt.
    EXPECT_EQ(readOnly.SetString("v", "neu"), ERROR_ACCESS_DENIED);
    CString text;
    readOnly.GetString("v", text);
    EXPECT_EQ(text, "alt");

    CRegistryKey writeOnly(HKEY_CURRENT_USER, TestKey("Access"), 2);
    CString unread = "Vorgabe";
    // Flag 2 allows writing only: the read leaves the default in place, and the write succeeds.
    writeOnly.GetString("v", unread);
    EXPECT_EQ(unread, "Vorgabe");
    EXPECT_EQ(writeOnly.SetString("v", "neu"), ERROR_SUCCESS);

    // Reopen with flags 3 lifts the read-only limit on the same object.
    readOnly.Reopen(3);
    EXPECT_EQ(readOnly.SetString("w", "x"), ERROR_SUCCESS);
}

TEST(RegistryKeyTest, BinaryReadsAnyType)
{
    CRegistryKey key(HKEY_CURRENT_USER, TestKey("Binary"), 3);
    key.SetString("s", "ab");
    std::vector<BYTE> buffer;
    DWORD size = 99;
    // GetBinary returns raw bytes for any value type. The string ab comes back with its
    // terminating zero as 3 bytes, overwriting the 99 passed in.
    EXPECT_EQ(key.GetBinary("s", buffer, size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(buffer, (std::vector<BYTE>{'a', 'b', 0}));
    // A missing value reports ERROR_FILE_NOT_FOUND and clears both size and buffer.
    EXPECT_EQ(key.GetBinary("missing", buffer, size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(buffer.empty());
}

TEST(RegistryKeyTest, FreeFunctionsWriteStrings)
{
    // The empty value name addresses the key's default value.
    WriteClassesRootString(".quorvtest", "", "Quorvel-Datei XML");
    WriteCurrentUserString(TestKey("Free"), "Name", "Wert");
    EXPECT_EQ(CRegistryStore::Default().GetString(RegistryHive::ClassesRoot, ".quorvtest", ""),
              std::optional<std::string>("Quorvel-Datei XML"));
    EXPECT_EQ(CRegistryStore::Default().GetString(RegistryHive::CurrentUser, TestKey("Free").view(), "Name"),
              std::optional<std::string>("Wert"));
}
}  // namespace
