#include "minigames/jumper/EntryCounterScript.h"

namespace cubby {

CUBBY_COMPONENT(EntryCounterScript) {
    b.field("myAwesomeCounter", &EntryCounterScript::myAwesomeCounter);
    b.staticField("instanceRef", &EntryCounterScript::instanceRef);
    b.op("incrementCounter", &EntryCounterScript::incrementCounter);
    b.op("getCounter", &EntryCounterScript::getCounter);
}

void EntryCounterScript::awake() {
    if (instanceRef && instanceRef.get() != this) {
        // Switched off at once so that the game's interface, looking for "EntryCounter" in the
        // same frame, finds the surviving counter and not this copy.
        gameObject()->setActive(false);
        destroy(gameObject());
        return;
    }
    instanceRef = Ref<EntryCounterScript>(this);
    dontDestroyOnLoad(gameObject());
}

void EntryCounterScript::incrementCounter() {
    ++myAwesomeCounter;
}

int EntryCounterScript::getCounter() {
    return myAwesomeCounter;
}

}  // namespace cubby
