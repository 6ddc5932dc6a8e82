#include "platform/RegistryStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <utility>

#include "platform/FileReplacement.h"
#include "platform/RegistryFile.h"

using namespace RegistryFile;

namespace
{
using FileStat = struct stat;

constexpr const char* kLockFileName = "registry.lock";

struct HiveInfo
{
    const char* rootName;
    const char* fileName;
};

constexpr std::array<HiveInfo, 4> kHives = {{
    {"HKEY_CURRENT_USER", "user.reg"},
    {"HKEY_USERS", "users.reg"},
    {"HKEY_LOCAL_MACHINE", "machine.reg"},
    {"HKEY_CLASSES_ROOT", "classes.reg"},
}};

const HiveInfo& Info(RegistryHive hive)
{
    return kHives[static_cast<std::size_t>(hive)];
}

// --- files -------------------------------------------------------------------------------------------------

bool ReadAll(int fd, std::string& text)
{
    char buffer[65536];
    for (;;)
    {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Puts the bytes in place of the file: they are written to a temporary file beside it, flushed and renamed over
// it, so readers see either the old or the new file and a failed write leaves the old one as it was.
bool WriteHiveFile(const std::filesystem::path& file, std::string_view bytes)
{
    // Settings may hold secrets of the user's: the file is readable by its owner only.
    ReplaceStatus status = ReplaceFileContent(file.string(), [bytes](int fd) {
        return ::fchmod(fd, 0600) == 0 ? WriteFully(fd, bytes) : errno;
    });
    return status.Ok();
}

// Writes the bytes to a new file of that name; fails, and changes nothing, when the name is taken.
bool WriteNewFile(const std::filesystem::path& file, std::string_view bytes, bool& nameTaken)
{
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    nameTaken = fd < 0 && errno == EEXIST;
    if (fd < 0)
        return false;
    bool ok = WriteFully(fd, bytes) == 0 && ::fsync(fd) == 0;
    if (::close(fd) == 0 && ok)
        return true;
    ::unlink(file.c_str());
    return false;
}

// The local time as year, month, day, "-", hour, minute, second.
std::string TimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool SameFile(const FileStat& a, const FileStat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Holds an exclusive flock on the folder's lock file for its lifetime; it serialises writers across processes.
class FolderLock
{
public:
    explicit FolderLock(const std::filesystem::path& file)
    {
        m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        while (::flock(m_fd, LOCK_EX) != 0)
        {
            if (errno != EINTR)
            {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool EnsureFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    if (folder.has_parent_path())
        std::filesystem::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(folder, ec);
}

enum class Outcome
{
    Failed,
    Unchanged,
    Changed,
};
}  // namespace

// --- RegistryValue -----------------------------------------------------------------------------------------

RegistryValue RegistryValue::String(std::string_view text)
{
    RegistryValue value{REG_SZ, std::string(text)};
    value.data += '\0';
    return value;
}

RegistryValue RegistryValue::Dword(DWORD number)
{
    RegistryValue value{REG_DWORD, std::string(4, '\0')};
    for (int i = 0; i < 4; ++i)
        value.data[i] = static_cast<char>(number >> (8 * i));
    return value;
}

RegistryValue RegistryValue::Binary(std::string_view bytes)
{
    return {REG_BINARY, std::string(bytes)};
}

RegistryValue RegistryValue::Double(double number)
{
    auto bits = std::bit_cast<std::uint64_t>(number);
    RegistryValue value{REG_DOUBLE, std::string(8, '\0')};
    for (int i = 0; i < 8; ++i)
        value.data[i] = static_cast<char>(bits >> (8 * i));
    return value;
}

// --- CRegistryStore ----------------------------------------------------------------------------------------

struct CRegistryStore::Impl
{
    struct Hive
    {
        bool loaded = false;
        // False when the file exists but could not be read; writing then would throw its contents away.
        bool readable = true;
        bool exists = false;
        // Changed inside a batch and not written yet: the keys in memory are newer than the file.
        bool dirty = false;
        // The file as read when some of its lines could not be read; it is kept beside the file before the
        // keys replace it.
        std::optional<std::string> damagedText;
        // The file last read, held open so that no other file can take over its inode while we compare.
        int fd = -1;
        FileStat identity{};
        KeyMap keys = EmptyKeys();
    };

    std::filesystem::path folder;
    // Recursive, because a batch holds it from its start to its end while the calls inside it lock it again.
    std::recursive_mutex mutex;
    std::array<Hive, kHives.size()> hives;
    int batchDepth = 0;
    // The folder lock a batch took with its first change; released when the batch ends.
    std::unique_ptr<FolderLock> batchLock;
    std::function<void(const std::string&)> noticeSink;
    // Notices waiting to be handed to the sink once the mutex is free.
    std::vector<std::string> notices;

    ~Impl()
    {
        for (Hive& h : hives)
            if (h.fd >= 0)
                ::close(h.fd);
    }

    std::filesystem::path FileOf(RegistryHive hive) const { return folder / Info(hive).fileName; }

    static void Forget(Hive& h, bool exists, bool readable)
    {
        if (h.fd >= 0)
            ::close(h.fd);
        h.fd = -1;
        h.keys = EmptyKeys();
        h.exists = exists;
        h.readable = readable;
        h.dirty = false;
        h.damagedText.reset();
        h.loaded = true;
    }

    // Brings the hive's keys up to date with its file. Nothing here waits: a file that is not a regular file
    // (a pipe, a device) counts as unreadable and is never opened for waiting.
    Hive& Refresh(RegistryHive hive)
    {
        Hive& h = hives[static_cast<std::size_t>(hive)];
        if (h.dirty)
            return h;  // a batch's changes; the folder lock keeps other writers out until they are written
        std::filesystem::path file = FileOf(hive);
        FileStat st;
        if (folder.empty())
        {
            if (!h.loaded)
                Forget(h, false, true);
            return h;
        }
        if (::stat(file.c_str(), &st) != 0)
        {
            if (errno == ENOENT || errno == ENOTDIR)
            {
                if (!h.loaded || h.exists)
                    Forget(h, false, true);
            }
            else
                Forget(h, true, false);
            return h;
        }
        if (!S_ISREG(st.st_mode))
        {
            Forget(h, true, false);
            return h;
        }
        if (h.loaded && h.exists && h.readable && SameFile(st, h.identity))
            return h;
        // The file may have been swapped for a pipe since the stat: the open must not wait for a writer, and
        // what was opened is checked again.
        int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::string text;
        bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, text);
        if (!ok)
        {
            // Gone in the meantime: an empty hive. Present but unreadable: no writes, or they would lose it.
            bool gone = fd < 0 && errno == ENOENT;
            if (fd >= 0)
                ::close(fd);
            Forget(h, !gone, gone);
            return h;
        }
        Forget(h, true, true);
        ParsedHive parsed = RegistryFile::Parse(Info(hive).rootName, text);
        h.keys = std::move(parsed.keys);
        if (!parsed.complete)
            h.damagedText = std::move(text);
        h.fd = fd;
        h.identity = st;
        return h;
    }

    // Keeps the file as it was read beside it, under a name no earlier copy has, and leaves a notice naming both.
    bool KeepDamagedFile(RegistryHive hive, Hive& h)
    {
        const std::filesystem::path file = FileOf(hive);
        const std::string stem = file.string() + ".unreadable-" + TimeStamp();
        for (int n = 1; n < 1000; ++n)
        {
            std::string copy = n == 1 ? stem : stem + "-" + std::to_string(n);
            bool nameTaken = false;
            if (WriteNewFile(copy, *h.damagedText, nameTaken))
            {
                h.damagedText.reset();
                notices.push_back("Die Einstellungsdatei \"" + file.string() +
                                  "\" konnte nicht vollständig gelesen werden und wurde als \"" + copy +
                                  "\" aufbewahrt, bevor sie neu geschrieben wird.");
                return true;
            }
            if (!nameTaken)
                return false;
        }
        return false;
    }

    // Writes the hive's keys in place of its file; a file that could not be read whole is kept first.
    bool Store(RegistryHive hive, Hive& h)
    {
        h.dirty = false;
        const std::filesystem::path file = FileOf(hive);
        if ((h.damagedText && !KeepDamagedFile(hive, h)) ||
            !WriteHiveFile(file, RegistryFile::Serialize(Info(hive).rootName, h.keys)))
        {
            h.loaded = false;  // the keys in memory hold changes that did not reach the file
            return false;
        }
        // Holding the new file open and knowing it spares the next call a reread. Under the folder lock no
        // other writer can have replaced it since the rename.
        if (h.fd >= 0)
            ::close(h.fd);
        h.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        h.loaded = h.fd >= 0 && ::fstat(h.fd, &h.identity) == 0;
        h.exists = true;
        h.readable = true;
        return true;
    }

    // Takes the folder lock for one change, or for the whole batch when a batch is open.
    bool LockFolder(std::unique_ptr<FolderLock>& lock)
    {
        if (batchDepth > 0 && batchLock)
            return true;
        lock = std::make_unique<FolderLock>(folder / kLockFileName);
        if (!lock->Held())
            return false;
        if (batchDepth > 0)
            batchLock = std::move(lock);
        return true;
    }

    // Runs one change on the current state of the hive and writes the result when it changed anything; inside
    // a batch the writing waits until the batch ends.
    template <typename Change>
    bool Modify(RegistryHive hive, Change change)
    {
        bool ok = false;
        {
            std::lock_guard<std::recursive_mutex> guard(mutex);
            ok = ModifyLocked(hive, change);
        }
        DeliverNotices();
        return ok;
    }

    template <typename Change>
    bool ModifyLocked(RegistryHive hive, Change change)
    {
        if (folder.empty() || !EnsureFolder(folder))
            return false;
        std::unique_ptr<FolderLock> lock;
        if (!LockFolder(lock))
            return false;
        Hive& h = Refresh(hive);
        if (!h.readable)
            return false;
        Outcome outcome = change(h.keys);
        if (outcome != Outcome::Changed)
            return outcome == Outcome::Unchanged;
        if (batchDepth > 0)
        {
            h.dirty = true;
            return true;
        }
        return Store(hive, h);
    }

    // Writes every hive a batch changed and lets go of the folder lock.
    bool WriteBatchChanges()
    {
        bool ok = true;
        for (std::size_t i = 0; i < hives.size(); ++i)
            if (hives[i].dirty)
                ok = Store(static_cast<RegistryHive>(i), hives[i]) && ok;
        batchLock.reset();
        return ok;
    }

    // Hands the waiting notices to the sink, outside the mutex, so the sink may use the store itself. Inside a
    // batch on this thread they wait until the batch ends.
    void DeliverNotices()
    {
        std::vector<std::string> texts;
        std::function<void(const std::string&)> sink;
        {
            std::lock_guard<std::recursive_mutex> guard(mutex);
            if (batchDepth > 0)
                return;
            texts.swap(notices);
            sink = noticeSink;
        }
        if (sink)
            for (const std::string& text : texts)
                sink(text);
    }

    template <typename Read>
    auto Query(RegistryHive hive, Read read)
    {
        std::lock_guard<std::recursive_mutex> guard(mutex);
        return read(Refresh(hive).keys);
    }
};

CRegistryStore::CRegistryStore(std::filesystem::path folder) : m_folder(std::move(folder)), m_impl(new Impl)
{
    m_impl->folder = m_folder;
}

CRegistryStore::~CRegistryStore() = default;

CRegistryStore& CRegistryStore::Default()
{
    static CRegistryStore store(DefaultFolder());
    return store;
}

std::filesystem::path CRegistryStore::DefaultFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::filesystem::path(config) / "quorvel";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] ? home : "";
    if (homeDir.empty())
    {
        if (const passwd* pw = ::getpwuid(::getuid()))
            homeDir = pw->pw_dir ? pw->pw_dir : "";
    }
    // Without any home folder there is nowhere safe to keep settings: the store then stays empty.
    if (homeDir.empty())
        return {};
    return std::filesystem::path(homeDir) / ".config" / "quorvel";
}

std::filesystem::path CRegistryStore::HiveFile(RegistryHive hive) const
{
    return m_impl->FileOf(hive);
}

bool CRegistryStore::KeyExists(RegistryHive hive, std::string_view path)
{
    KeyPath keyPath = ParsePath(path);
    return keyPath.valid && m_impl->Query(hive, [&](KeyMap& keys) { return FindKey(keys, keyPath) != nullptr; });
}

bool CRegistryStore::CreateKey(RegistryHive hive, std::string_view path)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return false;
    return m_impl->Modify(hive,
                          [&](KeyMap& keys)
                          {
                              if (FindKey(keys, keyPath))
                                  return Outcome::Unchanged;
                              EnsureKey(keys, keyPath);
                              return Outcome::Changed;
                          });
}

bool CRegistryStore::DeleteKey(RegistryHive hive, std::string_view path)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid || keyPath.parts.empty())
        return false;
    return m_impl->Modify(hive,
                          [&](KeyMap& keys)
                          {
                              std::string folded = Fold(keyPath.Joined());
                              if (keys.erase(folded) == 0)
                                  return Outcome::Failed;
                              std::string prefix = folded + "\\";
                              auto it = keys.lower_bound(prefix);
                              while (it != keys.end() && it->first.starts_with(prefix))
                                  it = keys.erase(it);
                              return Outcome::Changed;
                          });
}

