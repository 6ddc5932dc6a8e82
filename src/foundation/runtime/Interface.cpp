#include "foundation/runtime/Interface.h"

#include <atomic>

namespace
{
// Constant-initialised, so interface types may draw their ids from any static initialiser.
constinit std::atomic<int> s_nextInterfaceId{1};
}  // namespace

void NewInterfaceId(int& id)
{
    id = s_nextInterfaceId.fetch_add(1);
}
