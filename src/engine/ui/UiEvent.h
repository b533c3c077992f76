// What an interface element does when it is used: a list of calls bound in content to a
// component's registered operation by name, then the listeners added in code. A button's click
// is a UiEvent<>; a toggle's change is a UiEvent<bool>, whose value is passed to a bound
// operation that takes one argument and names none of its own.
//
// Content form (a list; "arg" is optional, "find" looks the object up by name at click time
// instead of by path in the same file):
//   "onClick": [ { "target": "RoomBossObject", "component": "RoomUIManager", "op": "loadGym" },
//                { "find": "ScreenFader", "component": "ScreenFader", "op": "FadeToNewScene",
//                  "arg": "Gym" } ]
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldTraits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace cubby {

/// One call bound in content.
struct PersistentCall {
    Ref<GameObject> target;  // by path in the same file
    std::string findName;    // or by name among the active objects, when the call runs
    std::string component;   // registered type name
    std::string op;          // registered operation name
    bool hasArg = false;
    std::string arg;  // the operation's one argument, as text
};

namespace detail {
/// Runs one bound call; a missing object, component or operation gives a log line naming
/// `owner` and the fix. `dynamicArg` is the event's own value (a toggle's state) or null.
void runPersistentCall(const PersistentCall& call, const std::string* dynamicArg,
                       const std::string& owner);
/// Reads and checks one event's list of calls (`takesValue`: the event passes a value).
void readPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls,
                         bool takesValue, LoadContext& ctx);
std::string printPersistentCalls(const std::vector<PersistentCall>& calls);
void writePersistentCalls(const std::vector<PersistentCall>& calls, nlohmann::json& out);
inline std::string argText(bool v) {
    return v ? "true" : "false";
}
}  // namespace detail

template <class... A>
class UiEvent {
    static_assert(sizeof...(A) <= 1, "interface events pass at most one value");

  public:
    using Listener = std::function<void(A...)>;

    std::vector<PersistentCall> calls;
    /// Who owns the event, for log lines ("the button Canvas/Button - Gym").
    std::string owner;

    /// Adds a listener; returns an id for removeListener.
    int addListener(Listener l) {
        listeners_.push_back({nextId_, std::move(l)});
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes the listeners added in code; the calls bound in content stay.
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    /// Runs the bound calls in order, then the listeners. A listener may change the event
    /// (or destroy its owner): the run goes over a copy.
    void invoke(A... args) const {
        auto bound = calls;
        auto listeners = listeners_;
        for (const PersistentCall& c : bound) {
            if constexpr (sizeof...(A) == 0) {
                detail::runPersistentCall(c, nullptr, owner);
            } else {
                std::string v = detail::argText(args...);
                detail::runPersistentCall(c, &v, owner);
            }
        }
        for (const Entry& e : listeners) e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

template <class... A>
struct FieldTraits<UiEvent<A...>> {
    static void read(const nlohmann::json& j, UiEvent<A...>& v, LoadContext& ctx) {
        detail::readPersistentCalls(j, v.calls, sizeof...(A) > 0, ctx);
    }
    static std::string print(const UiEvent<A...>& v) {
        return detail::printPersistentCalls(v.calls);
    }
    static void write(const UiEvent<A...>& v, nlohmann::json& out) {
        detail::writePersistentCalls(v.calls, out);
    }
};

}  // namespace cubby
