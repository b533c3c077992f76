/*
 * Registers a Java class with the Android bridge during static initialisation, so a call to its
 * static method lands in a lambda here. That lambda and the readers share one record, which holds
 * a running count but only the latest title and text.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/base/Log.h"
#include "engine/services/AndroidBridge.h"

namespace cubby {
namespace {

struct Last {
    int count = 0;
    std::string title, text;
};

Last& last() {
    static Last l;
    return l;
}

bool defineReceiver() {
    JavaClassDef receiver;
    receiver.construct = [](JavaObjectData&, const JavaClassDef::Args&) {};
    receiver.staticMethods["setNotification"] = [](const JavaClassDef::Args& a) {
        // Checked before the record is touched, so a bad call throws and leaves the count and
        // texts as they were.
        if (a.size() != 2 || a[0].kind != JavaValue::Kind::String ||
            a[1].kind != JavaValue::Kind::String)
            throw AndroidException("setNotification takes a title and a text");
        Last& l = last();
        ++l.count;
        l.title = a[0].text;
        l.text = a[1].text;
        Log::line("Local notification set: \"" + l.title + "\": \"" + l.text + "\"");
        return JavaValue();
    };
    return AndroidBridge::define(LocalNotifications::kReceiverClass, std::move(receiver));
}

[[maybe_unused]] const bool gDefined = defineReceiver();

}  // namespace

int LocalNotifications::count() {
    return last().count;
}
// The reference is to the live record, so a later notification or reset() changes what it reads.
const std::string& LocalNotifications::lastTitle() {
    return last().title;
}
const std::string& LocalNotifications::lastText() {
    return last().text;
}
void LocalNotifications::reset() {
    last() = Last{};
}

}  // namespace cubby
