/*
 * Looks texts up by key in JSON tables, one per language, which are read from the content folder
 * on first use and kept parsed. One shared Tables object holds them with the chosen language, and
 * every public lookup starts there. A lookup goes through entry(), which tries the chosen language
 * and then English; the text found is accented when the pseudo-language is on, and only then are
 * its holes filled. set() switches the language and raises a generation number when the language
 * really changes. The shared state has no lock, so calls must not overlap between threads.
 */
#include "engine/text/Language.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"

namespace cubby {

namespace {

using json = nlohmann::json;

struct Tables {
    std::filesystem::path root;  // the content folder the tables were read from
    // table() hands out pointers into this map. Adding another language leaves them valid, as map
    // nodes do not move, but clearing the map ends them.
    std::map<std::string, json, std::less<>> byCode;
    std::set<std::string, std::less<>> broken;  // codes whose file was missing or unreadable
    std::set<std::string, std::less<>> missingSaid;
    std::string code = "en";
    // Rises when set() changes the language and at every reset(); it never goes back.
    uint64_t generation = 1;
};

Tables& tables() {
    static Tables t;
    // A changed content root drops everything read from the old one, including the failures, so
    // the new root's files get their own try. The chosen language and the generation stay as they
    // are.
    if (t.root != Assets::contentRoot()) {
        t.root = Assets::contentRoot();
        t.byCode.clear();
        t.broken.clear();
        t.missingSaid.clear();
    }
    return t;
}

std::string pathOf(std::string_view code) {
    return "text/" + std::string(code) + ".json";
}

/// The table of `code`, read on first use; nullptr when it has none (said once).
const json* table(std::string_view code) {
    Tables& t = tables();
    if (auto it = t.byCode.find(code); it != t.byCode.end()) return &it->second;
    if (t.broken.count(code)) return nullptr;
    std::string bytes, error;
    if (!Assets::readText(pathOf(code), bytes, error)) {
        // Remembering the failure keeps later lookups from trying the disk again. Only English is
        // logged here; for another language set() reports that it has no table.
        t.broken.emplace(code);
        if (code == "en")
            Log::line("The English string table content/" + pathOf(code) + " cannot be read (" +
                      error + "); texts show their keys.");
        return nullptr;
    }
    // With exceptions off, a syntax error gives a discarded value, which is no object either, so
    // the one test below catches both broken JSON and a wrong top-level type.
    json j = json::parse(bytes, nullptr, false);
    if (!j.is_object()) {
        t.broken.emplace(code);
        Log::line("The string table content/" + pathOf(code) +
                  " is not a JSON object of texts; it is not used. Check it with a JSON "
                  "checker (python3 -m json.tool).");
        return nullptr;
    }
    return &t.byCode.emplace(std::string(code), std::move(j)).first->second;
}

/// "de-AT", "de_AT.UTF-8", "DE" -> "de".
std::string baseCode(std::string_view code) {
    std::string out;
    for (char ch : code) {
        if (ch == '-' || ch == '_' || ch == '.' || ch == '@') break;
        // The cast matters: std::tolower is undefined for a negative char, which a byte outside
        // ASCII can be.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}

bool hasTable(std::string_view code) {
    // The pseudo-language has no file of its own; it is made from the English texts.
    if (code == Language::kPseudo) return table("en") != nullptr;
    return table(code) != nullptr;
}

/// The entry of `key` in the language now, English when that table lacks it; nullptr when
/// English lacks it too (said once per key and file).
const json* entry(std::string_view key, bool& pseudo) {
    Tables& t = tables();
    pseudo = t.code == Language::kPseudo;
    if (!pseudo && t.code != "en")
        if (const json* tb = table(t.code))
            if (auto it = tb->find(key); it != tb->end()) return &*it;
    const json* en = table("en");
    auto said = [&](const std::string& file) {
        std::string id = file + "|" + std::string(key);
        if (!t.missingSaid.insert(id).second) return;
        Log::line("The string table content/" + file + " has no text \"" + std::string(key) +
                  "\"; add it (every language's table needs each key).");
    };
    // Reached only when the chosen language gave no entry, so the gap is logged even though
    // English may still supply the text.
    if (!pseudo && t.code != "en") said(pathOf(t.code));
    if (en)
        if (auto it = en->find(key); it != en->end()) return &*it;
    if (en) said(pathOf("en"));
    return nullptr;
}

std::string fill(std::string s, std::initializer_list<TextHole> holes) {
    for (const TextHole& h : holes) {
        std::string mark = "{" + std::string(h.name) + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop forever. Holes are filled in list order, so a mark brought in by an earlier
        // value is still seen by a later hole.
        for (size_t at = s.find(mark); at != std::string::npos;
             at = s.find(mark, at + h.value.size()))
            s.replace(at, mark.size(), h.value);
    }
    return s;
}

// A plain string is used as it is and a plural object gives its "other" form; anything else, such
// as a list, shows the key.
std::string asText(const json& v, std::string_view key) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_object() && v.contains("other") && v["other"].is_string())
        return v["other"].get<std::string>();
    return std::string(key);
}

}  // namespace

std::vector<Language::Info> Language::available() {
    std::vector<Info> out;
    std::error_code ec;
    std::vector<std::string> codes;
    // With the error code given, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(Assets::fileOf("text"), ec)) {
        if (e.path().extension() != ".json") continue;
        codes.push_back(e.path().stem().string());
    }
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
        // English sorts first, the rest by code: de, en, fr becomes en, de, fr.
        return (a == "en") != (b == "en") ? a == "en" : a < b;
    });
    for (const std::string& c : codes) {
        const json* tb = table(c);
        if (!tb) continue;
        Info i;
        i.code = c;
        i.ownName = tb->value("$name", c);
        i.rightToLeft = tb->value("$direction", "ltr") == "rtl";
        out.push_back(i);
    }
    return out;
}

