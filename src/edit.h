// SPDX-License-Identifier: MIT
// The one way every program changes an image: a checked positioned write,
// synced, and put back when it fails; and an image opened for an edit that
// is decided only after it has been read under its lock.
#ifndef SIGFLIP_EDIT_H_
#define SIGFLIP_EDIT_H_

#include <cstddef>
#include <cstdio>

#include "platform.h"
#include "scan.h"

// The calls that edit an open image: the platform's own in a run, and
// failing or short ones in the tests.
struct ImageOps {
  long (*read_at)(std::FILE* image, Offset offset, unsigned char* bytes,
                  std::size_t count);
  long (*write_at)(std::FILE* image, Offset offset, const unsigned char* bytes,
                   std::size_t count);
  int (*sync)(std::FILE* image);
  int (*close)(std::FILE* image);
};
extern const ImageOps PLATFORM_IMAGE_OPS;

// Writes `count` bytes at `offset` of `file` in one positioned write, and
// the rest once more when it stops short. Returns how many were written
// (`count` when all), or -1; errno is as the last call left it (0 for a
// write that stopped short twice).
long write_whole(std::FILE* file, Offset offset, const unsigned char* bytes,
                 std::size_t count, const ImageOps& ops);

// Writes `count` bytes at `offset` in one positioned write (the rest once
// more when it stops short) and syncs them. A write that fails or stops
// short, or a failed sync, puts back the bytes it may have changed, which
// were `previous`, and syncs them. Returns 0; -1 when the image holds
// `previous` again (as far as it can be told); or -2 when putting them back
// failed too. errno is as the failed call left it (0 for a write that
// stopped short twice).
int write_bytes(std::FILE* image, Offset offset, const unsigned char* bytes,
                const unsigned char* previous, std::size_t count,
                const ImageOps& ops);

// One edit of an image: the bytes at `offset` that must still be `before`
// right before the write (`checked` of them), and the `written` bytes from
// `from` on (counted from `offset`, inside the checked ones) that become
// `after`.
struct Edit {
  Offset offset;
  const unsigned char* before;
  std::size_t checked;
  std::size_t from;
  const unsigned char* after;
  std::size_t written;
};

// What came of one checked edit.
enum EditResult {
  EDIT_DONE = 0,
  EDIT_READ_FAILED,   // the check could not read the bytes again
  EDIT_CHANGED,       // the bytes are no longer what was read
  EDIT_WRITE_FAILED,  // the write or the sync failed, and was put back
  EDIT_NOT_PUT_BACK,  // the write or the sync failed, and so did putting
                      // back what it may have changed
};

// The checked edit: reads the checked bytes again right before the write
// (whatever came before may have waited on a slow reader for as long as it
// liked, and the lock binds only sigflip's own runs), and only while they
// are still `before` writes with write_bytes. On failure errno says why,
// where a call said so.
EditResult apply_edit(std::FILE* image, const Edit& edit, const ImageOps& ops);

// Puts back each of `count` edits already made by apply_edit, the last
// first, then syncs: how a run that makes several edits to one image takes
// back the ones before a failure. Keeps errno. Returns 0, or -1 when a
// write or the sync failed.
int undo_edits(std::FILE* image, const Edit* done, std::size_t count,
               const ImageOps& ops);

// Opens the image at `path` (UTF-8) for reading only and waits for its
// shared lock: a run that is editing it is waited for, so that what is read
// is never half an edit, and other readers are not held back (`wait`, when
// given, is told after a second). A file put in its place meanwhile is
// opened and waited for in turn. Returns the image, or null with `*why` set
// and nothing left open.
std::FILE* open_to_read(const char* path, const LockWait* wait,
                        const char** why);

// An image open for an edit that is decided under its lock: `image` is
// open for reading only, so that an image already as asked is never opened
// for writing; `writer` is the same file open for writing, once the edit is
// decided.
struct EditSession {
  std::FILE* image;
  std::FILE* writer;
  int lock;  // what lock_image_to_edit got
};

// Opens the image at `path` (UTF-8) for reading and waits for its lock
// (`wait`, when given, is told after a second); when the name names another
// file once the lock is held, starts again on that one. Returns 0, or -1
// with `*why` set, and nothing left open.
int open_for_edit(const char* path, const LockWait* wait, EditSession* session,
                  const char** why);

// Opens the same file for writing, with the exclusive lock before any
// write: where the read held only a shared one, it is let go and the
// exclusive one waited for, and `*read_again` is set, as another run may
// have written in between: the caller then reads the image again (through
// `session->image`) and decides anew. Returns 0, or -1 with `*why` set
// (the session stays open; end_edit closes it).
int start_writing(EditSession* session, const char* path, const LockWait* wait,
                  bool* read_again, const char** why);

// Closes the writer (through `ops`) and the image: after the sync, so
// nothing the close says can take an edit back.
void end_edit(EditSession* session, const ImageOps& ops);

// The reason for a failed lock: "the image could not be locked: " and the
// system's words. Points to storage that the next call reuses.
const char* lock_failure();

#endif  // SIGFLIP_EDIT_H_
