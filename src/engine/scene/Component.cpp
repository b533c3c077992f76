/*
 * Passes a component's timers and routines on to the World's scheduler with the component itself
 * as their owner, so no list of them is kept here. Operations given by name are looked up in the
 * registered type instead; a component without a type has none, and such calls fail.
 */
#include "engine/scene/Component.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/scene/World.h"

namespace cubby {

void Component::setEnabled(bool enabled) {
    World::get().setComponentEnabled(this, enabled);
}

const std::string& Component::typeName() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string kPlain = "Component";
    return type_ ? type_->name : kPlain;
}

void Component::invoke(const std::string& op, float delay) {
    // The last argument is the repeat rate; 0 asks for a single call.
    World::get().scheduler().invoke(this, op, delay, 0);
}
void Component::invokeRepeating(const std::string& op, float delay, float rate) {
    World::get().scheduler().invoke(this, op, delay, rate);
}
void Component::cancelInvoke(const std::string& op) {
    // A pointer to the name limits the request to that operation, while nullptr in the overload
    // below stands for all of this component's calls. isInvoking() uses the same convention.
    World::get().scheduler().cancelInvoke(this, &op);
}
void Component::cancelInvoke() {
    World::get().scheduler().cancelInvoke(this, nullptr);
}
bool Component::isInvoking(const std::string& op) const {
    return World::get().scheduler().isInvoking(this, &op);
}
bool Component::isInvoking() const {
    return World::get().scheduler().isInvoking(this, nullptr);
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
    return {World::get().scheduler().start(this, std::move(routine), std::move(name))};
}

RoutineHandle Component::startRoutine(const std::string& op) {
    const OpInfo* o = type_ ? type_->op(op) : nullptr;
    // Only a routine operation without parameters qualifies, since this call has no arguments to
    // give it.
    if (!o || !o->isRoutine || o->arity != 0) {
        Log::line(typeName() + " has no routine \"" + op + "\" to start.");
        return {};
    }
    o->call(this, {});
    return {};
}

void Component::stopRoutine(RoutineHandle h) {
    World::get().scheduler().stop(h.id);
}
void Component::stopRoutine(const std::string& name) {
    World::get().scheduler().stopNamed(this, name);
}
void Component::stopAllRoutines() {
    World::get().scheduler().stopAllOf(this);
}
bool Component::isRoutineRunning(const std::string& name) const {
    return World::get().scheduler().isRunning(this, name);
}

bool Component::callOperation(std::string_view op, const std::vector<std::string>& args) {
    const OpInfo* o = type_ ? type_->op(op) : nullptr;
    if (!o) {
        // Said once for each type and name, so a call made every frame does not flood the log.
        static std::set<std::string> told;
        const std::string key = typeName() + "." + std::string(op);
        if (told.insert(key).second)
            Log::line(typeName() + " on \"" + (gameObject() ? gameObject()->path() : "?") +
                      "\" has no operation \"" + std::string(op) +
                      "\"; the call does nothing (it is not registered).");
        return false;
    }
    // A wrong number of arguments fails without a log line, unlike an unknown name. The test comes
    // before the call, so the operation receives exactly as many texts as its arity.
    if (o->arity != static_cast<int>(args.size())) return false;
    return o->call(this, args);
}

}  // namespace cubby
