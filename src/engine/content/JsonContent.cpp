#include "engine/content/JsonContent.h"

#include "engine/content/Assets.h"

namespace cubby {

bool readJsonContent(const std::string& contentPath, const char* kind, nlohmann::json& out,
                     std::string& error) {
    std::string text;
    if (!Assets::readText(contentPath, text, error)) return false;
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("the ") + kind + " \"" + contentPath + "\" is not valid JSON: " + e.what();
        return false;
    }
    return true;
}

std::string unknownKeyMessage(const nlohmann::json& j, const std::set<std::string>& allowed,
                              const char* what) {
    for (auto& [k, v] : j.items()) {
        if (allowed.count(k)) continue;
        std::string list;
        for (auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
        return "unknown key \"" + k + "\" (" + what + " has " + list + ")";
    }
    return "";
}

}  // namespace cubby
