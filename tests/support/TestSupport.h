#pragma once
// Helpers shared by the test executables: temporary folders, environment overrides, running the real program
// binary and writing and reading files.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/String.h"

namespace qvtest
{
// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Sets (or with unset=true removes) an environment variable for the lifetime of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::string m_old;
    bool m_hadOld = false;
};

struct ProcessResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with the given arguments in a working folder; environment changes are "NAME=value"
// entries or "-NAME" to remove a variable.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::vector<std::string>& envChanges = {});

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
// Writes a file, making its folders first.
void PutFile(const std::filesystem::path& path, const std::string& content);
// Writes a file that its owner, group and others may run (a shell script, a stand-in for a program).
void WriteExecutable(const std::filesystem::path& path, const std::string& content);
// The path as the program's own string type, as the file functions under test take it.
CString PathString(const std::filesystem::path& path);
}  // namespace qvtest
