// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform.h"

// Paths travel through the program as UTF-8. Windows file names are UTF-16
// that may hold unpaired surrogates, so both conversions are done here by
// hand in the WTF-8 form: every name that Windows can hold survives the
// round trip, and every valid name becomes ordinary UTF-8.

std::string utf8_from_wide(const wchar_t* text) {
  std::string out;
  for (const wchar_t* p = text; *p != 0; ++p) {
    unsigned long c = static_cast<unsigned short>(*p);
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) +
          (static_cast<unsigned short>(p[1]) - 0xDC00);
      ++p;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The inverse of utf8_from_wide. A byte that starts no valid sequence stands
// for itself, as the ANSI code page's first 256 characters would.
std::wstring wide_from_utf8(const char* text) {
  std::wstring out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    unsigned long c = *p;
    const int extra = c >= 0xC2 && c <= 0xDF   ? 1
                      : c >= 0xE0 && c <= 0xEF ? 2
                      : c >= 0xF0 && c <= 0xF4 ? 3
                                               : 0;
    if (extra > 0) {
      unsigned long value = c & (0x3F >> extra);
      int i = 1;
      for (; i <= extra && (p[i] & 0xC0) == 0x80; ++i) {
        value = (value << 6) | (p[i] & 0x3F);
      }
      const bool shortest = (extra == 2 && value >= 0x800) ||
                            (extra == 3 && value >= 0x10000) || extra == 1;
      if (i > extra && shortest && value <= 0x10FFFF) {
        c = value;
        p += extra;
      }
    }
    ++p;
    if (c >= 0x10000) {
      out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

namespace {

// The standard descriptors that prepare_process found closed, one bit each.
unsigned closed_at_start = 0;

}  // namespace

void prepare_process() {
  // A program started without one of its standard handles has no CRT
  // descriptor there, and the next file opened would take that number.
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) != -1) continue;
    closed_at_start |= 1u << fd;
    const int null = _wopen(L"NUL", _O_RDWR | _O_BINARY);
    if (null >= 0 && null != fd) {
      _dup2(null, fd);
      _close(null);
    }
  }
}

bool was_closed_at_start(std::FILE* stream) {
  const int fd = _fileno(stream);
  return fd >= 0 && fd <= 2 && (closed_at_start & (1u << fd)) != 0;
}

namespace {

HANDLE image_handle(std::FILE* image) {
  const int fd = _fileno(image);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

OVERLAPPED at_offset(std::int64_t offset) {
  OVERLAPPED ov{};
  ov.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset));
  ov.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return ov;
}

}  // namespace

