#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"

std::FILE* open_image(const char* path) {
  // O_NONBLOCK keeps open() from waiting on a FIFO or a device before we
  // know what the path names; O_NOCTTY keeps a terminal from becoming ours.
  const int fd = open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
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

int seek_image(std::FILE* stream, std::int64_t offset, int whence) {
  return fseeko(stream, static_cast<off_t>(offset), whence);
}

std::int64_t tell_image(std::FILE* stream) {
  return static_cast<std::int64_t>(ftello(stream));
}

int write_text(std::FILE* stream, const char* text) {
  return std::fputs(text, stream) < 0 ? -1 : 0;
}