// False means the wanted language has no table, yet the call still takes effect: the language is
// then English.
bool Language::set(std::string_view wanted) {
    Tables& t = tables();
    std::string c = baseCode(wanted);
    bool known = !c.empty() && hasTable(c);
    if (!known) {
        Log::line("There is no string table for the language \"" + std::string(wanted) +
                  "\" (content/" + pathOf(c.empty() ? "?" : c) + "); the game speaks English.");
        c = "en";
    }
    if (c != t.code) {
        t.code = c;
        ++t.generation;
    }
    return known;
}

std::string Language::firstKnown(const std::vector<std::string>& preferred) {
    for (const std::string& p : preferred) {
        std::string c = baseCode(p);
        if (!c.empty() && c != kPseudo && hasTable(c)) return c;
    }
    return "en";
}

const std::string& Language::code() {
    return tables().code;
}

bool Language::rightToLeft() {
    Tables& t = tables();
    if (t.code == "en" || t.code == kPseudo) return false;
    const json* tb = table(t.code);
    return tb && tb->value("$direction", "ltr") == "rtl";
}

uint64_t Language::generation() {
    return tables().generation;
}

std::string Language::text(std::string_view key, std::initializer_list<TextHole> holes) {
    bool pseudoOn = false;
    const json* v = entry(key, pseudoOn);
    std::string s = v ? asText(*v, key) : std::string(key);
    // Accenting comes before filling, so names and numbers put into the holes stay unaltered.
    return fill(pseudoOn ? pseudo(s) : s, holes);
}

std::string Language::contentText(std::string_view key) {
    std::string s = text(key);
    // Every closed hole becomes "0", so "{count} of {max}" reads "0 of 0". An opening brace
    // without a closing one ends the work and stays in the text.
    for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
        size_t close = s.find('}', open);
        if (close == std::string::npos) break;
        s.replace(open, close - open + 1, "0");
    }
    return s;
}

