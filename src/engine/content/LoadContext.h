// What a field reader may ask of the loader while it fills a component from content.
#pragma once

#include <functional>
#include <string>

namespace cubby {

class GameObject;

class LoadContext {
  public:
    virtual ~LoadContext() = default;
    /// Resolves an object path once every object of the file exists; `set` gets nullptr for an
    /// empty path. A path that names nothing stops the load with a message.
    virtual void deferObject(const std::string& path, std::function<void(GameObject*)> set) = 0;
    /// Stops the load with a message that names the file, the object and the field.
    [[noreturn]] virtual void fail(const std::string& message) = 0;
    /// A problem that does not stop the load (a missing picture or sound: placeholder/silence).
    virtual void warn(const std::string& message) = 0;
};

}  // namespace cubby
