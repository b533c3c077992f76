// Content assets by content path ("art/cubby/head.svg", "sounds/fart.wav"). Each asset kind
// registers a loader; an asset is loaded once and shared. A missing or broken file gives
// nullptr and an error text, and the caller falls back (placeholder picture, silence).
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace cubby {

class Assets {
  public:
    static void setContentRoot(const std::filesystem::path& root);
    static const std::filesystem::path& contentRoot();
    /// The file behind a content path (no check that it exists).
    static std::filesystem::path fileOf(const std::string& contentPath);
    /// Reads a whole content file; false and an error text when it can't.
    static bool readText(const std::string& contentPath, std::string& out, std::string& error);

    template <class A>
    using Loader =
        std::function<std::shared_ptr<A>(const std::string& contentPath, std::string& error)>;

    template <class A>
    static void registerLoader(Loader<A> loader) {
        loaders()[typeid(A)] = [loader](const std::string& p,
                                        std::string& e) -> std::shared_ptr<void> {
            return loader(p, e);
        };
    }

    template <class A>
    static std::shared_ptr<A> load(const std::string& contentPath, std::string* error = nullptr) {
        return std::static_pointer_cast<A>(loadAny(typeid(A), contentPath, error));
    }

    /// Adds an asset made in code under a name, so fields and the runner can name it.
    template <class A>
    static void put(const std::string& contentPath, std::shared_ptr<A> asset) {
        putAny(typeid(A), contentPath, std::move(asset));
    }

    /// Adds a file made at run time (a picture decoded from bytes); readText finds it first.
    static void putFile(const std::string& contentPath, std::string bytes);

    /// The content path an asset was loaded from ("" for none).
    static std::string pathOf(const void* asset);
    /// Forgets every cached asset (tests).
    static void clear();

  private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&, std::string&)>;
    static std::map<std::type_index, AnyLoader>& loaders();
    static std::shared_ptr<void> loadAny(std::type_index t, const std::string& path,
                                         std::string* error);
    static void putAny(std::type_index t, const std::string& path, std::shared_ptr<void> a);
};

}  // namespace cubby
