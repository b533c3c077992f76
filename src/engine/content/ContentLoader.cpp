/*
 * Turns JSON into staged game objects: scenes, templates and copies of live objects all go through
 * one Builder. A build runs in two passes: buildObject creates the tree and fills its fields while
 * object references are queued, then resolveAll looks up the queued paths once the whole tree
 * exists. The wrapper finish runs both passes, turns exceptions into a LoadResult and removes what
 * was built when either pass fails. A copy takes the same road, because the live object is first
 * written out as JSON. The instantiate functions then rename the staged result and activate it,
 * while parsed templates stay in a cache shared by later loads.
 */
#include "engine/content/ContentLoader.h"

#include <charconv>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/JsonContent.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/text/Language.h"

namespace cubby {
namespace {

using nlohmann::json;

// Carries a message that already names the file, object and field, so finish passes it on
// unchanged; other exceptions get a general prefix there.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A std::map is needed here: buildObject keeps a reference to one entry while nested templates add
// others, and map entries do not move on insertion.
std::map<std::string, json>& templateCache() {
    static std::map<std::string, json> c;
    return c;
}

/// One file's worth of objects, for resolving the paths its fields name.
struct Scope {
    std::string file;
    std::vector<std::pair<std::string, GameObject*>> roots;  // name in the file -> object
    std::map<uint64_t, GameObject*> cloneMap;                // original id -> copy
};

// Serves one load and is then dropped. The path, component and field members follow the reading
// position so that where() can describe it at the moment something fails.
class Builder : public LoadContext {
  public:
    Builder(int sceneHandle) : sceneHandle_(sceneHandle) {}

    void deferObject(const std::string& path, std::function<void(GameObject*)> set) override {
        // The location text is taken now, because by the time resolveAll runs the reading position
        // has moved on. The scope is stored as an index since the scopes vector may reallocate.
        deferred_.push_back({scopeIndex_, currentObject_, path, std::move(set), where()});
    }
    [[noreturn]] void fail(const std::string& message) override {
        throw ContentError(where() + ": " + message);
    }
    void warn(const std::string& message) override {
        Log::line(where() + ": " + message + " (using a fallback)");
    }

    GameObject* buildObject(const json& j, Transform* parent, int depth = 0, bool scopeRoot = true);
    void resolveAll();
    // Parents and children alike, each recorded once by the call that created it; removeBuilt
    // works from this list.
    std::vector<GameObject*> created;
    std::vector<Scope> scopes;
    int scopeIndex_ = -1;

