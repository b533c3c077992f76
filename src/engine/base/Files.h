// Reading the files the game is handed (content, sounds, the microphone's file). Only regular
// files are read: a folder, a pipe or a device would size a buffer from a meaningless length or
// block the main loop waiting for a writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace cubby {

/// True when `path` names a regular file (links followed). Otherwise `whyNot` says what it is
/// instead, as the end of a sentence ("it is a folder").
bool isRegularFile(const std::filesystem::path& path, std::string& whyNot);

/// Reads a whole regular file. False, with `whyNot` as for isRegularFile, when it is not one or
/// cannot be read. Never blocks on a pipe.
bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string& whyNot);

/// Reads up to `length` bytes from `offset` of a regular file into `out`; `got` tells how many
/// came (fewer at the end of the file). `fileSize`, when given, receives the file's size. False,
/// with `whyNot` as for isRegularFile, when it is not one or cannot be read.
bool readFileRange(const std::filesystem::path& path, uint64_t offset, size_t length, void* out,
                   size_t& got, std::string& whyNot, uint64_t* fileSize = nullptr);

}  // namespace cubby
