// Reading JSON content files (clips, controllers) and checking their keys, shared by the loaders
// so that every content kind words its faults the same way.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace cubby {

/// Reads the content file as JSON. On failure `error` names it: the `kind` "path" is not valid
/// JSON (with the parser's reason), or the file could not be read.
bool readJsonContent(const std::string& contentPath, const char* kind, nlohmann::json& out,
                     std::string& error);

/// A message for the first key of `j` that is not in `allowed` ("" when every key is known),
/// listing the keys `what` may have.
std::string unknownKeyMessage(const nlohmann::json& j, const std::set<std::string>& allowed,
                              const char* what);

}  // namespace cubby