  private:
    // Gives, for example: scenes/MainRoom.json: object "Root/Rock", component "SpriteRenderer",
    // field "color". Empty parts are left out, so the reading code has to clear component_ and
    // field_ when it is done with them.
    std::string where() const {
        std::string s = scopeIndex_ >= 0 ? scopes[static_cast<size_t>(scopeIndex_)].file
                                         : std::string("content");
        if (!objectPath_.empty()) s += ": object \"" + objectPath_ + "\"";
        if (!component_.empty()) s += ", component \"" + component_ + "\"";
        if (!field_.empty()) s += ", field \"" + field_ + "\"";
        return s;
    }
    GameObject* resolve(int scope, GameObject* from, const std::string& path);
    void readComponent(GameObject* g, const json& cj);
    struct Deferred {
        int scope;
        GameObject* from;
        std::string path;
        std::function<void(GameObject*)> set;
        std::string where;
    };
    std::vector<Deferred> deferred_;
    int sceneHandle_;
    // The starting point for "." and "./Child" paths; it must be the object whose components are
    // being read when deferObject is called.
    GameObject* currentObject_ = nullptr;
    std::string objectPath_, component_, field_;
};

// Keys outside this set stop the load, so a misspelt key is reported instead of being ignored. A
// new object key has to be added here as well as read in buildObject.
const std::set<std::string> kObjectKeys = {"name",     "tag",      "layer", "active",
                                           "position", "rotation", "scale", "components",
                                           "children", "template", "$id"};

void readVec3(Builder& b, const json& j, Vec3& v) {
    FieldTraits<Vec3>::read(j, v, b);
}

// Creates one object, or lets its template create it, then applies the keys of `j` on top, so
// values given beside "template" override the template's own. Components are read before children,
// which is one reason references have to wait for resolveAll. `scopeRoot` is true for the top
// objects of a file and false for children.
GameObject* Builder::buildObject(const json& j, Transform* parent, int depth, bool scopeRoot) {
    // Depth grows with children and with templates, so a template that contains itself ends here
    // rather than recursing without end. The outermost object has depth 0, and depth 64 is still
    // accepted.
    if (depth > 64) fail("objects are nested more than 64 deep");
    if (!j.is_object()) fail("an object must be { ... }, got " + describeJson(j));
    std::string savedPath = objectPath_;
    // Checked first because value() throws the library's own type error on a non-text name, and
    // that message would lack the file and object.
    if (j.contains("name") && !j["name"].is_string())
        fail("\"name\" must be a text, got " + describeJson(j["name"]));
    std::string name = j.value("name", std::string());

    if (!name.empty()) objectPath_ = savedPath.empty() ? name : savedPath + "/" + name;
    GameObject* g = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) fail("\"template\" must be a template name");
        std::string tname = j["template"].get<std::string>();
        auto it = templateCache().find(tname);
        if (it == templateCache().end()) {
            std::string text, err;
            if (!Assets::readText("templates/" + tname + ".json", text, err))
                fail("no template \"" + tname + "\": " + err);
            if (std::string deep = jsonNestingFault(text); !deep.empty())
                fail("the template file templates/" + tname + ".json is refused: " + deep);
            json tj = json::parse(text, nullptr, false);
            if (tj.is_discarded())
                fail("the template file templates/" + tname + ".json is not valid JSON");
            // Reached only after a successful parse, so a missing or broken template is read from
            // disk again on the next attempt.
            it = templateCache().emplace(tname, std::move(tj)).first;
        }
        int savedScope = scopeIndex_;
        // The template gets its own scope, so paths in its fields are looked up among its own
        // roots and not those of the file that uses it. Scopes are not popped afterwards, because
        // queued references still point to them by index.
        scopes.push_back({"templates/" + tname + ".json", {}, {}});
        scopeIndex_ = static_cast<int>(scopes.size()) - 1;
        std::string outerPath = objectPath_;
        // Errors inside the template then show a path that starts at the template's root, matching
        // the file named beside it.
        objectPath_.clear();
        g = buildObject(it->second, parent, depth + 1, true);
        scopeIndex_ = savedScope;
        objectPath_ = outerPath;
        // Without a name of its own the object keeps the template's. The inner call has already
        // recorded the root under the template's name, so a template root "Rock" placed as "Rock2"
        // can still be reached as "Rock/Child" from the template's fields.
        if (name.empty()) name = g->name;
        g->name = name;
    } else {
        g = World::get().createObject(name.empty() ? "GameObject" : name, parent, sceneHandle_,
                                      true);
        created.push_back(g);
    }
    // Set again because the final name may only now be known, from the template or the
    // "GameObject" default.
    objectPath_ = savedPath.empty() ? g->name : savedPath + "/" + g->name;
    currentObject_ = g;
    if (scopeRoot && scopeIndex_ >= 0)
        scopes[static_cast<size_t>(scopeIndex_)].roots.push_back({g->name, g});

