#include "online/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "engine/Files.h"
#include "engine/Log.h"

bool OwnerOnlyFile::Write(const std::string& path, const std::string& text) {
    const std::string temp = path + ".new";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error("Saving file FAILED: " + engine::Files::FileName(path));
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool written = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        engine::Log::Error("Saving file FAILED: " + engine::Files::FileName(path));
        return false;
    }
    return true;
}

std::optional<std::string> OwnerOnlyFile::Read(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    ::chmod(path.c_str(), 0600);
    return engine::Files::ReadAllText(path);
}
