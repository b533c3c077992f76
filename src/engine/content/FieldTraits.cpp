/*
 * Converts JSON values to typed field values and back, for loading content and for copying live
 * objects. The reads check the shape and range of the JSON and pass a message quoting the bad
 * value to the load context; its fail() doesn't return, so the code after it relies on a valid
 * value. Object references are handed to the context with a callback that fills the field later,
 * while other values are stored at once.
 */
#include "engine/content/FieldTraits.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cubby {

std::string describeJson(const nlohmann::json& j) {
    std::string s = j.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

std::string printObjectPath(const GameObject* g) {
    return g ? g->path() : "<none>";
}
std::string printComponentPath(const Component* c) {
    return c && c->gameObject() ? c->gameObject()->path() : "<none>";
}

std::string quoteIfNeeded(const std::string& s) {
    return s.find(' ') == std::string::npos ? s : "\"" + s + "\"";
}

// isT alone decides the match. The caller in the header passes a dynamic_cast test, so a derived
// class counts too; the first match in component order wins. g must not be null.
Component* findComponentOfType(GameObject* g, const std::type_info&, bool (*isT)(Component*)) {
    for (auto& c : g->components())
        if (isT(c.get())) return c.get();
    return nullptr;
}

namespace fieldjson {

size_t listSize(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list [ ... ], got " + describeJson(j));
    return j.size();
}

const nlohmann::json& item(const nlohmann::json& list, size_t i) {
    return list[i];
}

void makeList(nlohmann::json& out, size_t n) {
    out = nlohmann::json::array();
    for (size_t i = 0; i < n; ++i) out.push_back(nullptr);
}

nlohmann::json& item(nlohmann::json& list, size_t i) {
    return list[i];
}

bool readPath(const nlohmann::json& j, std::string& path, const char* what, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return false;
    if (!j.is_string()) ctx.fail(std::string("expected ") + what + ", got " + describeJson(j));
    path = j.get<std::string>();
    return true;
}

void writePath(nlohmann::json& out, const std::string& path) {
    out = path.empty() ? nlohmann::json() : nlohmann::json(path);
}

void writeInt(nlohmann::json& out, int v) {
    out = v;
}

int readEnum(const nlohmann::json& j, const std::vector<std::pair<const char*, int>>* names,
             LoadContext& ctx) {
    // A number is taken without comparing it with the names. Enums are written as numbers, so a
    // copied object's value comes back through this branch. 2.0 is a float to the library and is
    // refused below.
    if (j.is_number_integer()) return j.get<int>();
    if (names && j.is_string()) {
        for (auto& [n, val] : *names)
            if (n == j.get<std::string>()) return val;
        std::string options;
        for (auto& [n, val] : *names) options += (options.empty() ? "" : ", ") + std::string(n);
        ctx.fail("unknown value " + describeJson(j) + "; use one of " + options);
    }
    ctx.fail("expected a name or a whole number, got " + describeJson(j));
    return 0;  // not reached: fail() leaves the load
}

bool finiteFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    // The range is tested on the double, because casting a double beyond the float range is
    // undefined behaviour. On failure out keeps its old value.
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace fieldjson

void FieldTraits<int>::read(const nlohmann::json& j, int& v, LoadContext& ctx) {
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    double d = 0;
    // Unsigned comes first because the library also reports unsigned values as integers:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (j.is_number_unsigned()) {
        d = static_cast<double>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
        d = static_cast<double>(j.get<int64_t>());
    } else if (j.is_number_float() && std::isfinite(j.get<double>()) &&
               j.get<double>() == std::trunc(j.get<double>())) {
        // 3.0 is accepted as 3, while 3.5 differs from its truncated value and fails.
        d = j.get<double>();
    } else {
        ctx.fail("expected a whole number, got " + describeJson(j));
    }
    // A double holds each 32-bit int exactly, so the limits compare precisely; larger 64-bit
    // values may be rounded but stay outside them. The check must precede the cast, which is
    // undefined for a value that doesn't fit.
    if (d < kMin || d > kMax)
        ctx.fail("expected a whole number from -2147483648 to 2147483647, got " + describeJson(j));
    v = static_cast<int>(d);
}
void FieldTraits<int>::write(int v, nlohmann::json& out) {
    out = v;
}

void FieldTraits<float>::read(const nlohmann::json& j, float& v, LoadContext& ctx) {
    // Tested apart from finiteFloat() so that a wrong type and a number out of range get different
    // messages.
    if (!j.is_number()) ctx.fail("expected a number, got " + describeJson(j));
    if (!fieldjson::finiteFloat(j, v))
        ctx.fail("the number " + describeJson(j) + " is beyond the range of a float (3.4e38)");
}
void FieldTraits<float>::write(float v, nlohmann::json& out) {
    out = v;
}

void FieldTraits<double>::read(const nlohmann::json& j, double& v, LoadContext& ctx) {
    if (!j.is_number() || !std::isfinite(j.get<double>()))
        ctx.fail("expected a number, got " + describeJson(j));
    v = j.get<double>();
}
void FieldTraits<double>::write(double v, nlohmann::json& out) {
    out = v;
}

void FieldTraits<bool>::read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
    if (j.is_boolean())
        v = j.get<bool>();
    else
        ctx.fail("expected true or false, got " + describeJson(j));
}
void FieldTraits<bool>::write(bool v, nlohmann::json& out) {
    out = v;
}