    for (auto& [k, v] : j.items())
        if (!kObjectKeys.count(k))
            fail("unknown key \"" + k +
                 "\" (an object has name, tag, layer, active, position, rotation, scale, template, "
                 "components, children)");
    // Lets "#id" references find this object within the scope. If an id occurs twice in one scope,
    // the later object replaces the earlier one.
    if (j.contains("$id")) {
        if (!j["$id"].is_number_unsigned())
            fail("\"$id\" must be a whole number of 0 or more, got " + describeJson(j["$id"]));
        if (scopeIndex_ >= 0)
            scopes[static_cast<size_t>(scopeIndex_)].cloneMap[j["$id"].get<uint64_t>()] = g;
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) fail("\"tag\" must be a text");
        g->tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        // An unsigned value too large for int64_t wraps to a negative one, so 18446744073709551615
        // reads as -1 and is refused too.
        if (!j["layer"].is_number_integer() || j["layer"].get<int64_t>() < 0 ||
            j["layer"].get<int64_t>() > 31)
            fail("\"layer\" must be a whole number from 0 to 31");
        g->layer = j["layer"].get<int>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) fail("\"active\" must be true or false");
        g->setActive(j["active"].get<bool>());
    }
    // Named before each read so that a failure inside the vector reader reports the right field.
    field_ = "position";
    if (j.contains("position")) readVec3(*this, j["position"], g->transform.localPosition);
    field_ = "rotation";
    if (j.contains("rotation")) readVec3(*this, j["rotation"], g->transform.localEulerAngles);
    field_ = "scale";
    if (j.contains("scale")) {
        // A single number scales evenly: 2 becomes {2, 2, 2}.
        if (j["scale"].is_number()) {
            float s = 0;
            if (!fieldjson::finiteFloat(j["scale"], s))
                fail("the number " + describeJson(j["scale"]) +
                     " is beyond the range of a float (3.4e38)");
            g->transform.localScale = {s, s, s};
        } else {
            readVec3(*this, j["scale"], g->transform.localScale);
        }
    }
    field_.clear();
    if (j.contains("components")) {
        if (!j["components"].is_array()) fail("\"components\" must be a list");
        for (auto& cj : j["components"]) readComponent(g, cj);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail("\"children\" must be a list");
        for (auto& cj : j["children"]) {
            buildObject(cj, &g->transform, depth + 1, false);
            currentObject_ = g;
        }
    }
    objectPath_ = savedPath;
    return g;
}

// Finds or creates the component on `g`, then passes each remaining key to the registered field
// reader. Fields not mentioned keep the value they had from the constructor or the template.
void Builder::readComponent(GameObject* g, const json& cj) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        fail("a component must be { \"type\": \"Name\", ... }");
    std::string type = cj["type"].get<std::string>();
    component_ = type;
    const TypeInfo* t = Registry::get().find(type);
    if (!t) fail("unknown component type; is it registered with CUBBY_COMPONENT?");
    if (!t->create) fail("this component type cannot be added from content (it is abstract)");
    // A component of the same type that the template already gave is filled, not duplicated.
    Component* c = nullptr;
    if (cj.contains("$merge") && !cj["$merge"].is_boolean()) {
        field_ = "$merge";
        fail("expected true or false, got " + describeJson(cj["$merge"]));
    }
    bool reuse = cj.value("$merge", true);
    // The match is on the exact registered type, and with several matches the last one is taken.
    // This also applies within one list: a second entry of the same type fills the first entry's
    // component unless it says "$merge": false.
    if (reuse)
        for (auto& existing : g->components())
            if (existing->typeInfo() == t) c = existing.get();
    if (!c) {
        auto made = t->create();
        // The raw pointer is taken before ownership moves to the World, as `made` is empty
        // afterwards.
        c = made.get();
        World::get().attachComponent(g, std::move(made), t->type);
    }
    // The JSON library keeps object keys sorted, so fields are read in alphabetical order and not
    // in file order; a reader must not count on another field having been read first.
    for (auto& [k, v] : cj.items()) {
        if (k == "type" || k == "$merge") continue;
        field_ = k;
        if (k == "enabled") {
            if (!v.is_boolean()) fail("expected true or false");
            c->setEnabled(v.get<bool>());
            continue;
        }
        const FieldInfo* f = t->field(k);
        if (!f) {
            std::string known;
            for (auto& fi : t->fields) known += (known.empty() ? "" : ", ") + fi.name;
            fail("unknown field" + (known.empty() ? std::string(" (this type has no fields)")
                                                  : "; its fields are: " + known));
        }
        f->read(c, v, *this);
    }
    // A text from the string tables is filled in the language now, so that code reading it
    // while the scene starts sees the words the player sees.
    if (auto key = cj.find("textKey"); key != cj.end() && key->is_string()) {
        field_ = "textKey";
        // Runs after the loop above, so the looked-up words replace a "text" given in the same
        // entry.
        const FieldInfo* text = t->field("text");
        if (!text) fail("this type has no text to fill from a string table key");
        text->read(c, json(Language::contentText(key->get<std::string>())), *this);
    }
    field_.clear();
    component_.clear();
}

