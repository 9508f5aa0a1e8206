/*
 * Ties a directory to the life of one object, so a test leaves no files behind, and reads and
 * writes whole files as raw bytes.
 */
#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pillar-test-XXXXXX").string();
        // mkdtemp fills in the X's in place. The path is kept on success alone, so an empty Path()
        // means there is no directory.
        if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // With an error code, a failed removal is passed over instead of thrown out of a
        // destructor.
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the directory while the other object still uses it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};
