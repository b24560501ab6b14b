// SPDX-License-Identifier: MIT
#include "set.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "names.h"
#include "platform.h"
#include "report.h"
#include "search.h"
#include "walk.h"

namespace {

const char PROGRAM[] = "sigflip-set";
const char USAGE[] =
    "usage: sigflip-set disable|enable [--json] [--dry-run] IMAGE|FOLDER...\n";
const char HELP[] =
    "usage: sigflip-set disable|enable [--json] [--dry-run] IMAGE|FOLDER...\n"
    "\n"
    "Puts each IMAGE, in the order given, in the state asked for, and prints\n"
    "one line for it. A FOLDER (a card: sigflip-set disable /media/SD) stands\n"
    "for its .nds, .dsi and .srl files, in any case, in it and its\n"
    "subfolders, in byte order of their paths; links to folders are not\n"
    "followed, and a folder that cannot be read has an error line.\n"
    "  PATH: disabled 0x8a00          changed (each offset written)\n"
    "  PATH: would disable 0x8a00     --dry-run: what the run would write\n"
    "  PATH: already disabled 0x8a00  already so; not opened for writing\n"
    "  PATH: neither                  no DLDI signature in either form\n"
    "  PATH: error: REASON            not done; as it was, unless REASON says\n"
    "                                 putting back failed too\n"
    "disable leaves no enabled signature: an image that holds two (one image\n"
    "inside another) has both disabled. enable enables the lowest disabled\n"
    "signature of an image that holds no enabled one.\n"
    "\n"
    "Options, anywhere before \"--\":\n"
    "  --json       one JSON object a line: path, state (enabled, disabled,\n"
    "               neither, error), changed, offsets (those written), error\n"
    "  -n, --dry-run  open nothing for writing: each line and object, and\n"
    "               the status, are those the run would give\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "  --           every later argument is an image\n"
    "\n"
    "With standard error on a terminal and more than one image, it shows\n"
    "there which image the run is on, and at the end how many were met and\n"
    "what became of them: \"8 ROMs: 6 disabled, 1 already, 1 without DLDI\".\n"
    "\n"
    "Exit status: 0 every image is in the asked state; 1 an image could not\n"
    "be opened, read, written or synced, a folder could not be read, or the\n"
    "report could not be written; 2 a wrong command line; 3 an image holds\n"
    "neither form and none failed.\n"
    "A reader of the report that has gone ends the run quietly, once the\n"
    "image being edited is finished.\n";
const char CHANGED[] = "the file changed while it was read";
const char SHORT_WRITE[] = "a write stopped short";

SetReport failure(SetReport report, const std::string& why) {
  report.failed = true;
  report.not_put_back = false;
  report.error = why;
  report.state = nullptr;
  report.changed = false;
  report.count = 0;
  report.shown = NOT_FOUND;
  return report;
}

std::string edit_failure(EditResult result) {
  switch (result) {
    case EDIT_READ_FAILED:
      return system_reason(CHANGED);
    case EDIT_CHANGED:
      return CHANGED;
    case EDIT_WRITE_FAILED:
    case EDIT_NOT_PUT_BACK:
    case EDIT_DONE:
      break;
  }
  return system_reason(SHORT_WRITE);
}

int final_status(bool failed, bool neither) {
  if (failed) return SET_FAILED;
  return neither ? SET_NEITHER : SET_DONE;
}

}  // namespace

namespace {

// What one read of the image asks the run to write.
struct Plan {
  Toggle found;  // the signature a sigflip run would toggle
  Toggle edits[SET_MAX_EDITS];
  std::size_t count;
  bool too_many;  // more enabled signatures than one run edits
};

// One read finds what to do: for disable every enabled signature, so the
// scan goes on past the first. Returns 0, or -1 when the image could not be
// read (errno says why, where a call said so).
int plan_edits(std::FILE* image, bool disable, Plan* plan) {
  Scan scan;
  start_signature_scan(&scan);
  Offset enabled[SET_MAX_EDITS];
  if (disable) scan_keep_all(&scan, enabled, SET_MAX_EDITS);
  errno = 0;
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) return -1;
  plan->found = choose_toggle(scan);
  plan->count = 0;
  plan->too_many = false;
  if (plan->found.offset == NOT_FOUND) return 0;
  if (disable && plan->found.disables) {
    if (scan.all_count > SET_MAX_EDITS) {
      plan->too_many = true;
      return 0;
    }
    for (; plan->count < scan.all_count; ++plan->count) {
      plan->edits[plan->count] = plan->found;
      plan->edits[plan->count].offset = enabled[plan->count];
    }
  } else if (!disable && !plan->found.disables) {
    plan->edits[plan->count++] = plan->found;
  }
  return 0;
}

// The report of an image that the plan leaves as it is.
SetReport left_as_it_is(SetReport report, const Plan& plan) {
  if (plan.too_many) {
    return failure(report, "more than " + std::to_string(SET_MAX_EDITS) +
                               " enabled signatures; none was changed");
  }
  if (plan.found.offset == NOT_FOUND) {
    report.state = "neither";
    return report;
  }
  report.state = plan.found.disables ? "enabled" : "disabled";
  report.shown = plan.found.offset;
  return report;
}