namespace {

std::FILE* open_stream(const char* path, bool writable, const char** reason) {
  const char* ignored = nullptr;
  if (reason == nullptr) reason = &ignored;
  const std::wstring name = wide_from_utf8(path);
  // The type is known before anything is opened: opening a device or a pipe
  // can already disturb whoever waits on it.
  struct _stat64 before {};
  if (_wstat64(name.c_str(), &before) != 0) {
    *reason = std::strerror(errno);
    return nullptr;
  }
  if ((before.st_mode & _S_IFMT) != _S_IFREG) {
    *reason = "not a regular file";
    return nullptr;
  }
  std::FILE* stream = _wfopen(name.c_str(), writable ? L"r+b" : L"rb");
  if (stream == nullptr) {
    *reason = std::strerror(errno);
    return nullptr;
  }
  // Unbuffered: a run that reads the image again (to see what a failure
  // left) must get the file's bytes, never what a buffer kept.
  if (std::setvbuf(stream, nullptr, _IONBF, 0) != 0) {
    *reason = std::strerror(errno);
    std::fclose(stream);
    return nullptr;
  }
  struct _stat64 st {};
  if (_fstat64(_fileno(stream), &st) != 0) {
    *reason = std::strerror(errno);
    std::fclose(stream);
    return nullptr;
  }
  if ((st.st_mode & _S_IFMT) != _S_IFREG ||
      GetFileType(image_handle(stream)) != FILE_TYPE_DISK) {
    std::fclose(stream);
    *reason = "not a regular file";
    return nullptr;
  }
  return stream;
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
  // Windows opens by name only: the file found there must be the one that
  // is open, by its volume and index.
  BY_HANDLE_FILE_INFORMATION was{};
  if (GetFileInformationByHandle(image_handle(image), &was) == 0) {
    *reason = "the file could not be looked at";
    return nullptr;
  }
  std::FILE* stream = open_stream(path, true, reason);
  if (stream == nullptr) return nullptr;
  BY_HANDLE_FILE_INFORMATION now{};
  if (GetFileInformationByHandle(image_handle(stream), &now) == 0 ||
      now.dwVolumeSerialNumber != was.dwVolumeSerialNumber ||
      now.nFileIndexHigh != was.nFileIndexHigh ||
      now.nFileIndexLow != was.nFileIndexLow) {
    std::fclose(stream);
    *reason = "the file changed while it was read";
    return nullptr;
  }
  return stream;
}

namespace {

// How long a lock is waited for in silence before the run says so, in
// steps of POLL_MS.
constexpr int POLLS_BEFORE_SAYING = 50;
constexpr DWORD POLL_MS = 20;

// Windows locks keep everyone else from the bytes they cover; one byte far
// past any image's end serialises sigflip runs and stops no one else. Any
// handle can hold either kind.
int lock_handle(HANDLE handle, bool exclusive, const LockWait* wait) {
  if (handle == INVALID_HANDLE_VALUE) return IMAGE_LOCK_FAILED;
  const DWORD kind = exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
  if (wait != nullptr && wait->say != nullptr) {
    for (int i = 0; i < POLLS_BEFORE_SAYING; ++i) {
      OVERLAPPED ov = at_offset(INT64_MAX - 1);
      if (LockFileEx(handle, kind | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov) !=
          0) {
        return exclusive ? IMAGE_LOCK_EXCLUSIVE : IMAGE_LOCK_SHARED;
      }
      if (GetLastError() != ERROR_LOCK_VIOLATION) return IMAGE_LOCK_FAILED;
      Sleep(POLL_MS);
    }
    wait->say(wait->context);
  }
  OVERLAPPED ov = at_offset(INT64_MAX - 1);
  if (LockFileEx(handle, kind, 0, 1, 0, &ov) == 0) return IMAGE_LOCK_FAILED;
  return exclusive ? IMAGE_LOCK_EXCLUSIVE : IMAGE_LOCK_SHARED;
}

}  // namespace

int lock_image(std::FILE* image, const LockWait* wait) {
  return lock_handle(image_handle(image), true, wait);
}

int lock_image_to_read(std::FILE* image, const LockWait* wait) {
  return lock_handle(image_handle(image), false, wait);
}

int lock_image_to_edit(std::FILE* image, const LockWait* wait) {
  return lock_handle(image_handle(image), true, wait);
}

int relock_image_to_write(std::FILE* image, std::FILE* writer,
                          const LockWait* wait) {
  OVERLAPPED ov = at_offset(INT64_MAX - 1);
  UnlockFileEx(image_handle(image), 0, 1, 0, &ov);
  return lock_handle(image_handle(writer), true, wait);
}

namespace {

// The console's events come on a thread of their own. While an image is
// being edited, the handler waits there until the edit is finished and
// then lets the event end the run as it would have; a new file not yet
// whole is removed first.
volatile LONG holding = 0;
volatile LONG held = 0;
bool handler_installed = false;
// The temporary name of a new file not yet whole; null when there is none.
const char* volatile unfinished = nullptr;

BOOL WINAPI hold_console_event(DWORD) {
  if (InterlockedCompareExchange(&holding, 1, 1) != 0) {
    InterlockedExchange(&held, 1);
    while (InterlockedCompareExchange(&holding, 1, 1) != 0) Sleep(5);
  }
  // Opened with FILE_SHARE_DELETE, it goes once the run's handle is
  // closed, when the process ends.
  const char* name = unfinished;
  if (name != nullptr) DeleteFileW(wide_from_utf8(name).c_str());
  return FALSE;
}

void install_handler() {
  if (!handler_installed) {
    handler_installed = SetConsoleCtrlHandler(hold_console_event, TRUE) != 0;
  }
}

}  // namespace

void hold_signals() {
  install_handler();
  InterlockedExchange(&holding, 1);
}

void release_signals() {
  InterlockedExchange(&holding, 0);
  // The handler now ends the run; nothing more may be started before it.
  if (InterlockedCompareExchange(&held, 1, 1) != 0) {
    std::fflush(nullptr);
    Sleep(INFINITE);
  }
}

bool holding_signals() {
  return InterlockedCompareExchange(&holding, 1, 1) != 0;
}

namespace {

bool file_id(HANDLE handle, BY_HANDLE_FILE_INFORMATION* info) {
  return handle != INVALID_HANDLE_VALUE &&
         GetFileInformationByHandle(handle, info) != 0;
}

const char* reason_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::strerror(EEXIST);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
      return std::strerror(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::strerror(ENOSPC);
    default:
      return "the file could not be made";
  }
}

}  // namespace

