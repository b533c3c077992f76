/*
 * Imitates calls into Java with a table from class name to callbacks. AndroidJavaClass and
 * AndroidJavaObject hold no behaviour: each call looks its class up through need(), then the
 * member by name, and runs the callback found. The phone's own classes are entered during static
 * initialisation, and others can be added with AndroidBridge::define(). Objects are shared
 * property maps, and a counter follows objects and handles so that unreleased ones show up in
 * liveHandles().
 */
#include "engine/services/AndroidBridge.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/services/Services.h"

namespace cubby {
namespace {

// Counts objects as well as handles: an AndroidJavaObject made from a class name adds two, one for
// its data and one for itself. It returns to its earlier value once both are gone.
int gLive = 0;
int gSettingsPages = 0;

// A local static is built on first use, so define() works from any file's static initialiser,
// whatever order those run in.
std::map<std::string, JavaClassDef>& table() {
    static std::map<std::string, JavaClassDef> t;
    return t;
}

const JavaClassDef& need(const std::string& name) {
    const JavaClassDef* d = AndroidBridge::find(name);
    if (!d) throw AndroidException("java.lang.ClassNotFoundException: " + name);
    return *d;
}

const std::string& argText(const JavaClassDef::Args& a, size_t i, const char* what) {
    if (i >= a.size() || a[i].kind != JavaValue::Kind::String)
        throw AndroidException(std::string("expected a string for ") + what);
    return a[i].text;
}

// The classes of the phone itself that the game reaches: the build version, the player
// activity that is the app, addresses and intents.
bool defineSystemClasses() {
    JavaClassDef version;
    // The callback reads the settings each time the field is read, not when the table is filled.
    version.staticFields["SDK_INT"] = [] { return JavaValue(Services::settings().apiLevel); };
    AndroidBridge::define("android.os.Build$VERSION", std::move(version));

    JavaClassDef activityClass;
    activityClass.staticFields["currentActivity"] = [] {
        // Each read makes a new activity object, so properties set on one are not seen through the
        // next.
        auto a = std::make_shared<JavaObjectData>();
        a->className = "android.app.Activity";
        return JavaValue(a);
    };
    AndroidBridge::define(AndroidBridge::kPlayerActivityClass, std::move(activityClass));

    JavaClassDef activity;
    activity.methods["getPackageName"] = [](JavaObjectData&, const JavaClassDef::Args&) {
        return JavaValue(Services::settings().packageName);
    };
    activity.methods["startActivity"] = [](JavaObjectData&, const JavaClassDef::Args& a) {
        if (a.empty() || a[0].kind != JavaValue::Kind::Object ||
            a[0].object->className != "android.content.Intent")
            throw AndroidException("startActivity needs an Intent");
        const auto& props = a[0].object->props;
        auto action = props.find("action");
        auto data = props.find("data");
        // Uri.fromParts("package", "a.b") gives "package:a.b", which matches when the package name
        // is "a.b". A third argument "x" would make it "package:a.b#x" and the page would not
        // open.
        const std::string wanted = "package:" + Services::settings().packageName;
        if (action == props.end() || action->second.text != AndroidBridge::kSettingsAction ||
            data == props.end() || data->second.text != wanted) {
            Log::line("The desktop has no activity for that intent; nothing was opened.");
            // An intent that is not for the settings page is only logged and gives an empty value;
            // just an argument that is no Intent throws.
            return JavaValue();
        }
        ++gSettingsPages;
        Log::line("Opened the settings page of " + Services::settings().packageName +
                  " (on the desktop there is nothing to change there); back to the game.");
        // Leaving for the settings page pauses the app; coming back resumes it.
        Services::later([] {
            Application::setPaused(true);
            Application::setPaused(false);
        });
        return JavaValue();
    };
    AndroidBridge::define("android.app.Activity", std::move(activity));

    JavaClassDef uri;
    uri.staticMethods["fromParts"] = [](const JavaClassDef::Args& a) {
        auto u = std::make_shared<JavaObjectData>();
        u->className = "android.net.Uri";
        std::string text = argText(a, 0, "the scheme") + ":" + argText(a, 1, "the part");
        if (a.size() > 2 && a[2].kind == JavaValue::Kind::String && !a[2].text.empty())
            text += "#" + a[2].text;
        u->props["text"] = text;
        return JavaValue(u);
    };
    uri.methods["toString"] = [](JavaObjectData& self, const JavaClassDef::Args&) {
        return self.props["text"];
    };
    AndroidBridge::define("android.net.Uri", std::move(uri));

    JavaClassDef intent;
    intent.construct = [](JavaObjectData& self, const JavaClassDef::Args& a) {
        self.props["action"] = argText(a, 0, "the intent's action");
        // Copies the address's text rather than keeping the object, so the Intent does not hold
        // the Uri alive. Without an object here "data" stays unset, and startActivity then opens
        // nothing.
        if (a.size() > 1 && a[1].kind == JavaValue::Kind::Object)
            self.props["data"] = a[1].object->props["text"];
        self.props["flags"] = 0;
    };
    intent.methods["addCategory"] = [](JavaObjectData& self, const JavaClassDef::Args& a) {
        self.props["category"] = argText(a, 0, "the category");
        return JavaValue();
    };
    intent.methods["setFlags"] = [](JavaObjectData& self, const JavaClassDef::Args& a) {
        if (a.empty()) throw AndroidException("setFlags needs the flags");
        self.props["flags"] = a[0].asInt();
        return JavaValue();
    };
    AndroidBridge::define("android.content.Intent", std::move(intent));
    return true;
}

// Nothing reads this value; initialising it is what fills the table before main() runs.
[[maybe_unused]] const bool gSystem = defineSystemClasses();

}  // namespace

// A Bool counts as 0 or 1 here, though asLong() refuses it. A Long is narrowed to int without a
// range check.
int JavaValue::asInt() const {
    if (kind != Kind::Int && kind != Kind::Long && kind != Kind::Bool)
        throw AndroidException("the value is not a number");
    return static_cast<int>(number);
}

int64_t JavaValue::asLong() const {
    if (kind != Kind::Int && kind != Kind::Long)
        throw AndroidException("the value is not a number");
    return number;
}

const std::string& JavaValue::asString() const {
    if (kind != Kind::String) throw AndroidException("the value is not a string");
    return text;
}

JavaObjectData::JavaObjectData() {
    ++gLive;
}
JavaObjectData::~JavaObjectData() {
    --gLive;
}

// The handle is counted last: if the class is unknown or construct throws, this destructor does
// not run, and the data's own destructor takes back its count. The total therefore stays balanced.
AndroidJavaObject::AndroidJavaObject(const std::string& className, std::vector<JavaValue> args) {
    const JavaClassDef& def = need(className);
    if (!def.construct) throw AndroidException(className + " has no public constructor");
    data_ = std::make_shared<JavaObjectData>();
    data_->className = className;
    def.construct(*data_, args);
    ++gLive;
}

AndroidJavaObject::AndroidJavaObject(const JavaValue& v) {
    if (v.kind != JavaValue::Kind::Object || !v.object)
        throw AndroidException("the value is not an object");
    data_ = v.object;
    // Wrapping shares the object and adds only the handle to the count, so changes made through
    // one handle show in the others.
    ++gLive;
}

AndroidJavaObject::~AndroidJavaObject() {
    --gLive;
}

JavaValue AndroidJavaObject::call(const std::string& method, std::vector<JavaValue> args) {
    // The definition is looked up on every call, so replacing a class with define() also changes
    // objects that already exist.
    const JavaClassDef& def = need(data_->className);
    auto it = def.methods.find(method);
    if (it == def.methods.end())
        throw AndroidException("java.lang.NoSuchMethodError: " + data_->className + "." + method);
    return it->second(*data_, args);
}

AndroidJavaClass::AndroidJavaClass(const std::string& name) : name_(name) {
    // Called only for its exception, so that an unknown class fails when the handle is made and
    // not at its first use.
    need(name);
    ++gLive;
}

AndroidJavaClass::~AndroidJavaClass() {
    --gLive;
}

JavaValue AndroidJavaClass::getStatic(const std::string& field) const {
    const JavaClassDef& def = need(name_);
    auto it = def.staticFields.find(field);
    if (it == def.staticFields.end())
        throw AndroidException("java.lang.NoSuchFieldError: " + name_ + "." + field);
    return it->second();
}

JavaValue AndroidJavaClass::callStatic(const std::string& method,
                                       std::vector<JavaValue> args) const {
    const JavaClassDef& def = need(name_);
    auto it = def.staticMethods.find(method);
    if (it == def.staticMethods.end())
        throw AndroidException("java.lang.NoSuchMethodError: " + name_ + "." + method);
    return it->second(args);
}

bool AndroidBridge::define(const std::string& name, JavaClassDef def) {
    table()[name] = std::move(def);
    return true;
}

// The pointer stays valid as the table grows, because map entries do not move and none is erased;
// a later define() of the same name changes what it points to.
const JavaClassDef* AndroidBridge::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

int AndroidBridge::liveHandles() {
    return gLive;
}
int AndroidBridge::settingsPagesOpened() {
    return gSettingsPages;
}

}  // namespace cubby
