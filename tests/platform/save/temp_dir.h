#pragma once
// A fresh folder under the system's temp folder, removed with everything in it at the end of the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Vantle::Testing {

class TempDir {
public:
    TempDir() {
        // mkdtemp gives a unique name, so test processes running side by side never share a folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantle-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// Copies the save file `db` into `folder` with its write-ahead log, as a killed process leaves
    /// them (the shared-memory index is rebuilt from the log).
    static void CopySaveAsKilled(const std::filesystem::path& db, const std::filesystem::path& folder) {
        std::filesystem::copy_file(db, folder / db.filename());
        const std::filesystem::path log = db.string() + "-wal";
        if (std::filesystem::exists(log)) std::filesystem::copy_file(log, folder / log.filename());
    }

private:
    std::filesystem::path path;
};

}  // namespace Vantle::Testing
