#include "shop/SceneLink.h"

#include <stdexcept>

#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/scene/World.h"

namespace cubby {
namespace {

// Resolves every object path a field reader asks for to one given object, so a reference field
// can be set by name outside a content load.
class DirectContext : public LoadContext {
  public:
    explicit DirectContext(GameObject* target) : target_(target) {}
    void deferObject(const std::string&, std::function<void(GameObject*)> set) override {
        set(target_);
    }
    [[noreturn]] void fail(const std::string& message) override {
        throw std::runtime_error(message);
    }
    void warn(const std::string&) override {}

  private:
    GameObject* target_;
};

const FieldInfo* fieldOf(const Component* c, std::string_view field) {
    return c && c->typeInfo() ? c->typeInfo()->field(field) : nullptr;
}

bool isLive(const GameObject* g) {
    return g && !g->isDestroyed() && g->activeInHierarchy();
}

}  // namespace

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
                if (!isLive(g)) continue;
                if (Component* c = g->getComponent(typeName); c && c->enabled()) found = c;
                const auto& kids = g->transform.children();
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

bool SceneLink::setObject(Component* c, std::string_view field, GameObject* target) {
    const FieldInfo* f = fieldOf(c, field);
    if (!f) return false;
    DirectContext ctx(target);
    try {
        f->read(c, target ? nlohmann::json("target") : nlohmann::json(nullptr), ctx);
    } catch (const std::exception&) {
        return false;  // the field is not a reference, or the object lacks the component
    }
    return true;
}

bool SceneLink::setBool(Component* c, std::string_view field, bool value) {
    const FieldInfo* f = fieldOf(c, field);
    if (!f) return false;
    DirectContext ctx(nullptr);
    try {
        f->read(c, nlohmann::json(value), ctx);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SceneLink::get(const Component* c, std::string_view field) {
    const FieldInfo* f = fieldOf(c, field);
    if (!f) return std::nullopt;
    return f->write(c);
}

bool SceneLink::getBool(const Component* c, std::string_view field, bool fallback) {
    auto v = get(c, field);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::optional<Vec3> SceneLink::getVec3(const Component* c, std::string_view field) {
    auto v = get(c, field);
    if (!v || !v->is_array() || v->size() < 3) return std::nullopt;
    for (size_t i = 0; i < 3; ++i)
        if (!(*v)[i].is_number()) return std::nullopt;
    return Vec3{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

GameObject* SceneLink::getObject(const Component* c, std::string_view field) {
    auto v = get(c, field);
    if (!v || !v->is_string()) return nullptr;
    const std::string s = v->get<std::string>();
    if (s.size() < 2 || s[0] != '#') return nullptr;
    try {
        return World::get().byId(std::stoull(s.substr(1)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace cubby
