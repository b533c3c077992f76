/*
 * Walks the rig from its root and swaps each part's picture in place, choosing by the object's
 * name first and by file name otherwise. The folder of a picture decides both whether it belongs
 * to the rig and where its replacement is found.
 */
#include "care/CubbyLook.h"

#include <functional>

namespace cubby::CubbyLook {

namespace {
constexpr std::string_view kRig = "art/cubby/";
}

// "art/cubby/tiger/body.svg" gives "art/cubby/tiger/". A file lying directly in "art/cubby/" has
// no look folder and gives "".
std::string folderOf(const Sprite* s) {
    if (!s) return "";
    std::string p = Assets::pathOf(s);
    if (p.empty()) p = s->path;
    if (p.rfind(kRig, 0) != 0) return "";
    size_t slash = p.find('/', kRig.size());
    if (slash == std::string::npos) return "";
    return p.substr(0, slash + 1);
}

int dress(GameObject* rig, const LookPictures& look) {
    if (!rig || !look.body) return 0;
    const std::string folder = folderOf(look.body.get());
    if (folder.empty()) {
        Log::line("CubbyLook: the body picture \"" + look.body->path +
                  "\" is not one of the rig's looks; the pet keeps its look.");
        return 0;
    }
    int dressed = 0;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (auto* r = g->getComponent<SpriteRenderer>(); r && r->sprite) {
            std::string from = folderOf(r->sprite.get());
            if (!from.empty() && from != "art/cubby/") {
                const std::string& part = g->name;
                std::shared_ptr<Sprite> pick;
                if (part == "body")
                    pick = look.body;
                else if (part == "head")
                    pick = look.head;
                else if (part == "tail")
                    pick = look.tail;
                else if (part == "earL" || part == "earR") {
                    // The hair picture only names the folder: one from the tiger folder gives the
                    // left ear "art/cubby/tiger/earL.svg".
                    if (look.hair) {
                        std::string file = folderOf(look.hair.get()) + part + ".svg";
                        pick = Assets::load<Sprite>(file);
                    }
                }
                // Also catches a named part whose picture is unset or failed to load.
                if (!pick) {
                    std::string path = Assets::pathOf(r->sprite.get());
                    std::string file = path.substr(path.rfind('/') + 1);
                    pick = Assets::load<Sprite>(folder + file);
                }
                // A part with no replacement keeps its old picture and is not counted.
                if (pick) {
                    r->sprite = pick;
                    ++dressed;
                }
            }
        }
        for (GameObject* c : g->transform.children()) walk(c);
    };
    walk(rig);
    return dressed;
}

}  // namespace cubby::CubbyLook