std::vector<std::string> CRegistryStore::SubKeyNames(RegistryHive hive, std::string_view path)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return {};
    return m_impl->Query(hive,
                         [&](KeyMap& keys)
                         {
                             std::vector<std::string> names;
                             if (!FindKey(keys, keyPath))
                                 return names;
                             std::string prefix = Fold(keyPath.Joined());
                             if (!prefix.empty())
                                 prefix += '\\';
                             for (auto it = keys.lower_bound(prefix); it != keys.end() && it->first.starts_with(prefix);
                                  ++it)
                             {
                                 std::string_view rest = std::string_view(it->first).substr(prefix.size());
                                 if (!rest.empty() && rest.find('\\') == std::string_view::npos)
                                     names.push_back(it->second.path.substr(it->second.path.rfind('\\') + 1));
                             }
                             return names;
                         });
}

std::vector<std::string> CRegistryStore::ValueNames(RegistryHive hive, std::string_view path)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return {};
    return m_impl->Query(hive,
                         [&](KeyMap& keys)
                         {
                             std::vector<std::string> names;
                             if (KeyData* key = FindKey(keys, keyPath))
                                 for (const NamedValue& v : key->values)
                                     names.push_back(v.name);
                             return names;
                         });
}

std::optional<RegistryValue> CRegistryStore::GetValue(RegistryHive hive, std::string_view path, std::string_view name)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return std::nullopt;
    return m_impl->Query(hive,
                         [&](KeyMap& keys) -> std::optional<RegistryValue>
                         {
                             KeyData* key = FindKey(keys, keyPath);
                             NamedValue* value = key ? key->Find(Fold(name)) : nullptr;
                             if (!value)
                                 return std::nullopt;
                             return value->value;
                         });
}

