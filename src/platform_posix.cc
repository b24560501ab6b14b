// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform.h"

namespace {

const char NOT_REGULAR[] = "not a regular file";
const char CHANGED[] = "the file changed while it was read";

// A call interrupted by a signal is made again, a bounded number of times:
// sigflip installs no handler, so an endless run of them is a fault.
constexpr int RETRIES = 100;

bool interrupted(int* tries) { return errno == EINTR && ++*tries < RETRIES; }

// The standard descriptors that prepare_process found closed, one bit each.
unsigned closed_at_start = 0;

}  // namespace

void prepare_process() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closed_at_start |= 1u << fd;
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

bool was_closed_at_start(std::FILE* stream) {
  const int fd = fileno(stream);
  return fd >= 0 && fd <= 2 && (closed_at_start & (1u << fd)) != 0;
}

namespace {

// Opens `path` with `access` (O_RDWR or O_RDONLY) only if it is a regular
// file, and returns the descriptor, or -1 with `*reason` set. A FIFO or a
// device must never be opened for reading or writing, not even for a
// moment: that alone can release a peer that waits on it.
int open_regular(const char* path, int access, const char** reason) {
  // O_NONBLOCK and O_NOCTTY keep a FIFO or a terminal that got past the
  // checks below from blocking the run or becoming its terminal.
  const int flags = access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  struct stat before {};
  int fd = -1;
#if defined(__linux__) && defined(O_PATH)
  // O_PATH opens nothing for reading or writing: the file is looked at
  // through it, and only a regular one is then opened, as that same file,
  // so a FIFO swapped in after the look is never touched.
  const int probe = open(path, O_PATH | O_CLOEXEC);
  if (probe < 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  if (fstat(probe, &before) != 0) {
    *reason = std::strerror(errno);
    close(probe);
    return -1;
  }
  if (!S_ISREG(before.st_mode)) {
    close(probe);
    *reason = NOT_REGULAR;
    return -1;
  }
  char again[40];
  std::snprintf(again, sizeof again, "/proc/self/fd/%d", probe);
  fd = open(again, flags);
  const int open_error = errno;
  struct stat proc {};
  const bool no_proc =
      fd < 0 && open_error == ENOENT && stat("/proc/self/fd", &proc) != 0;
  close(probe);
  if (no_proc) {
    // Without /proc the file can only be opened again by its name.
    fd = open(path, flags);
  } else if (fd < 0) {
    errno = open_error;
  }
#else
  if (stat(path, &before) != 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  if (!S_ISREG(before.st_mode)) {
    *reason = NOT_REGULAR;
    return -1;
  }
  fd = open(path, flags);
#endif
  if (fd < 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    *reason = std::strerror(errno);
    close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode) || st.st_dev != before.st_dev ||
      st.st_ino != before.st_ino) {
    close(fd);
    *reason = NOT_REGULAR;
    return -1;
  }
  // The image takes the lowest descriptor above the standard ones: never a
  // standard one that is still free, and the probe's, now closed, where
  // there was one, so that the image is 3 as in any run that opens by name.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (moved < 0 && fd <= 2) {
    *reason = std::strerror(errno);
    close(fd);
    return -1;
  }
  if (moved >= 0) {
    const bool lower = fd <= 2 || moved < fd;
    close(lower ? fd : moved);
    if (lower) fd = moved;
  }
  const int now = fcntl(fd, F_GETFL);
  if (now < 0 || fcntl(fd, F_SETFL, now & ~O_NONBLOCK) != 0) {
    *reason = std::strerror(errno);
    close(fd);
    return -1;
  }
  return fd;
}

// The image's stream, unbuffered: a run that reads the image again (after
// waiting for a lock, or to see what a failure left) must get the file's
// bytes, never what a buffer kept from the first read.
std::FILE* stream_of(int fd, const char* mode, const char** reason) {
  std::FILE* stream = fdopen(fd, mode);
  if (stream == nullptr) {
    *reason = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  if (std::setvbuf(stream, nullptr, _IONBF, 0) != 0) {
    *reason = std::strerror(errno);
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

std::FILE* open_stream(const char* path, bool writable, const char** reason) {
  const char* ignored = nullptr;
  if (reason == nullptr) reason = &ignored;
  const int fd = open_regular(path, writable ? O_RDWR : O_RDONLY, reason);
  if (fd < 0) return nullptr;
  return stream_of(fd, writable ? "r+b" : "rb", reason);
}

// A lock call that this file system does not have, rather than one that
// failed.
bool no_such_lock(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS ||
         error == EINVAL;
}

// How long a lock is waited for in silence before the run says so, in
// steps of POLL_NS.
constexpr int POLLS_BEFORE_SAYING = 50;
constexpr long POLL_NS = 20 * 1000 * 1000;

bool held_by_another(int error) {
  return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

// One attempt at a lock of `type` (F_RDLCK, F_WRLCK) on `fd`, waiting for
// it or not; returns 0 or -1 with errno.
using LockAttempt = int (*)(int fd, short type, bool waits);

int attempt_flock(int fd, short type, bool waits) {
  const int operation =
      (type == F_WRLCK ? LOCK_EX : LOCK_SH) | (waits ? 0 : LOCK_NB);
  int tries = 0;
  while (flock(fd, operation) != 0) {
    if (!interrupted(&tries)) return -1;
  }
  return 0;
}

// A record lock on one byte far past any image's end: it serialises
// sigflip runs and holds back no other program's own record locks on the
// image. A descriptor open for reading only can hold a read lock there, no
// more.
int attempt_record(int fd, short type, int command) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(INT64_MAX - 1);
  lock.l_len = 1;
  int tries = 0;
  while (fcntl(fd, command, &lock) != 0) {
    if (!interrupted(&tries)) return -1;
  }
  return 0;
}

#if defined(F_OFD_SETLKW)
// An open file description's own record lock: two descriptors of one run
// do not share it, as they do a process's.
int attempt_ofd(int fd, short type, bool waits) {
  return attempt_record(fd, type, waits ? F_OFD_SETLKW : F_OFD_SETLK);
}
#endif

int attempt_process(int fd, short type, bool waits) {
  return attempt_record(fd, type, waits ? F_SETLKW : F_SETLK);
}

// Takes the lock, waiting as long as another holds it; with `wait`, it
// first looks without waiting for a second, and then says so.
int take(LockAttempt attempt, int fd, short type, const LockWait* wait) {
  if (wait == nullptr || wait->say == nullptr) return attempt(fd, type, true);
  for (int i = 0; i < POLLS_BEFORE_SAYING; ++i) {
    if (attempt(fd, type, false) == 0) return 0;
    if (!held_by_another(errno)) return -1;
    struct timespec pause {
      0, POLL_NS
    };
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
  }
  wait->say(wait->context);
  return attempt(fd, type, true);
}

// The record lock where there is no whole-file one: the open file
// description's own where the system has them, a process-wide one
// otherwise (which this one file is). Returns 0, 1 when the file system has
// no record locks either, or -1.
int record_lock(int fd, short type, const LockWait* wait) {
#if defined(F_OFD_SETLKW)
  if (take(attempt_ofd, fd, type, wait) == 0) return 0;
  if (!no_such_lock(errno)) return -1;
#endif
  if (take(attempt_process, fd, type, wait) == 0) return 0;
  if (!no_such_lock(errno)) return -1;
  return 1;
}

// A lock of `type`, whole-file where the file system has that. Some network
// and FUSE file systems have no flock, and on NFS an exclusive one needs a
// descriptor open for writing (EBADF otherwise): a record lock serves
// there, a read lock on a descriptor open for reading only. Returns the
// LOCK_ kind got.
int lock_fd(int fd, short type, const LockWait* wait) {
  if (fd < 0) return IMAGE_LOCK_FAILED;
  if (take(attempt_flock, fd, type, wait) == 0) {
    return type == F_WRLCK ? IMAGE_LOCK_EXCLUSIVE : IMAGE_LOCK_SHARED;
  }
  if (!no_such_lock(errno) && errno != EBADF) return IMAGE_LOCK_FAILED;
  const int access = fcntl(fd, F_GETFL);
  if (access < 0) return IMAGE_LOCK_FAILED;
  const bool read_only = (access & O_ACCMODE) == O_RDONLY;
  const short record = read_only ? F_RDLCK : type;
  const int got = record_lock(fd, record, wait);
  if (got < 0) return IMAGE_LOCK_FAILED;
  // No lock of any kind here: the run goes on unlocked.
  if (got > 0) return IMAGE_LOCK_EXCLUSIVE;
  return record == F_WRLCK ? IMAGE_LOCK_EXCLUSIVE : IMAGE_LOCK_SHARED;
}

}  // namespace

std::FILE* open_image(const char* path) {
  return open_stream(path, true, nullptr);
}

std::FILE* open_image_to_read(const char* path, const char** reason) {
  return open_stream(path, false, reason);
}

std::FILE* open_image_again_to_write(std::FILE* image, const char* path,
                                     const char** reason) {
  const int old = fileno(image);
  struct stat was {};
  if (old < 0 || fstat(old, &was) != 0) {
    *reason = std::strerror(errno);
    return nullptr;
  }
  int fd = -1;
#if defined(__linux__)
  // The open file itself, through /proc, not whatever the name is now.
  char again[40];
  std::snprintf(again, sizeof again, "/proc/self/fd/%d", old);
  fd = open(again, O_RDWR | O_NOCTTY | O_CLOEXEC);
  struct stat proc {};
  if (fd < 0 && errno == ENOENT && stat("/proc/self/fd", &proc) != 0) {
    fd = open_regular(path, O_RDWR, reason);
    if (fd < 0) return nullptr;
  } else if (fd < 0) {
    *reason = std::strerror(errno);
    return nullptr;
  }
#else
  fd = open_regular(path, O_RDWR, reason);
  if (fd < 0) return nullptr;
#endif
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_dev != was.st_dev ||
      st.st_ino != was.st_ino) {
    close(fd);
    *reason = CHANGED;
    return nullptr;
  }
  return stream_of(fd, "r+b", reason);
}

int lock_image(std::FILE* image, const LockWait* wait) {
  return lock_fd(fileno(image), F_WRLCK, wait);
}

int lock_image_to_read(std::FILE* image, const LockWait* wait) {
  return lock_fd(fileno(image), F_RDLCK, wait);
}

int lock_image_to_edit(std::FILE* image, const LockWait* wait) {
  return lock_fd(fileno(image), F_WRLCK, wait);
}

int relock_image_to_write(std::FILE* image, std::FILE* writer,
                          const LockWait* wait) {
  const int fd = fileno(image);
  if (fd < 0) return IMAGE_LOCK_FAILED;
    // Whichever record lock the read took, it goes; letting go of one that
    // is not held changes nothing.
#if defined(F_OFD_SETLKW)
  attempt_record(fd, F_UNLCK, F_OFD_SETLK);
#endif
  attempt_record(fd, F_UNLCK, F_SETLK);
  return lock_fd(fileno(writer), F_WRLCK, wait);
}

namespace {

sigset_t signals_before;
bool holding = false;

}  // namespace

void hold_signals() {
  if (holding) return;
  sigset_t held;
  sigfillset(&held);
  // The faults that the code itself raises cannot wait.
  for (const int fault :
       {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) {
    sigdelset(&held, fault);
  }
  if (sigprocmask(SIG_BLOCK, &held, &signals_before) == 0) holding = true;
}

void release_signals() {
  if (!holding) return;
  holding = false;
  // One that came meanwhile is delivered here, and ends the run.
  sigprocmask(SIG_SETMASK, &signals_before, nullptr);
}

bool holding_signals() { return holding; }

std::FILE* create_new_file(const char* path, const char** reason) {
  const int fd =
      open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return nullptr;
  }
  return stream_of(fd, "wb", reason);
}

int remove_file(const char* path) { return unlink(path) == 0 ? 0 : -1; }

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

bool reader_has_gone(int error) { return error == EPIPE; }

bool is_terminal(std::FILE* stream) {
  const int fd = fileno(stream);
  return fd >= 0 && isatty(fd) == 1;
}

int write_text(std::FILE* stream, const char* text) {
  return std::fputs(text, stream) < 0 ? -1 : 0;
}

int path_kind(const char* path) {
  struct stat st {};
  if (stat(path, &st) == 0)
    return S_ISDIR(st.st_mode) ? PATH_FOLDER : PATH_OTHER;
  // A link that leads nowhere is still something there.
  if (lstat(path, &st) == 0) return PATH_OTHER;
  return errno == ENOENT || errno == ENOTDIR ? PATH_NOTHING : PATH_OTHER;
}

int read_folder(const char* path, std::vector<FolderEntry>* entries,
                const char** reason) {
  entries->clear();
  DIR* folder = opendir(path);
  if (folder == nullptr) {
    *reason = std::strerror(errno);
    return -1;
  }
  for (;;) {
    errno = 0;
    const struct dirent* entry = readdir(folder);
    if (entry == nullptr) break;
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    unsigned char type = DT_UNKNOWN;
#if defined(_DIRENT_HAVE_D_TYPE) || defined(DT_DIR)
    type = entry->d_type;
#endif
    if (type == DT_UNKNOWN) {
      // The file system does not say in its listing: ask it, never
      // through a link.
      struct stat st {};
      const std::string full = path_in_folder(path, name);
      if (lstat(full.c_str(), &st) == 0) {
        type = S_ISDIR(st.st_mode)   ? DT_DIR
               : S_ISLNK(st.st_mode) ? DT_LNK
                                     : DT_REG;
      }
    }
    const int kind = type == DT_DIR   ? ENTRY_FOLDER
                     : type == DT_LNK ? ENTRY_LINK
                                      : ENTRY_FILE;
    entries->push_back({name, kind});
  }
  const int error = errno;
  closedir(folder);
  if (error != 0) {
    *reason = std::strerror(error);
    return -1;
  }
  return 0;
}

int file_id(const char* path, FileId* id) {
  struct stat st {};
  if (stat(path, &st) != 0) return -1;
  id->device = static_cast<std::uint64_t>(st.st_dev);
  id->index = static_cast<std::uint64_t>(st.st_ino);
  return 0;
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
