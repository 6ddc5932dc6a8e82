#pragma once
// A seam for tests that fail a write on purpose. While a hook is installed, every write of a file's bytes
// (CFile::Write, WriteFully) and the final step of every file replacement (FileReplacement::Commit) ask it
// first; an error number in answer fails that step as the system would have failed it. The program never
// installs a hook, so a write pays one load and one well-predicted branch.

#include <atomic>

// Answers 0 to let the write happen, or the error number to fail it with.
using WriteFaultHook = int (*)();

namespace write_fault_detail
{
inline std::atomic<WriteFaultHook> g_hook{nullptr};
}

// Installs the hook (nullptr removes it) and returns the one it replaces.
inline WriteFaultHook SetWriteFaultHook(WriteFaultHook hook)
{
    return write_fault_detail::g_hook.exchange(hook);
}

// 0, or the error number the installed hook gives the write about to happen.
inline int InjectedWriteFault()
{
    const WriteFaultHook hook = write_fault_detail::g_hook.load(std::memory_order_relaxed);
    if (hook) [[unlikely]]
        return hook();
    return 0;
}
