// How each kind of field is read from content, printed by the script runner and written back
// (for cloning live objects). Printing follows the runner's rules: numbers as %g, booleans as
// true/false, vectors as (x, y, z), references as the target's full path or <none>.
//
// Only the JSON declarations are seen here: every component file includes this header through
// the registry, and the full JSON library is for the files that parse. The work on JSON values
// lives in FieldTraits.cpp; the templates below reach it through the small helpers declared
// first.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Assets.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"

namespace cubby {

class GameObject;
class Component;

std::string describeJson(const nlohmann::json& j);
std::string printObjectPath(const GameObject* g);
std::string printComponentPath(const Component* c);
std::string quoteIfNeeded(const std::string& s);
/// Finds the component of `type` on `g` (by dynamic type check), for typed references.
Component* findComponentOfType(GameObject* g, const std::type_info& type, bool (*isT)(Component*));

namespace fieldjson {
/// The length of a list; fails unless `j` is one.
size_t listSize(const nlohmann::json& j, LoadContext& ctx);
const nlohmann::json& item(const nlohmann::json& list, size_t i);
/// Makes `out` a list of `n` nulls, to be filled through item().
void makeList(nlohmann::json& out, size_t n);
nlohmann::json& item(nlohmann::json& list, size_t i);
/// A path written as text. False for null or "" (no target); fails with "expected `what`"
/// for anything else that is not text.
bool readPath(const nlohmann::json& j, std::string& path, const char* what, LoadContext& ctx);
/// Writes `path`, or null when it is empty.
void writePath(nlohmann::json& out, const std::string& path);
void writeInt(nlohmann::json& out, int v);
/// An enum written as a whole number or, when `names` is given, by one of its names.
int readEnum(const nlohmann::json& j, const std::vector<std::pair<const char*, int>>* names,
             LoadContext& ctx);
/// A number that fits a float: false for anything else, or a number beyond about 3.4e38
/// (it would become infinity and poison everything computed from it).
bool finiteFloat(const nlohmann::json& j, float& out);
}  // namespace fieldjson

template <class T, class Enable = void>
struct FieldTraits;

// Each kind has read(json, value, ctx), print(value) and write(value, json out).
template <>
struct FieldTraits<int> {
    static void read(const nlohmann::json& j, int& v, LoadContext& ctx);
    static std::string print(int v) { return formatNumber(v); }
    static void write(int v, nlohmann::json& out);
};

template <>
struct FieldTraits<float> {
    static void read(const nlohmann::json& j, float& v, LoadContext& ctx);
    static std::string print(float v) { return formatNumber(v); }
    static void write(float v, nlohmann::json& out);
};

template <>
struct FieldTraits<double> {
    static void read(const nlohmann::json& j, double& v, LoadContext& ctx);
    static std::string print(double v) { return formatNumber(v); }
    static void write(double v, nlohmann::json& out);
};

template <>
struct FieldTraits<bool> {
    static void read(const nlohmann::json& j, bool& v, LoadContext& ctx);
    static std::string print(bool v) { return v ? "true" : "false"; }
    static void write(bool v, nlohmann::json& out);
};

template <>
struct FieldTraits<std::string> {
    static void read(const nlohmann::json& j, std::string& v, LoadContext& ctx);
    static std::string print(const std::string& v) { return v; }
    static void write(const std::string& v, nlohmann::json& out);
};

template <>
struct FieldTraits<Vec2> {
    static void read(const nlohmann::json& j, Vec2& v, LoadContext& ctx);
    static std::string print(Vec2 v) { return toString(v); }
    static void write(Vec2 v, nlohmann::json& out);
};

template <>
struct FieldTraits<Vec3> {
    static void read(const nlohmann::json& j, Vec3& v, LoadContext& ctx);
    static std::string print(Vec3 v) { return toString(v); }
    static void write(Vec3 v, nlohmann::json& out);
};

template <>
struct FieldTraits<Color> {
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void read(const nlohmann::json& j, Color& v, LoadContext& ctx);
    static std::string print(Color v) { return toString(v); }
    static void write(Color v, nlohmann::json& out);
};

template <>
struct FieldTraits<Rect> {
    static void read(const nlohmann::json& j, Rect& v, LoadContext& ctx);
    static std::string print(Rect v) {
        return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.w) +
               ", " + formatNumber(v.h) + ")";
    }
    static void write(Rect v, nlohmann::json& out);
};

