/*
 * Hands out window message ids by name from one process-wide table. A name's upper-cased key maps
 * to its id, and the id's offset from kFirstRegisteredMessage indexes the name as first written,
 * so both lookups stay in step. Both functions hold the table's mutex while they read or change
 * it.
 */
#include "platform/WindowMessages.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
struct MessageTable
{
    std::mutex mutex;
    std::unordered_map<std::string, UINT> idsByKey;
    std::vector<CString> namesByIndex;
};

MessageTable& Table()
{
    static MessageTable table;
    return table;
}

// Names match without regard to case, umlauts included.
std::string KeyOf(const char* name)
{
    CString key(name);
    key.MakeUpper();
    return key.str();
}
}  // namespace

UINT RegisterWindowMessage(const char* name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    const std::string key = KeyOf(name);
    MessageTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.idsByKey.find(key);
    if (found != table.idsByKey.end())
        return found->second;
    // Ids follow the order of first registration: the third distinct name gets 0xC000 + 2 =
    // 0xC002, so at most 0x4000 names fit.
    const UINT id = kFirstRegisteredMessage + static_cast<UINT>(table.namesByIndex.size());
    if (id > kLastRegisteredMessage)
        return 0;
    table.idsByKey.emplace(key, id);
    table.namesByIndex.emplace_back(name);
    return id;
}

CString GetRegisteredMessageName(UINT id)
{
    MessageTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // The lower bound is checked first, so the unsigned subtraction cannot wrap.
    if (id < kFirstRegisteredMessage || id - kFirstRegisteredMessage >= table.namesByIndex.size())
        return CString();
    return table.namesByIndex[id - kFirstRegisteredMessage];
}
