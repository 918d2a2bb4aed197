/*
 * Turns a resource path into a cached entry, trying one file extension after another under the
 * root, and lists the paths a folder offers. The cache, root and loaders belong to the current
 * `World`, while the default root is shared by the process. `LoadEntry` puts an empty entry in the
 * cache before it reads the file, and reading may come back to `LoadEntry` through
 * `LoadReferencedAsset`, so cycles end at the cached entry. A nesting depth and a list of added
 * paths let a failure at any level undo the whole outermost load.
 */
#include "engine/resources/resources.h"
#include "engine/core/world.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflection/content_error.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_registry.h"
#include "engine/render/texture.h"
#include "engine/resources/json_file.h"
#include "engine/resources/object_reader.h"

namespace Vantle::Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The root that `Reset` goes back to: the application's content folder, named once at start.
fs::path& DefaultRoot() {
    static fs::path root;
    return root;
}

struct ResourcesState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Resources;
    // Copied when the state is made, so a later change of the default does not reach it by itself.
    fs::path root = DefaultRoot();
    std::map<std::string, Resources::Entry, std::less<>> cache;
    // The order is the order of trying: with both "A.png" and "A.wav" present, "A" is the picture.
    std::vector<std::pair<std::string, Resources::FileLoader>> loaders = {
        {".png", [](const fs::path& p, const std::string& f) { return Texture::LoadPng(p, f); }},
        {".wav", [](const fs::path& p, const std::string& f) { return AudioClip::LoadWav(p, f); }},
    };
    int depth = 0;                   // nested loads in progress (references load what they name)
    // Keys are copied here, so erasing a cache entry leaves this list intact.
    std::vector<std::string> added;  // paths cached since the outermost load began
};

ResourcesState& ResourcesS() {
    return World::Current().Get<ResourcesState>();
}

// The match is exact, dot and case included: ".PNG" is not ".png".
bool IsKnownExtension(const std::string& ext) {
    if (ext == ".json") return true;
    for (const auto& [e, loader] : ResourcesS().loaders)
        if (e == ext) return true;
    return false;
}

// "Sounds/KQ_button" gives "KQ_button"; a path without a slash comes back whole.
std::string Stem(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// Fills `slot` from a JSON file: a data asset when it has a "type", else a template. The slot is
/// already in the cache, so that a reference back to this file (a cycle) finds it half-read.
void LoadJson(const fs::path& path, const std::string& file, std::string_view resourcePath,
              Resources::Entry& slot) {
    // Must outlive `ReadFields` below, because the reader's pending list points at nodes inside
    // this document.
    json doc = ReadJsonFile(path, file);
    ReadContext context(file);
    if (!doc.is_object()) context.Fail("expected an object at the top of the file");
    // The slot stays cached with neither asset nor root, which `WarnNotA` reports as a scene file.
    if (doc.contains("roots")) return;  // a scene file: SceneFile reads it
    std::string name = Stem(resourcePath);
    if (doc.contains("type")) {
        context.SetObjectPath(name);
        const TypeInfo* type = nullptr;
        {
            ReadContext::FieldScope scope(context, "type");
            if (!doc["type"].is_string())
                context.Fail("expected the asset type's name, got " + ReadContext::Describe(doc["type"]));
            const std::string& typeName = doc["type"].get_ref<const std::string&>();
            type = TypeRegistry::Find(typeName);
            if (!type)
                context.Fail("unknown asset type \"" + typeName +
                             "\" (is it registered with TypeRegistry::Add?)");
            // The `static_cast` to `Asset` below relies on this check.
            if (type->kind != TypeKind::Asset)
                context.Fail("\"" + typeName + "\" is a component type, not a data asset");
        }
        // Stored before its fields are read, so that a field leading back to this file gets this
        // object and not null.
        slot.asset.reset(static_cast<Asset*>(type->create().release()));
        slot.asset->SetName(name);
        context.SetObjectPath(name + "#" + type->name);
        TypeRegistry::ApplyFields(type->cast(*slot.asset), *type, doc, context, {"type"});
        return;
    }
    ObjectReader reader(file);
    // The root goes into the slot between the two passes, so references met in `ReadFields` can
    // already point to it.
    slot.root = reader.CreateTemplate(doc, name);
    reader.ReadFields();
}

}  // namespace

void Resources::SetDefaultRoot(std::filesystem::path folder) {
    // Copies before the next line moves `folder` away. Both are set because the current state may
    // have taken its root from the old default.
    DefaultRoot() = folder;
    ResourcesS().root = std::move(folder);
}

void Resources::SetRoot(std::filesystem::path folder) {
    ResourcesS().root = std::move(folder);
}
const std::filesystem::path& Resources::Root() {
    return ResourcesS().root;
}

