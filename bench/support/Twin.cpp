/*
 * Forks and execs X servers and the programs that draw on them, then follows those programs
 * through a pipe and /proc. startXvfb comes first, because the display number it reports goes into
 * spawn. While a program runs, drain moves its output from the pipe into Child::seen, and sample
 * reads its CPU time and memory by pid. stop ends the program and resets the Child to -1, so a
 * second stop does nothing; stopServer then ends the display.
 */
#include "Twin.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace bench::twin {

namespace {
// Runs in the forked child before exec: pid 0 means the calling process, and the affinity carries
// over to the program it becomes.
void pin(const Cpus& cpus) {
    if (cpus.empty()) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus) CPU_SET(c, &set);
    sched_setaffinity(0, sizeof set, &set);
}
}  // namespace

// Commas separate entries and atoi stops at the dash, so "0,2-4" gives 0, 2, 3, 4. A reversed
// range such as "4-2" adds nothing.
Cpus parseCpus(const std::string& list) {
    Cpus cpus;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, ',');) {
        if (part.empty()) continue;
        size_t dash = part.find('-');
        int a = std::atoi(part.c_str());
        int b = dash == std::string::npos ? a : std::atoi(part.c_str() + dash + 1);
        for (int c = a; c <= b; ++c) cpus.push_back(c);
    }
    return cpus;
}

pid_t startXvfb(int& display, const Cpus& cpus) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        pin(cpus);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        // The pipe's write end stays open across exec, so Xvfb can write the display number it
        // picked to this descriptor.
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy closed, the read below meets end of file if the server dies before
    // reporting; otherwise it would block for good.
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0, got = 0;
    while (got < 31 && (n = read(fds[0], buf + got, 1)) == 1 && buf[got] != '\n') ++got;
    close(fds[0]);
    display = got > 0 ? std::atoi(buf) : -1;
    return display >= 0 ? pid : -1;
}

void stopServer(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

Child spawn(const std::vector<std::string>& args, int display, const std::string& cacheDir,
            const Cpus& cpus, const std::vector<std::string>& env) {
    Child c;
    int fds[2];
    if (pipe(fds) != 0) return c;
    c.pid = fork();
    if (c.pid == 0) {
        close(fds[0]);
        pin(cpus);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("XDG_CACHE_HOME", cacheDir.c_str(), 1);
        for (const std::string& e : env) {
            size_t eq = e.find('=');
            if (eq != std::string::npos)
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    c.out = fds[0];
    // Lets drain return once the pipe is empty instead of waiting for more output.
    fcntl(c.out, F_SETFL, O_NONBLOCK);
    return c;
}

size_t drain(Child& c) {
    char buf[4096];
    ssize_t n;
    size_t total = 0;
    while (c.out >= 0 && (n = read(c.out, buf, sizeof buf)) > 0) {
        c.seen.append(buf, static_cast<size_t>(n));
        total += static_cast<size_t>(n);
    }
    return total;
}

// A true result also reaps the child, so later calls return false.
bool exited(Child& c, int& status) {
    return c.pid > 0 && waitpid(c.pid, &status, WNOHANG) == c.pid;
}

void stop(Child& c) {
    if (c.pid <= 0) return;
    kill(c.pid, SIGTERM);
    int status = 0;
    // 100 waits of 50 ms make the 5 s; draining meanwhile keeps a child blocked on a full pipe
    // from missing its chance to exit.
    for (int i = 0; i < 100 && waitpid(c.pid, &status, WNOHANG) == 0; ++i) {
        drain(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (waitpid(c.pid, &status, WNOHANG) == 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, &status, 0);
    }
    drain(c);
    if (c.out >= 0) close(c.out);
    c.pid = -1;
    c.out = -1;
}

// Leaves cpu and peakKb untouched when the process's stat can't be read. With 100 ticks a second,
// utime 250 and stime 50 give 3.0 s.
void sample(pid_t pid, double& cpu, long& peakKb) {
    std::ifstream st("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(st)), std::istreambuf_iterator<char>());
    if (text.empty()) return;
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    cpu = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
}

double loadAverage() {
    double l = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &l) != 1) l = 0;
        std::fclose(f);
    }
    return l;
}

}  // namespace bench::twin
