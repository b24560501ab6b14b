// SPDX-License-Identifier: MIT
// What sigflip needs from the operating system, kept in one place: a safe
// process start, opening and locking the image, 64-bit positions, positioned
// reads and writes, syncing, and writing text that may hold a path.
#ifndef SIGFLIP_PLATFORM_H_
#define SIGFLIP_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Called first thing: standard input, output and error that were left
// closed are opened on the null device, so that the image can never take
// their place and receive the transcript; and a closed pipe or a file-size
// limit makes a write fail instead of ending the process.
void prepare_process();

// Whether the stream is one of the standard three and was closed when the
// process started (prepare_process has put the null device there, or could
// not): a report written to it would go nowhere.
bool was_closed_at_start(std::FILE* stream);

// Opens an existing regular file for reading and writing in binary mode.
// Never creates or truncates it, and never opens anything but a regular
// file, so a FIFO's or a device's waiting peers are left alone: for those it
// returns nullptr, as for any failed open. The path is UTF-8 on every
// system.
std::FILE* open_image(const char* path);

// The same for reading only. When it fails, `*reason` is set to why, in the
// system's own words ("No such file or directory"), or "not a regular
// file".
std::FILE* open_image_to_read(const char* path, const char** reason);

// Opens the file that `image` (open for reading) is open on again, for
// reading and writing, for an edit decided under the lock that `image`
// holds: always that same file, never one put in its place since. Only
// where the system cannot open an open file again is `path` used, and a
// file found there that is not the same one is refused, as "the file
// changed while it was read". When it fails, `*reason` is set to why.
std::FILE* open_image_again_to_write(std::FILE* image, const char* path,
                                     const char** reason);

// Told once when a lock has been waited for a second, so that a run whose
// messages go to a terminal can say which image it waits for.
struct LockWait {
  void (*say)(void* context);
  void* context;
};

// What a lock call got. Every sigflip run that reads an image takes a lock
// on it before it reads and keeps it until the image is closed: a
// whole-file lock, or where the file system has none, a record lock on one
// byte far past the end. Other programs are not held back by it.
constexpr int IMAGE_LOCK_FAILED = -1;
// Exclusive, or the file system has no locks of either kind (the run goes
// on unlocked).
constexpr int IMAGE_LOCK_EXCLUSIVE = 0;
// Shared only: the image is open for reading only, and the file system
// gives an exclusive lock only to a descriptor open for writing.
constexpr int IMAGE_LOCK_SHARED = 1;

// Waits for an exclusive lock on an image open for reading and writing.
// Returns IMAGE_LOCK_EXCLUSIVE, or IMAGE_LOCK_FAILED with errno set. `wait`,
// when given, is told after a second of waiting.
int lock_image(std::FILE* image, const LockWait* wait = nullptr);

// Waits for a shared lock on an image open for reading: it waits for a
// run that holds the exclusive one, and holds back no other reader.
// Returns IMAGE_LOCK_SHARED (IMAGE_LOCK_EXCLUSIVE where the file system has no
// locks), or IMAGE_LOCK_FAILED.
int lock_image_to_read(std::FILE* image, const LockWait* wait = nullptr);

// Waits for the lock of a run that may write, on an image open for reading
// only (so that an image already as asked is never opened for writing):
// IMAGE_LOCK_EXCLUSIVE where that descriptor can hold one; else
// IMAGE_LOCK_SHARED, and before its first write the run must call
// relock_image_to_write and then read the image again, as another run may have
// written in between.
int lock_image_to_edit(std::FILE* image, const LockWait* wait = nullptr);

// Lets go of the shared lock that lock_image_to_edit took on `image` and
// waits for the exclusive one on `writer`, the same file open for writing.
// Returns IMAGE_LOCK_EXCLUSIVE, or IMAGE_LOCK_FAILED.
int relock_image_to_write(std::FILE* image, std::FILE* writer,
                          const LockWait* wait = nullptr);

// Hold back the signals that would end the run (^C, SIGTERM, SIGHUP and the
// like; on Windows the console's ^C, ^Break and close) while an image's
// bytes change: from its first write until it is finished, synced or put
// back. Never while a line waits to be written: a run whose output a full
// pipe or a stopped terminal holds must still end when asked. A signal that
// came meanwhile ends the run as soon as they are let in (with its usual
// status). SIGKILL cannot be held.
void hold_signals();
void release_signals();

// Whether the image's path still names the file that `image` is open on
// (the same device and inode; on Windows the same volume and file index):
// another program may have put a new file in its place while the run
// waited for the lock. False when the path names nothing, or cannot be
// looked at.
bool names_open_file(std::FILE* image, const char* path);

// Whether hold_signals holds them now: nothing that may wait on a slow
// reader (a terminal's progress line) is written meanwhile.
bool holding_signals();

// A new file is made under a temporary name beside `path` (in its folder),
// and given its name only once it is whole: a run that fails or is ended
// by a signal leaves nothing under that name, nor the temporary file.
struct NewFile {
  std::FILE* stream;
  char temporary[4096 + 64];  // its name until it is given `path`
};

// Makes the temporary file for `path` (UTF-8). A name that is there already
// fails at once ("File exists"), and so does anything on the way that is
// not a folder. Until finish_new_file or drop_new_file, a signal that ends
// the run removes it first. Returns 0, or -1 with `*reason` set and
// nothing made.
int start_new_file(const char* path, NewFile* file, const char** reason);

// Gives the new file the permission bits of `source` (an open file).
// Returns 0, or -1.
int copy_permissions(std::FILE* source, NewFile* file);

// Sets the new file's size, so that what is never written stays a hole.
// Returns 0, or -1.
int size_new_file(NewFile* file, std::int64_t size);