const Resources::Entry* Resources::LoadEntry(std::string_view resourcePath, bool warnIfMissing) {
    ResourcesState& s = ResourcesS();
    // Also finds an entry that an outer call is still filling, which is what stops a cycle.
    if (auto it = s.cache.find(resourcePath); it != s.cache.end()) return &it->second;

    std::vector<std::string> extensions = {".json"};
    for (const auto& [ext, loader] : s.loaders) extensions.push_back(ext);
    fs::path found;
    std::string extension;
    for (const auto& ext : extensions) {
        // The extension is appended, not replaced, so a dot in the name survives: "Hand 1.5"
        // becomes "Hand 1.5.json".
        fs::path candidate = s.root / (std::string(resourcePath) + ext);
        if (fs::is_regular_file(candidate)) {
            found = candidate;
            extension = ext;
            break;
        }
    }
    // Nothing is cached for a missing file, so one that appears later is found by the next call.
    if (found.empty()) {
        if (warnIfMissing) {
            std::string tried;
            for (const auto& ext : extensions) tried += (tried.empty() ? "" : ", ") + ext;
            Base::Log::Warning("Resources: no asset at \"" + std::string(resourcePath) + "\" (" +
                               (s.root.empty()
                                    ? std::string("no content folder has been named")
                                    : "no " + tried + " file of that name under " + s.root.string()) +
                               ")");
        }
        return nullptr;
    }

    std::string file = std::string(resourcePath) + extension;
    // Map nodes do not move, so `it` stays good while nested loads insert entries of their own.
    auto [it, inserted] = s.cache.emplace(std::string(resourcePath), Entry{});
    s.added.push_back(it->first);
    ++s.depth;
    try {
        if (extension == ".json") {
            LoadJson(found, file, resourcePath, it->second);
        } else {
            for (const auto& [ext, loader] : s.loaders)
                if (ext == extension) it->second.asset = loader(found, file);
            if (it->second.asset) it->second.asset->SetName(Stem(resourcePath));
        }
    } catch (...) {
        // A failed load leaves nothing half-read behind: everything cached since the outermost load
        // began goes, and the next attempt reports the same error.
        if (--s.depth == 0) {
            for (const auto& p : s.added) s.cache.erase(p);
            s.added.clear();
        }
        throw;
    }
    // Only the outermost success settles the entries; until then a later failure can still remove
    // them.
    if (--s.depth == 0) s.added.clear();
    return &it->second;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    fs::path dir = ResourcesS().root / std::string(folder);
    std::vector<std::string> paths;
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        Base::Log::Warning("Resources: no folder \"" + std::string(folder) + "\" under " +
                           ResourcesS().root.string());
        return paths;
    }
    // With the error code, a folder that cannot be opened gives the end iterator and so an empty
    // list.
    for (auto it = fs::recursive_directory_iterator(dir, error); it != fs::recursive_directory_iterator();
         ++it) {
        if (!it->is_regular_file() || !IsKnownExtension(it->path().extension().string())) continue;
        fs::path relative = fs::relative(it->path(), ResourcesS().root);
        relative.replace_extension();
        // Forward slashes on every platform, as the cache keys and `Stem` expect.
        paths.push_back(relative.generic_string());
    }
    // Directory order is unspecified, and `unique` removes only neighbours, so sorting must come
    // first.
    std::sort(paths.begin(), paths.end());
    // Two files that differ only in extension are one resource path.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Resources::Unload(std::string_view path) {
    if (auto it = ResourcesS().cache.find(path); it != ResourcesS().cache.end()) ResourcesS().cache.erase(it);
}

// The root and the registered loaders stay.
void Resources::Clear() {
    ResourcesS().cache.clear();
}

void Resources::AddLoader(std::string extension, FileLoader loader) {
    // A replaced loader keeps its place in the order of trying; a new extension goes last.
    for (auto& [ext, existing] : ResourcesS().loaders)
        if (ext == extension) {
            existing = std::move(loader);  // registering again (each test registers) replaces
            return;
        }
    ResourcesS().loaders.emplace_back(std::move(extension), std::move(loader));
}

void Resources::WarnNotA(std::string_view path, const Entry& entry, const std::string& wanted) {
    std::string is = entry.asset  ? "a " + std::string(entry.asset->TypeName())
                     : entry.root ? "a template without a " + wanted + " on its root"
                                  : "a scene file";
    Base::Log::Warning("Resources: \"" + std::string(path) + "\" is " + is + ", not a " + wanted);
}

namespace Detail {

// The pointers remain owned by the cache. For a scene file both are null.
AssetTarget LoadReferencedAsset(const std::string& path, ReadContext& context) {
    const Resources::Entry* entry = Resources::LoadEntry(path, false);
    // The next line dereferences `entry`, so `Fail` must not return.
    if (!entry) context.Fail("broken asset reference: no asset at resource path \"" + path + "\"");
    return {entry->asset.get(), entry->root.get()};
}

}  // namespace Detail

}  // namespace Vantle::Engine
