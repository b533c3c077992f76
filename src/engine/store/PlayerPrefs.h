// The game's door to the saved state: static calls in the style the game's components are written
// in (`PlayerPrefs::GetInt(SoundSwitch::KEY)`), over the Store the app opened. Until the app
// installs one, an in-memory store stands in so that a component run on its own never crashes;
// nothing written to it is saved.
#pragma once

#include <string>

#include "engine/store/Store.h"

namespace cubby {

class PlayerPrefs {
  public:
    /// Installs the store every call goes to; the app keeps ownership. nullptr goes back to the
    /// in-memory stand-in.
    static void use(Store* store);
    /// The installed store, or the in-memory stand-in (with one log line the first time).
    static Store& current();

    /// An absent key, or one holding a string, reads 0.
    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int fallback);
    static void SetInt(const std::string& key, int value);
    /// An absent key, or one holding an integer, reads empty.
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static void SetString(const std::string& key, const std::string& value);
    /// Ownership of rooms, instruments and looks is the presence of their key, whatever its value.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the changes to the store's file now; false (and a log line) when that failed.
    static bool Save();
};

}  // namespace cubby