bool CRegistryStore::SetValue(RegistryHive hive, std::string_view path, std::string_view name,
                              const RegistryValue& value)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return false;
    return m_impl->Modify(hive,
                          [&](KeyMap& keys)
                          {
                              KeyData* key = FindKey(keys, keyPath);
                              NamedValue* existing = key ? key->Find(Fold(name)) : nullptr;
                              if (existing && existing->value == value)
                                  return Outcome::Unchanged;
                              EnsureKey(keys, keyPath).Put(name, value);
                              return Outcome::Changed;
                          });
}

bool CRegistryStore::DeleteValue(RegistryHive hive, std::string_view path, std::string_view name)
{
    KeyPath keyPath = ParsePath(path);
    if (!keyPath.valid)
        return false;
    return m_impl->Modify(hive,
                          [&](KeyMap& keys)
                          {
                              KeyData* key = FindKey(keys, keyPath);
                              return key && key->Erase(Fold(name)) ? Outcome::Changed : Outcome::Failed;
                          });
}

std::optional<std::string> CRegistryStore::GetString(RegistryHive hive, std::string_view path, std::string_view name)
{
    std::optional<RegistryValue> value = GetValue(hive, path, name);
    if (!value || value->type != REG_SZ)
        return std::nullopt;
    const std::string& data = value->data;
    return data.substr(0, data.find('\0'));
}

