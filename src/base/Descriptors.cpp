#include "base/Descriptors.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <vector>
#endif

bool DescriptorsToSpare(int count)
{
#ifdef Q_OS_WIN
    // Windows hands out handles far beyond what a station's ports need.
    Q_UNUSED(count);
    return true;
#else
    std::vector<int> taken;
    bool spare = true;
    for (int i = 0; i < count; ++i) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Only the limits tell; /dev/null refused for another reason tells nothing.
            spare = errno != EMFILE && errno != ENFILE;
            break;
        }
        taken.push_back(fd);
    }
    const int error = errno;
    for (const int fd : taken)
        ::close(fd);
    if (!spare)
        errno = error;
    return spare;
#endif
}

std::mutex &DescriptorMutex()
{
    static std::mutex mutex;
    return mutex;
}
