#pragma once
// Assets by resource path ("Store Review System/Settings", "Sounds/KQ_button"): a path under the
// resource root without the file's extension. Loaded once, then served from the cache, which owns
// them until `Unload` or `Clear`. Files by extension:
//   .json  a data asset (its "type" names a registered asset type), or a template (an object tree);
//          a scene file ({"roots": [...]}) is read by `SceneFile`, not here
//   .png   a `Texture`
//   .wav   an `AudioClip`
// A missing asset gives null and a warning naming the path; a malformed one throws `ContentError`.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/asset.h"
#include "engine/reflection/type_name.h"
#include "engine/scene/game_object.h"

namespace Vantle::Engine {

/// The resource loader and its cache. Main thread only.
class Resources {
public:
    /// What one resource path holds once loaded: a data asset, or the root of a template.
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::unique_ptr<GameObject> root;
    };
    /// Reads a file of some extension into an asset; `file` is the path under the root for messages.
    using FileLoader =
        std::function<std::unique_ptr<Asset>(const std::filesystem::path& path, const std::string& file)>;

    /// The folder resource paths start from (default: the content folder's "Resources").
    static void SetRoot(std::filesystem::path folder);
    /// Names the content's resource folder for the whole process (the application does it once at
    /// start, from where it found its content); `Reset` returns to it. Empty until then.
    static void SetDefaultRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    /// The asset at `path` as a `T`: a data asset, `GameObject` for a template's root, or a component
    /// type for that component on a template's root. Null (with a warning) when nothing is there or it
    /// is not a `T`. Throws `ContentError` when the file is malformed.
    template <typename T>
    static T* Load(std::string_view path);
    /// Every asset in `folder` and its subfolders that is a `T`, ordered by resource path (so by file
    /// name within one folder, in byte order: "Hand 10" before "Hand 2").
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder);

    /// The resource paths of the files in `folder` and its subfolders, sorted as `LoadAll` returns them.
    static std::vector<std::string> List(std::string_view folder);
    /// Loads (or finds in the cache) what `path` holds; null when no file is there, with a warning
    /// if `warnIfMissing`.
    static const Entry* LoadEntry(std::string_view path, bool warnIfMissing = true);
    /// Drops one cached asset: references to it test false from now on.
    static void Unload(std::string_view path);
    /// Drops every cached asset.
    static void Clear();
    /// Adds a reader for files ending in `extension` (".png"); later extensions are tried after the
    /// built-in ones.
    static void AddLoader(std::string extension, FileLoader loader);

private:
    template <typename T>
    static T* Pick(const Entry& entry);
    static void WarnNotA(std::string_view path, const Entry& entry, const std::string& wanted);
};

template <typename T>
T* Resources::Pick(const Entry& entry) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return dynamic_cast<T*>(entry.asset.get());
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return entry.root.get();
    } else {
        if (!entry.root) return nullptr;
        for (const auto& c : entry.root->Components())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
}

template <typename T>
T* Resources::Load(std::string_view path) {
    const Entry* entry = LoadEntry(path);
    if (!entry) return nullptr;
    T* found = Pick<T>(*entry);
    if (!found) WarnNotA(path, *entry, ReadableTypeName(typeid(T)));
    return found;
}

template <typename T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (const std::string& path : List(folder))
        if (const Entry* entry = LoadEntry(path, false))
            if (T* found = Pick<T>(*entry)) out.push_back(found);
    return out;
}

}  // namespace Vantle::Engine
