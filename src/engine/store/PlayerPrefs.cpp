/*
 * Forwards each static call to whatever store current() picks at that moment, so a change made by
 * use() takes effect on the next call.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/base/Log.h"

namespace cubby {
namespace {
// Not owned, so use(nullptr) must come before the installed store is destroyed.
constinit Store* installed = nullptr;
}  // namespace

void PlayerPrefs::use(Store* store) {
    installed = store;
}

Store& PlayerPrefs::current() {
    if (installed) return *installed;
    // Static, so its values last between calls and are seen again after use(nullptr); they are not
    // copied into a store installed later.
    static Store standIn;
    static bool told = false;
    if (!told) {
        told = true;
        Log::line(
            "PlayerPrefs: no store is installed (the app calls PlayerPrefs::use at start); values "
            "are kept in memory and will not be saved.");
    }
    return standIn;
}

int PlayerPrefs::GetInt(const std::string& key) {
    return current().getInt(key);
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    return current().getInt(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    current().setInt(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key) {
    return current().getString(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return current().getString(key, fallback);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    current().setString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return current().hasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    current().deleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    current().deleteAll();
}

bool PlayerPrefs::Save() {
    // True does not prove that anything reached a disk: the in-memory store has no file, so its
    // save() just forgets the pending changes and succeeds.
    return current().save();
}

}  // namespace cubby