// Syncs and closes the new file, then gives it the name `path`, never over
// a file that appeared there meanwhile ("File exists"). Signals are held
// for the rename alone. Returns 0; or -1 with `*reason` set, the stream
// closed and the file still under its temporary name (drop_new_file
// removes it).
int finish_new_file(NewFile* file, const char* path, const char** reason);

// Closes the stream if it is open and removes the temporary file. Returns
// 0, or -1 when it could not be removed (errno says why).
int drop_new_file(NewFile* file);

// Where the data of the open file `stream` goes on at or after `offset`,
// and where the hole after it starts: holes are kept in a copy. Without a
// way to tell, the whole file is data. Return `size` when there is none.
std::int64_t next_data(std::FILE* stream, std::int64_t offset,
                       std::int64_t size);
std::int64_t next_hole(std::FILE* stream, std::int64_t offset,
                       std::int64_t size);

// 64-bit fseek and ftell: images of 2 GiB and more are normal.
int seek_image(std::FILE* stream, std::int64_t offset, int whence);
std::int64_t tell_image(std::FILE* stream);

// The size of the stream's file, from the file system where it has one and
// by seeking to its end otherwise; -1 on failure. Leaves the position
// undefined.
std::int64_t size_image(std::FILE* stream);

// One positioned read or write of the image's file, past the stream's
// buffer and without moving its position. Return the count of bytes read
// (fewer at the end of the file) or written (fewer when the disk or a limit
// stops it), or -1 when nothing could be.
long read_image_at(std::FILE* image, std::int64_t offset, unsigned char* bytes,
                   std::size_t count);
long write_image_at(std::FILE* image, std::int64_t offset,
                    const unsigned char* bytes, std::size_t count);

// Waits until what was written has reached the disk. Returns 0, or -1.
int sync_image(std::FILE* image);

// Called right after a write to a stream failed with `error` (errno):
// whether it failed because the reader of the pipe has gone, which Windows
// tells as EINVAL with its own reason for the call.
bool reader_has_gone(int error);

// Whether the stream is a terminal (a console on Windows), where a file
// name's control characters must not arrive as they are.
bool is_terminal(std::FILE* stream);

// The columns of the terminal (console) that `stream` is, or 0 when it
// cannot tell.
int terminal_columns(std::FILE* stream);

// Writes UTF-8 text to a console stream so that a path reads right, whatever
// the stream is: the bytes as they are to a file or a pipe, and through the
// console's own wide output where there is one. Returns 0, or -1 on failure.
int write_text(std::FILE* stream, const char* text);

// What is at a path named on a command line.
constexpr int PATH_NOTHING = 0;  // nothing, not even a link
constexpr int PATH_FOLDER = 1;   // a folder, or a link to one
constexpr int PATH_OTHER = 2;    // anything else, or what could not be told
int path_kind(const char* path);

// One name in a folder, and what it is as the folder's listing tells.
constexpr int ENTRY_FILE = 0;    // anything that is neither of the others
constexpr int ENTRY_FOLDER = 1;  // a folder itself, not a link to one
constexpr int ENTRY_LINK = 2;    // a symbolic link or another reparse
                                 // point: path_kind says what it leads to
struct FolderEntry {
  std::string name;  // UTF-8
  int kind;
};

// What tells one file from another, through links: two paths of one file
// give the same. Returns 0, or -1 when the file cannot be looked at.
struct FileId {
  std::uint64_t device;
  std::uint64_t index;
};
int file_id(const char* path, FileId* id);

// What a folder that was read is: its FileId, and where the system can say
// it, its path with every link resolved.
struct FolderSeen {
  FileId id;
  std::string real;  // empty when the system cannot say
};

// Reads every name in the folder at `path` (UTF-8), but "." and "..", in
// the system's order, and closes the folder before it returns: a walk then
// holds no handle open while it goes deeper, however deep. `*self` is set
// to what the folder is. With `parent` (a folder found in the listing of
// the folder that `parent` tells), the folder read must still be that
// folder's own: one that another program has since made a link, or reached
// through a link put on the way, is not followed ("the folder changed while
// it was read"). Returns 0, or -1 with `*reason` in the system's words
// ("Permission denied").
int read_folder(const char* path, const FolderSeen* parent, FolderSeen* self,
                std::vector<FolderEntry>* entries, const char** reason);

// The path of `name` in the folder at `folder`: with a separator between,
// unless `folder` already ends with one. It is '/', and on Windows '\\' for
// a folder named with that one only.
std::string path_in_folder(const std::string& folder, const std::string& name);

#if defined(_WIN32)
// A UTF-16 name from Windows as UTF-8 (WTF-8 for unpaired surrogates), and
// back again.
std::string utf8_from_wide(const wchar_t* text);
std::wstring wide_from_utf8(const char* text);

// Runs `run` with the wide command line as UTF-8 (WTF-8) arguments, on the
// standard streams; returns its status.
int run_with_wide_arguments(int argc, wchar_t* argv[],
                            int (*run)(int, char*[], std::FILE*, std::FILE*));

// Whether a run should wait for a key before it ends: only when its console
// is its own (Explorer made it for a dropped file or a double click, and it
// closes with the process) and both standard input and output are that
// console. Never from a prompt, a script, or with either redirected, nor
// under Wine, whose console is the Unix terminal that started the run and
// stays open after it.
bool should_wait_for_key(unsigned long processes_on_console,
                         bool input_is_console, bool output_is_console,
                         bool under_wine);

// Asks for a key on the console and waits for it, when should_wait_for_key
// says so for this process.
void wait_for_key_if_console_is_own();
#endif

#endif  // SIGFLIP_PLATFORM_H_
