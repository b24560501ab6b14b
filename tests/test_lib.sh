# SPDX-License-Identifier: MIT
# What the end-to-end test scripts share, sourced by each: a scratch folder
# of the run's own (in TMPDIR where it is set), removed at the end; the two
# forms of the signature; checks that count and report; a run of a program
# whose status and streams are kept.
# SIGFLIP_RUNNER, when set, is the command that runs the programs (wine for
# the .exe, qemu for another architecture).
set -u
# Wine turns the command line into UTF-16 by the locale; names are UTF-8.
export LC_ALL=C.UTF-8
RUNNER=${SIGFLIP_RUNNER:-}
WORK=$(mktemp -d)
trap 'chmod -R u+rwx "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

ENABLED='\xED\xA5\x8D\xBF Chishm'
DISABLED='KWEL Chishm'
passed=0
failed=0

check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "${2:0:600}" "${3:0:600}"
  fi
}

# need TOOL: whether TOOL is here. Checks that need it are skipped without
# it, except under CI, where a missing tool fails the run: a machine short of
# one must not pass the fault checks by skipping them.
need() {
  command -v "$1" >/dev/null && return 0
  if [[ -n "${CI:-}" ]]; then
    failed=$((failed + 1))
    printf 'FAIL %s is needed for these checks and is missing\n' "$1"
  fi
  return 1
}

# capture PROGRAM ARGS...: runs it, leaving the status in $status and the
# streams in out.txt and err.txt (and as they came, in out.raw and err.raw).
# Console line ends are CR LF on Windows; compare as LF.
capture() {
  $RUNNER "$@" >out.raw 2>err.raw
  status=$?
  tr -d '\r' <out.raw >out.txt
  tr -d '\r' <err.raw >err.txt
}

# on_tty ARGS...: runs it on a pseudo-terminal, prints what it showed.
on_tty() {
  python3 -c '
import os, pty, sys
pid, fd = pty.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
out = b""
while True:
    try:
        chunk = os.read(fd, 4096)
    except OSError:
        break
    if not chunk:
        break
    out += chunk
_, st = os.waitpid(pid, 0)
sys.stdout.buffer.write(out)
sys.exit(os.waitstatus_to_exitcode(st))' "$@"
}

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# The closing line that the test runner reads; the status says the same.
finish() {
  printf '%d passed, %d failed\n' "$passed" "$failed"
  [[ $failed -eq 0 ]]
}
