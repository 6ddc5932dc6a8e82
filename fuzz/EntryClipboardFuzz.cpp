// The clipboard form of the tree entries on any bytes: the first byte chooses the entry type, the rest is the block
// under that type's clipboard format, read through the archive reader. An entry that was read must write itself
// again, and what it writes must read back to the same bytes.

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "EntryTypes.h"
#include "FuzzSupport.h"
#include "model/EntryClipboard.h"
#include "platform/Clipboard.h"
#include "platform/OleData.h"

namespace
{
std::unique_ptr<CTreeEntry> ReadEntry(const FuzzEntryType& type, const std::vector<BYTE>& bytes)
{
    CMemoryClipboard blocks;
    blocks.SetData(type.formatName, bytes);
    COleDataObject data;
    data.Attach(&blocks);
    return std::unique_ptr<CTreeEntry>(
        ReadEntryFromDataObject(&data, EntryClipboardFormat(type.formatName), type.className));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::QuietProgram();
    const FuzzEntryType& type = kFuzzEntryTypes[data[0] % std::size(kFuzzEntryTypes)];
    std::unique_ptr<CTreeEntry> entry = ReadEntry(type, std::vector<BYTE>(data + 1, data + size));
    if (!entry)
        return 0;
    std::vector<BYTE> written;
    if (!WriteEntryBytes(entry.get(), written))
        std::abort();
    std::unique_ptr<CTreeEntry> again = ReadEntry(type, written);
    std::vector<BYTE> rewritten;
    if (!again || !WriteEntryBytes(again.get(), rewritten) || rewritten != written)
        std::abort();
    return 0;
}
