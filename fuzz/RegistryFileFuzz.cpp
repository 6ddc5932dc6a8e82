// The settings store's file parser on any bytes. What it reads must survive writing: the written form read again
// writes the same text.

#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/RegistryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RegistryFile::KeyMap keys = RegistryFile::Parse("HKEY_CURRENT_USER", text).keys;
    const std::string written = RegistryFile::Serialize("HKEY_CURRENT_USER", keys);
    const std::string again =
        RegistryFile::Serialize("HKEY_CURRENT_USER", RegistryFile::Parse("HKEY_CURRENT_USER", written).keys);
    if (again != written)
        std::abort();
    return 0;
}
