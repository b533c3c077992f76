/*
 * Reads a JSON content file into a value and words the error when that fails. The text is loaded,
 * scanned for nesting depth and then parsed, and the first step that fails ends the read with its
 * message. A separate check reports the first key of an object that is not in an allowed set.
 */
#include "engine/content/JsonContent.h"

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"

namespace cubby {

std::string jsonNestingFault(const std::string& text) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // The character after a backslash is passed over, so an escaped quote doesn't end
                // the string and brackets later in it aren't counted as nesting.
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return "lists and objects are nested more than " + std::to_string(kMaxJsonDepth) +
                       " deep (line " + std::to_string(line) + ")";
            }
        } else if (c == ']' || c == '}') {
            --depth;  // unbalanced brackets are the parser's to report
        }
    }
    return "";
}

bool readJsonContent(const std::string& contentPath, const char* kind, nlohmann::json& out,
                     std::string& error) {
    std::string text;
    if (!Assets::readText(contentPath, text, error)) return false;
    // This must run before the parse, so that text nested too deeply is refused before a value is
    // built from it.
    if (std::string deep = jsonNestingFault(text); !deep.empty()) {
        error = std::string("the ") + kind + " \"" + contentPath + "\" is refused: " + deep;
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number too large for any type (1e999).
        error =
            std::string("the ") + kind + " \"" + contentPath + "\" is not valid JSON: " + e.what();
        return false;
    }
    return true;
}

std::string unknownKeyMessage(const nlohmann::json& j, const std::set<std::string>& allowed,
                              const char* what) {
    for (auto& [k, v] : j.items()) {
        if (allowed.count(k)) continue;
        std::string list;
        // The set is sorted, so the message lists the allowed keys in alphabetical order.
        for (auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
        return "unknown key \"" + k + "\" (" + what + " has " + list + ")";
    }
    return "";
}

}  // namespace cubby
