/*
 * Carries out the operations that content names in its calls, and turns taps and the back key into
 * such calls. The registration blocks tie the names used in content to methods and fields.
 * Operations that take a path go through resolve, which gives the component's own object for an
 * empty path and otherwise asks the World; a null result has already been logged, so callers just
 * stop. BackKeyActions holds its back key registration from onEnable to onDisable.
 */
#include "engine/content/ContentActions.h"

#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace cubby {

// Content refers to operations by these strings, so renaming one breaks the bindings that use it.
CUBBY_COMPONENT(ContentActions) {
    b.op("Show", &ContentActions::Show);
    b.op("Hide", &ContentActions::Hide);
    b.op("Toggle", &ContentActions::Toggle);
    b.op("PlaySound", &ContentActions::PlaySound);
    b.op("SetTriggerAt", &ContentActions::SetTriggerAt);
    b.op("Increment", &ContentActions::Increment);
    b.op("LoadScene", &ContentActions::LoadScene);
    b.op("DestroyObject", &ContentActions::DestroyObject);
}

CUBBY_COMPONENT(TapActions) {
    b.field("onTap", &TapActions::onTap);
    b.field("onPress", &TapActions::onPress);
}

CUBBY_COMPONENT(BackKeyActions) {
    b.field("onBack", &BackKeyActions::onBack);
    b.field("layer", &BackKeyActions::layer);
}

GameObject* ContentActions::resolve(const std::string& path, const char* op) const {
    if (path.empty()) return gameObject();
    GameObject* g = World::get().findByPath(path);
    if (!g)
        Log::line("ContentActions." + std::string(op) + " on \"" + gameObject()->path() +
                  "\": nothing is found at \"" + path + "\"");
    return g;
}

void ContentActions::Show(const std::string& path) {
    if (GameObject* g = resolve(path, "Show")) g->setActive(true);
}

void ContentActions::Hide(const std::string& path) {
    if (GameObject* g = resolve(path, "Hide")) g->setActive(false);
}

void ContentActions::Toggle(const std::string& path) {
    if (GameObject* g = resolve(path, "Toggle")) g->setActive(!g->activeSelf());
}

void ContentActions::PlaySound(const std::string& path) {
    GameObject* g = resolve(path, "PlaySound");
    if (!g) return;
    if (auto* s = g->getComponent<AudioSource>())
        s->Play();
    else
        Log::line("ContentActions.PlaySound: \"" + g->path() + "\" has no AudioSource");
}

// Splits at the first bar: "Door|Open" sets Open at Door, while "Open" alone leaves the path empty
// and so means this object.
void ContentActions::SetTriggerAt(const std::string& arg) {
    size_t bar = arg.find('|');
    std::string path = bar == std::string::npos ? std::string() : arg.substr(0, bar);
    std::string trigger = bar == std::string::npos ? arg : arg.substr(bar + 1);
    GameObject* g = resolve(path, "SetTriggerAt");
    if (!g) return;
    if (auto* a = g->getComponentInChildren<Animator>(true))
        a->SetTrigger(trigger);
    else
        Log::line("ContentActions.SetTriggerAt: \"" + g->path() + "\" has no Animator");
}

// Raises the last run of digits and keeps the text around it: "Level 2 of 9" becomes "Level 2 of
// 10". The number is printed afresh, so leading zeros go: "007" becomes "8".
void ContentActions::Increment(const std::string& path) {
    GameObject* g = resolve(path, "Increment");
    if (!g) return;
    auto bump = [](std::string& text) {
        size_t end = text.size();
        while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
        size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
        long long n = start < end ? std::stoll(text.substr(start, end - start)) : 0;
        if (n < 999999999) ++n;
        // With no digit found both marks stand at 0; moving them to the end appends the number
        // instead of putting it in front, so "Score: " becomes "Score: 1".
        if (start == end) start = end = text.size();
        text = text.substr(0, start) + std::to_string(n) + text.substr(end);
    };
    if (auto* t = g->getComponent<Text>())
        bump(t->text);
    else if (auto* m = g->getComponent<TextMesh>())
        bump(m->text);
    else
        Log::line("ContentActions.Increment: \"" + g->path() + "\" shows no text");
}

void ContentActions::LoadScene(const std::string& name) {
    SceneManager::get().loadScene(name);
}

void ContentActions::DestroyObject(const std::string& path) {
    if (GameObject* g = resolve(path, "DestroyObject")) destroy(g);
}

// Press and release test opposite values of onPress, so with the flag unchanged a tap runs the
// calls once, not twice.
void TapActions::onPointerDown() {
    if (onPress) onTap.invoke();
}

void TapActions::onPointerUpAsButton() {
    if (!onPress) onTap.invoke();
}

void BackKeyActions::onEnable() {
    const std::string name = "BackKeyActions on " + gameObject()->path();
    if (layer)
        layer_.open(
            this, [this] { back(); }, name);
    else
        screen_.set(
            this, [this] { back(); }, name);
}

// Lets go of both, because layer may have changed since onEnable chose between them.
void BackKeyActions::onDisable() {
    layer_.close();
    screen_.clear();
}

// Listeners added in code count as well as calls bound in content; either keeps the Button from
// being pressed.
void BackKeyActions::back() {
    if (!onBack.calls.empty() || onBack.listenerCount() > 0)
        onBack.invoke();
    else if (auto* button = getComponent<Button>())
        button->onClick.invoke();
    else
        gameObject()->setActive(false);
}

}  // namespace cubby
