// Whole programs side by side, each under an Xvfb server of its own: the game beside the bare
// window program (bare_window.cpp). Starting the servers and the programs (each pinned to its
// own cores when given some, so that a shared machine's other work stays off them), reading
// what they print, and their CPU time of all threads and peak memory from /proc.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench::twin {

/// CPU numbers to pin a program to ("2,3" or "2-3"); empty: no pinning.
using Cpus = std::vector<int>;
Cpus parseCpus(const std::string& list);

struct Child {
    pid_t pid = -1;
    int out = -1;  // its stdout and stderr
    std::string seen;
};

/// Starts an Xvfb server on a free display; its number in `display`; -1 when it failed.
pid_t startXvfb(int& display, const Cpus& cpus = {});
void stopServer(pid_t pid);

/// Starts `args` on `display` with XDG_CACHE_HOME at `cacheDir`; `env` adds NAME=VALUE pairs.
Child spawn(const std::vector<std::string>& args, int display, const std::string& cacheDir,
            const Cpus& cpus = {}, const std::vector<std::string>& env = {});
/// Reads what the child wrote so far (so its pipe never fills); returns the bytes read.
size_t drain(Child& c);
/// Whether the child has exited (its status kept in `status`).
bool exited(Child& c, int& status);
/// SIGTERM, then SIGKILL after 5 s.
void stop(Child& c);

/// CPU seconds of every thread of the process so far, and its peak resident memory (kB).
void sample(pid_t pid, double& cpu, long& peakKb);

/// The system's load average over the last minute.
double loadAverage();

}  // namespace bench::twin
