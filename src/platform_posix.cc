#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"

namespace {

// A call interrupted by a signal is made again, a bounded number of times:
// sigflip installs no handler, so an endless run of them is a fault.
constexpr int RETRIES = 100;

bool interrupted(int* tries) { return errno == EINTR && ++*tries < RETRIES; }

}  // namespace

void prepare_process() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is `fd` itself, as the lower ones are open.
    const int null = open("/dev/null", O_RDWR | O_NOCTTY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

std::FILE* open_image(const char* path) {
  // The type is known before anything is opened: opening a FIFO or a device
  // can already release a peer that waits on it.
  struct stat before {};
  if (stat(path, &before) != 0 || !S_ISREG(before.st_mode)) return nullptr;
  // O_NONBLOCK and O_NOCTTY keep a FIFO or a terminal swapped in after the
  // stat from blocking the run or becoming its terminal.
  int fd = open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_dev != before.st_dev || st.st_ino != before.st_ino) {
    close(fd);
    return nullptr;
  }
  // Should a standard descriptor still be free, the image must not take it.
  if (fd <= 2) {
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    if (high < 0) return nullptr;
    fd = high;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* stream = fdopen(fd, "r+b");
  if (stream == nullptr) close(fd);
  return stream;
}

int lock_image(std::FILE* image) {
  const int fd = fileno(image);
  if (fd < 0) return -1;
  int tries = 0;
  while (flock(fd, LOCK_EX) != 0) {
    if (interrupted(&tries)) continue;
    // Some network and FUSE file systems have no locks; the run goes on.
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS ||
        errno == EINVAL) {
      return 0;
    }
    return -1;
  }
  return 0;
}

int seek_image(std::FILE* stream, std::int64_t offset, int whence) {
  return fseeko(stream, static_cast<off_t>(offset), whence);
}

std::int64_t tell_image(std::FILE* stream) {
  return static_cast<std::int64_t>(ftello(stream));
}

std::int64_t size_image(std::FILE* stream) {
  struct stat st {};
  const int fd = fileno(stream);
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    return static_cast<std::int64_t>(st.st_size);
  }
  if (seek_image(stream, 0, SEEK_END) != 0) return -1;
  return tell_image(stream);
}

long read_image_at(std::FILE* image, std::int64_t offset, unsigned char* bytes,
                   std::size_t count) {
  const int fd = fileno(image);
  if (fd < 0) return -1;
  std::size_t done = 0;
  int tries = 0;
  while (done < count) {
    const ssize_t n = pread(fd, bytes + done, count - done,
                            static_cast<off_t>(offset + done));
    if (n < 0 && interrupted(&tries)) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

long write_image_at(std::FILE* image, std::int64_t offset,
                    const unsigned char* bytes, std::size_t count) {
  const int fd = fileno(image);
  if (fd < 0) return -1;
  ssize_t n;
  int tries = 0;
  do {
    n = pwrite(fd, bytes, count, static_cast<off_t>(offset));
  } while (n < 0 && interrupted(&tries));
  return static_cast<long>(n);
}

int sync_image(std::FILE* image) {
  const int fd = fileno(image);
  if (fd < 0) return -1;
#if defined(F_FULLFSYNC)
  // On macOS fsync leaves the data in the drive's cache.
  if (fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  int rc;
  int tries = 0;
  do {
    rc = fsync(fd);
  } while (rc != 0 && interrupted(&tries));
  return rc == 0 ? 0 : -1;
}

int write_text(std::FILE* stream, const char* text) {
  return std::fputs(text, stream) < 0 ? -1 : 0;
}
