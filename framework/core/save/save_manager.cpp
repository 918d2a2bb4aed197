#include "framework/core/save/save_manager.h"

#include <fmt/format.h>

#include "base/log.h"

namespace Tolvar::Scripts::Systems::SaveSystem {
using Vantle::Base::Log;
using Vantle::Platform::SaveFile;

namespace {
// JSON numbers come as three kinds (integer, unsigned, real); a record field reads any of them.
bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}
}  // namespace

void SaveManager::Open(const std::filesystem::path& dataDir) {
    Install(SaveFile::Open(dataDir));
}

void SaveManager::Close() {
    file.reset();
    writeListener = nullptr;
}

void SaveManager::Reset() {
    writeListener = nullptr;
    Install(SaveFile::OpenInMemory());
}

void SaveManager::Install(std::unique_ptr<SaveFile> opened) {
    file = std::move(opened);
    file->SetWriteListener(writeListener);
}

void SaveManager::SetWriteListener(std::function<void(const std::vector<std::string>&)> listener) {
    writeListener = std::move(listener);
    if (file) file->SetWriteListener(writeListener);
}

const std::string& SaveManager::FileName() {
    return File().Name();
}

std::size_t SaveManager::UnsavedChanges() {
    return file ? file->WaitingChanges() : 0;
}

bool SaveManager::InMemory() {
    return !file || file->InMemory();
}

SaveFile& SaveManager::File() {
    if (!file) {
        // Tests use the store without a data folder, and a bootstrap bug should not lose the run:
        // an in-memory database behaves exactly like the file, it is only forgotten at exit.
        Log::Warning("SaveManager used before Open: values are kept in memory for this run");
        Install(SaveFile::OpenInMemory());
    }
    return *file;
}

bool SaveManager::Exists(std::string_view identifier) {
    return File().Exists(identifier);
}

void SaveManager::Delete(std::string_view identifier) {
    File().Delete(identifier);
}

void SaveManager::DeleteAll() {
    File().DeleteAll();
}

void SaveManager::DeleteAllUntilRestart() {
    File().DeleteAll();
    // The trace still hears the saves that follow; they only no longer reach the file.
    Install(SaveFile::OpenInMemory());
}

void SaveManager::BeginBatch() {
    File().BeginBatch();
}

bool SaveManager::EndBatch() {
    return File().EndBatch();
}

void SaveManager::Checkpoint() {
    File().Checkpoint();
}

void SaveManager::ReportBadRecord(std::string_view identifier, const nlohmann::json& stored,
                                  const nlohmann::json& expected, const char* what) {
    // nlohmann's type errors do not name the field, so compare against the record's own shape.
    std::string detail = what;
    if (expected.is_object()) {
        for (const auto& [field, shape] : expected.items()) {
            auto it = stored.find(field);
            if (it == stored.end()) {
                detail = fmt::format("field \"{}\" is missing", field);
                break;
            }
            if (!SameKind(*it, shape)) {
                detail = fmt::format("field \"{}\" holds a {}, not a {}", field, it->type_name(),
                                     shape.type_name());
                break;
            }
        }
    }
    Log::Error(
        fmt::format("Save file \"{}\": key \"{}\" has a malformed record ({}); using the default and "
                    "keeping the stored value",
                    File().Name(), identifier, detail));
}

}  // namespace Tolvar::Scripts::Systems::SaveSystem
