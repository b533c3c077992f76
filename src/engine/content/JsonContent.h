// Reading JSON content files (clips, controllers) and checking their keys, shared by the loaders
// so that every content kind words its faults the same way.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

namespace cubby {

/// How deep lists and objects may nest in a content file. A scene at the object nesting limit
/// (64 objects, each in its parent's "children") is about 130 levels deep; far deeper values
/// would overflow the stack in the code that copies and prints them.
constexpr int kMaxJsonDepth = 256;

/// "" when no list or object in `text` is nested deeper than kMaxJsonDepth; otherwise a message
/// naming the line where the limit is passed. Looks at brackets only, so it runs before parsing.
std::string jsonNestingFault(const std::string& text);

/// Reads the content file as JSON. On failure `error` names it: the `kind` "path" is not valid
/// JSON (with the parser's reason), is nested too deep, or the file could not be read.
bool readJsonContent(const std::string& contentPath, const char* kind, nlohmann::json& out,
                     std::string& error);

/// A message for the first key of `j` that is not in `allowed` ("" when every key is known),
/// listing the keys `what` may have.
std::string unknownKeyMessage(const nlohmann::json& j, const std::set<std::string>& allowed,
                              const char* what);

}  // namespace cubby