std::optional<DWORD> CRegistryStore::GetDword(RegistryHive hive, std::string_view path, std::string_view name)
{
    std::optional<RegistryValue> value = GetValue(hive, path, name);
    if (!value || value->type != REG_DWORD || value->data.size() != 4)
        return std::nullopt;
    return static_cast<DWORD>(LittleEndian(value->data));
}

std::optional<double> CRegistryStore::GetDouble(RegistryHive hive, std::string_view path, std::string_view name)
{
    std::optional<RegistryValue> value = GetValue(hive, path, name);
    if (!value || value->type != REG_DOUBLE || value->data.size() != 8)
        return std::nullopt;
    return std::bit_cast<double>(LittleEndian(value->data));
}

std::optional<std::string> CRegistryStore::GetBinary(RegistryHive hive, std::string_view path, std::string_view name)
{
    std::optional<RegistryValue> value = GetValue(hive, path, name);
    if (!value || value->type != REG_BINARY)
        return std::nullopt;
    return value->data;
}

bool CRegistryStore::SetString(RegistryHive hive, std::string_view path, std::string_view name, std::string_view text)
{
    return SetValue(hive, path, name, RegistryValue::String(text));
}

bool CRegistryStore::SetDword(RegistryHive hive, std::string_view path, std::string_view name, DWORD number)
{
    return SetValue(hive, path, name, RegistryValue::Dword(number));
}