bool names_open_file(std::FILE* image, const char* path) {
  BY_HANDLE_FILE_INFORMATION open_file{};
  if (!file_id(image_handle(image), &open_file)) return false;
  // Opened for no access, it disturbs no one, whatever the name holds now.
  const HANDLE named =
      CreateFileW(wide_from_utf8(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION now{};
  const bool same =
      file_id(named, &now) &&
      now.dwVolumeSerialNumber == open_file.dwVolumeSerialNumber &&
      now.nFileIndexHigh == open_file.nFileIndexHigh &&
      now.nFileIndexLow == open_file.nFileIndexLow;
  if (named != INVALID_HANDLE_VALUE) CloseHandle(named);
  return same;
}

int start_new_file(const char* path, NewFile* file, const char** reason) {
  file->stream = nullptr;
  file->temporary[0] = '\0';
  const std::wstring target = wide_from_utf8(path);
  // A name that is there already is refused before anything is written.
  if (path[0] == '\0') {
    *reason = std::strerror(ENOENT);
    return -1;
  }
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    *reason = std::strerror(EEXIST);
    return -1;
  }
  const DWORD looked = GetLastError();
  if (looked != ERROR_FILE_NOT_FOUND) {
    *reason = reason_of(looked);
    return -1;
  }
  const char* slash = std::strrchr(path, '\\');
  const char* forward = std::strrchr(path, '/');
  if (forward != nullptr && (slash == nullptr || forward > slash)) {
    slash = forward;
  }
  std::size_t folder = slash == nullptr ? 0 : slash - path + 1;
  if (folder == 0 && path[0] != '\0' && path[1] == ':') folder = 2;
  if (folder + 40 > sizeof file->temporary) {
    *reason = std::strerror(ENAMETOOLONG);
    return -1;
  }
  install_handler();
  static unsigned made = 0;
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = 0;
  for (int tries = 0; handle == INVALID_HANDLE_VALUE && tries < 100; ++tries) {
    std::memcpy(file->temporary, path, folder);
    std::snprintf(file->temporary + folder, sizeof file->temporary - folder,
                  ".sigflip-%lu-%u.tmp", GetCurrentProcessId(), made++);
    // Held from the making until the handler knows the name.
    const LONG was = InterlockedExchange(&holding, 1);
    handle = CreateFileW(wide_from_utf8(file->temporary).c_str(),
                         GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = GetLastError();
    if (handle != INVALID_HANDLE_VALUE) unfinished = file->temporary;
    if (was == 0) release_signals();
    if (handle == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS &&
        error != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  if (handle == INVALID_HANDLE_VALUE) {
    *reason = reason_of(error);
    file->temporary[0] = '\0';
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  if (fd < 0) {
    *reason = std::strerror(errno);
    CloseHandle(handle);
    drop_new_file(file);
    return -1;
  }
  file->stream = _fdopen(fd, "r+b");
  if (file->stream == nullptr) {
    *reason = std::strerror(errno);
    _close(fd);
    drop_new_file(file);
    return -1;
  }
  if (std::setvbuf(file->stream, nullptr, _IONBF, 0) != 0) {
    *reason = std::strerror(errno);
    drop_new_file(file);
    return -1;
  }
  return 0;
}

// Windows files have no Unix permission bits to keep.
int copy_permissions(std::FILE*, NewFile*) { return 0; }

int size_new_file(NewFile* file, std::int64_t size) {
  return _chsize_s(_fileno(file->stream), size) == 0 ? 0 : -1;
}

int finish_new_file(NewFile* file, const char* path, const char** reason) {
  const int synced = sync_image(file->stream);
  const int closed = std::fclose(file->stream);
  file->stream = nullptr;
  if (synced != 0 || closed != 0) {
    *reason = synced != 0 ? "the file could not be synced"
                          : "the file could not be closed";
    return -1;
  }
  const LONG was = InterlockedExchange(&holding, 1);
  // Without MOVEFILE_REPLACE_EXISTING: a file that appeared meanwhile is
  // kept.
  const BOOL moved =
      MoveFileExW(wide_from_utf8(file->temporary).c_str(),
                  wide_from_utf8(path).c_str(), MOVEFILE_WRITE_THROUGH);
  const DWORD error = GetLastError();
  if (moved != 0) {
    unfinished = nullptr;
    file->temporary[0] = '\0';
  }
  if (was == 0) release_signals();
  if (moved == 0) {
    *reason = reason_of(error);
    return -1;
  }
  return 0;
}

int drop_new_file(NewFile* file) {
  if (file->stream != nullptr) std::fclose(file->stream);
  file->stream = nullptr;
  if (file->temporary[0] == '\0') return 0;
  const LONG was = InterlockedExchange(&holding, 1);
  const BOOL removed = DeleteFileW(wide_from_utf8(file->temporary).c_str());
  const DWORD error = GetLastError();
  unfinished = nullptr;
  if (was == 0) release_signals();
  if (removed != 0 || error == ERROR_FILE_NOT_FOUND) return 0;
  errno = error == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return -1;
}

// No holes are looked for: the copy is whole data.
std::int64_t next_data(std::FILE*, std::int64_t offset, std::int64_t) {
  return offset;
}

std::int64_t next_hole(std::FILE*, std::int64_t, std::int64_t size) {
  return size;
}

int seek_image(std::FILE* stream, std::int64_t offset, int whence) {
  return _fseeki64(stream, offset, whence);
}

std::int64_t tell_image(std::FILE* stream) { return _ftelli64(stream); }

std::int64_t size_image(std::FILE* stream) {
  struct _stat64 st {};
  const int fd = _fileno(stream);
  if (fd >= 0 && _fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG) {
    return st.st_size;
  }
  if (seek_image(stream, 0, SEEK_END) != 0) return -1;
  return tell_image(stream);
}

long read_image_at(std::FILE* image, std::int64_t offset, unsigned char* bytes,
                   std::size_t count) {
  const HANDLE handle = image_handle(image);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  std::size_t done = 0;
  while (done < count) {
    OVERLAPPED ov = at_offset(offset + static_cast<std::int64_t>(done));
    DWORD n = 0;
    if (ReadFile(handle, bytes + done, static_cast<DWORD>(count - done), &n,
                 &ov) == 0) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (n == 0) break;
    done += n;
  }
  return static_cast<long>(done);
}

long write_image_at(std::FILE* image, std::int64_t offset,
                    const unsigned char* bytes, std::size_t count) {
  const HANDLE handle = image_handle(image);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  OVERLAPPED ov = at_offset(offset);
  DWORD n = 0;
  if (WriteFile(handle, bytes, static_cast<DWORD>(count), &n, &ov) == 0) {
    return n > 0 ? static_cast<long>(n) : -1;
  }
  return static_cast<long>(n);
}

int sync_image(std::FILE* image) {
  const HANDLE handle = image_handle(image);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  return FlushFileBuffers(handle) != 0 ? 0 : -1;
}

bool reader_has_gone(int error) {
  const DWORD reason = GetLastError();
  return error == EPIPE ||
         (error == EINVAL &&
          (reason == ERROR_NO_DATA || reason == ERROR_BROKEN_PIPE ||
           reason == ERROR_PIPE_NOT_CONNECTED));
}

bool is_terminal(std::FILE* stream) {
  const int fd = _fileno(stream);
  if (fd < 0) return false;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

int terminal_columns(std::FILE* stream) {
  const int fd = _fileno(stream);
  if (fd < 0) return 0;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (handle == INVALID_HANDLE_VALUE ||
      GetConsoleScreenBufferInfo(handle, &info) == 0) {
    return 0;
  }
  return info.srWindow.Right - info.srWindow.Left + 1;
}

int write_text(std::FILE* stream, const char* text) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
    // A console shows any name through its wide output, whatever its code
    // page; what stdio holds goes first to keep the order.
    std::fflush(stream);
    const std::wstring wide = wide_from_utf8(text);
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                         &written, nullptr) != 0
               ? 0
               : -1;
  }
  return std::fputs(text, stream) < 0 ? -1 : 0;
}

int run_with_wide_arguments(int argc, wchar_t* argv[],
                            int (*run)(int, char*[], std::FILE*, std::FILE*)) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(utf8_from_wide(argv[i]));
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return run(argc, pointers.data(), stdout, stderr);
}

bool should_wait_for_key(unsigned long processes_on_console,
                         bool input_is_console, bool output_is_console,
                         bool under_wine) {
  return processes_on_console == 1 && input_is_console && output_is_console &&
         !under_wine;
}

void wait_for_key_if_console_is_own() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  const bool input_is_console = GetConsoleMode(input, &mode) != 0;
  const bool output_is_console = GetConsoleMode(output, &mode) != 0;
  DWORD processes[2];
  const DWORD count = GetConsoleProcessList(processes, 2);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const bool under_wine =
      ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  if (!should_wait_for_key(count, input_is_console, output_is_console,
                           under_wine)) {
    return;
  }
  static const wchar_t PROMPT[] = L"\r\nPress any key to close this window.";
  DWORD written = 0;
  WriteConsoleW(output, PROMPT, static_cast<DWORD>(wcslen(PROMPT)), &written,
                nullptr);
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (ReadConsoleInputW(input, &record, 1, &got) == 0 || got == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) {
      return;
    }
  }
}

