#pragma once
// A small network of test hosts on this machine: one network namespace per host, each joined to a
// bridge in a namespace of the lab's own (addresses 10.77.0.1, .2, ... in order), with packet loss
// from nftables and delay with jitter from vde-wirefilter on a host's link. Everything is made by
// the test and removed again when the lab goes, also when the test fails; traffic never leaves the
// lab's namespaces. Needs root and the tools scripts/setup installs; MissingReason says what lacks.

#include <signal.h>
#include <cerrno>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class NetworkLab {
public:
    static constexpr const char* Ip = "/usr/sbin/ip";
    static constexpr const char* Nft = "/usr/sbin/nft";
    static constexpr const char* VdeSwitch = "/usr/bin/vde_switch";
    static constexpr const char* WireFilter = "/usr/bin/wirefilter";

    // Empty when a lab can be made here; otherwise why not.
    static std::string MissingReason() {
        if (geteuid() != 0) return "network namespaces need root";
        for (const char* tool : {Ip, Nft, VdeSwitch, WireFilter})
            if (access(tool, X_OK) != 0) return std::string(tool) + " is missing; scripts/setup installs it";
        return "";
    }

    explicit NetworkLab(const std::vector<std::string>& hosts)
        : prefix_("bf" + std::to_string(getpid()) + "-"),
          dir_(std::filesystem::temp_directory_path() / ("beamfield-lab-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
        RemoveLabsOfEndedTests();
        ready_ = Run({Ip, "netns", "add", Lan()}) && Run({Ip, "-n", Lan(), "link", "add", "br0", "type", "bridge"}) &&
                 Run({Ip, "-n", Lan(), "link", "set", "br0", "up"});
        for (std::size_t i = 0; ready_ && i < hosts.size(); ++i) {
            const std::string ns = prefix_ + hosts[i];
            const std::string end = "e" + std::to_string(i);
            const std::string address = "10.77.0." + std::to_string(i + 1);
            namespaces_.push_back(ns);
            ready_ = Run({Ip, "netns", "add", ns}) &&
                     Run({Ip, "-n", Lan(), "link", "add", end, "type", "veth", "peer", "name", "eth0", "netns", ns}) &&
                     Run({Ip, "-n", Lan(), "link", "set", end, "master", "br0", "up"}) &&
                     Run({Ip, "-n", ns, "addr", "add", address + "/24", "dev", "eth0"}) &&
                     Run({Ip, "-n", ns, "link", "set", "eth0", "up"}) && Run({Ip, "-n", ns, "link", "set", "lo", "up"});
            hosts_.push_back({hosts[i], ns, end, address});
        }
    }
    ~NetworkLab() {
        // Whatever still runs in the lab's namespaces (servers, games, the delay's processes).
        for (const std::string& ns : namespaces_) KillProcessesIn(ns);
        KillProcessesIn(Lan());
        for (const std::string& ns : namespaces_) Run({Ip, "netns", "delete", ns});
        Run({Ip, "netns", "delete", Lan()});
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    NetworkLab(const NetworkLab&) = delete;
    NetworkLab& operator=(const NetworkLab&) = delete;

    bool Ready() const { return ready_; }
    std::string Address(const std::string& host) const { return Find(host).Address; }
    // Put before a program's path to run it on that host.
    std::vector<std::string> Launcher(const std::string& host) const { return {Ip, "netns", "exec", Find(host).Namespace}; }

    // Drops `percent` of the UDP packets leaving and arriving at the host, at random.
    bool Lose(const std::string& host, int percent) {
        std::ostringstream rules;
        rules << "table inet lossy {\n"
              << "  chain in { type filter hook input priority 0; meta l4proto udp numgen random mod 100 < " << percent
              << " drop; }\n"
              << "  chain out { type filter hook output priority 0; meta l4proto udp numgen random mod 100 < " << percent
              << " drop; }\n}\n";
        const std::filesystem::path file = dir_ / (host + ".nft");
        std::ofstream(file) << rules.str();
        return Run({Ip, "netns", "exec", Find(host).Namespace, Nft, "-f", file.string()});
    }

    // Delays both directions of the host's link by `ms` plus or minus `jitterMs`: the link goes
    // through a vde hub and a wirefilter between two taps in the lab's namespace.
    bool Delay(const std::string& host, int ms, int jitterMs) {
        const Host& h = Find(host);
        const std::string tapA = h.End + "a", tapB = h.End + "b", bridge = h.End + "br";
        const std::string sock = (dir_ / (host + ".vde")).string();
        const std::string log = (dir_ / (host + "-delay.log")).string();
        const std::string lan = Lan();
        bool linked = Run({Ip, "-n", lan, "tuntap", "add", tapA, "mode", "tap"}) &&
                      Run({Ip, "-n", lan, "tuntap", "add", tapB, "mode", "tap"}) &&
                      Run({Ip, "-n", lan, "link", "add", bridge, "type", "bridge"}) &&
                      Run({Ip, "-n", lan, "link", "set", h.End, "nomaster"}) &&
                      Run({Ip, "-n", lan, "link", "set", h.End, "master", bridge}) &&
                      Run({Ip, "-n", lan, "link", "set", tapA, "master", bridge}) &&
                      Run({Ip, "-n", lan, "link", "set", tapB, "master", "br0"});
        for (const std::string& link : {tapA, tapB, bridge}) linked = linked && Run({Ip, "-n", lan, "link", "set", link, "up"});
        if (!linked) return false;
        const std::string delay = std::to_string(ms) + "+" + std::to_string(jitterMs);
        // wirefilter ends when its standard input closes: it reads from a pipe that stays open.
        return Run({Ip, "netns", "exec", lan, "sh", "-c",
                    std::string(VdeSwitch) + " --daemon --hub --tap " + tapA + " --sock " + sock + " </dev/null >" + log +
                        " 2>&1"}) &&
               Run({Ip, "netns", "exec", lan, "sh", "-c",
                    "setsid -f sh -c 'sleep infinity | " + std::string(WireFilter) + " -v " + sock + ":tap://" + tapB +
                        " -d " + delay + "' </dev/null >>" + log + " 2>&1"});
    }

private:
    struct Host {
        std::string Name, Namespace, End, Address;
    };

    std::string Lan() const { return prefix_ + "lan"; }
    const Host& Find(const std::string& name) const {
        for (const Host& h : hosts_)
            if (h.Name == name) return h;
        static const Host none;
        return none;
    }

    // A test process killed outright cannot clean up: its namespaces (named after its process id)
    // are removed by the next lab.
    void RemoveLabsOfEndedTests() const {
        const std::string out = (dir_ / "namespaces.txt").string();
        Run({Ip, "netns", "list"}, out);
        std::ifstream list(out);
        for (std::string line; std::getline(list, line);) {
            const std::string name = line.substr(0, line.find(' '));
            if (name.rfind("bf", 0) != 0 || name.find('-') == std::string::npos) continue;
            const pid_t owner = static_cast<pid_t>(std::atoi(name.c_str() + 2));
            if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
            KillProcessesIn(name);
            Run({Ip, "netns", "delete", name});
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("beamfield-lab-" + std::to_string(owner)), ignored);
        }
    }

    void KillProcessesIn(const std::string& ns) const {
        const std::string out = (dir_ / "pids.txt").string();
        Run({Ip, "netns", "pids", ns}, out);
        std::ifstream pids(out);
        for (pid_t pid; pids >> pid;) kill(pid, SIGKILL);
    }

    // Runs a tool to its end (bounded: a stuck one is killed after 20 s); true on exit code 0.
    bool Run(std::vector<std::string> args, const std::string& output = "/dev/null") const {
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (FILE* out = std::fopen(output.c_str(), "w")) dup2(fileno(out), STDOUT_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0) return false;
        int status = 0;
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             waitpid(pid, &status, WNOHANG) == 0;) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string prefix_;
    std::filesystem::path dir_;
    bool ready_ = false;
    std::vector<std::string> namespaces_;
    std::vector<Host> hosts_;
};

}  // namespace testsupport
