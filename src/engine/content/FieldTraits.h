// How each kind of field is read from content, printed by the script runner and written back
// (for cloning live objects). Printing follows the runner's rules: numbers as %g, booleans as
// true/false, vectors as (x, y, z), references as the target's full path or <none>.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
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

template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<int> {
    static void read(const nlohmann::json& j, int& v, LoadContext& ctx) {
        if (j.is_number_integer()) v = j.get<int>();
        else if (j.is_number_float() && j.get<double>() == static_cast<int>(j.get<double>())) v = static_cast<int>(j.get<double>());
        else ctx.fail("expected a whole number, got " + describeJson(j));
    }
    static std::string print(int v) { return formatNumber(v); }
    static nlohmann::json write(int v) { return v; }
};

template <>
struct FieldTraits<float> {
    static void read(const nlohmann::json& j, float& v, LoadContext& ctx) {
        if (j.is_number()) v = j.get<float>();
        else ctx.fail("expected a number, got " + describeJson(j));
    }
    static std::string print(float v) { return formatNumber(v); }
    static nlohmann::json write(float v) { return v; }
};

template <>
struct FieldTraits<double> {
    static void read(const nlohmann::json& j, double& v, LoadContext& ctx) {
        if (j.is_number()) v = j.get<double>();
        else ctx.fail("expected a number, got " + describeJson(j));
    }
    static std::string print(double v) { return formatNumber(v); }
    static nlohmann::json write(double v) { return v; }
};

template <>
struct FieldTraits<bool> {
    static void read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.fail("expected true or false, got " + describeJson(j));
    }
    static std::string print(bool v) { return v ? "true" : "false"; }
    static nlohmann::json write(bool v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static void read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.fail("expected a text in double quotes, got " + describeJson(j));
    }
    static std::string print(const std::string& v) { return v; }
    static nlohmann::json write(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vec2> {
    static void read(const nlohmann::json& j, Vec2& v, LoadContext& ctx);
    static std::string print(Vec2 v) { return toString(v); }
    static nlohmann::json write(Vec2 v) { return {v.x, v.y}; }
};

template <>
struct FieldTraits<Vec3> {
    static void read(const nlohmann::json& j, Vec3& v, LoadContext& ctx);
    static std::string print(Vec3 v) { return toString(v); }
    static nlohmann::json write(Vec3 v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldTraits<Color> {
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void read(const nlohmann::json& j, Color& v, LoadContext& ctx);
    static std::string print(Color v) { return toString(v); }
    static nlohmann::json write(Color v) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldTraits<Rect> {
    static void read(const nlohmann::json& j, Rect& v, LoadContext& ctx);
    static std::string print(Rect v) {
        return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.w) +
               ", " + formatNumber(v.h) + ")";
    }
    static nlohmann::json write(Rect v) { return {v.x, v.y, v.w, v.h}; }
};

/// Enums: a type opts in by declaring `cubbyEnumNames(E)` returning a list of {name, value}.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { cubbyEnumNames(e); };

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                for (auto& [n, val] : cubbyEnumNames(E{}))
                    if (n == j.get<std::string>()) {
                        v = val;
                        return;
                    }
                std::string options;
                for (auto& [n, val] : cubbyEnumNames(E{})) options += (options.empty() ? "" : ", ") + std::string(n);
                ctx.fail("unknown value " + describeJson(j) + "; use one of " + options);
            }
        }
        ctx.fail("expected a name or a whole number, got " + describeJson(j));
    }
    static std::string print(E v) {
        if constexpr (NamedEnum<E>) {
            for (auto& [n, val] : cubbyEnumNames(E{}))
                if (val == v) return std::string(n);
        }
        return formatNumber(static_cast<int>(v));
    }
    static nlohmann::json write(E v) { return static_cast<int>(v); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list [ ... ], got " + describeJson(j));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldTraits<T>::read(j[i], v[i], ctx);
    }
    static std::string print(const std::vector<T>& v) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldTraits<T>::print(v[i]);
        return s + "]";
    }
    static nlohmann::json write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : v) a.push_back(FieldTraits<T>::write(e));
        return a;
    }
};

/// A reference to an object: its path in the same file ("Root/Child"), "//Name" for the first
/// object of that name, "./Child" relative to the component's own object, or null.
template <>
struct FieldTraits<Ref<GameObject>> {
    static void read(const nlohmann::json& j, Ref<GameObject>& v, LoadContext& ctx);
    static std::string print(const Ref<GameObject>& v) { return printObjectPath(v.get()); }
    static nlohmann::json write(const Ref<GameObject>& v);
};

/// A reference to a component: the path of its object; the first component of the field's type
/// there is taken.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const nlohmann::json& j, Ref<C>& v, LoadContext& ctx) {
        Ref<GameObject> obj;
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ctx.fail("expected an object path, got " + describeJson(j));
        std::string path = j.get<std::string>();
        ctx.deferObject(path, [&v, &ctx, path](GameObject* g) {
            if (!g) {
                v = nullptr;
                return;
            }
            Component* c = findComponentOfType(g, typeid(C), [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
            if (!c) ctx.fail("the object \"" + path + "\" has no component of the field's type");
            v = Ref<C>(static_cast<C*>(c));
        });
    }
    static std::string print(const Ref<C>& v) { return printComponentPath(v.get()); }
    static nlohmann::json write(const Ref<C>& v) {
        return FieldTraits<Ref<GameObject>>::write(v ? Ref<GameObject>(v->gameObject()) : Ref<GameObject>());
    }
};

/// A content asset (picture, sound, clip ...) by content path, e.g. "art/cubby/head.svg".
template <class A>
struct FieldTraits<std::shared_ptr<A>> {
    static void read(const nlohmann::json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ctx.fail("expected a content path, got " + describeJson(j));
        std::string err;
        v = Assets::load<A>(j.get<std::string>(), &err);
        if (!v) ctx.warn(err);
    }
    static std::string print(const std::shared_ptr<A>& v) {
        std::string p = Assets::pathOf(v.get());
        return p.empty() ? "<none>" : p;
    }
    static nlohmann::json write(const std::shared_ptr<A>& v) {
        std::string p = Assets::pathOf(v.get());
        return p.empty() ? nlohmann::json() : nlohmann::json(p);
    }
};

/// Static fields that hold a raw pointer to a component (the per-scene singletons).
template <class C>
struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string print(const C* v) { return printComponentPath(v); }
};

}  // namespace cubby