void FieldTraits<std::string>::read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
    if (j.is_string())
        v = j.get<std::string>();
    else
        ctx.fail("expected a text in double quotes, got " + describeJson(j));
}
void FieldTraits<std::string>::write(const std::string& v, nlohmann::json& out) {
    out = v;
}

void FieldTraits<Vec2>::write(Vec2 v, nlohmann::json& out) {
    out = {v.x, v.y};
}
void FieldTraits<Vec3>::write(Vec3 v, nlohmann::json& out) {
    out = {v.x, v.y, v.z};
}
void FieldTraits<Color>::write(Color v, nlohmann::json& out) {
    out = {v.r, v.g, v.b, v.a};
}
void FieldTraits<Rect>::write(Rect v, nlohmann::json& out) {
    out = {v.x, v.y, v.w, v.h};
}

namespace {
// Fills out from a list, or from an object with the given keys. The first minN numbers are
// required; later ones may be missing and keep what the caller put there, so out needs defaults
// and room for maxN. On false, out may be partly filled, so callers read into a local array.
bool readFloats(const nlohmann::json& j, float* out, size_t minN, size_t maxN,
                const char* const* keys) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > maxN) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!fieldjson::finiteFloat(j[i], out[i])) return false;
        }
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < maxN; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) {
                if (i < minN) return false;
                continue;
            }
            if (!fieldjson::finiteFloat(*it, out[i])) return false;
        }
        return true;
    }
    return false;
}
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldTraits<Vec2>::read(const nlohmann::json& j, Vec2& v, LoadContext& ctx) {
    float f[2] = {0, 0};
    if (!readFloats(j, f, 2, 2, kXyzw)) ctx.fail("expected [x, y], got " + describeJson(j));
    v = {f[0], f[1]};
}

void FieldTraits<Vec3>::read(const nlohmann::json& j, Vec3& v, LoadContext& ctx) {
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    float f[3] = {0, 0, 0};
    if (!readFloats(j, f, 2, 3, kXyzw)) ctx.fail("expected [x, y, z], got " + describeJson(j));
    v = {f[0], f[1], f[2]};
}

void FieldTraits<Color>::read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha stays 1 when the text has no fourth pair.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // i / 2 is the channel of the pair that follows offset i. For #ff8000, i runs 0, 2, 4
            // and gives 255/255 = 1, 128/255 = about 0.502, and 0.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.fail("expected a colour \"#rrggbb\" or [r, g, b, a], got " + describeJson(j));
    }
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(j, f, 3, 4, kRgba))
        ctx.fail("expected a colour [r, g, b, a], got " + describeJson(j));
    v = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Rect>::read(const nlohmann::json& j, Rect& v, LoadContext& ctx) {
    float f[4] = {0, 0, 0, 0};
    if (!readFloats(j, f, 4, 4, kRect))
        ctx.fail("expected [x, y, width, height], got " + describeJson(j));
    v = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Ref<GameObject>>::read(const nlohmann::json& j, Ref<GameObject>& v,
                                        LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail("expected an object path, got " + describeJson(j));
    // The callback holds a reference to the field itself, so the field must stay at the same
    // address until the callback has run. A list of references is resized before its elements are
    // read, which keeps their addresses fixed during the reads.
    ctx.deferObject(j.get<std::string>(),
                    [&v](GameObject* g) { v = g ? Ref<GameObject>(g) : Ref<GameObject>(); });
}

void FieldTraits<Ref<GameObject>>::write(const Ref<GameObject>& v, nlohmann::json& out) {
    if (!v)
        out = nullptr;
    else
        out = "#" + std::to_string(v->id());
}

}  // namespace cubby
