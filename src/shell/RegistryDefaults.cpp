/*
 * Builds a fixed list of settings defaults and writes the ones the settings store lacks. Three
 * adders append RegistryDefault records in a set order (program options, the bar states, then the
 * toolkit's Settings keys), each tagged as a number, a text or raw bytes; byte values are packed
 * by little-endian helpers. WriteRegistryDefaults trims the program folder, opens one
 * CRegistryBatch, probes every record with IsMissing, writes only the absent ones through
 * WriteDefault, and commits the batch once at the end.
 */
#include "shell/RegistryDefaults.h"

#include <cstdint>

#include "foundation/system/SystemFolders.h"
#include "platform/RegistryStore.h"
#include "shell/ProfileSettings.h"

namespace
{
using Kind = RegistryDefault::Kind;

// The three builders fill the record's unused value fields with zero or empty, so only the field
// matching kind carries meaning; WriteDefault reads just that field.
RegistryDefault Number(const char* section, const char* name, int value)
{
    return {section, name, Kind::number, value, {}, {}};
}

RegistryDefault Text(const char* section, const char* name, const CString& value)
{
    return {section, name, Kind::text, 0, value, {}};
}

RegistryDefault Bytes(const char* section, const char* name, std::string value)
{
    return {section, name, Kind::bytes, 0, {}, std::move(value)};
}

// Appends the low width bytes of value, least significant first: value 0x01020304 with width 4
// gives bytes 04 03 02 01, and with width 2 only 04 03. Negative ints are cast to uint32 first, so
// -1 becomes FF FF FF FF.
void AppendLe(std::string& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Packs four edges as 16 bytes, each a 4-byte little-endian int, in left, top, right, bottom
// order; Rect(41, 6, 977, 765) starts with 29 00 00 00.
std::string Rect(int left, int top, int right, int bottom)
{
    std::string out;
    for (int v : {left, top, right, bottom})
        AppendLe(out, static_cast<std::uint32_t>(v), 4);
    return out;
}

// The ribbon's quick-access bar: "Neu", "Öffnen..." and "Speichern".
std::string QuickAccessCommands()
{
    std::string out;
    // A 2-byte count of 3 precedes the ids, so the value is 2 + 3 × 4 = 14 bytes; the count must
    // match the number of ids that follow.
    AppendLe(out, 3, 2);
    for (std::uint32_t id : {57600u, 57601u, 57603u})
        AppendLe(out, id, 4);
    return out;
}

void AddProgramValues(std::vector<RegistryDefault>& list, const CString& programFolder)
{
    const char* o = "COptions";
    list.push_back(Number(o, "Sprache", 0));
    list.push_back(Text(o, "Schaltflachen_beschriften", "Y"));
    list.push_back(Text(o, "Layout_beim_Beenden_speichern", "Y"));
    list.push_back(Text(o, "Dezimaltrennzeichen", ","));
    list.push_back(Text(o, "Wahrung", "Euro"));
    list.push_back(Text(o, "Programm_als_Server_betreiben__erfordert_Neustart_", "N"));
    list.push_back(Number(o, "Port", 55));
    // Folder values are built by appending to programFolder, which arrives without a final
    // separator: "/opt/app" gives "/opt/app/Hilfe.chm".
    list.push_back(Text(o, "Hilfedatei", programFolder + "/Hilfe.chm"));
    list.push_back(Text(o, "Verzeichnis_Grafiken", programFolder + "/Debug/"));
    list.push_back(Text(o, "Programmverzeichnis", programFolder + "/Debug/"));
    list.push_back(Number(o, "Schriftgrose_Berichtvorschau", 12));
    // Stored exactly as it has always been, backslashes doubled; nothing on this platform opens it.
    list.push_back(Text(o, "Verzeichnis_Projekte", "q:\\\\PROJEKTE\\\\Quorvel\\\\"));
    list.push_back(Text(o, "AutomatischStarten", "N"));

    const char* m = "MainFrame";
    list.push_back(Number(m, "flags", 0));
    list.push_back(Number(m, "showCmd", 1));
    for (const char* name : {"ptMinPositionx", "ptMinPositiony", "ptMaxPositionx", "ptMaxPositiony"})
        list.push_back(Number(m, name, -1));
    // Taken from kDefaultFramePlacement so these placement defaults and that shared constant
    // always agree.
    list.push_back(Number(m, "rcNormalPositionLeft", kDefaultFramePlacement[0]));
    list.push_back(Number(m, "rcNormalPositionTop", kDefaultFramePlacement[1]));
    list.push_back(Number(m, "rcNormalPositionRight", kDefaultFramePlacement[2]));
    list.push_back(Number(m, "rcNormalPositionBottom", kDefaultFramePlacement[3]));
    list.push_back(Number(m, "ProjektTreeSizeX", 300));

    list.push_back(Number("Printer", "dmOrientation", 1));
    list.push_back(Number("Printer", "dmCopies", 1));
    list.push_back(Number("Settings", "ApplicationLook", 1));
}

void AddBarStates(std::vector<RegistryDefault>& list)
{
    list.push_back(Number("BarState-Bar0", "BarID", 59392));
    const char* b1 = "BarState-Bar1";
    const std::pair<const char*, int> bar1[] = {
        {"BarID", 243},
        {"XPos", -2},
        {"YPos", -2},
        {"Docking", 1},
        {"MRUDockID", 0},
        {"MRUDockLeftPos", -2},
        {"MRUDockTopPos", -2},
        {"MRUDockRightPos", 78},
        {"MRUDockBottomPos", 432},
        {"MRUFloatStyle", 8196},
        {"MRUFloatXPos", -1},
        {"MRUFloatYPos", -1122867268},
    };
    for (const auto& [name, value] : bar1)
        list.push_back(Number(b1, name, value));
    list.push_back(Number("BarState-Bar2", "BarID", 59396));
    const std::pair<const char*, int> bar3[] = {
        {"BarID", 59420}, {"Bars", 3}, {"Bar#0", 0}, {"Bar#1", 243}, {"Bar#2", 0}};
    for (const auto& [name, value] : bar3)
        list.push_back(Number("BarState-Bar3", name, value));
    const std::pair<const char*, int> scbar[] = {{"sizeHorzCX", 80},  {"sizeHorzCY", 80},  {"sizeVertCX", 80},
                                                 {"sizeVertCY", 434}, {"sizeFloatCX", 80}, {"sizeFloatCY", 80}};
    for (const auto& [name, value] : scbar)
        list.push_back(Number("BarState-SCBar-243", name, value));
    list.push_back(Number("BarState-Summary", "Bars", 4));
    list.push_back(Number("BarState-Summary", "ScreenCX", 1280));
    list.push_back(Number("BarState-Summary", "ScreenCY", 1024));
}

void AddKitSettings(std::vector<RegistryDefault>& list)
{
    list.push_back(Bytes("Settings\\BCGCommandManager", "CommandsWithoutImages", std::string(2, '\0')));
    list.push_back(Bytes("Settings\\BCGCommandManager", "MenuUserImages", std::string(2, '\0')));
    list.push_back(Number("Settings\\BCGControlBarVersion", "Major", 10));
    list.push_back(Number("Settings\\BCGControlBarVersion", "Minor", 30));

    // The log pane (2) starts hidden; the status bar (59393) and the ribbon (59398) start visible.
    const std::pair<const char*, int> bars[] = {{"2", 0}, {"5067", 1}, {"59393", 1}, {"59398", 1}};
    for (const auto& [id, visible] : bars)
        list.push_back(Number(CString("Settings\\BCGPBaseControlBar-") + id, "IsVisible", visible));
    const std::pair<const char*, int> barIds[] = {{"2", 2}, {"5067", 5067}, {"59393", 0}, {"59398", 0}};
    for (const auto& [id, number] : barIds)
    {
        // Each of the four ids gets the same eight values under its own section. Only ID and
        // RecentFrameAlignment differ; the alignment is 16384 where the number is 2 (only the
        // section ending in "-2") and 4096 otherwise.
        const CString section = CString("Settings\\BCGPControlBar-") + id;
        const char* s = section.GetString();
        list.push_back(Number(s, "ID", number));
        list.push_back(Bytes(s, "RectRecentFloat", Rect(0, 0, 0, 0)));
        list.push_back(Bytes(s, "RectRecentDocked", Rect(0, 0, 0, 0)));
        list.push_back(Number(s, "RecentFrameAlignment", number == 2 ? 16384 : 4096));
        list.push_back(Number(s, "RecentRowIndex", 0));
        list.push_back(Number(s, "IsFloating", 0));
        list.push_back(Number(s, "MRUWidth", 32767));
        list.push_back(Number(s, "PinState", 0));
    }
    // Zero-filled byte blocks of fixed length (116 here, 60 and 6 further down) are stored as
    // given; their length is part of the default.
    list.push_back(Bytes("Settings\\BCGPDockManager-5005", "DockingCBAndSliders", std::string(116, '\0')));
    list.push_back(Bytes("Settings\\BCGPDockManager-5012", "DockingCBAndSliders", std::string(116, '\0')));

    const char* ribbon = "Settings\\BCGRibbonBar-59398";
    list.push_back(Number(ribbon, "QuickAccessToolbarOnTop", 1));
    list.push_back(Bytes(ribbon, "QuickAccessToolbarCommands", QuickAccessCommands()));
    list.push_back(Number(ribbon, "IsMinimized", 0));

    const char* toolbar = "Settings\\BCGToolbarParameters";
    for (const char* name : {"Tooltips", "ShortcutKeys"})
        list.push_back(Number(toolbar, name, 1));
    for (const char* name : {"LargeIcons", "MenuAnimation"})
        list.push_back(Number(toolbar, name, 0));
    for (const char* name : {"RecentlyUsedMenus", "MenuShadows", "ShowAllMenusAfterDelay", "Look2000"})
        list.push_back(Number(toolbar, name, 1));
    list.push_back(Bytes(toolbar, "CommandsUsage", std::string(6, '\0')));

    list.push_back(Number("Settings\\ControlBars-Summary", "Bars", 0));
    list.push_back(Number("Settings\\ControlBars-Summary", "ScreenCX", 1920));
    list.push_back(Number("Settings\\ControlBars-Summary", "ScreenCY", 1080));
    list.push_back(Bytes("Settings\\MDIClientArea-0", "MDITabsState", std::string(60, '\0')));
    list.push_back(Bytes("Settings\\WindowPlacement", "MainWindowRect", Rect(41, 6, 977, 765)));
    list.push_back(Number("Settings\\WindowPlacement", "Flags", 0));
    list.push_back(Number("Settings\\WindowPlacement", "ShowCmd", 1));
}

// Reads each value back with a sentinel default that the store returns when the value is absent. A
// stored number of exactly -99, or a stored text "-99", therefore looks absent and is overwritten
// with the default.
bool IsMissing(const RegistryDefault& value)
{
    switch (value.kind)
    {
        case Kind::number:
            return GetProfileInt(value.section, value.name, -99) == -99;
        case Kind::text:
            return GetProfileString(value.section, value.name, "-99") == "-99";
        case Kind::bytes:
            return !GetProfileBinary(value.section, value.name).has_value();
    }
    // Reached only for a Kind outside the three cases; such a record counts as present and is
    // never written.
    return false;
}

// Dispatches on kind to the matching profile writer and passes on its success flag; the trailing
// FALSE makes an unknown kind count as not written.
BOOL WriteDefault(const RegistryDefault& value)
{
    switch (value.kind)
    {
        case Kind::number:
            return WriteProfileInt(value.section, value.name, value.number);
        case Kind::text:
            return WriteProfileString(value.section, value.name, value.text);
        case Kind::bytes:
            return WriteProfileBinary(value.section, value.name, value.bytes);
    }
    return FALSE;
}
}  // namespace

// The order of the three adders is the order of testing and writing; the list is rebuilt on every
// call.
std::vector<RegistryDefault> RegistryDefaultList(const CString& programFolder)
{
    std::vector<RegistryDefault> list;
    AddProgramValues(list, programFolder);
    AddBarStates(list);
    AddKitSettings(list);
    return list;
}

int WriteRegistryDefaults()
{
    CString folder = GetProgramFolder();
    // Strips one trailing slash or backslash: "/opt/app/" becomes "/opt/app". A folder of length
    // 1, such as "/", is left as it is, so it never becomes empty.
    if (folder.GetLength() > 1 && (folder.Right(1) == "/" || folder.Right(1) == "\\"))
        folder = folder.Left(folder.GetLength() - 1);
    // The missing values go into the settings file with one write, not one write of the whole file per value.
    CRegistryBatch batch(CRegistryStore::Default());
    int written = 0;
    for (const RegistryDefault& value : RegistryDefaultList(folder))
    {
        // Short-circuit: WriteDefault runs only for missing values, and written counts only the
        // writes that reported success.
        if (IsMissing(value) && WriteDefault(value))
            ++written;
    }
    // A failed commit discards the whole count and returns 0, even if individual writes reported
    // success.
    return batch.Commit() ? written : 0;
}
