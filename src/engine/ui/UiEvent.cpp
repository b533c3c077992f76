/*
 * Reads the calls of an interface event from JSON into PersistentCall records, runs them, and
 * prints or writes them back. Reading checks the keys, component, operation and argument against
 * the registry at once, but leaves a target path to ctx.deferObject(). Running looks up the
 * object, component and operation again, because the scene may have changed since loading, and a
 * failed lookup ends that one call with a log line.
 */
#include "engine/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/scene/Component.h"

namespace cubby::detail {

namespace {

std::string callName(const PersistentCall& c) {
    return c.component + "." + c.op;
}

}  // namespace

void runPersistentCall(const PersistentCall& call, const std::string* dynamicArg,
                       const std::string& owner) {
    // A call with a findName ignores its target and searches anew on each run, so it can reach an
    // object created after loading.
    GameObject* g = call.findName.empty() ? call.target.get() : GameObject::find(call.findName);
    if (!g) {
        Log::line(owner + " calls " + callName(call) + " on " +
                  (call.findName.empty() ? std::string("an object that is gone")
                                         : "\"" + call.findName + "\", which is not in the scene") +
                  "; nothing was called.");
        return;
    }
    Component* c = g->getComponent(call.component);
    if (!c) {
        Log::line(owner + " calls " + callName(call) + " but \"" + g->path() + "\" has no " +
                  call.component + "; add one or bind the call to another object.");
        return;
    }
    const OpInfo* op = c->typeInfo() ? c->typeInfo()->op(call.op) : nullptr;
    if (!op) {
        Log::line(owner + " calls " + callName(call) + ", which is not a registered operation.");
        return;
    }
    // An argument bound in content wins over the event's own value. An operation of arity 0 gets
    // neither, so a toggle can drive one that takes nothing. With arity 1 and no value from either
    // side, args stays empty and callOperation() decides.
    std::vector<std::string> args;
    if (op->arity == 1) {
        if (call.hasArg)
            args.push_back(call.arg);
        else if (dynamicArg)
            args.push_back(*dynamicArg);
    }
    if (!c->callOperation(call.op, args))
        Log::line(owner + " could not call " + callName(call) + " with " +
                  (args.empty() ? std::string("no argument") : "\"" + args[0] + "\"") +
                  "; check the call's \"arg\".");
}

void readPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls,
                         bool takesValue, LoadContext& ctx) {
    // Cleared before the null test, so a null in content empties a list that was filled earlier.
    calls.clear();
    if (j.is_null()) return;
    if (!j.is_array())
        ctx.fail(
            "expected a list of calls [ {\"target\": ..., \"component\": ..., \"op\": ...} ], "
            "got " +
            describeJson(j));
    // Sized once, before the loop: the deferred lambda below keeps a reference to its element, so
    // the vector must not grow, shrink or be replaced until the deferred targets are resolved.
    calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        PersistentCall& call = calls[i];
        if (!e.is_object())
            ctx.fail("each call is an object with \"component\" and \"op\", got " +
                     describeJson(e));
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            // An unknown key fails the load, so a misspelt "args" is reported instead of leaving
            // the call without its argument.
            if (k != "target" && k != "find" && k != "component" && k != "op" && k != "arg")
                ctx.fail("a call has no key \"" + k +
                         "\"; use target, find, component, op and arg");
        }
        if (!e.contains("component") || !e["component"].is_string() || !e.contains("op") ||
            !e["op"].is_string())
            ctx.fail("a call needs \"component\" and \"op\" as texts");
        call.component = e["component"].get<std::string>();
        call.op = e["op"].get<std::string>();
        // The lines after each ctx.fail() count on it not returning; here `type` is used right
        // after the check.
        const TypeInfo* type = Registry::get().find(call.component);
        if (!type)
            ctx.fail("a call names the component \"" + call.component + "\", which does not exist");
        const OpInfo* op = type->op(call.op);
        if (!op) ctx.fail(call.component + " has no registered operation \"" + call.op + "\"");
        if (e.contains("arg")) {
            const nlohmann::json& a = e["arg"];
            if (op->arity == 0)
                ctx.fail(call.component + "." + call.op + " takes no argument; remove \"arg\"");
            // Whatever its JSON type, the argument is kept as text: true becomes "true", and a
            // number goes through formatNumber().
            call.hasArg = true;
            if (a.is_string())
                call.arg = a.get<std::string>();
            else if (a.is_boolean())
                call.arg = a.get<bool>() ? "true" : "false";
            else if (a.is_number())
                call.arg = formatNumber(a.get<double>());
            else
                ctx.fail("a call's \"arg\" is a text, a number or true/false, got " +
                         describeJson(a));
        } else if (op->arity == 1 && !takesValue) {
            ctx.fail(call.component + "." + call.op + " takes one argument; give it with \"arg\"");
        }
        bool hasTarget = e.contains("target"), hasFind = e.contains("find");
        // Equal flags mean both keys or neither, and either case is refused.
        if (hasTarget == hasFind)
            ctx.fail(
                "a call needs either \"target\" (an object path) or \"find\" (an object name)");
        if (hasFind) {
            if (!e["find"].is_string() || e["find"].get<std::string>().empty())
                ctx.fail("\"find\" is the name of an object, got " + describeJson(e["find"]));
            call.findName = e["find"].get<std::string>();
            continue;
        }
        if (e["target"].is_null()) continue;  // a copy of a call whose object is gone
        if (!e["target"].is_string())
            ctx.fail("\"target\" is an object path, got " + describeJson(e["target"]));
        std::string path = e["target"].get<std::string>();
        std::string comp = call.component;
        // Path and component name are captured by copy because both locals end with this pass of
        // the loop. The component can be checked only here, once the object is known.
        ctx.deferObject(path, [&call, &ctx, path, comp](GameObject* g) {
            if (g && !g->getComponent(comp))
                ctx.fail("the call's target \"" + path + "\" has no " + comp);
            call.target = g ? Ref<GameObject>(g) : Ref<GameObject>();
        });
    }
}

std::string printPersistentCalls(const std::vector<PersistentCall>& calls) {
    std::string s = "[";
    for (size_t i = 0; i < calls.size(); ++i) {
        const PersistentCall& c = calls[i];
        if (i) s += ", ";
        // The second call in the header's example prints as its find name, then
        // ScreenFader.FadeToNewScene, then its argument.
        s += c.findName.empty() ? printObjectPath(c.target.get()) : c.findName;
        s += " " + c.component + "." + c.op;
        if (c.hasArg) s += " " + quoteIfNeeded(c.arg);
    }
    return s + "]";
}

void writePersistentCalls(const std::vector<PersistentCall>& calls, nlohmann::json& a) {
    a = nlohmann::json::array();
    for (const PersistentCall& c : calls) {
        nlohmann::json e = {{"component", c.component}, {"op", c.op}};
        // Writes exactly one of "target" and "find", which is what the reader demands.
        if (c.findName.empty())
            FieldTraits<Ref<GameObject>>::write(c.target, e["target"]);
        else
            e["find"] = c.findName;
        // Written as text even if content gave a number or true/false; the reader takes a string
        // as it stands.
        if (c.hasArg) e["arg"] = c.arg;
        a.push_back(std::move(e));
    }
}

}  // namespace cubby::detail
