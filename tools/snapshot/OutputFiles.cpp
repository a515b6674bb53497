#include "OutputFiles.h"

#include "ToolMessage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string CannotWrite(const std::string& path, int error)
{
    return Message("tool.error.cannot.write", {path, std::strerror(error)});
}

// The directory of a path, "." for a bare name.
fs::path DirectoryOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// Every byte to fd; the errno of the first failed write, or 0.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The mode a new file gets from open(): 0666 less the umask.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string WhyNotWritable(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        if (access(path.c_str(), W_OK) != 0) return std::strerror(errno);
        if (!S_ISREG(st.st_mode)) return {};
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    // A regular file is written beside its name: its directory takes a new file.
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(path, ec);
    const std::string dir = DirectoryOf(ec ? fs::path(path) : target).string();
    if (stat(dir.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
    if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

OutputFiles::~OutputFiles()
{
    for (const Pending& p : pending) unlink(p.temporary.c_str());
}

bool OutputFiles::Write(const std::string& path, std::string_view bytes, std::string& error)
{
    // A name that leads to something else than a regular file takes the
    // bytes itself: there is nothing to put beside it.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            error = CannotWrite(path, errno);
            return false;
        }
        const int failed = WriteAll(fd, bytes);
        const int closed = close(fd) == 0 ? 0 : errno;
        if (failed || closed) error = CannotWrite(path, failed ? failed : closed);
        return !failed && !closed;
    }
    // Through a link to the file it names, which keeps its mode.
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) {
        error = CannotWrite(path, ec.value());
        return false;
    }
    const mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temporary = (DirectoryOf(target) / hidden).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = CannotWrite(path, errno);
        return false;
    }
    pending.push_back({temporary, target.string(), path});
    int failed = WriteAll(fd, bytes);
    if (!failed && fchmod(fd, mode) != 0) failed = errno;
    if (close(fd) != 0 && !failed) failed = errno;
    if (failed) {
        unlink(temporary.c_str());
        pending.pop_back();
        error = CannotWrite(path, failed);
        return false;
    }
    return true;
}

bool OutputFiles::Commit(std::string& error)
{
    bool ok = true;
    for (const Pending& p : pending) {
        if (ok && rename(p.temporary.c_str(), p.target.c_str()) == 0) continue;
        if (ok) error = CannotWrite(p.path, errno);
        ok = false;
        unlink(p.temporary.c_str());
    }
    pending.clear();
    return ok;
}
