// The component registry. Each component class describes itself once, beside its definition:
// its name, the fields a scene may fill, the operations buttons, events and scheduled calls may
// reach by name, and the static fields the script runner may print.
//
//   CUBBY_COMPONENT(ScreenFader) {
//       b.field("fadeSpeed", &ScreenFader::fadeSpeed);
//       b.op("FadeIn", &ScreenFader::FadeIn);
//       b.staticField("instance", &ScreenFader::instance);
//   }
//
// Registration is lazy: the describe functions run on first use, so the order in which static
// initialisers run does not matter, and a base type described in another file is found.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/FieldTraits.h"
#include "engine/scene/Component.h"

namespace cubby {

class Component;
class LoadContext;
template <class T>
class TypeBuilder;

struct FieldInfo {
    std::string name;
    std::function<void(Component*, const nlohmann::json&, LoadContext&)> read;
    std::function<std::string(const Component*)> print;
    std::function<void(const Component*, nlohmann::json&)> writeTo;
    /// The field's value in content form (for cloning live objects).
    nlohmann::json write(const Component* c) const;
};

/// The values content may give a number field, both ends included. A value outside is refused
/// with the field's name, like any other bad value: for the numbers the engine could not survive
/// (a particle count that exhausts memory, a font size that takes minutes to fit).
struct FieldRange {
    double min;
    double max;
};

struct OpInfo {
    std::string name;
    int arity = 0;
    bool isRoutine = false;
    /// Runs the operation with text arguments; returns false when they do not parse.
    std::function<bool(Component*, const std::vector<std::string>&)> call;
};

struct StaticInfo {
    std::string name;
    std::function<std::string()> print;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<StaticInfo> statics;
    std::vector<std::type_index> bases;
    std::function<bool(const Component*)> isInstance;  // true for this type and derived types
    /// Which per-frame calls the type has its own code for: the frame skips the others.
    bool runsFixedUpdate = true, runsUpdate = true, runsLateUpdate = true, runsOnGui = true;

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    const StaticInfo* staticField(std::string_view n) const;
};

class Registry {
  public:
    static Registry& get();
    const TypeInfo* find(std::string_view name);
    const TypeInfo* find(std::type_index type);
    std::vector<const TypeInfo*> all();

    /// Adds a type; called by CUBBY_COMPONENT at static-initialisation time.
    template <class T>
    static bool add(const char* name, void (*describe)(TypeBuilder<T>&));

  private:
    struct Pending {
        std::function<void(TypeInfo&)> describe;
        std::unique_ptr<TypeInfo> info;
    };
    void finalize();
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    bool finalized_ = false;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A field the scene may fill and the script runner may print.
    template <class F>
    TypeBuilder& field(const char* name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component* c, const nlohmann::json& j, LoadContext& ctx) {
            FieldTraits<F>::read(j, static_cast<T*>(c)->*member, ctx);
        };
        f.print = [member](const Component* c) {
            return FieldTraits<F>::print(static_cast<const T*>(c)->*member);
        };
        f.writeTo = [member](const Component* c, nlohmann::json& out) {
            FieldTraits<F>::write(static_cast<const T*>(c)->*member, out);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A number field whose content values must lie in `range`.
    template <class F>
    TypeBuilder& field(const char* name, F T::*member, FieldRange range) {
        return fieldRef(
            name, [member](T& t) -> F& { return t.*member; }, range);
    }

    /// A field kept in a table rather than as a member of its own (one entry per row of a
    /// catalogue): `get(T&)` returns a reference to it.
    ///   b.fieldRef("DoIHaveViolin", [](Shop& s) -> bool& { return s.offers[0]; });
    template <class Get>
    TypeBuilder& fieldRef(std::string name, Get get) {
        using F = std::remove_reference_t<std::invoke_result_t<Get, T&>>;
        FieldInfo f;
        f.name = std::move(name);
        f.read = [get](Component* c, const nlohmann::json& j, LoadContext& ctx) {
            FieldTraits<F>::read(j, get(*static_cast<T*>(c)), ctx);
        };
        f.print = [get](const Component* c) {
            return FieldTraits<F>::print(get(*const_cast<T*>(static_cast<const T*>(c))));
        };
        f.writeTo = [get](const Component* c, nlohmann::json& out) {
            FieldTraits<F>::write(get(*const_cast<T*>(static_cast<const T*>(c))), out);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A table-kept number field whose content values must lie in `range`.
    template <class Get>
    TypeBuilder& fieldRef(std::string name, Get get, FieldRange range) {
        using F = std::remove_reference_t<std::invoke_result_t<Get, T&>>;
        static_assert(std::is_arithmetic_v<F>, "a range is for number fields");
        fieldRef(std::move(name), get);
        info_.fields.back().read = [get, range](Component* c, const nlohmann::json& j,
                                                LoadContext& ctx) {
            F v{};
            FieldTraits<F>::read(j, v, ctx);
            if (!(static_cast<double>(v) >= range.min && static_cast<double>(v) <= range.max)) {
                std::string got;
                if constexpr (std::is_integral_v<F>) {
                    got = std::to_string(v);
                } else {
                    got = formatNumber(static_cast<double>(v));
                }
                ctx.fail("must be from " + formatNumber(range.min) + " to " +
                         formatNumber(range.max) + ", got " + got);
            }
            get(*static_cast<T*>(c)) = v;
        };
        return *this;
    }

    /// An operation with no argument made from a function of the component, for operations
    /// that come from a table: `fn(T&)` runs it.
    template <class Fn>
    TypeBuilder& opCall(std::string name, Fn fn) {
        OpInfo o;
        o.name = std::move(name);
        o.call = [fn](Component* c, const std::vector<std::string>& args) -> bool {
            if (!args.empty()) return false;
            fn(*static_cast<T*>(c));
            return true;
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    /// An operation taking no argument or one int, float, bool or string argument.
    template <class R, class... A>
    TypeBuilder& op(const char* name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        OpInfo o;
        o.name = name;
        o.arity = sizeof...(A);
        o.isRoutine = std::is_same_v<R, Routine>;
        std::string opName = name;
        o.call = [fn, opName](Component* c, const std::vector<std::string>& args) -> bool {
            return callWith<R, A...>(static_cast<T*>(c), fn, args, opName);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    /// A static field of the class, printable by the script runner.
    template <class F>
    TypeBuilder& staticField(const char* name, F* var) {
        info_.statics.push_back({name, [var] { return FieldTraits<F>::print(*var); }});
        return *this;
    }

    /// Declares that T derives from the registered component B (fields and operations of B
    /// are found on T too, and a lookup by B's name finds T).
    template <class B>
    TypeBuilder& base() {
        info_.bases.push_back(typeid(B));
        return *this;
    }

  private:
    template <class R, class... A>
    static bool callWith(T* self, R (T::*fn)(A...), const std::vector<std::string>& args,
                         const std::string& name);
    TypeInfo& info_;
};

}  // namespace cubby

#include "engine/content/Registry.inl"

#define CUBBY_COMPONENT(T)                                     \
    static void cubbyDescribe_##T(::cubby::TypeBuilder<T>& b); \
    [[maybe_unused]] static const bool cubbyRegistered_##T =   \
        ::cubby::Registry::add<T>(#T, &cubbyDescribe_##T);     \
    static void cubbyDescribe_##T([[maybe_unused]] ::cubby::TypeBuilder<T>& b)
