// Template parts of the registry (included from Registry.h).
#pragma once

#include <charconv>
#include <cstdlib>

namespace cubby {

namespace detail {
template <class A>
bool parseArg(const std::string& s, A& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        out = s;
        return true;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (s == "true" || s == "1") {
            out = true;
            return true;
        }
        if (s == "false" || s == "0") {
            out = false;
            return true;
        }
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        char* end = nullptr;
        long v = std::strtol(s.c_str(), &end, 10);
        if (s.empty() || *end) return false;
        out = static_cast<D>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<D>) {
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        if (s.empty() || *end) return false;
        out = static_cast<D>(v);
        return true;
    } else {
        static_assert(sizeof(D) == 0, "operation argument must be int, float, bool or string");
    }
}
}  // namespace detail

template <class T>
bool Registry::add(const char* name, void (*describe)(TypeBuilder<T>&)) {
    Pending p;
    p.info = std::make_unique<TypeInfo>();
    p.info->name = name;
    p.info->type = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        p.info->create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    }
    p.info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    // A call the type (or a base between it and Component) does not override is Component's
    // empty one.
    using Call = void (Component::*)();
    p.info->runsFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), Call>;
    p.info->runsUpdate = !std::is_same_v<decltype(&T::update), Call>;
    p.info->runsLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), Call>;
    p.info->runsOnGui = !std::is_same_v<decltype(&T::onGui), Call>;
    p.describe = [describe](TypeInfo& info) {
        TypeBuilder<T> b(info);
        describe(b);
    };
    get().pending_.push_back(std::move(p));
    get().finalized_ = false;
    return true;
}

template <class T>
template <class R, class... A>
bool TypeBuilder<T>::callWith(T* self, R (T::*fn)(A...), const std::vector<std::string>& args,
                              const std::string& name) {
    if (args.size() != sizeof...(A)) return false;
    if constexpr (sizeof...(A) == 0) {
        if constexpr (std::is_same_v<R, Routine>)
            self->startRoutine((self->*fn)(), name);
        else
            (self->*fn)();
        return true;
    } else {
        using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
        Arg a{};
        if (!detail::parseArg(args[0], a)) return false;
        if constexpr (std::is_same_v<R, Routine>)
            self->startRoutine((self->*fn)(a), name);
        else
            (self->*fn)(a);
        return true;
    }
}

}  // namespace cubby
