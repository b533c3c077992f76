// Reading the files the game is handed (content, sounds, the microphone's file). Only regular
// files are read: a folder, a pipe or a device would size a buffer from a meaningless length or
// block the main loop waiting for a writer.
#pragma once

#include <filesystem>
#include <string>

namespace cubby {

/// True when `path` names a regular file (links followed). Otherwise `whyNot` says what it is
/// instead, as the end of a sentence ("it is a folder").
bool isRegularFile(const std::filesystem::path& path, std::string& whyNot);

/// Reads a whole regular file. False, with `whyNot` as for isRegularFile, when it is not one or
/// cannot be read. Never blocks on a pipe.
bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string& whyNot);

}  // namespace cubby