// Returns null when nothing matches; resolveAll decides whether that is an error. Names are
// compared against the finished tree, so this must not run before building ends.
GameObject* Builder::resolve(int scope, GameObject* from, const std::string& path) {
    if (path.empty()) return nullptr;
    const Scope& s = scopes[static_cast<size_t>(scope)];
    if (path[0] == '#') {
        uint64_t id = 0;
        auto [end, ec] = std::from_chars(path.data() + 1, path.data() + path.size(), id);
        if (ec != std::errc() || end != path.data() + path.size()) return nullptr;  // names nothing
        // Ids in the scope come first: when object 12 was copied along, "#12" leads to its copy.
        // Otherwise the id is looked up in the World, so a reference out of the copied tree keeps
        // its live target.
        auto it = s.cloneMap.find(id);
        if (it != s.cloneMap.end()) return it->second;
        return World::get().byId(id);
    }
    if (path.starts_with("./")) return from ? from->findChild(path.substr(2)) : nullptr;
    if (path == ".") return from;
    if (path.starts_with("//")) {
        std::string name = path.substr(2);
        GameObject* found = nullptr;
        // Walks depth first, a parent before its children and the roots in file order, which
        // settles who is "first" when names repeat.
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (found) return;
            if (g->name == name) found = g;
            for (GameObject* c : g->transform.children()) walk(c);
        };
        for (auto& [n, r] : s.roots) walk(r);
        return found;
    }
    // "Root/Child/Leaf" splits into "Root" and "Child/Leaf". With no slash, or only a trailing
    // one, `rest` is empty and the root itself is meant.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
    for (auto& [n, r] : s.roots) {
        // A root answers to the name recorded at build time or to its current one. If roots share
        // a name, the search goes on to the next when the first lacks the child.
        if (n != first && r->name != first) continue;
        if (rest.empty()) return r;
        if (GameObject* g = r->findChild(rest)) return g;
    }
    return nullptr;
}

void Builder::resolveAll() {
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Deferred& d = deferred_[i];
        GameObject* g = resolve(d.scope, d.from, d.path);
        // An empty path is a legitimate "no target" and passes null to the setter; a path that was
        // written but matches nothing fails the whole load.
        if (!g && !d.path.empty())
            throw ContentError(d.where + ": the reference \"" + d.path + "\" names no object in " +
                               scopes[static_cast<size_t>(d.scope)].file);
        d.set(g);
    }
}

void removeBuilt(Builder& b) {
    // Remove the topmost objects built; their children go with them.
    std::set<GameObject*> made(b.created.begin(), b.created.end());
    std::vector<GameObject*> tops;
    // An object is topmost if its parent is null or was there before this build. For a new chain
    // A/B/C under an existing parent only A is destroyed, so no object is removed twice.
    for (GameObject* g : b.created)
        if (!g->parent() || !made.count(g->parent())) tops.push_back(g);
    for (GameObject* g : tops) World::get().destroyImmediate(g);
}

