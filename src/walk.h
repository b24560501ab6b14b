// SPDX-License-Identifier: MIT
// The images that a command line names: each file as it is named, and each
// folder walked with its subfolders for the files the page takes from a
// dropped folder.
#ifndef SIGFLIP_WALK_H_
#define SIGFLIP_WALK_H_

#include <string>
#include <vector>

#include "platform.h"

// One line of a run: an image to report on, or a folder that could not be
// read.
struct WalkItem {
  std::string path;   // as found: the folder's path as named, then names
  std::string error;  // why the folder could not be read; empty for an image
};

// Whether a name found in a folder is an image's: it ends in .nds, .dsi or
// .srl, in any case.
bool is_image_name(const std::string& name);

// The items for `paths`, in their order: a path that is a folder (or a link
// to one) is replaced by the images inside it and its subfolders, in byte
// order of their paths, so that two runs give the same lines; anything else
// is taken whatever its name, to be opened as today. Inside a folder, a
// link to a folder is not followed (a link back to a parent cannot loop);
// a link to anything else named as an image is taken. A folder that cannot
// be read is an item of its own where its images would be, and the walk
// goes on. Only one folder is open at a time, however deep the tree.
void walk_paths(const std::vector<char*>& paths, std::vector<WalkItem>* items);

// The files that a dry run has said it would change: a run reaches one
// file twice when a link and its target are both walked (or a file is named
// twice), and then finds it already done the second time, as the dry run
// must say too.
struct DryRunChanges {
  std::vector<FileId> files;
};

// Records the file at `path` as one that the dry run would change. Returns
// whether it was recorded before.
bool changed_before(DryRunChanges* changes, const char* path);

#endif  // SIGFLIP_WALK_H_
