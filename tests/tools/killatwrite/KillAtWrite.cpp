// Loaded into a program with LD_PRELOAD, kills it (SIGKILL) as it makes the
// write numbered KV_KILL_AT_WRITE: a database engine writes pages one by one
// while it commits, so the program stops at a known point inside a commit,
// the place a kill -9 does its harm, and the same point on every run.
#include <dlfcn.h>
#include <sys/types.h>

#include <csignal>
#include <cstdlib>

namespace {

long limit()
{
    static const long value = [] {
        const char* text = std::getenv("KV_KILL_AT_WRITE");
        return text ? std::atol(text) : 0L;
    }();
    return value;
}

void countOneWrite()
{
    static long writes = 0;
    if (limit() > 0 && ++writes >= limit())
        std::raise(SIGKILL);
}

using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);

}  // namespace

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    static const auto next = reinterpret_cast<WriteAt>(dlsym(RTLD_NEXT, "pwrite64"));
    countOneWrite();
    return next(fd, data, size, offset);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static const auto next = reinterpret_cast<WriteAt>(dlsym(RTLD_NEXT, "pwrite"));
    countOneWrite();
    return next(fd, data, size, offset);
}
