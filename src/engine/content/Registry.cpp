/*
 * Turns the pending component descriptions into a searchable type table and answers lookups in it.
 * The first find() or all() triggers finalize(), which runs each describe function, moves the
 * infos into types_ and then copies base members into derived types. Later calls go straight to a
 * linear search, where an unknown name or type gives nullptr.
 */
#include "engine/content/Registry.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace cubby {

nlohmann::json FieldInfo::write(const Component* c) const {
    nlohmann::json out;
    writeTo(c, out);
    return out;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const OpInfo* TypeInfo::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}
const StaticInfo* TypeInfo::staticField(std::string_view n) const {
    for (auto& s : statics)
        if (s.name == n) return &s;
    return nullptr;
}

Registry& Registry::get() {
    static Registry r;
    return r;
}

void Registry::finalize() {
    if (finalized_) return;
    // Set before the describe functions run, so a lookup made from inside one returns here instead
    // of starting over.
    finalized_ = true;
    for (auto& p : pending_) {
        p.describe(*p.info);
        types_.push_back(std::move(p.info));
    }
    pending_.clear();
    // Inherit the fields and operations of registered bases (the derived class's own win).
    std::set<const TypeInfo*> done;
    std::function<void(TypeInfo&)> inherit = [&](TypeInfo& t) {
        if (done.count(&t)) return;
        // Marked before visiting the bases, so a cycle of bases ends.
        done.insert(&t);
        for (auto b : t.bases) {
            auto it =
                std::find_if(types_.begin(), types_.end(), [&](auto& x) { return x->type == b; });
            if (it == types_.end()) continue;
            // Completes the base first: with C from B from A, B already holds A's fields when C
            // copies them, whatever the registration order.
            inherit(**it);
            for (auto& f : (*it)->fields)
                if (!t.field(f.name)) t.fields.push_back(f);
            for (auto& o : (*it)->ops)
                if (!t.op(o.name)) t.ops.push_back(o);
        }
    };
    for (auto& t : types_) inherit(*t);
}

const TypeInfo* Registry::find(std::string_view name) {
    finalize();
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* Registry::find(std::type_index type) {
    finalize();
    for (auto& t : types_)
        if (t->type == type) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> Registry::all() {
    finalize();
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace cubby