/// Enums: a type opts in by declaring `cubbyEnumNames(E)` returning a list of {name, value}.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    cubbyEnumNames(e);
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        if constexpr (NamedEnum<E>) {
            std::vector<std::pair<const char*, int>> names;
            for (auto& [n, val] : cubbyEnumNames(E{})) names.emplace_back(n, static_cast<int>(val));
            v = static_cast<E>(fieldjson::readEnum(j, &names, ctx));
        } else {
            v = static_cast<E>(fieldjson::readEnum(j, nullptr, ctx));
        }
    }
    static std::string print(E v) {
        if constexpr (NamedEnum<E>) {
            for (auto& [n, val] : cubbyEnumNames(E{}))
                if (val == v) return std::string(n);
        }
        return formatNumber(static_cast<int>(v));
    }
    static void write(E v, nlohmann::json& out) { fieldjson::writeInt(out, static_cast<int>(v)); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        size_t n = fieldjson::listSize(j, ctx);
        v.clear();
        v.resize(n);
        for (size_t i = 0; i < n; ++i) FieldTraits<T>::read(fieldjson::item(j, i), v[i], ctx);
    }
    static std::string print(const std::vector<T>& v) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldTraits<T>::print(v[i]);
        return s + "]";
    }
    static void write(const std::vector<T>& v, nlohmann::json& out) {
        fieldjson::makeList(out, v.size());
        for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::write(v[i], fieldjson::item(out, i));
    }
};

/// A reference to an object: its path in the same file ("Root/Child"), "//Name" for the first
/// object of that name, "./Child" relative to the component's own object, or null.
template <>
struct FieldTraits<Ref<GameObject>> {
    static void read(const nlohmann::json& j, Ref<GameObject>& v, LoadContext& ctx);
    static std::string print(const Ref<GameObject>& v) { return printObjectPath(v.get()); }
    static void write(const Ref<GameObject>& v, nlohmann::json& out);
};

/// A reference to a component: the path of its object; the first component of the field's type
/// there is taken.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const nlohmann::json& j, Ref<C>& v, LoadContext& ctx) {
        std::string path;
        if (!fieldjson::readPath(j, path, "an object path", ctx)) {
            v = nullptr;
            return;
        }
        ctx.deferObject(path, [&v, &ctx, path](GameObject* g) {
            if (!g) {
                v = nullptr;
                return;
            }
            Component* c = findComponentOfType(
                g, typeid(C), [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
            if (!c) ctx.fail("the object \"" + path + "\" has no component of the field's type");
            v = Ref<C>(static_cast<C*>(c));
        });
    }
    static std::string print(const Ref<C>& v) { return printComponentPath(v.get()); }
    static void write(const Ref<C>& v, nlohmann::json& out) {
        FieldTraits<Ref<GameObject>>::write(
            v ? Ref<GameObject>(v->gameObject()) : Ref<GameObject>(), out);
    }
};

/// A content asset (picture, sound, clip ...) by content path, e.g. "art/cubby/head.svg".
template <class A>
struct FieldTraits<std::shared_ptr<A>> {
    static void read(const nlohmann::json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
        std::string path;
        if (!fieldjson::readPath(j, path, "a content path", ctx)) {
            v = nullptr;
            return;
        }
        std::string err;
        v = Assets::load<A>(path, &err);
        if (!v) ctx.warn(err);
    }
    static std::string print(const std::shared_ptr<A>& v) {
        std::string p = Assets::pathOf(v.get());
        return p.empty() ? "<none>" : p;
    }
    static void write(const std::shared_ptr<A>& v, nlohmann::json& out) {
        fieldjson::writePath(out, Assets::pathOf(v.get()));
    }
};

/// Static fields that hold a raw pointer to a component (the per-scene singletons).
template <class C>
struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string print(const C* v) { return printComponentPath(v); }
};

}  // namespace cubby