namespace {

// The words the POSIX build says for the same failure, so that a walk
// reports the same lines on both.
const char* folder_reason(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return std::strerror(EACCES);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::strerror(ENOENT);
    case ERROR_DIRECTORY:
      return std::strerror(ENOTDIR);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::strerror(ENAMETOOLONG);
    default:
      return "the folder could not be read";
  }
}

bool ends_with_separator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\' ||
                           (path.size() == 2 && path[1] == ':'));
}

}  // namespace

int path_kind(const char* path) {
  const DWORD attributes = GetFileAttributesW(wide_from_utf8(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
               ? PATH_NOTHING
               : PATH_OTHER;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return PATH_OTHER;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return PATH_FOLDER;
  // A link to a folder counts as one only when it leads to one.
  const HANDLE target =
      CreateFileW(wide_from_utf8(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return PATH_OTHER;
  CloseHandle(target);
  return PATH_FOLDER;
}

int read_folder(const char* path, const FolderSeen* parent, FolderSeen* self,
                std::vector<FolderEntry>* entries, const char** reason) {
  entries->clear();
  // A search by name has no handle to check against `parent`: a reparse
  // point put in place of a listed folder is followed here.
  (void)parent;
  if (file_id(path, &self->id) != 0) self->id = FileId{0, 0};
  self->real.clear();
  std::string pattern = path;
  if (!ends_with_separator(pattern)) pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAW found{};
  const HANDLE folder = FindFirstFileExW(
      wide_from_utf8(pattern.c_str()).c_str(), FindExInfoBasic, &found,
      FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (folder == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A drive's root has no "." or "..": with nothing else, it is empty.
    if (error == ERROR_FILE_NOT_FOUND) return 0;
    *reason = folder_reason(error);
    return -1;
  }
  DWORD error = ERROR_SUCCESS;
  do {
    const std::string name = utf8_from_wide(found.cFileName);
    if (name == "." || name == "..") continue;
    const DWORD attributes = found.dwFileAttributes;
    const int kind =
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? ENTRY_LINK
        : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0   ? ENTRY_FOLDER
                                                         : ENTRY_FILE;
    entries->push_back({name, kind});
  } while (FindNextFileW(folder, &found) != 0);
  error = GetLastError();
  FindClose(folder);
  if (error != ERROR_NO_MORE_FILES) {
    *reason = folder_reason(error);
    return -1;
  }
  return 0;
}

int file_id(const char* path, FileId* id) {
  const HANDLE file =
      CreateFileW(wide_from_utf8(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL got = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (got == 0) return -1;
  id->device = info.dwVolumeSerialNumber;
  id->index = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 |
              info.nFileIndexLow;
  return 0;
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
  if (ends_with_separator(folder)) return folder + name;
  // The folder's own separator, so that a path typed with '\\' goes on
  // with it.
  const char separator = folder.find('\\') != std::string::npos &&
                                 folder.find('/') == std::string::npos
                             ? '\\'
                             : '/';
  return folder + separator + name;
}
