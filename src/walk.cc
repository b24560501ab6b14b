// SPDX-License-Identifier: MIT
#include "walk.h"

#include <algorithm>
#include <utility>

#include "platform.h"

namespace {

// A folder being walked: its names, sorted, and the next to look at.
struct Level {
  std::string path;
  FolderSeen seen;  // what it is, which its subfolders' parent must be
  std::vector<FolderEntry> entries;
  std::size_t next;
};

// A folder sorts as its name and a '/': the paths under it then come out of
// the walk in byte order among their neighbours' ("a.nds" < "a/b.nds" <
// "a0.nds").
bool before(const FolderEntry& a, const FolderEntry& b) {
  const std::string x = a.kind == ENTRY_FOLDER ? a.name + "/" : a.name;
  const std::string y = b.kind == ENTRY_FOLDER ? b.name + "/" : b.name;
  return x < y;
}

// Reads the folder at `path` (found in the folder `parent` tells, or named
// when that is null) onto the walk, or makes it an error item.
void enter(const std::string& path, const FolderSeen* parent,
           std::vector<Level>* stack, std::vector<WalkItem>* items) {
  Level level{path, {}, {}, 0};
  const char* reason = nullptr;
  if (read_folder(path.c_str(), parent, &level.seen, &level.entries, &reason) !=
      0) {
    items->push_back({path, reason});
    return;
  }
  std::sort(level.entries.begin(), level.entries.end(), before);
  stack->push_back(std::move(level));
}

void walk_folder(const std::string& root, std::vector<WalkItem>* items) {
  std::vector<Level> stack;
  enter(root, nullptr, &stack, items);
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.entries.size()) {
      stack.pop_back();
      continue;
    }
    const FolderEntry& entry = level.entries[level.next++];
    const std::string path = path_in_folder(level.path, entry.name);
    if (entry.kind == ENTRY_FOLDER) {
      // The stack may move as it grows: nothing of `level` is used after.
      const FolderSeen parent = level.seen;
      enter(path, &parent, &stack, items);
    } else if (is_image_name(entry.name) &&
               (entry.kind == ENTRY_FILE ||
                path_kind(path.c_str()) != PATH_FOLDER)) {
      items->push_back({path, ""});
    }
  }
}

}  // namespace

bool is_image_name(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return end == ".nds" || end == ".dsi" || end == ".srl";
}

void walk_paths(const std::vector<char*>& paths, std::vector<WalkItem>* items) {
  items->clear();
  for (const char* path : paths) {
    if (path_kind(path) == PATH_FOLDER) {
      walk_folder(path, items);
    } else {
      items->push_back({path, ""});
    }
  }
}

bool changed_before(DryRunChanges* changes, const char* path) {
  FileId id{};
  if (file_id(path, &id) != 0) return false;
  for (const FileId& seen : changes->files) {
    if (seen.device == id.device && seen.index == id.index) return true;
  }
  changes->files.push_back(id);
  return false;
}