std::string Language::count(std::string_view key, long n, std::initializer_list<TextHole> holes) {
    bool pseudoOn = false;
    const json* v = entry(key, pseudoOn);
    std::string s;
    if (!v) {
        s = std::string(key);
    } else if (v->is_object()) {
        // The pseudo-language shows English texts, so its plural form follows the English rule.
        const char* cat = pluralCategory(pseudoOn ? "en" : code(), n);
        // A form a language's table leaves out reads as its "other" form.
        if (v->contains(cat) && (*v)[cat].is_string())
            s = (*v)[cat].get<std::string>();
        else
            s = asText(*v, key);
    } else {
        s = asText(*v, key);
    }
    if (pseudoOn) s = pseudo(s);
    // The number goes in before the caller's holes, so a hole of theirs also named "count" finds
    // no mark left in the text.
    s = fill(s, {{"count", std::to_string(n)}});
    return fill(s, holes);
}

std::string Language::listItem(std::string_view key, size_t index) {
    bool pseudoOn = false;
    const json* v = entry(key, pseudoOn);
    // An index past the end gives an empty string, as does an entry that is no list. The list
    // comes whole from one table: a translated list shorter than the English one is not topped up
    // from it.
    if (!v || !v->is_array() || index >= v->size() || !(*v)[index].is_string()) return {};
    std::string s = (*v)[index].get<std::string>();
    return pseudoOn ? pseudo(s) : s;
}

const char* Language::pluralCategory(std::string_view code, long n) {
    long a = n < 0 ? -n : n;
    if (code == "fr") return a <= 1 ? "one" : "other";
    if (code == "ar") {
        // Arabic goes by the last two digits from 3 on: 103 is "few" and 111 is "many", while 100
        // to 102 are "other".
        long h = a % 100;
        if (a == 0) return "zero";
        if (a == 1) return "one";
        if (a == 2) return "two";
        if (h >= 3 && h <= 10) return "few";
        if (h >= 11) return "many";
        return "other";
    }
    return a == 1 ? "one" : "other";  // English, German, Spanish
}

std::string Language::pseudo(std::string_view english) {
    // Each ASCII letter becomes an accented one of the same shape (all of them in DejaVu Sans),
    // and each word doubles some of its letters, evenly spread, so that it grows by 40 % (a
    // short word by one letter at least). Holes, digits, spaces and punctuation stay.
    static const char* const lower[26] = {"á", "ƀ", "ç", "đ", "é", "ƒ", "ĝ", "ĥ", "í",
                                          "ĵ", "ķ", "ĺ", "ɱ", "ñ", "ó", "þ", "ǫ", "ŕ",
                                          "š", "ţ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static const char* const upper[26] = {"Á", "Ɓ", "Ç", "Đ", "É", "Ƒ", "Ĝ", "Ĥ", "Í",
                                          "Ĵ", "Ķ", "Ĺ", "Ṁ", "Ñ", "Ó", "Þ", "Ǫ", "Ŕ",
                                          "Š", "Ţ", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    auto isLetter = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
    std::string out;
    out.reserve(english.size() * 4);
    size_t i = 0;
    while (i < english.size()) {
        char ch = english[i];
        if (ch == '{') {  // a hole goes through whole
            size_t close = english.find('}', i);
            // A hole that is never closed takes the rest of the text with it, unaccented.
            size_t end = close == std::string_view::npos ? english.size() : close + 1;
            out.append(english.substr(i, end - i));
            i = end;
            continue;
        }
        if (!isLetter(ch)) {
            out += ch;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < english.size() && isLetter(english[end])) ++end;
        // This is 40 % rounded up: one letter gives 1 extra, three give 2, five give 2.
        size_t n = end - i, extra = (n * 2 + 4) / 5, given = 0;
        for (size_t k = 0; k < n; ++k) {
            char c = english[i + k];
            const char* a = c >= 'a' ? lower[c - 'a'] : upper[c - 'A'];
            out += a;
            // Doubles the letters at evenly spread places until `extra` are given.
            if (given < extra && (k + 1) * extra >= (given + 1) * n) {
                out += a;
                ++given;
            }
        }
        i = end;
    }
    return out;
}

void Language::reset() {
    Tables& t = tables();
    t.byCode.clear();
    t.broken.clear();
    t.missingSaid.clear();
    t.code = "en";
    // The generation rises even if the language was English already, because the tables are read
    // anew and their texts may differ.
    ++t.generation;
}

}  // namespace cubby
