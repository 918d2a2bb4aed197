/*
 * Turns typed values into StoredValue changes, collects them in `waiting` with the newest change
 * per key, and hands them to SaveDatabase as one transaction in Flush. Save, Delete and DeleteAll
 * flush at once outside a batch; inside one, the outermost EndBatch does it. Reads ask `waiting`
 * and `clearAll` first and the database only when those do not decide, so a change reads back
 * before it is on disk. A failed write leaves both as they were, and the next flush tries them
 * again.
 */
#include "platform/save/save_file.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/save_comes_first.h"

namespace Vantle::Platform {
using Base::Log;

SaveFile::SaveFile(std::unique_ptr<SaveDatabase> d, std::string n, bool memory)
    : database(std::move(d)), name(std::move(n)), inMemory(memory) {}

SaveFile::~SaveFile() {
    batchDepth = 0;
    // Changes of a batch still open are written here too; what remains afterwards has no later
    // save to go with, so it is reported as lost.
    Flush();
    if (!waiting.empty() || clearAll)
        Base::Log::Error(
            fmt::format("Save file \"{}\": {} change(s) could not be written before closing and are lost",
                        name, waiting.size() + (clearAll ? 1 : 0)));
}

std::unique_ptr<SaveFile> SaveFile::OpenInMemory() {
    return InMemoryFallback("(memory)");
}

std::unique_ptr<SaveFile> SaveFile::InMemoryFallback(const std::string& name) {
    // An in-memory database only fails to open when memory runs out; the store then keeps nothing.
    return std::unique_ptr<SaveFile>(new SaveFile(SaveDatabase::Open({}).database, name, true));
}

const std::string& SaveFile::Name() const {
    return name;
}

// Without a database, changes can only sit in `waiting` until the run ends, so that counts as in
// memory as well.
bool SaveFile::InMemory() const {
    return inMemory || !database;
}

template <SaveFileValue T>
bool SaveFile::Save(std::string_view key, const T& value) {
    std::string problem;
    std::optional<StoredValue> stored = StoredValue::Encode(value, problem);
    // A value that cannot be encoded never reaches `waiting`, so the key keeps whatever it held
    // before.
    if (!stored) {
        Base::Log::Error(fmt::format("Save file \"{}\": key \"{}\" not saved: {}", name, key, problem));
        return false;
    }
    return Stage(key, std::move(stored));
}

template <SaveFileValue T>
T SaveFile::Load(std::string_view key, const T& defaultValue) {
    StoredValue stored;
    if (!Read(key, stored)) return defaultValue;
    // Compared before decoding: a value is read back only under the type name it was saved with,
    // with no conversion between types.
    if (stored.type != StoredValue::TypeName<T>()) {
        Base::Log::Warning(
            fmt::format("Save file \"{}\": key \"{}\" holds a value of type {}, not {}; using the "
                        "default and keeping the stored value",
                        name, key, stored.type, StoredValue::TypeName<T>()));
        return defaultValue;
    }
    std::string problem;
    std::optional<T> value = stored.Decode<T>(problem);
    if (!value) {
        Base::Log::Error(
            fmt::format("Save file \"{}\": key \"{}\" has a malformed {} value ({}); using the default "
                        "and keeping the stored value",
                        name, key, stored.type, problem));
        return defaultValue;
    }
    return std::move(*value);
}

// A failed read is logged by Read and answers false here, the same as an absent key.
bool SaveFile::Exists(std::string_view key) {
    StoredValue ignored;
    return Read(key, ignored);
}

bool SaveFile::Delete(std::string_view key) {
    return Stage(key, std::nullopt);
}

bool SaveFile::DeleteAll() {
    // One transaction: a crash leaves either every key or none, which removing and re-creating the
    // file could not promise.
    waiting.clear();
    // Earlier waiting changes can go because the removal would undo them, and Write applies it
    // before `changes`. In a batch, saving a, deleting all and saving b leaves only b.
    clearAll = true;
    return batchDepth > 0 || Flush();
}

void SaveFile::BeginBatch() {
    ++batchDepth;
}

bool SaveFile::EndBatch() {
    // An EndBatch without a BeginBatch writes nothing and keeps the depth from going negative; it
    // only tells whether something still waits.
    if (batchDepth == 0) return waiting.empty() && !clearAll;
    // From depth 2 this goes to 1 and returns true unwritten; from 1 it goes to 0 and flushes.
    return --batchDepth > 0 || Flush();
}

std::size_t SaveFile::WaitingChanges() const {
    // Removing every key counts as one change, however many keys the file holds.
    return waiting.size() + (clearAll ? 1 : 0) + keptInMemoryOnly.size();
}

void SaveFile::Checkpoint() {
    // The wish is kept in a flag, so after a failed write the copy starts with the next flush that
    // succeeds.
    checkpointWanted = true;
    if (batchDepth == 0) Flush();
}

void SaveFile::WaitForCheckpoint() {
    if (database) database->WaitForCheckpoint();
}

void SaveFile::SetWriteListener(std::function<void(const std::vector<std::string>&)> listener) {
    writeListener = std::move(listener);
}

// An empty `change` is a removal. Saving a key and then deleting it in one batch leaves a single
// removal to write.
bool SaveFile::Stage(std::string_view key, std::optional<StoredValue> change) {
    auto it = waiting.find(key);
    if (it == waiting.end())
        waiting.emplace(std::string(key), std::move(change));
    else
        it->second = std::move(change);
    return batchDepth > 0 || Flush();
}

bool SaveFile::Flush() {
    if (waiting.empty() && !clearAll) {
        StartWantedCheckpoint();
        return true;
    }
    // The changes stay in `waiting`, where reads still find them.
    if (!database) return false;
    // Told before the write, so keys of a write that then fails are reported too, and again when a
    // later flush retries them.
    if (writeListener) {
        std::vector<std::string> keys;
        if (clearAll) keys.emplace_back("*");
        for (const auto& change : waiting) keys.push_back(change.first);
        writeListener(keys);
    }
    std::optional<std::string> error = database->Write(clearAll, waiting);
    // Short of room, the game's logs give the save their older copies and hold back; with the room
    // that made, the save is tried again at once.
    if (error && database->OutOfRoom() && !inMemory && Base::SaveComesFirst::SaveRefused(name))
        error = database->Write(clearAll, waiting);
    if (error) {
        // The file keeps its last good state; the changes stay here and go with the next write.
        ++failedWrites;
        Base::Log::Error(
            fmt::format("Save file \"{}\": could not write {} change(s) ({}); the last good save is "
                        "kept and they are written again with the next save",
                        name, WaitingChanges(), *error));
        return false;
    }
    if (!inMemory) Base::SaveComesFirst::SaveWritten();
    // Has to come before `waiting` is cleared, since the count is taken from it.
    if (failedWrites > 0)
        Base::Log::Info(
            fmt::format("Save file \"{}\": the {} change(s) held back after {} failed write(s) are "
                        "written now",
                        name, WaitingChanges(), failedWrites));
    failedWrites = 0;
    // This write reached only the database in memory, so its keys are remembered as not on disk.
    // In a set, a key saved five times counts once.
    if (diskRefused)
        for (const auto& change : waiting) keptInMemoryOnly.insert(change.first);
    waiting.clear();
    clearAll = false;
    StartWantedCheckpoint();
    return true;
}

void SaveFile::StartWantedCheckpoint() {
    if (!checkpointWanted || !database) return;
    // Dropped for a store in memory too, which has no log to copy.
    checkpointWanted = false;
    if (!inMemory) database->CheckpointInBackground();
}

const std::optional<StoredValue>* SaveFile::Waiting(std::string_view key) const {
    auto it = waiting.find(key);
    if (it != waiting.end()) return &it->second;
    // Static, because the caller gets a pointer to it. After a waiting DeleteAll, a key without a
    // newer change must read as removed although the database still holds its row.
    static const std::optional<StoredValue> removed;
    return clearAll ? &removed : nullptr;
}

bool SaveFile::Read(std::string_view key, StoredValue& value) {
    if (const auto* change = Waiting(key)) {
        // A waiting removal ends the search here; going on to the database would bring the old
        // value back.
        if (!*change) return false;
        value = **change;
        return true;
    }
    if (!database) return false;
    switch (database->Load(key, value)) {
        case SaveDatabase::Read::Found:
            return true;
        case SaveDatabase::Read::Absent:
            return false;
        case SaveDatabase::Read::Failed:
            break;
    }
    Base::Log::Error(fmt::format("Save file \"{}\": could not read key \"{}\" ({}); using the default", name,
                                 key, database->Error()));
    return false;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated below; a new type needs its line here.
#define VANTLE_SAVE_FILE_TYPE(T)                                 \
    template bool SaveFile::Save<T>(std::string_view, const T&); \
    template T SaveFile::Load<T>(std::string_view, const T&);
VANTLE_SAVE_FILE_TYPE(bool)
VANTLE_SAVE_FILE_TYPE(std::int32_t)
VANTLE_SAVE_FILE_TYPE(float)
VANTLE_SAVE_FILE_TYPE(double)
VANTLE_SAVE_FILE_TYPE(Base::DateTime)
VANTLE_SAVE_FILE_TYPE(std::string)
VANTLE_SAVE_FILE_TYPE(nlohmann::json)
#undef VANTLE_SAVE_FILE_TYPE

}  // namespace Vantle::Platform
