// The desktop Android bridge: classes and objects on "the Java side" reached by name, with their
// static fields, static methods, constructors and methods, as the game would reach the phone's
// runtime. On the desktop the classes are a small table written here and beside the other
// stand-ins (the build version, the player activity, addresses and intents, the notification
// plug-in, the cross-promotion library); a class, field or method that is not in the table
// throws AndroidException, as a failing bridge call would. Handles release their object when
// they go out of scope, so a failure never leaks one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cubby {

struct JavaObjectData;

/// One value crossing the bridge: an argument or a result.
struct JavaValue {
    enum class Kind { None, Bool, Int, Long, String, Bytes, Object };
    Kind kind = Kind::None;
    int64_t number = 0;
    std::string text;
    std::vector<uint8_t> bytes;
    std::shared_ptr<JavaObjectData> object;

    JavaValue() = default;
    JavaValue(bool b) : kind(Kind::Bool), number(b) {}         // NOLINT: values convert implicitly
    JavaValue(int i) : kind(Kind::Int), number(i) {}           // NOLINT
    JavaValue(int64_t l) : kind(Kind::Long), number(l) {}      // NOLINT
    JavaValue(const char* s) : kind(Kind::String), text(s) {}  // NOLINT
    JavaValue(std::string s) : kind(Kind::String), text(std::move(s)) {}           // NOLINT
    JavaValue(std::vector<uint8_t> b) : kind(Kind::Bytes), bytes(std::move(b)) {}  // NOLINT
    JavaValue(std::shared_ptr<JavaObjectData> o)
        : kind(Kind::Object), object(std::move(o)) {}  // NOLINT

    int asInt() const;
    int64_t asLong() const;
    const std::string& asString() const;
};

class AndroidException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// An object on the Android side: its class and named properties.
struct JavaObjectData {
    std::string className;
    std::map<std::string, JavaValue> props;
    JavaObjectData();
    ~JavaObjectData();
};

/// A handle of an Android object.
class AndroidJavaObject {
  public:
    /// `new className(args...)`.
    explicit AndroidJavaObject(const std::string& className, std::vector<JavaValue> args = {});
    explicit AndroidJavaObject(const char* className, std::vector<JavaValue> args = {})
        : AndroidJavaObject(std::string(className), std::move(args)) {}
    /// Wraps an object a call returned (throws when the value is not an object).
    explicit AndroidJavaObject(const JavaValue& v);
    ~AndroidJavaObject();
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

    JavaValue call(const std::string& method, std::vector<JavaValue> args = {});
    const std::string& className() const { return data_->className; }
    std::shared_ptr<JavaObjectData> data() const { return data_; }
    /// As an argument of another call.
    JavaValue value() const { return JavaValue(data_); }

  private:
    std::shared_ptr<JavaObjectData> data_;
};

/// A handle of an Android class, for its static fields and methods.
class AndroidJavaClass {
  public:
    explicit AndroidJavaClass(const std::string& name);
    ~AndroidJavaClass();
    AndroidJavaClass(const AndroidJavaClass&) = delete;
    AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;

    JavaValue getStatic(const std::string& field) const;
    int getStaticInt(const std::string& field) const { return getStatic(field).asInt(); }
    JavaValue callStatic(const std::string& method, std::vector<JavaValue> args = {}) const;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

/// The desktop's table of Android classes, filled by the stand-ins at start-up.
struct JavaClassDef {
    using Args = std::vector<JavaValue>;
    std::map<std::string, std::function<JavaValue()>> staticFields;
    std::map<std::string, std::function<JavaValue(const Args&)>> staticMethods;
    /// Fills a new object from the constructor's arguments (none: the class has no public one).
    std::function<void(JavaObjectData&, const Args&)> construct;
    std::map<std::string, std::function<JavaValue(JavaObjectData&, const Args&)>> methods;
};

class AndroidBridge {
  public:
    /// The engine's player-activity class, whose static field "currentActivity" is the app.
    static constexpr const char* kPlayerActivityClass = "org.cubbyshouse.engine.PlayerActivity";
    static constexpr const char* kSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";

    /// Adds or replaces a class of the desktop table.
    static bool define(const std::string& name, JavaClassDef def);
    static const JavaClassDef* find(const std::string& name);
    /// Class and object handles alive now (a check that every call released its handles).
    static int liveHandles();
    /// How many times the app's settings page was opened.
    static int settingsPagesOpened();
};

}  // namespace cubby
