// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform.h"

namespace {

const char NOT_REGULAR[] = "not a regular file";
const char CHANGED[] = "the file changed while it was read";
const char FOLDER_CHANGED[] = "the folder changed while it was read";

// A call interrupted by a signal is made again, a bounded number of times:
// sigflip's only handler ends the run, so an endless run of them is a
// fault.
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

// The signals held while bytes change: all but the faults that the code
// itself raises, which cannot wait.
void held_set(sigset_t* held) {
  sigfillset(held);
  for (const int fault :
       {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) {
    sigdelset(held, fault);
  }
}

// The temporary name of a new file not yet whole, which a signal that ends
// the run removes first; null when there is none.
const char* volatile unfinished = nullptr;

// The signals that end a run by default, and that it catches while a new
// file is unfinished (those the run was started with ignored stay so).
const int ENDING[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGALRM,
                      SIGUSR1, SIGUSR2, SIGPROF, SIGVTALRM, SIGXCPU};
bool catching = false;

// Removes the unfinished file, then lets the signal end the run as it
// would have, with its usual status: what it does is only what is safe in
// a handler.
void end_by_signal(int number) {
  const char* name = unfinished;
  if (name != nullptr) unlink(name);
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(number, &plain, nullptr);
  raise(number);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, number);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
}

void catch_ending_signals() {
  if (catching) return;
  catching = true;
  struct sigaction action {};
  action.sa_handler = end_by_signal;
  sigemptyset(&action.sa_mask);
  for (const int number : ENDING) sigaddset(&action.sa_mask, number);
  for (const int number : ENDING) {
    struct sigaction now {};
    if (sigaction(number, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) {
      continue;
    }
    sigaction(number, &action, nullptr);
  }
}

// A short hold of its own, which nests inside hold_signals.
struct ShortHold {
  sigset_t before;
  bool held;
};

void hold_briefly(ShortHold* hold) {
  sigset_t all;
  held_set(&all);
  hold->held = sigprocmask(SIG_BLOCK, &all, &hold->before) == 0;
}

void end_brief_hold(ShortHold* hold) {
  if (hold->held) sigprocmask(SIG_SETMASK, &hold->before, nullptr);
  hold->held = false;
}

}  // namespace

void hold_signals() {
  if (holding) return;
  sigset_t held;
  held_set(&held);
  if (sigprocmask(SIG_BLOCK, &held, &signals_before) == 0) holding = true;
}

void release_signals() {
  if (!holding) return;
  holding = false;
  // One that came meanwhile is delivered here, and ends the run.
  sigprocmask(SIG_SETMASK, &signals_before, nullptr);
}

bool holding_signals() { return holding; }

bool names_open_file(std::FILE* image, const char* path) {
  struct stat open_file {};
  struct stat named {};
  const int fd = fileno(image);
  return fd >= 0 && fstat(fd, &open_file) == 0 && stat(path, &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

namespace {

// The folder part of `path`, with its slash ("" for the current folder).
std::size_t folder_length(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? 0 : static_cast<std::size_t>(slash - path) + 1;
}

}  // namespace

int start_new_file(const char* path, NewFile* file, const char** reason) {
  file->stream = nullptr;
  file->temporary[0] = '\0';
  // A name that is there already is refused before anything is written,
  // not only at the rename after a long copy.
  struct stat st {};
  if (path[0] == '\0') {
    *reason = std::strerror(ENOENT);
    return -1;
  }
  if (lstat(path, &st) == 0) {
    *reason = std::strerror(EEXIST);
    return -1;
  }
  if (errno != ENOENT) {
    *reason = std::strerror(errno);
    return -1;
  }
  const std::size_t folder = folder_length(path);
  if (folder + 40 > sizeof file->temporary) {
    *reason = std::strerror(ENAMETOOLONG);
    return -1;
  }
  catch_ending_signals();
  static unsigned made = 0;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < RETRIES; ++tries) {
    std::memcpy(file->temporary, path, folder);
    std::snprintf(file->temporary + folder, sizeof file->temporary - folder,
                  ".sigflip-%ld-%u.tmp", static_cast<long>(getpid()), made++);
    // Held from the making until the handler knows the name, so that no
    // signal comes between them.
    ShortHold hold;
    hold_briefly(&hold);
    fd = open(file->temporary, O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
              0666);
    const int error = errno;
    if (fd >= 0) unfinished = file->temporary;
    end_brief_hold(&hold);
    errno = error;
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    *reason = std::strerror(errno);
    file->temporary[0] = '\0';
    return -1;
  }
  file->stream = stream_of(fd, "r+b", reason);
  if (file->stream == nullptr) {
    drop_new_file(file);
    return -1;
  }
  return 0;
}

int copy_permissions(std::FILE* source, NewFile* file) {
  struct stat st {};
  if (fstat(fileno(source), &st) != 0) return -1;
  return fchmod(fileno(file->stream), st.st_mode & 0777) == 0 ? 0 : -1;
}

int size_new_file(NewFile* file, std::int64_t size) {
  int tries = 0;
  while (ftruncate(fileno(file->stream), static_cast<off_t>(size)) != 0) {
    if (!interrupted(&tries)) return -1;
  }
  return 0;
}

namespace {

// Renames without replacing: the system's own call where it has one, else
// a second link and the temporary one removed.
int rename_no_replace(const char* from, const char* to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
#endif
  if (link(from, to) != 0) return -1;
  // Named now, the file is whole whatever the removal says; a temporary
  // name left beside it is only another name of that same file.
  unlink(from);
  return 0;
}

// Puts a new name in `path`'s folder on the disk, so that a copy said to be
// written keeps its name through a power cut. The file is whole and named
// whatever this says, so a folder that cannot be synced (some file systems
// refuse it) changes nothing that the line tells.
void sync_folder_of(const char* path) {
  const char* slash = std::strrchr(path, '/');
  std::string folder =
      slash == nullptr
          ? std::string(".")
          : std::string(path, static_cast<std::size_t>(
                                  slash == path ? 1 : slash - path));
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int tries = 0;
  while (fsync(fd) != 0 && interrupted(&tries)) {
  }
  close(fd);
}

}  // namespace

int finish_new_file(NewFile* file, const char* path, const char** reason) {
  errno = 0;
  const int synced = sync_image(file->stream);
  const int error = errno;
  const int closed = std::fclose(file->stream);
  file->stream = nullptr;
  if (synced != 0) {
    *reason = std::strerror(error != 0 ? error : EIO);
    return -1;
  }
  if (closed != 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  ShortHold hold;
  hold_briefly(&hold);
  const int rc = rename_no_replace(file->temporary, path);
  const int rename_error = errno;
  if (rc == 0) {
    unfinished = nullptr;
    file->temporary[0] = '\0';
  }
  end_brief_hold(&hold);
  if (rc != 0) {
    *reason = std::strerror(rename_error);
    return rc;
  }
  sync_folder_of(path);
  return 0;
}

int drop_new_file(NewFile* file) {
  if (file->stream != nullptr) std::fclose(file->stream);
  file->stream = nullptr;
  if (file->temporary[0] == '\0') return 0;
  ShortHold hold;
  hold_briefly(&hold);
  int rc;
  int tries = 0;
  do {
    rc = unlink(file->temporary);
  } while (rc != 0 && interrupted(&tries));
  const int error = errno;
  unfinished = nullptr;
  end_brief_hold(&hold);
  errno = error;
  if (rc != 0 && error == ENOENT) return 0;
  return rc == 0 ? 0 : -1;
}

std::int64_t next_data(std::FILE* stream, std::int64_t offset,
                       std::int64_t size) {
#if defined(SEEK_DATA)
  const off_t at = lseek(fileno(stream), static_cast<off_t>(offset), SEEK_DATA);
  if (at >= 0) return at < size ? static_cast<std::int64_t>(at) : size;
  if (errno == ENXIO) return size;
#else
  (void)stream;
  (void)size;
#endif
  return offset;
}

std::int64_t next_hole(std::FILE* stream, std::int64_t offset,
                       std::int64_t size) {
#if defined(SEEK_HOLE)
  const off_t at = lseek(fileno(stream), static_cast<off_t>(offset), SEEK_HOLE);
  if (at >= 0) return at < size ? static_cast<std::int64_t>(at) : size;
#else
  (void)stream;
  (void)offset;
#endif
  return size;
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

bool reader_has_gone(int error) { return error == EPIPE; }

bool is_terminal(std::FILE* stream) {
  const int fd = fileno(stream);
  return fd >= 0 && isatty(fd) == 1;
}

int terminal_columns(std::FILE* stream) {
  const int fd = fileno(stream);
  struct winsize size {};
  if (fd < 0 || ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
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

namespace {

// The path of the open folder `fd` with every link resolved, where the
// system tells it (Linux, through /proc); else "".
std::string real_path_of(int fd) {
#if defined(__linux__)
  char link[40];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  std::string real(4096 + 1, '\0');
  const ssize_t n = readlink(link, &real[0], real.size());
  if (n > 0 && static_cast<std::size_t>(n) < real.size() && real[0] == '/') {
    real.resize(static_cast<std::size_t>(n));
    return real;
  }
#else
  (void)fd;
#endif
  return std::string();
}

// Whether the folder open as `fd`, found in the listing of `parent` under
// the last name of `path`, is still that folder's own child.
bool is_child_of(int fd, const char* path, const FolderSeen& parent,
                 const std::string& real) {
  if (!parent.real.empty() && !real.empty()) {
    // By the path: a file system whose file numbers may change while the
    // walk goes on (FAT, as on a card) still gives the same path.
    const char* slash = std::strrchr(path, '/');
    const std::string name = slash == nullptr ? path : slash + 1;
    return real == path_in_folder(parent.real, name);
  }
  // Its ".." must be the folder it was listed in: a link put in the path on
  // the way leads elsewhere (a mount's ".." is the folder it is mounted in).
  struct stat up {};
  return fstatat(fd, "..", &up, 0) == 0 &&
         static_cast<std::uint64_t>(up.st_dev) == parent.id.device &&
         static_cast<std::uint64_t>(up.st_ino) == parent.id.index;
}

}  // namespace

int read_folder(const char* path, const FolderSeen* parent, FolderSeen* self,
                std::vector<FolderEntry>* entries, const char** reason) {
  entries->clear();
  // A folder found in a listing is opened only as the folder itself, never
  // through a link that another program put at its name since.
  const int flags = O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC |
                    (parent != nullptr ? O_NOFOLLOW : 0);
  int fd;
  int tries = 0;
  do {
    fd = open(path, flags);
  } while (fd < 0 && interrupted(&tries));
  if (fd < 0) {
    // Listed as a folder, it is now a link or a file.
    const bool replaced =
        parent != nullptr && (errno == ELOOP || errno == ENOTDIR);
    *reason = replaced ? FOLDER_CHANGED : std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    *reason = std::strerror(errno);
    close(fd);
    return -1;
  }
  self->id.device = static_cast<std::uint64_t>(st.st_dev);
  self->id.index = static_cast<std::uint64_t>(st.st_ino);
  self->real = real_path_of(fd);
  if (parent != nullptr && !is_child_of(fd, path, *parent, self->real)) {
    *reason = FOLDER_CHANGED;
    close(fd);
    return -1;
  }
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    *reason = std::strerror(errno);
    close(fd);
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
