#pragma once
// A throwaway PostgreSQL server for a test: initdb into a fresh folder, pg_ctl start listening
// only on a Unix socket in that folder, removed again when the object goes. PostgreSQL refuses to
// run as root, so where the test runs as root the server runs as the unprivileged user "nobody".
// Tests skip (with the reason) when the server binaries are missing.

#include <fcntl.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class PostgresServer {
public:
    // The folder holding initdb, pg_ctl and postgres (the newest installed), or empty.
    static std::string BinariesFolder() {
        std::string best;
        int bestVersion = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
            const std::string bin = entry.path().string() + "/bin";
            const int version = std::atoi(entry.path().filename().c_str());
            if (version > bestVersion && access((bin + "/pg_ctl").c_str(), X_OK) == 0 &&
                access((bin + "/initdb").c_str(), X_OK) == 0) {
                best = bin;
                bestVersion = version;
            }
        }
        return best;
    }
    static std::string MissingReason() {
        return "the PostgreSQL server binaries (initdb, pg_ctl) are missing; scripts/setup installs them";
    }

    PostgresServer() : bin_(BinariesFolder()) {
        if (bin_.empty()) return;
        char pattern[] = "/tmp/bfpg-XXXXXX";  // short: a Unix socket path has a small limit
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        if (getuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) return;
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            if (chown(dir_.c_str(), uid_, gid_) != 0) return;
        }
        chmod(dir_.c_str(), 0700);
        if (Command({bin_ + "/initdb", "-D", Data(), "-U", "beamfield", "-A", "trust", "-E", "UTF8", "--locale=C",
                     "--no-sync"}) != 0)
            return;
        // No TCP at all: the server is reached only through the socket in its own folder.
        std::ofstream(Data() + "/postgresql.conf", std::ios::app)
            << "listen_addresses = ''\nunix_socket_directories = '" << dir_ << "'\nfsync = off\n"
            << "max_connections = 60\nshared_buffers = 16MB\n";
        ready_ = Start();
    }
    ~PostgresServer() {
        if (!dir_.empty()) {
            if (ready_ || running_) Command({bin_ + "/pg_ctl", "-D", Data(), "-m", "immediate", "-w", "-t", "30", "stop"});
            std::error_code error;
            std::filesystem::remove_all(dir_, error);
        }
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool Ready() const { return ready_; }

    bool Start() {
        running_ = Command({bin_ + "/pg_ctl", "-D", Data(), "-l", dir_ + "/server.log", "-w", "-t", "60", "start"}) == 0;
        return running_;
    }
    // As the database going away would: at once, without waiting for clients.
    bool Stop() {
        bool stopped = Command({bin_ + "/pg_ctl", "-D", Data(), "-m", "immediate", "-w", "-t", "30", "stop"}) == 0;
        if (stopped) running_ = false;
        return stopped;
    }

    // A libpq connection string for database `name` on this server.
    std::string ConnectionString(const std::string& name = "postgres") const {
        return "postgresql://beamfield@/" + name + "?host=" + dir_;
    }

    // A new, empty database named `name` (lower-case letters, digits and '_' only).
    bool CreateDatabase(const std::string& name) {
        for (char c : name)
            if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
                return false;
        PGconn* connection = PQconnectdb(ConnectionString().c_str());
        bool created = false;
        if (PQstatus(connection) == CONNECTION_OK) {
            PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
            created = PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
        }
        PQfinish(connection);
        return created;
    }

private:
    std::string Data() const { return dir_ + "/data"; }

    // Runs a PostgreSQL tool as the server's user; its exit code, or -1. Its output goes to a log
    // file in the folder. pg_ctl's own waits are bounded by their -t.
    int Command(std::vector<std::string> args) const {
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string log = dir_ + "/tools.log";
        const pid_t parent = getpid();
        pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(127);
            int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
                close(out);
            }
            if (uid_ != 0 && getuid() == 0 && (setgid(gid_) != 0 || setuid(uid_) != 0)) _exit(126);
            if (chdir(dir_.c_str()) != 0) _exit(126);
            char lang[] = "LC_ALL=C";
            char* env[] = {lang, nullptr};
            execve(argv[0], argv.data(), env);
            _exit(127);
        }
        if (pid < 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string bin_;
    std::string dir_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool ready_ = false;
    bool running_ = false;
};

}  // namespace testsupport