bool CRegistryStore::SetDouble(RegistryHive hive, std::string_view path, std::string_view name, double number)
{
    return SetValue(hive, path, name, RegistryValue::Double(number));
}

bool CRegistryStore::SetBinary(RegistryHive hive, std::string_view path, std::string_view name, std::string_view bytes)
{
    return SetValue(hive, path, name, RegistryValue::Binary(bytes));
}

void CRegistryStore::SetNoticeSink(std::function<void(const std::string& text)> sink)
{
    std::lock_guard<std::recursive_mutex> guard(m_impl->mutex);
    m_impl->noticeSink = std::move(sink);
}

void CRegistryStore::BeginBatch()
{
    m_impl->mutex.lock();
    ++m_impl->batchDepth;
}

bool CRegistryStore::EndBatch()
{
    bool ok = true;
    {
        std::unique_lock<std::recursive_mutex> taken(m_impl->mutex, std::adopt_lock);  // the one BeginBatch took
        ok = --m_impl->batchDepth > 0 || m_impl->WriteBatchChanges();
    }
    m_impl->DeliverNotices();
    return ok;
}

// --- CRegistryBatch ----------------------------------------------------------------------------------------

CRegistryBatch::CRegistryBatch(CRegistryStore& store) : m_store(store)
{
    m_store.BeginBatch();
}

CRegistryBatch::~CRegistryBatch()
{
    Commit();
}

bool CRegistryBatch::Commit()
{
    if (!std::exchange(m_open, false))
        return true;
    return m_store.EndBatch();
}
