// SPDX-License-Identifier: MIT
#include "edit.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char CHANGED[] = "the file changed while it was read";

int close_image(std::FILE* image) { return std::fclose(image); }

}  // namespace

const ImageOps PLATFORM_IMAGE_OPS = {read_image_at, write_image_at, sync_image,
                                     close_image};

long write_whole(std::FILE* file, Offset offset, const unsigned char* bytes,
                 std::size_t count, const ImageOps& ops) {
  errno = 0;
  long written = ops.write_at(file, offset, bytes, count);
  if (written > 0 && written < static_cast<long>(count)) {
    // The rest once more: where the disk is full, this is the call that
    // says so (ENOSPC), and the line tells it.
    const auto done = static_cast<std::size_t>(written);
    errno = 0;
    const long rest = ops.write_at(file, offset + static_cast<Offset>(done),
                                   bytes + done, count - done);
    if (rest > 0) written += rest;
  }
  return written;
}

int write_bytes(std::FILE* image, Offset offset, const unsigned char* bytes,
                const unsigned char* previous, std::size_t count,
                const ImageOps& ops) {
  // Signals are held meanwhile, and a write that stopped short is undone.
  const long written = write_whole(image, offset, bytes, count, ops);
  if (written != static_cast<long>(count)) {
    const int error = errno;
    int rc = -1;
    if (written > 0) {
      const auto put_back = static_cast<std::size_t>(written);
      if (ops.write_at(image, offset, previous, put_back) !=
              static_cast<long>(put_back) ||
          ops.sync(image) != 0) {
        rc = -2;
      }
    }
    errno = error;
    return rc;
  }
  // Unsynced, the change is taken back, so that a failure leaves the image
  // as it was wherever that can still be done.
  if (ops.sync(image) != 0) {
    const int error = errno;
    const bool put_back = ops.write_at(image, offset, previous, count) ==
                              static_cast<long>(count) &&
                          ops.sync(image) == 0;
    errno = error;
    return put_back ? -1 : -2;
  }
  return 0;
}

EditResult apply_edit(std::FILE* image, const Edit& edit, const ImageOps& ops) {
  std::vector<unsigned char> now(edit.checked);
  errno = 0;
  const long got = ops.read_at(image, edit.offset, now.data(), edit.checked);
  if (got < 0) return EDIT_READ_FAILED;
  if (got != static_cast<long>(edit.checked) ||
      std::memcmp(now.data(), edit.before, edit.checked) != 0) {
    return EDIT_CHANGED;
  }
  switch (write_bytes(image, edit.offset + static_cast<Offset>(edit.from),
                      edit.after, edit.before + edit.from, edit.written, ops)) {
    case 0:
      return EDIT_DONE;
    case -1:
      return EDIT_WRITE_FAILED;
    default:
      return EDIT_NOT_PUT_BACK;
  }
}

int undo_edits(std::FILE* image, const Edit* done, std::size_t count,
               const ImageOps& ops) {
  const int error = errno;
  int rc = 0;
  for (std::size_t i = count; i-- > 0;) {
    const Edit& edit = done[i];
    if (ops.write_at(image, edit.offset + static_cast<Offset>(edit.from),
                     edit.before + edit.from,
                     edit.written) != static_cast<long>(edit.written)) {
      rc = -1;
    }
  }
  if (count > 0 && ops.sync(image) != 0) rc = -1;
  errno = error;
  return rc;
}

const char* lock_failure() {
  static std::string text;
  text = "the image could not be locked: ";
  text += errno != 0 ? std::strerror(errno) : "the system gave no reason";
  return text.c_str();
}

namespace {

// How many times a run starts again on a new file put in the image's place
// while it waited for the lock, before it gives up.
constexpr int REPLACED_TRIES = 8;

// Opens the image at `path` and takes the lock that `lock` takes, again on
// the file at the name when another program put a new one there while the
// lock was waited for: what is read is the file at the name, and an edit is
// never reported for a name that no longer carries it. Returns the image
// with `*got` set to what the lock got, or null with `*why` set and nothing
// left open.
std::FILE* open_locked(const char* path, const LockWait* wait,
                       int (*lock)(std::FILE*, const LockWait*), int* got,
                       const char** why) {
  for (int tries = 0; tries < REPLACED_TRIES; ++tries) {
    std::FILE* image = open_image_to_read(path, why);
    if (image == nullptr) return nullptr;
    errno = 0;
    *got = lock(image, wait);
    if (*got == IMAGE_LOCK_FAILED) {
      *why = lock_failure();
      std::fclose(image);
      return nullptr;
    }
    if (names_open_file(image, path)) return image;
    std::fclose(image);
  }
  *why = CHANGED;
  return nullptr;
}

}  // namespace

std::FILE* open_to_read(const char* path, const LockWait* wait,
                        const char** why) {
  int got = IMAGE_LOCK_FAILED;
  return open_locked(path, wait, lock_image_to_read, &got, why);
}

int open_for_edit(const char* path, const LockWait* wait, EditSession* session,
                  const char** why) {
  session->writer = nullptr;
  // Held from before the read until the writes are synced and closed: a
  // run on the same image waits, and then finds what this one wrote.
  session->image =
      open_locked(path, wait, lock_image_to_edit, &session->lock, why);
  return session->image == nullptr ? -1 : 0;
}

int start_writing(EditSession* session, const char* path, const LockWait* wait,
                  bool* read_again, const char** why) {
  *read_again = false;
  session->writer = open_image_again_to_write(session->image, path, why);
  if (session->writer == nullptr) return -1;
  if (session->lock != IMAGE_LOCK_SHARED) return 0;
  // The read was under a shared lock, which another run may hold too: the
  // exclusive one comes before any write, and as no lock was held for a
  // moment, the image must be read again under it.
  errno = 0;
  if (relock_image_to_write(session->image, session->writer, wait) !=
      IMAGE_LOCK_EXCLUSIVE) {
    *why = lock_failure();
    return -1;
  }
  session->lock = IMAGE_LOCK_EXCLUSIVE;
  // That wait, too, may have seen the file at the name replaced: no change
  // is then made to a file that the name no longer names.
  if (!names_open_file(session->image, path)) {
    *why = CHANGED;
    return -1;
  }
  *read_again = true;
  return 0;
}

void end_edit(EditSession* session, const ImageOps& ops) {
  if (session->writer != nullptr) ops.close(session->writer);
  if (session->image != nullptr) std::fclose(session->image);
  session->writer = nullptr;
  session->image = nullptr;
}
