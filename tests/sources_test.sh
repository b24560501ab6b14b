#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tree's own files as a reader meets them: every man page renders with
# no warning (groff's warnings are what `man` shows as stray text), no file
# of the tree holds a control byte other than tab and line feed (a form feed
# typed for "\f" once showed as "IPATHP"), and the benchmark scripts parse.
# Without groff its check is skipped, except under CI.
# Usage: sources_test.sh SOURCE-FOLDER
SOURCE=$(cd "$1" && pwd)
source "$(dirname "$0")/test_lib.sh"

if need groff; then
  for page in "$SOURCE"/*.1.in; do
    name=$(basename "$page")
    warnings=$(groff -man -ww -z "$page" 2>&1)
    check "man page renders without warnings: $name" "0|" "$?|${warnings//$page/$name}"
  done
fi

# The files git tracks, or in a tree that is no checkout every file outside
# the build and npm's folders; pictures are bytes, not text.
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$SOURCE" ls-files -z >files.txt
else
  (cd "$SOURCE" && find . \( -name build -o -name node_modules -o -name .git \) -prune -o -type f -print0) >files.txt
fi
found=$(cd "$SOURCE" && tr '\0' '\n' <"$WORK/files.txt" | grep -v '\.png$' | tr '\n' '\0' |
  LC_ALL=C xargs -0 grep -laP '[\x00-\x08\x0B-\x1F\x7F]' | sort | tr '\n' ' ')
check "no control bytes but tab and line feed" "" "$found"

for script in "$SOURCE"/bench/*.sh; do
  bash -n "$script" 2>err.txt
  check "parses: bench/$(basename "$script")" "0|" "$?|$(cat err.txt)"
done

finish
