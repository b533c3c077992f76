// A search kept between frames answers like a fresh search after every change to the tree's
// shape (a component added or removed, an object moved or destroyed) and runs no search while
// the tree stays as it is.
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeptSearch.h"
#include "engine/scene/World.h"

namespace cubby::test {
namespace {

TEST(KeptSearch, AnswersAsAFreshSearchAfterEveryChangeOfTheTree) {
    resetEngine();
    GameObject* pet = GameObject::create("Pet");
    GameObject* rig = GameObject::create("Rig");
    rig->transform.setParent(&pet->transform);
    GameObject* elsewhere = GameObject::create("Elsewhere");
    KeptSearch<Probe> kept;
    int searches = 0;
    auto ask = [&](GameObject* from) {
        Probe* got = kept.get(from, [&] {
            ++searches;
            return from->getComponentInChildren<Probe>(true);
        });
        EXPECT_EQ(got, from->getComponentInChildren<Probe>(true)) << "as a fresh search";
        return got;
    };
    EXPECT_EQ(ask(pet), nullptr);
    stepFrames(3);
    ask(pet);
    EXPECT_EQ(searches, 1) << "nothing changed: no new search";

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    Probe* added = nullptr;
    const Step steps[] = {
        {"a component added below", [&] { added = rig->addComponent<Probe>(); }},
        {"its object moved out", [&] { rig->transform.setParent(&elsewhere->transform); }},
        {"and back", [&] { rig->transform.setParent(&pet->transform); }},
        {"the component removed", [&] { World::get().destroy(added); }},
        {"one added on the object itself", [&] { pet->addComponent<Probe>(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = searches;
        s.change();
        ask(pet);
        stepFrames(1);  // destroys take effect at the end of the frame
        ask(pet);
        ask(pet);
        EXPECT_LE(searches - before, 2) << "searched again only after the changes";
        EXPECT_GE(searches - before, 1);
    }
    const int before = searches;
    ask(elsewhere);
    EXPECT_EQ(searches, before + 1) << "another starting point is another question";
    EXPECT_EQ(ask(elsewhere), nullptr);
}

}  // namespace
}  // namespace cubby::test
