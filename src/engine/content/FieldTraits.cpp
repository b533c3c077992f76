#include "engine/content/FieldTraits.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cubby {

std::string describeJson(const nlohmann::json& j) {
    std::string s = j.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

std::string printObjectPath(const GameObject* g) { return g ? g->path() : "<none>"; }
std::string printComponentPath(const Component* c) {
    return c && c->gameObject() ? c->gameObject()->path() : "<none>";
}

std::string quoteIfNeeded(const std::string& s) {
    return s.find(' ') == std::string::npos ? s : "\"" + s + "\"";
}

Component* findComponentOfType(GameObject* g, const std::type_info&, bool (*isT)(Component*)) {
    for (auto& c : g->components())
        if (isT(c.get())) return c.get();
    return nullptr;
}

namespace {
bool readFloats(const nlohmann::json& j, float* out, size_t minN, size_t maxN, const char* const* keys) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > maxN) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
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
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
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
    float f[3] = {0, 0, 0};
    if (!readFloats(j, f, 2, 3, kXyzw)) ctx.fail("expected [x, y, z], got " + describeJson(j));
    v = {f[0], f[1], f[2]};
}

void FieldTraits<Color>::read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.fail("expected a colour \"#rrggbb\" or [r, g, b, a], got " + describeJson(j));
    }
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(j, f, 3, 4, kRgba)) ctx.fail("expected a colour [r, g, b, a], got " + describeJson(j));
    v = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Rect>::read(const nlohmann::json& j, Rect& v, LoadContext& ctx) {
    float f[4] = {0, 0, 0, 0};
    if (!readFloats(j, f, 4, 4, kRect)) ctx.fail("expected [x, y, width, height], got " + describeJson(j));
    v = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Ref<GameObject>>::read(const nlohmann::json& j, Ref<GameObject>& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail("expected an object path, got " + describeJson(j));
    ctx.deferObject(j.get<std::string>(), [&v](GameObject* g) { v = g ? Ref<GameObject>(g) : Ref<GameObject>(); });
}

nlohmann::json FieldTraits<Ref<GameObject>>::write(const Ref<GameObject>& v) {
    if (!v) return nullptr;
    return "#" + std::to_string(v->id());
}

}  // namespace cubby
