/*
 * Finds, loads and shares content assets, and reads content files as text. Typed calls from the
 * header's templates arrive here as a type_index plus a path; loadAny answers from the cache or
 * runs the loader registered for that type, then remembers the result and its path. State lives in
 * function-local statics that are built on first use, so loaders must be registered before the
 * first load of their type.
 */
#include "engine/content/Assets.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace cubby {
namespace {
struct AssetState {
    std::filesystem::path root = "content";
    // The type is part of the key, so one path can be held as two different kinds of asset.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    // Addresses serve as lookup keys here and own nothing; the cache holds the shared ownership.
    std::map<const void*, std::string> paths;
    std::map<std::string, std::string> memory;  // files made at run time (decoded pictures)
};
AssetState& st() {
    static AssetState s;
    return s;
}
}  // namespace

// Cached assets are kept, so a new root affects just the files read after this call.
void Assets::setContentRoot(const std::filesystem::path& root) {
    st().root = root;
}
const std::filesystem::path& Assets::contentRoot() {
    return st().root;
}

// relative_path() drops a leading slash; without it, joining "/art/a.svg" would replace the root
// instead of extending it.
std::filesystem::path Assets::fileOf(const std::string& contentPath) {
    return st().root / std::filesystem::path(contentPath).relative_path();
}

// Any ".." is refused, even inside a name such as "a..b.txt". On failure the error tells a missing
// file from one that exists but can't be read.
bool Assets::readText(const std::string& contentPath, std::string& out, std::string& error) {
    if (contentPath.find("..") != std::string::npos) {
        error = "the content path \"" + contentPath + "\" may not leave the content folder";
        return false;
    }
    if (auto m = st().memory.find(contentPath); m != st().memory.end()) {
        out = m->second;
        return true;
    }
    std::string whyNot;
    if (readWholeFile(fileOf(contentPath), out, whyNot)) return true;
    std::error_code ec;
    if (!std::filesystem::exists(fileOf(contentPath), ec)) {
        error = "no content file \"" + contentPath + "\" in " + st().root.string();
    } else {
        error = "the content file \"" + contentPath + "\" cannot be read: " + whyNot;
    }
    return false;
}

std::map<std::type_index, Assets::AnyLoader>& Assets::loaders() {
    static std::map<std::type_index, AnyLoader> l;
    return l;
}

// A failed load is not cached, so a later call tries the loader again. The error text is written
// on failure alone and left untouched on success.
std::shared_ptr<void> Assets::loadAny(std::type_index t, const std::string& path,
                                      std::string* error) {
    auto key = std::make_pair(t, path);
    auto& s = st();
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::string err;
    std::shared_ptr<void> a;
    auto lit = loaders().find(t);
    if (path.find("..") != std::string::npos) {
        err = "the content path \"" + path + "\" may not leave the content folder";
    } else if (lit == loaders().end()) {
        err = "no loader for the asset \"" + path + "\"";
    } else {
        a = lit->second(path, err);
        if (!a && err.empty()) err = "could not load \"" + path + "\"";
    }
    if (a) {
        s.cache[key] = a;
        s.paths[a.get()] = path;
    } else if (error) {
        *error = err;
    }
    return a;
}

void Assets::putAny(std::type_index t, const std::string& path, std::shared_ptr<void> a) {
    auto& s = st();
    // The address must be taken before the next statement moves the pointer away.
    s.paths[a.get()] = path;
    s.cache[std::make_pair(t, path)] = std::move(a);
}

std::string Assets::pathOf(const void* asset) {
    if (!asset) return "";
    auto& p = st().paths;
    auto it = p.find(asset);
    return it == p.end() ? "" : it->second;
}

void Assets::putFile(const std::string& contentPath, std::string bytes) {
    st().memory[contentPath] = std::move(bytes);
}

// Loaders, the root and files added with putFile stay. An asset still held by a caller lives on,
// but pathOf gives "" for it.
void Assets::clear() {
    st().cache.clear();
    st().paths.clear();
}

}  // namespace cubby
