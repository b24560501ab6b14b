// SPDX-License-Identifier: MIT
#include "sigflip.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "names.h"
#include "platform.h"
#include "signature.h"

namespace {

const char BANNER[] = "=== DLDI sleepmark by Tarnwell ===\n";
const char USAGE[] = "USAGE   :  sigflip ROMFILE\n";
const char OPEN_FAILED[] = "ERROR: Failed to open input file: %s\n";
const char READ_FAILED[] = "ERROR: Failed to read input file: %s\n";
const char LOCK_FAILED[] = "ERROR: Failed to lock input file: %s\n";
const char WRITE_FAILED[] = "ERROR: Failed to write input file: %s\n";
const char DISABLING[] = "Disabling DLDI in %s ";
const char ENABLING[] = "Enabling DLDI in %s ";
const char CHANGED[] = "ERROR: Input file changed while it was read: %s\n";
const char NOT_FOUND_MESSAGE[] = "ERROR: You shouldn't see this. :) \n";
// How many times a run starts again on a new file put at the name while it
// waited for the lock, before it gives up.
constexpr int REPLACED_TRIES = 8;
const char WAITING[] =
    "Waiting for another program to release input file: %s\n";

// Every message goes out at once, so that the dots show as they happen and
// the two streams keep their order when they share a terminal.
void say(std::FILE* stream, const char* text) {
  write_text(stream, text);
  std::fflush(stream);
}

// `format` is one of the messages above, with the path as its argument: a
// path is only ever data, never part of a format. On a terminal its control
// characters are shown as '?', so that a name cannot rewrite the line or
// fake a "done."; a file or a pipe gets its bytes exactly, for scripts.
void say(std::FILE* stream, const char* format, const char* raw_path) {
  const std::string shown =
      is_terminal(stream) ? terminal_name(raw_path) : std::string(raw_path);
  const char* path = shown.c_str();
  const int length = std::snprintf(nullptr, 0, format, path);
  if (length < 0) return;
  auto* text =
      static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
  if (text == nullptr) return;
  std::snprintf(text, static_cast<std::size_t>(length) + 1, format, path);
  say(stream, text);
  std::free(text);
}

// What a run says on a terminal once it has waited a second for the lock.
struct Waiting {
  std::FILE* err;
  const char* path;
};

void say_waiting(void* context) {
  const auto* waiting = static_cast<const Waiting*>(context);
  say(waiting->err, WAITING, waiting->path);
}

}  // namespace

void print_banner(std::FILE* out) { say(out, BANNER); }

void show_usage(std::FILE* out) {
  say(out, USAGE);
  say(out, "\n");
}

bool has_one_argument(int argc) { return argc == 2; }

namespace {

// Ends a run that failed after the image was opened: the image is closed
// first, so that the message comes only once nothing more can change. A
// line left open on `out` ("Disabling DLDI in X ") is ended first, so that
// on a terminal the error has a line of its own; "done." never comes.
int give_up(std::FILE* image, const ImageOps& ops, std::FILE* open_line,
            std::FILE* err, const char* message, const char* path, int status) {
  ops.close(image);
  if (open_line != nullptr) say(open_line, "\n");
  say(err, message, path);
  return status;
}

}  // namespace

int toggle_image(std::FILE* image, const char* path, std::FILE* out,
                 std::FILE* err, const ImageOps& ops) {
  // Held until the image is closed, after the sync: a second run waits, and
  // then finds what this one wrote.
  Scan scan;
  start_signature_scan(&scan);
  Waiting waiting{err, path};
  const LockWait wait{say_waiting, &waiting};
  for (int tries = 0;; ++tries) {
    if (lock_image(image, is_terminal(err) ? &wait : nullptr) !=
        IMAGE_LOCK_EXCLUSIVE) {
      return give_up(image, ops, nullptr, err, LOCK_FAILED, path,
                     EXIT_IO_FAILED);
    }
    // Another program may have put a new file at the name while the lock
    // was waited for: that one is toggled, never the file no longer named.
    if (names_open_file(image, path)) break;
    if (tries == REPLACED_TRIES) {
      return give_up(image, ops, nullptr, err, CHANGED, path, EXIT_IO_FAILED);
    }
    ops.close(image);
    image = open_image(path);
    if (image == nullptr) {
      say(err, OPEN_FAILED, path);
      return EXIT_IO_FAILED;
    }
  }
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) {
    return give_up(image, ops, nullptr, err, READ_FAILED, path, EXIT_IO_FAILED);
  }
  const Toggle toggle = choose_toggle(scan);
  if (toggle.offset == NOT_FOUND) {
    return give_up(image, ops, nullptr, err, NOT_FOUND_MESSAGE, path,
                   EXIT_NOT_FOUND);
  }
  say(out, toggle.disables ? DISABLING : ENABLING, path);
  // While the bytes change, ^C and the like wait; one that came meanwhile
  // ends the run right after, before the dots, so that a terminal paused
  // with ^S or a full pipe never keeps a run from ending.
  hold_signals();
  const EditResult result = apply_edit(image, signature_edit(toggle), ops);
  release_signals();
  const char* failure = nullptr;
  switch (result) {
    case EDIT_DONE:
      // Only now the dots: the image is already safe on the disk.
      for (int i = 0; i < 4; ++i) say(out, ".");
      break;
    case EDIT_READ_FAILED:
      failure = READ_FAILED;
      break;
    case EDIT_CHANGED:
      failure = CHANGED;
      break;
    case EDIT_WRITE_FAILED:
    case EDIT_NOT_PUT_BACK:
      failure = WRITE_FAILED;
      break;
  }
  if (failure != nullptr) {
    return give_up(image, ops, out, err, failure, path, EXIT_IO_FAILED);
  }
  // The sync has put the toggle on the disk, so it stands whatever the close
  // says: a failure here would make a script toggle it back.
  ops.close(image);
  say(out, "done.\n");
  return EXIT_TOGGLED;
}

int run_sigflip(int argc, char* argv[], std::FILE* out, std::FILE* err) {
  print_banner(out);
  if (!has_one_argument(argc)) {
    show_usage(out);
    return EXIT_USAGE;
  }
  const char* path = argv[1];
  std::FILE* image = open_image(path);
  if (image == nullptr) {
    say(err, OPEN_FAILED, path);
    return EXIT_IO_FAILED;
  }
  return toggle_image(image, path, out, err);
}
