/*
 * Finds components by registered type name and reads or runs their registered members. Lookups
 * yield null when nothing fits, and the other helpers accept that null, so calls can be chained
 * without a check between them. Nothing is cached: each call searches or asks the type information
 * anew.
 */
#include "shop/SceneLink.h"

#include <stdexcept>

#include "platform/scene.h"

namespace cubby {
namespace {

const FieldInfo* fieldOf(const Component* c, std::string_view field) {
    return c && c->typeInfo() ? c->typeInfo()->field(field) : nullptr;
}

bool isLive(const GameObject* g) {
    return g && !g->isDestroyed() && g->activeInHierarchy();
}

}  // namespace

// Unlike find, this also accepts an inactive object or a disabled component.
Component* SceneLink::on(GameObject* g, std::string_view typeName) {
    return g && !g->isDestroyed() ? g->getComponent(typeName) : nullptr;
}

Component* SceneLink::find(std::string_view typeName) {
    World& w = World::get();
    Component* found = nullptr;
    auto search = [&](const SceneInfo* s) {
        if (!s) return;
        for (GameObject* root : s->roots) {
            if (found) return;
            std::vector<GameObject*> stack{root};
            while (!stack.empty() && !found) {
                GameObject* g = stack.back();
                stack.pop_back();
                // An inactive object ends its branch, since everything below it is inactive in the
                // hierarchy too.
                if (!isLive(g)) continue;
                if (Component* c = g->getComponent(typeName); c && c->enabled()) found = c;
                const auto& kids = g->transform.children();
                // Pushed in reverse so the first child is popped first: A, B, C go on as C, B, A,
                // and all of A's branch is searched before B.
                for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
            }
        }
    };
    search(w.activeScene());
    if (!found) search(w.scene(w.keptSceneHandle()));
    return found;
}

bool SceneLink::call(Component* c, std::string_view op, const std::vector<std::string>& args) {
    return c && c->callOperation(op, args);
}

bool SceneLink::hasOp(const Component* c, std::string_view op) {
    return c && c->typeInfo() && c->typeInfo()->op(op);
}

std::optional<nlohmann::json> SceneLink::get(const Component* c, std::string_view field) {
    const FieldInfo* f = fieldOf(c, field);
    if (!f) return std::nullopt;
    return f->write(c);
}

std::optional<Vec3> SceneLink::getVec3(const Component* c, std::string_view field) {
    auto v = get(c, field);
    if (!v || !v->is_array() || v->size() < 3) return std::nullopt;
    // Checked first because get<float> throws on a non-number. Extra elements are ignored: [1, 2,
    // 3, 4] gives (1, 2, 3), while [1, 2] gives nullopt.
    for (size_t i = 0; i < 3; ++i)
        if (!(*v)[i].is_number()) return std::nullopt;
    return Vec3{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

}  // namespace cubby
