// The key-value store's file: any bytes load (what cannot be read is moved aside), and what was
// loaded is saved and loaded back the same.
#include "FuzzCommon.h"
#include "engine/store/FileKeyValueBackend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
const std::filesystem::path& Directory() {
    static const std::filesystem::path directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pillar-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()) ? pattern : "pillar-fuzz");
    }();
    return directory;
}

void Put(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    std::filesystem::remove_all(Directory(), ignored);
    std::filesystem::create_directories(Directory(), ignored);
    FileKeyValueBackend backend(Directory());
    Put(backend.FilePath(), AsText(data, size));
    const KeyValueMap loaded = backend.Load();
    // Written as the store writes it (without the flushes, which only slow the run down).
    Put(backend.FilePath(), FileKeyValueBackend::Serialize(loaded));
    FUZZ_CHECK(FileKeyValueBackend(Directory()).Load() == loaded);
    return 0;
}
