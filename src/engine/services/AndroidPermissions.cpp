/*
 * Answers permission requests from the settings or from a dialog. A request is counted, then
 * either queued for an answer straight away or, in Ask mode, parked in one shared state object
 * while the dialog is up. The dialog's buttons and the back key all end in answerDialog, which
 * takes the dialog down and queues the parked request. Every queued answer goes through the same
 * helper, which updates the granted set and the microphone before it calls back.
 */
#include "engine/services/AndroidPermissions.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/services/Services.h"
#include "engine/sound/AudioSystem.h"
#include "engine/text/Language.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(PermissionDialog) {
    b.field("message", &PermissionDialog::message);
    b.op("Allow", &PermissionDialog::Allow);
    b.op("Deny", &PermissionDialog::Deny);
}

namespace {

struct State {
    std::set<std::string> granted;
    int requests = 0;
    std::vector<std::string> waiting;  // the request on the dialog
    PermissionCallbacks callbacks;
    Ref<GameObject> dialog;
};

State& state() {
    static State s;
    return s;
}

// Keeps the granted set and the microphone switch in step. Only the exact microphone permission
// name touches the audio system.
void setGranted(const std::string& p, bool granted) {
    if (granted)
        state().granted.insert(p);
    else
        state().granted.erase(p);
    if (p == AndroidPermissions::kRecordAudio) AudioSystem::microphone().setPermission(granted);
}

// Answers arrive between frames, one per permission, in the order asked.
void answer(const std::vector<std::string>& permissions, const PermissionCallbacks& cb,
            bool allow) {
    // The lambda takes copies because answerDialog clears the waiting list and the callbacks right
    // after queuing, before the answer is used.
    Services::later([permissions, cb, allow] {
        for (const auto& p : permissions) {
            setGranted(p, allow);
            // The set is already updated here, so a callback that asks isGranted sees the new
            // answer. Either callback may be left empty.
            if (allow && cb.granted) cb.granted(p);
            if (!allow && cb.denied) cb.denied(p);
        }
    });
}

// Matches on part of the name, so any permission containing STORAGE gets the same words. A name it
// does not know is shown as it is.
std::string shortName(const std::string& p) {
    if (p.find("RECORD_AUDIO") != std::string::npos)
        return Language::text("permission use the microphone");
    if (p.find("STORAGE") != std::string::npos) return Language::text("permission store files");
    return p;
}

}  // namespace

void AndroidPermissions::request(const std::vector<std::string>& permissions,
                                 PermissionCallbacks callbacks) {
    State& s = state();
    ++s.requests;
    switch (Services::settings().permissions) {
        case PermissionMode::Grant:
            answer(permissions, callbacks, true);
            return;
        case PermissionMode::Refuse:
            answer(permissions, callbacks, false);
            return;
        case PermissionMode::Ask:
            break;
    }
    if (s.dialog.get()) {
        Log::line("A permission dialog is already up; the new request waits on it.");
    } else {
        GameObject* d = instantiate("PermissionDialog");
        if (!d) {
            Log::line(
                "There is no permission dialog (content/templates/PermissionDialog.json), so "
                "the request is refused; put the template back or run with --permissions grant.");
            // With no dialog nobody could ever answer, so the request is refused here and the
            // caller still hears back.
            answer(permissions, callbacks, false);
            return;
        }
        s.dialog = Ref<GameObject>(d);
        if (auto* pd = d->getComponentInChildren<PermissionDialog>(true))
            if (Text* t = pd->message.get()) {
                std::string what;
                // One permission gets no joiner, two get only the last joiner, and three read as
                // first, joiner, second, last joiner, third.
                for (size_t i = 0; i < permissions.size(); ++i)
                    what += (i == 0                        ? std::string()
                             : i + 1 == permissions.size() ? Language::text("list last joiner")
                                                           : Language::text("list joiner")) +
                            shortName(permissions[i]);
                t->text = Language::text("permission question", {{"what", what}});
            }
    }
    s.waiting = permissions;
    s.callbacks = std::move(callbacks);
}

void AndroidPermissions::answerDialog(bool allow) {
    State& s = state();
    if (GameObject* d = s.dialog.get()) destroy(d);
    s.dialog = {};
    // Nothing waiting means the request was already answered, so a second press calls nobody back.
    if (s.waiting.empty()) return;
    answer(s.waiting, s.callbacks, allow);
    s.waiting.clear();
    s.callbacks = {};
}

bool AndroidPermissions::isGranted(const std::string& p) {
    return state().granted.count(p) > 0;
}

void AndroidPermissions::applyStartingState() {
    bool granted = Services::settings().permissions == PermissionMode::Grant;
    // Starts from an empty set, so no earlier grant survives. Ask and Refuse both begin with
    // nothing granted.
    state().granted.clear();
    if (granted) {
        state().granted.insert(kRecordAudio);
        state().granted.insert("android.permission.WRITE_EXTERNAL_STORAGE");
    }
    AudioSystem::microphone().setPermission(granted);
}

int AndroidPermissions::requests() {
    return state().requests;
}

GameObject* AndroidPermissions::dialog() {
    return state().dialog.get();
}

void AndroidPermissions::reset() {
    // Drops the grants, the count, the parked request and the reference to the dialog. The
    // microphone keeps its setting until applyStartingState or an answer changes it.
    state() = State{};
}

void PermissionDialog::onEnable() {
    // The layer's callback holds a plain pointer to this component, so onDisable has to close the
    // layer.
    backLayer_.open(
        this, [this] { Deny(); }, "the permission dialog's Deny");
}

void PermissionDialog::onDisable() {
    backLayer_.close();
}

void PermissionDialog::Allow() {
    AndroidPermissions::answerDialog(true);
}
void PermissionDialog::Deny() {
    AndroidPermissions::answerDialog(false);
}

}  // namespace cubby
