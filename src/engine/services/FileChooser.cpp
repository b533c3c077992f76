/*
 * Chooses the file for saving or reading a copy. Both choosers share one routine, which takes the
 * preset answer first, then the default file if dialogs are off, then the first dialog program
 * found on the PATH, and the default file again if there is none. An empty result means only that
 * the dialog was cancelled.
 */
#include "engine/services/FileChooser.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/text/Language.h"

namespace cubby {
namespace fs = std::filesystem;

namespace {

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p = path;
    size_t start = 0;
    // The bound includes the end so that the last entry is tried. For "/usr/bin:/bin" start is 0,
    // then 9, then 14, which passes the size of 13 and stops.
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::error_code ec;
        fs::path candidate = fs::path(p.substr(start, end - start)) / program;
        if (!candidate.empty() && fs::is_regular_file(candidate, ec) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Makes one shell word of any text. A quote inside closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// Runs the dialog; its answer, nothing on cancel, or the default when there is no dialog.
std::optional<fs::path> ask(bool save) {
    if (FileChooser::answer) return FileChooser::answer;
    fs::path fallback = FileChooser::defaultFile();
    if (!FileChooser::dialogs) return fallback;
    std::string cmd;
    if (onPath("zenity")) {
        cmd =
            std::string("zenity --file-selection --title=") +
            quoted(Language::text(save ? "save a copy dialog title" : "read a copy dialog title")) +
            (save ? " --save --confirm-overwrite" : "") +
            " --filename=" + quoted(fallback.string());
    } else if (onPath("kdialog")) {
        cmd = std::string("kdialog ") + (save ? "--getsavefilename " : "--getopenfilename ") +
              quoted(fallback.string());
    } else {
        return fallback;
    }
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return fallback;
    std::string out;
    // A path longer than the buffer arrives in pieces, which the loop joins.
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int code = pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // Both dialogs print the chosen path, so a failing exit code or no output counts as a cancel,
    // not as a reason to use the default.
    if (code != 0 || out.empty()) return std::nullopt;
    return fs::path(out);
}

}  // namespace

fs::path FileChooser::defaultFile() {
    fs::path home = std::getenv("HOME") && *std::getenv("HOME") ? fs::path(std::getenv("HOME"))
                                                                : fs::current_path();
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    fs::path folder = fs::is_directory(home / "Documents", ec) ? home / "Documents" : home;
    return folder / kDefaultName;
}

std::optional<fs::path> FileChooser::chooseSave() {
    return ask(true);
}

std::optional<fs::path> FileChooser::chooseOpen() {
    return ask(false);
}

}  // namespace cubby
