#pragma once
// Fails writes of files on purpose through the platform's write seam: the k-th write counted from now (or, for
// a full disk, every write from the k-th on) fails with ENOSPC. Writes of file bytes and the final step of a file
// replacement count alike.

#include <cerrno>

#include "platform/WriteFault.h"

namespace qvtest
{
class FailingWrites
{
public:
    // failAt 0 fails nothing and only counts.
    explicit FailingWrites(int failAt, bool lasting = false)
    {
        s_failAt = failAt;
        s_lasting = lasting;
        s_count = 0;
        m_previous = SetWriteFaultHook(&Answer);
    }
    ~FailingWrites() { SetWriteFaultHook(m_previous); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // The writes asked for so far, the failed one included.
    int Count() const { return s_count; }
    // Whether the write meant to fail was reached.
    bool Struck() const { return s_failAt > 0 && s_count >= s_failAt; }

private:
    static int Answer()
    {
        ++s_count;
        const bool fails = s_failAt > 0 && (s_count == s_failAt || (s_lasting && s_count > s_failAt));
        return fails ? ENOSPC : 0;
    }

    static inline int s_failAt = 0;
    static inline bool s_lasting = false;
    static inline int s_count = 0;
    WriteFaultHook m_previous = nullptr;
};
}  // namespace qvtest