// References are resolved inside the same try block, so a bad path undoes the build just as a bad
// field does.
LoadResult finish(Builder& b, std::vector<GameObject*> roots, const std::function<void()>& build) {
    LoadResult r;
    try {
        build();
        b.resolveAll();
        r.ok = true;
        r.roots = std::move(roots);
        // Falls back to the roots recorded for the outermost file, in file order. An empty scene
        // is therefore a success with no roots.
        if (r.roots.empty())
            for (auto& [n, g] : b.scopes.empty()
                                    ? std::vector<std::pair<std::string, GameObject*>>{}
                                    : b.scopes[0].roots)
                r.roots.push_back(g);
    } catch (const ContentError& e) {
        r.error = e.what();
    } catch (const std::exception& e) {
        r.error = std::string("content error: ") + e.what();
    }
    if (!r.ok) removeBuilt(b);
    return r;
}

// Writes the live tree in the form buildObject reads. Only registered fields are carried over;
// other state in a component starts afresh in the copy.
json cloneJson(GameObject* g) {
    json j;
    j["name"] = g->name;
    // The original's id, which lets resolve map references within the tree to the copies.
    j["$id"] = g->id();
    j["tag"] = g->tag;
    j["layer"] = g->layer;
    j["active"] = g->activeSelf();
    FieldTraits<Vec3>::write(g->transform.localPosition, j["position"]);
    FieldTraits<Vec3>::write(g->transform.localEulerAngles, j["rotation"]);
    FieldTraits<Vec3>::write(g->transform.localScale, j["scale"]);
    json comps = json::array();
    for (auto& c : g->components()) {
        // Components without type information or a create function are left out, since
        // readComponent could not make them again.
        if (!c->typeInfo() || !c->typeInfo()->create) continue;
        json cj;
        cj["type"] = c->typeInfo()->name;
        // Keeps two components of the same type apart; with merging, the second would be written
        // into the first.
        cj["$merge"] = false;
        cj["enabled"] = c->enabled();
        for (auto& f : c->typeInfo()->fields) cj[f.name] = f.write(c.get());
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    json kids = json::array();
    for (GameObject* c : g->transform.children())
        if (!c->isDestroyed()) kids.push_back(cloneJson(c));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace

// Use `out` only when this returns true: on failure it may be untouched, a discarded value or JSON
// of the wrong shape.
bool ContentLoader::readSceneFile(const std::string& contentPath, json& out, std::string& error) {
    std::string text;
    if (!Assets::readText(contentPath, text, error)) return false;
    if (std::string deep = jsonNestingFault(text); !deep.empty()) {
        error = contentPath + ": " + deep;
        return false;
    }
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions to get the position of the fault.
        try {
            auto again = json::parse(text);
            (void)again;
        } catch (const std::exception& e) {
            error = contentPath + ": not valid JSON: " + e.what();
            return false;
        }
        error = contentPath + ": not valid JSON";
        return false;
    }
    if (!out.is_object() || !out.contains("objects") || !out["objects"].is_array()) {
        error = contentPath + ": a scene file must be { \"objects\": [ ... ] }";
        return false;
    }
    return true;
}

// `scene` must hold an "objects" list, as readSceneFile ensures; the lookup below does not check
// for it.
LoadResult ContentLoader::buildScene(const json& scene, const std::string& file, int sceneHandle) {
    Builder b(sceneHandle);
    b.scopes.push_back({file, {}, {}});
    b.scopeIndex_ = 0;
    std::vector<GameObject*> roots;
    return finish(b, {}, [&] {
        for (auto& oj : scene["objects"]) roots.push_back(b.buildObject(oj, nullptr));
    });
}

LoadResult ContentLoader::buildTemplate(const std::string& name, Transform* parent,
                                        int sceneHandle) {
    Builder b(sceneHandle);
    b.scopes.push_back({"templates/" + name + ".json", {}, {}});
    b.scopeIndex_ = 0;
    GameObject* root = nullptr;
    LoadResult r = finish(b, {}, [&] {
        // Wrapping the name in a small object sends it down the same path as a "template" key in
        // content, cache included. As the wrapper has no name, the template's own is kept.
        json j = {{"template", name}};
        root = b.buildObject(j, parent);
    });
    if (r.ok) r.roots = {root};
    return r;
}

// `original` must not be null; the instantiate functions check this beforehand.
LoadResult ContentLoader::buildClone(GameObject* original, Transform* parent, int sceneHandle) {
    Builder b(sceneHandle);
    b.scopes.push_back({"copy of " + original->path(), {}, {}});
    b.scopeIndex_ = 0;
    GameObject* root = nullptr;
    // The snapshot is complete before anything is built, so an object can be copied beneath itself
    // without the copy being picked up as one of its children.
    json j = cloneJson(original);
    LoadResult r = finish(b, {}, [&] { root = b.buildObject(j, parent); });
    if (r.ok) r.roots = {root};
    return r;
}

// Tells only that the template is cached or its file exists; a file with broken JSON also gives
// true, and the fault appears when it is built.
bool ContentLoader::hasTemplate(const std::string& name) {
    if (templateCache().count(name)) return true;
    return std::filesystem::exists(Assets::fileOf("templates/" + name + ".json"));
}

// Not to be called during a build, because buildObject holds a reference into the cache while it
// works through a template.
void ContentLoader::clearCache() {
    templateCache().clear();
}

namespace {
// A new object joins its parent's scene; without a parent it goes to the active scene, or to the
// kept scene if none is active.
int targetScene(Transform* parent) {
    World& w = World::get();
    if (parent) return parent->gameObject()->sceneHandle();
    return w.activeScene() ? w.activeScene()->handle : w.keptSceneHandle();
}
GameObject* bringToLife(LoadResult r, const std::string& what) {
    if (!r.ok) {
        Log::line("Could not create " + what + ": " + r.error);
        return nullptr;
    }
    GameObject* g = r.roots.front();
    // Renamed after references are resolved but before activation, so code that runs on activation
    // sees the final name. Copying a copy adds the suffix again: "Rock(Clone)(Clone)".
    g->name += "(Clone)";
    World::get().activateStaged(r.roots);
    return g;
}
}  // namespace

GameObject* instantiate(const std::string& templateName, Transform* parent) {
    return bringToLife(ContentLoader::buildTemplate(templateName, parent, targetScene(parent)),
                       "the template \"" + templateName + "\"");
}

GameObject* instantiate(GameObject* original, Transform* parent) {
    if (!original) {
        Log::line("instantiate: the object to copy is missing.");
        return nullptr;
    }
    return bringToLife(ContentLoader::buildClone(original, parent, targetScene(parent)),
                       "a copy of \"" + original->path() + "\"");
}

GameObject* instantiate(GameObject* original, const Vec3& position, const Vec3& eulerAngles,
                        Transform* parent) {
    if (!original) {
        Log::line("instantiate: the object to copy is missing.");
        return nullptr;
    }
    LoadResult r = ContentLoader::buildClone(original, parent, targetScene(parent));
    // The pose is set while the copy is still staged, so code run on activation finds it in place.
    // After a failure `roots` is empty and front() must not be called.
    if (r.ok) {
        r.roots.front()->transform.setPosition(position);
        r.roots.front()->transform.setEulerAngles(eulerAngles);
    }
    return bringToLife(std::move(r), "a copy of \"" + original->path() + "\"");
}

void destroy(GameObject* g, float delay) {
    World::get().destroy(g, delay);
}
void destroy(Component* c, float delay) {
    World::get().destroy(c, delay);
}
void dontDestroyOnLoad(GameObject* g) {
    World::get().dontDestroyOnLoad(g);
}

}  // namespace cubby
