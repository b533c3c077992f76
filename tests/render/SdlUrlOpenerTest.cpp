// The window's URL opener really hands addresses to the desktop's handler: a fake xdg-open
// first on PATH writes down what it was given. Refused addresses never reach it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/sdl/SdlUrlOpener.h"

namespace cubby::test {
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SdlUrlOpener, HandsCheckedAddressesToTheDesktopHandler) {
    auto dir = std::filesystem::temp_directory_path() / ("cubby-xdg-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto log = dir / "opened.txt";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
    }
    chmod((dir / "xdg-open").c_str(), 0755);
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    sdl::SdlUrlOpener opener;
    UrlOpener* before = Application::setUrlOpener(&opener);
    Log::setEcho(false);
    EXPECT_FALSE(Application::openURL("file:///etc/passwd"));
    EXPECT_TRUE(Application::openURL("https://example.org/cubby?room=gym"));
    Log::setEcho(true);
    Application::setUrlOpener(before);
    setenv("PATH", oldPath.c_str(), 1);

    // The handler runs in a process of its own: give it a moment.
    for (int i = 0; i < 100 && readAll(log).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(readAll(log), "https://example.org/cubby?room=gym\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
