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

# on_tty ARGS...: runs it on a pseudo-terminal, prints what it showed;
# TTY_COLUMNS, when set, is the terminal's width.
on_tty() {
  python3 -c '
import fcntl, os, pty, struct, sys, termios
pid, fd = pty.fork()
if pid == 0:
    if os.environ.get("TTY_COLUMNS"):
        size = struct.pack("HHHH", 24, int(os.environ["TTY_COLUMNS"]), 0, 0)
        fcntl.ioctl(0, termios.TIOCSWINSZ, size)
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

# output_waits ROOM SIGNAL IMAGE WANT PROGRAM ARGS...: runs it with standard
# output a pipe that has room for ROOM more bytes and a reader that reads
# nothing, its errors in err.txt. Once IMAGE holds WANT's bytes (the edit
# is on the disk, or the new file has its name) it sends the signal, and prints the status, then what the
# run got into the pipe; "still running" if it has not ended 10 s later, a
# bound that only tells a run that hangs from one that ends.
output_waits() {
  python3 - "$@" <<'PY'
import fcntl, os, signal, subprocess, sys, time
room, name, image, want = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
r, w = os.pipe()
fcntl.fcntl(w, 1031, 4096)  # F_SETPIPE_SZ: one page
size = fcntl.fcntl(w, 1032)  # F_GETPIPE_SZ
flags = fcntl.fcntl(w, fcntl.F_GETFL)
fcntl.fcntl(w, fcntl.F_SETFL, flags | os.O_NONBLOCK)
filler = b'#' * (size - room)
done = 0
while done < len(filler):
    done += os.write(w, filler[done:])
fcntl.fcntl(w, fcntl.F_SETFL, flags)
ending = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
child = subprocess.Popen(
    sys.argv[5:], stdout=w, stderr=open('err.txt', 'wb'),
    preexec_fn=lambda: [signal.signal(s, signal.SIG_DFL) for s in ending])
os.close(w)
expected = open(want, 'rb').read()
limit = time.monotonic() + 30
def now():
    try:
        return open(image, 'rb').read()
    except FileNotFoundError:
        return None
while child.poll() is None and time.monotonic() < limit:
    if now() == expected:
        break
    time.sleep(0.005)
child.send_signal(getattr(signal, 'SIG' + name))
try:
    status = child.wait(timeout=10)
except subprocess.TimeoutExpired:
    child.kill()
    child.wait()
    status = 'still running'
out = b''
while True:
    chunk = os.read(r, 65536)
    if not chunk:
        break
    out += chunk
if isinstance(status, int) and status < 0:
    status = 128 - status
sys.stdout.buffer.write(str(status).encode() + b'|' + out[len(filler):])
PY
}

# replaced_while_locked IMAGE NEW PROGRAM ARGS...: another program holds
# the lock on IMAGE; the run is started, and once it waits for that lock
# (as /proc/locks shows), NEW is renamed over IMAGE and the lock let go.
# Prints the status; the run's streams are in out.txt and err.txt.
replaced_while_locked() {
  python3 - "$@" <<'PY'
import fcntl, os, subprocess, sys, time
image, new = sys.argv[1], sys.argv[2]
holder = open(image, 'rb')
fcntl.flock(holder, fcntl.LOCK_EX)
inode = ':%d' % os.fstat(holder.fileno()).st_ino
child = subprocess.Popen(sys.argv[3:], stdout=open('out.txt', 'wb'),
                         stderr=open('err.txt', 'wb'))
def waiting():
    for line in open('/proc/locks'):
        words = line.split()
        if len(words) > 6 and words[1] == '->' and words[5] == str(child.pid) \
                and words[6].endswith(inode):
            return True
    return False
limit = time.monotonic() + 30
while not waiting() and child.poll() is None and time.monotonic() < limit:
    time.sleep(0.005)
os.rename(new, image)
holder.close()
try:
    print(child.wait(timeout=30))
except subprocess.TimeoutExpired:
    child.kill()
    print('still running')
PY
  tr -d '\r' <out.txt >out.tmp && mv out.tmp out.txt
}
