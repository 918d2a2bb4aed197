/*
 * Keeps linked GL program binaries in one file between runs, so that a program can be restored
 * instead of compiled. Construction fingerprints the driver and loads the file's entries; after
 * that Restore looks programs up by their sources, Keep adds newly linked ones, and Save writes
 * the whole set back. They share the entry table and a changed flag, which tells Save whether the
 * file is out of date. Without a file path or a binary format offered by the driver, the cache
 * stays unusable and these calls do nothing.
 */
#include "engine/render/gl/gl_program_cache.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Vantle::Engine {
namespace {
// "VPRG", then the format's version.
constexpr char kMagic[8] = {'V', 'P', 'R', 'G', '0', '0', '0', '1'};
// An entry larger than this is not ours (a program binary is some kilobytes to a few hundred).
constexpr std::uint64_t kMaxBinary = 16u << 20;

// glGetString can return null, which must not reach std::string's constructor.
std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// Needs `at` within `bytes`, or the unsigned subtraction would wrap. On failure both `at` and
// `value` are left as they were. The copy goes through memcpy because fields lie unaligned in the
// file.
template <class T>
bool Take(const std::string& bytes, std::size_t& at, T& value) {
    if (bytes.size() - at < sizeof(T)) return false;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

// Writes the value's raw bytes, so the types put in Save must match those taken in Read, field by
// field.
template <class T>
void Put(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}
}  // namespace

std::uint64_t GlProgramCache::Hash(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

GlProgramCache::GlProgramCache(std::filesystem::path f) : file(std::move(f)) {
    if (file.empty()) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) return;
    usable = true;
    // The line breaks keep the strings apart: "ab" and "c" must not hash like "a" and "bc".
    driver = Hash(GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION));
    Read();
}

void GlProgramCache::Read() {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t at = sizeof kMagic;
    std::uint64_t fileDriver = 0;
    if (bytes.size() < at || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 ||
        !Take(bytes, at, fileDriver) || fileDriver != driver) {
        changed = true;  // another format or driver: it is replaced by this run's programs
        return;
    }
    while (at < bytes.size()) {
        std::uint64_t key = 0, size = 0, checksum = 0;
        std::uint32_t format = 0;
        // A record's fixed part is 8 + 4 + 8 + 8 = 28 bytes, so a 100-byte binary takes 128. The
        // size is held against the bytes left before a view is made of them.
        if (!Take(bytes, at, key) || !Take(bytes, at, format) || !Take(bytes, at, size) ||
            !Take(bytes, at, checksum) || size > kMaxBinary || bytes.size() - at < size) {
            changed = true;  // cut short: what was read whole stays
            return;
        }
        const std::string_view binary(bytes.data() + at, size);
        // Stepping past the binary before the checksum test lets a damaged entry be skipped and
        // the next one still be read.
        at += size;
        if (Hash(binary, key) != checksum) {
            changed = true;
            continue;
        }
        entries[key] = Entry{static_cast<GLenum>(format), std::vector<char>(binary.begin(), binary.end())};
    }
}

bool GlProgramCache::Restore(GLuint program, std::string_view sources) {
    if (!usable) return false;
    const auto it = entries.find(Hash(sources, driver));
    if (it == entries.end()) return false;
    glProgramBinary(program, it->second.format, it->second.binary.data(),
                    static_cast<GLsizei>(it->second.binary.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The driver no longer takes it (an update with the same version string): compiled again.
        entries.erase(it);
        changed = true;
        return false;
    }
    ++restored;
    return true;
}

void GlProgramCache::Keep(GLuint program, std::string_view sources) {
    if (!usable) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    Entry entry;
    entry.binary.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &entry.format, entry.binary.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than the length it reported.
    entry.binary.resize(static_cast<std::size_t>(written));
    entries[Hash(sources, driver)] = std::move(entry);
    changed = true;
    ++kept;
}

std::string GlProgramCache::Save() {
    if (!usable || !changed) return {};
    std::string bytes(kMagic, sizeof kMagic);
    Put(bytes, driver);
    for (const auto& [key, entry] : entries) {
        const std::string_view binary(entry.binary.data(), entry.binary.size());
        Put(bytes, key);
        Put(bytes, static_cast<std::uint32_t>(entry.format));
        Put(bytes, static_cast<std::uint64_t>(binary.size()));
        // Seeded with the key, as in Read, so a binary stored under another key does not match.
        Put(bytes, Hash(binary, key));
        bytes.append(binary);
    }
    // The old file stays whole until the rename puts the finished one in its place.
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors still hidden by buffering.
        if (!out.flush()) return "cannot write \"" + temporary.string() + "\"";
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return "cannot replace \"" + file.string() + "\"";
    }
    // Reached only once the file is replaced, so a failed save can be tried again.
    changed = false;
    return {};
}

}  // namespace Vantle::Engine
