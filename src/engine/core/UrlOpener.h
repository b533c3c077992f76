// Who hands an outside address to the system. Application::openURL checks the address first
// (only http, https and mailto, no control characters, mail with only the plain fields) and
// then gives it to the opener in use: the system's handler in the window, a recording one in
// headless runs and tests, so that "the address that would be opened" can be checked without
// anything leaving the machine.
#pragma once

#include <string>
#include <vector>

namespace cubby {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    /// Opens an address that Application::openURL has already checked; false when the system
    /// could not open it.
    virtual bool open(const std::string& url) = 0;
};

/// Keeps every address instead of opening it.
class RecordingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        opened_.push_back(url);
        return answer_;
    }
    /// Every address handed over, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    /// The last address handed over, or "" when none was.
    std::string last() const { return opened_.empty() ? std::string() : opened_.back(); }
    void clear() { opened_.clear(); }
    /// What open() answers from now on (true by default); false plays a system that failed.
    void setAnswer(bool opened) { answer_ = opened; }

  private:
    std::vector<std::string> opened_;
    bool answer_ = true;
};

}  // namespace cubby