// After edits that could not all be put back: what the image holds now, as
// sigflip-info would read it, and which signatures stay written (the first
// `tried` edits, the one that failed included, each checked by its bytes).
SetReport not_as_it_was(SetReport report, const EditSession& session,
                        const Edit* edits, std::size_t tried,
                        const std::string& why, const ImageOps& ops) {
  report = failure(report, why);
  report.changed = true;
  report.not_put_back = true;
  bool known = true;
  for (std::size_t i = 0; i < tried; ++i) {
    unsigned char now[4];
    const bool read = ops.read_at(session.writer, edits[i].offset, now, 4) == 4;
    known = known && read;
    if (!read || std::memcmp(now, edits[i].before, 4) != 0) {
      report.offsets[report.count++] = edits[i].offset;
    }
  }
  Scan scan;
  start_signature_scan(&scan);
  if (!known || scan_stream(session.image, &scan, DEFAULT_WINDOW) != 0) {
    return report;
  }
  const Toggle now = choose_toggle(scan);
  report.state = now.offset == NOT_FOUND ? "neither"
                 : now.disables          ? "enabled"
                                         : "disabled";
  report.shown = now.offset;
  return report;
}

}  // namespace

SetReport set_image(const char* path, bool disable, const ImageOps& ops,
                    const LockWait* wait) {
  SetReport report{};
  report.shown = NOT_FOUND;
  const char* why = nullptr;
  EditSession session;
  if (open_for_edit(path, wait, &session, &why) != 0) {
    return failure(report, why);
  }
  Plan plan;
  if (plan_edits(session.image, disable, &plan) != 0) {
    const std::string text = system_reason(CHANGED);
    end_edit(&session, ops);
    return failure(report, text);
  }
  bool read_again = false;
  if (plan.count > 0 &&
      start_writing(&session, path, wait, &read_again, &why) != 0) {
    const std::string text = why;
    end_edit(&session, ops);
    return failure(report, text);
  }
  if (read_again && plan_edits(session.image, disable, &plan) != 0) {
    const std::string text = system_reason(CHANGED);
    end_edit(&session, ops);
    return failure(report, text);
  }
  if (plan.count == 0) {
    end_edit(&session, ops);
    return left_as_it_is(report, plan);
  }
  // A signal now would leave some signatures edited and others not: it
  // waits until the image is finished (synced, or put back), and then ends
  // the run before the image's line.
  hold_signals();
  Edit edits[SET_MAX_EDITS];
  const std::size_t count = plan.count;
  for (std::size_t i = 0; i < count; ++i) {
    edits[i] = signature_edit(plan.edits[i]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const EditResult result = apply_edit(session.writer, edits[i], ops);
    if (result == EDIT_DONE) continue;
    // All or nothing: the edits before this one are put back and synced.
    std::string text = edit_failure(result);
    const bool undone = undo_edits(session.writer, edits, i, ops) == 0 &&
                        result != EDIT_NOT_PUT_BACK;
    if (!undone) {
      report = not_as_it_was(
          report, session, edits, i + 1,
          text + "; putting back what was written failed too", ops);
    }
    end_edit(&session, ops);
    release_signals();
    return undone ? failure(report, text) : report;
  }
  // Synced: the close cannot take the edits back.
  end_edit(&session, ops);
  release_signals();
  report.state = disable ? "disabled" : "enabled";
  report.changed = true;
  report.count = count;
  for (std::size_t i = 0; i < count; ++i) report.offsets[i] = edits[i].offset;
  report.shown = edits[0].offset;
  return report;
}

SetReport preview_set_image(const char* path, bool disable,
                            const LockWait* wait) {
  SetReport report{};
  report.shown = NOT_FOUND;
  report.dry_run = true;
  const char* why = nullptr;
  std::FILE* image = open_to_read(path, wait, &why);
  if (image == nullptr) return failure(report, why);
  Plan plan;
  const int read = plan_edits(image, disable, &plan);
  const std::string text = read != 0 ? system_reason(CHANGED) : "";
  std::fclose(image);
  if (read != 0) return failure(report, text);
  if (plan.count == 0) return left_as_it_is(report, plan);
  report.state = disable ? "disabled" : "enabled";
  report.changed = true;
  report.count = plan.count;
  for (std::size_t i = 0; i < plan.count; ++i) {
    report.offsets[i] = plan.edits[i].offset;
  }
  report.shown = plan.edits[0].offset;
  return report;
}

std::string set_line(const std::string& name, const SetReport& report) {
  std::string line = name + ": ";
  if (report.failed) {
    line += "error: " + report.error;
    if (!report.not_put_back) return line;
    std::string now = "what it holds now could not be read";
    if (report.state != nullptr) {
      now = report.state;
      if (report.shown != NOT_FOUND) now += " " + hex_offset(report.shown);
    }
    // Its bytes read as before, but a sync failed: the disk may not hold
    // them.
    if (report.count == 0) {
      return report.state == nullptr ? line + "; " + now
                                     : line + "; it reads as it was (" + now +
                                           "), but that could not be synced";
    }
    line += "; it is not as it was: ";
    if (report.state != nullptr) line += "now ";
    line += now + ", with";
    for (std::size_t i = 0; i < report.count; ++i) {
      line += " " + hex_offset(report.offsets[i]);
    }
    return line + " written";
  }
  if (report.shown == NOT_FOUND) return line + report.state;
  if (!report.changed) line += "already ";
  if (report.changed && report.dry_run) {
    // "disabled" as what would be done: "would disable".
    const std::string state = report.state;
    line += "would " + state.substr(0, state.size() - 1);
  } else {
    line += report.state;
  }
  if (!report.changed) return line + " " + hex_offset(report.shown);
  for (std::size_t i = 0; i < report.count; ++i) {
    line += " " + hex_offset(report.offsets[i]);
  }
  return line;
}

std::string set_json(const char* path, const SetReport& report) {
  // A failure that could not be put back has a state read from the bytes.
  const char* state = report.state != nullptr ? report.state : "error";
  std::string json = "{\"path\":\"" + json_string(path) + "\",\"state\":\"" +
                     state +
                     "\",\"changed\":" + (report.changed ? "true" : "false") +
                     ",\"offsets\":[";
  for (std::size_t i = 0; i < report.count; ++i) {
    if (i > 0) json += ",";
    json += std::to_string(report.offsets[i]);
  }
  json += "],\"error\":";
  json +=
      report.failed ? "\"" + json_string(report.error.c_str()) + "\"" : "null";
  return json + "}";
}

int run_set(int argc, char* argv[], std::FILE* out, std::FILE* err,
            const ImageOps& ops) {
  ReportOptions options;
  const int asked = parse_report_options(argc, argv, &options, OPTION_DRY_RUN);
  if (asked == OPTIONS_HELP) return report_text(out, err, PROGRAM, HELP);
  if (asked == OPTIONS_VERSION) return report_version(out, err, PROGRAM);
  const std::vector<char*>& words = options.images;
  const bool disable =
      words.size() >= 2 && std::strcmp(words[0], "disable") == 0;
  const bool enable = words.size() >= 2 && std::strcmp(words[0], "enable") == 0;
  if (asked != OPTIONS_RUN || !(disable || enable)) {
    report_usage(err, PROGRAM, options, USAGE);
    return SET_USAGE;
  }

  Report report;
  if (start_report(&report, out, err, PROGRAM) != 0) {
    return end_report(&report, SET_FAILED);
  }
  std::vector<WalkItem> items;
  walk_paths(std::vector<char*>(words.begin() + 1, words.end()), &items);
  static const char* const DISABLE_WORDS[OUTCOMES] = {"disabled", "already",
                                                      "without DLDI", "error"};
  static const char* const ENABLE_WORDS[OUTCOMES] = {"enabled", "already",
                                                     "without DLDI", "error"};
  static const char* const WOULD_DISABLE[OUTCOMES] = {
      "would be disabled", "already", "without DLDI", "error"};
  static const char* const WOULD_ENABLE[OUTCOMES] = {
      "would be enabled", "already", "without DLDI", "error"};
  Progress progress;
  start_progress(&progress, report, options.json, items.size(),
                 options.dry_run ? (disable ? WOULD_DISABLE : WOULD_ENABLE)
                 : disable       ? DISABLE_WORDS
                                 : ENABLE_WORDS);
  bool failed = false;
  bool neither = false;
  DryRunChanges changes;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const char* path = items[i].path.c_str();
    SetReport image{};
    if (!items[i].error.empty()) {
      // A folder that could not be read, on a line of its own.
      image = failure(image, items[i].error);
      progress_unread_folder(&progress);
    } else {
      progress_image(&progress, i + 1, path);
      WaitNotice notice{err, PROGRAM, path};
      LockWait wait{};
      image = options.dry_run
                  ? preview_set_image(path, disable, lock_wait(&notice, &wait))
                  : set_image(path, disable, ops, lock_wait(&notice, &wait));
      if (options.dry_run && image.changed && changed_before(&changes, path)) {
        // The run changes it on the first path, and finds it so here.
        image.changed = false;
        image.count = 0;
      }
      progress_outcome(&progress, image.failed               ? OUTCOME_ERROR
                                  : image.shown == NOT_FOUND ? OUTCOME_NEITHER
                                  : image.changed            ? OUTCOME_CHANGED
                                                             : OUTCOME_ALREADY);
    }
    failed = failed || image.failed;
    neither = neither || (!image.failed && image.shown == NOT_FOUND);
    const std::string line = options.json
                                 ? set_json(path, image)
                                 : set_line(report_name(report, path), image);
    // The image is finished whatever becomes of its line. A report that
    // cannot go on ends the run before the next image is touched, and the
    // images left are not in the asked state as far as anyone knows.
    if (write_report_line(&report, line) != 0 || flush_report(&report) != 0) {
      failed = failed || i + 1 < items.size();
      break;
    }
  }
  end_progress(&progress);
  return end_report(&report, final_status(failed, neither));
}
