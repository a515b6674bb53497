#!/usr/bin/env bash
# The snapshot tool's progress line: on a terminal, a run of more than about a
# second shows "DONE of TOTAL frames (P %), about T left", redrawn in place
# with DONE growing, and clears it at the end or on Ctrl-C; a short run, or
# standard error that is no terminal, gets nothing.
. "$(dirname "$0")/lib/snapshot_tool.sh"

python3 - "$tool" "$dir" <<'PY'
import os, pty, re, select, signal, subprocess, sys, time

tool, tmp = sys.argv[1], sys.argv[2]
failed = False
def err(msg):
    global failed
    print(msg)
    failed = True

LINE = re.compile(r'(\d+) of (\d+) frames \((\d+)\.(\d) %\), about (\d+ s|\d+ min \d\d s|\d+ h \d\d min|\d+ d \d\d h) left')

def run_on_terminal(args, interrupt_after=None):
    """Runs the tool with standard error on a terminal; returns (exit code, bytes written there)."""
    master, slave = pty.openpty()
    p = subprocess.Popen([tool] + args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=slave)
    os.close(slave)
    out = b''
    start = time.monotonic()
    sent = False
    while True:
        if interrupt_after is not None and not sent and time.monotonic() - start > interrupt_after:
            p.send_signal(signal.SIGINT)
            sent = True
        r, _, _ = select.select([master], [], [], 0.1)
        if r:
            try:
                data = os.read(master, 4096)
            except OSError:  # the terminal's other end is closed
                break
            if not data:
                break
            out += data
        elif p.poll() is not None:
            break
    os.close(master)
    return p.wait(), out

def screen(data):
    """The last terminal line after carriage returns, as a terminal shows it."""
    line = []
    col = 0
    for ch in data.decode('utf-8', 'replace').split('\n')[-1]:
        if ch == '\r':
            col = 0
        else:
            if col < len(line):
                line[col] = ch
            else:
                line.append(ch)
            col += 1
    return ''.join(line), col

def check_lines(name, data, total):
    """The line redrawn in place: DONE growing up to TOTAL; ends cleared."""
    text = data.decode('utf-8', 'replace')
    if '\n' in text:
        err(f'{name}: a line break in the progress output: {text!r}')
    shown = [m for m in LINE.finditer(text)]
    if not shown:
        err(f'{name}: no progress line in {text[:300]!r}')
        return
    done = [int(m.group(1)) for m in shown]
    if any(int(m.group(2)) != total for m in shown):
        err(f'{name}: total is not {total}: {shown[0].group(0)!r}')
    if done != sorted(done) or done[0] < 1 or done[-1] > total:
        err(f'{name}: done counts {done[:5]}..{done[-5:]} of {total}')
    for m in shown:
        d, p = int(m.group(1)), int(m.group(3)) * 10 + int(m.group(4))
        if p != d * 1000 // total:
            err(f'{name}: {m.group(0)!r} gives the wrong percentage')
            break
    if not text.startswith('\r'):
        err(f'{name}: the line does not start at the left margin: {text[:40]!r}')
    visible, col = screen(data)
    if visible.strip() or col != 0:
        err(f'{name}: the line is not cleared at the end: {visible!r}, cursor at {col}')
    return len(shown)

def png_ok(path):
    with open(path, 'rb') as f:
        return f.read(8) == b'\x89PNG\r\n\x1a\n'

small = ['5.25', '--motion', 'all', '--size', '64x48']
# Ticks for about 2.5 seconds on this machine, measured without a terminal:
# the difference between a short and a longer run, so that the tool's start
# (several times the short run's ticks) does not count, and the middle one of
# three, so that other work beside them (the tests run in parallel) slowing
# one run does not size the runs below too short for a progress line, nor
# far too long.
def seconds(n):
    t0 = time.monotonic()
    subprocess.run([tool] + small + ['--ticks', str(n), '--out', f'{tmp}/calib.png'], check=True)
    return time.monotonic() - t0
per_tick = sorted(max((seconds(1300) - seconds(300)) / 1000, 5e-5) for _ in range(3))[1]
ticks = max(int(2.5 / per_tick), 400)

# A long run on a terminal: the line, redrawn in place, cleared at the end.
rc, data = run_on_terminal(small + ['--ticks', str(ticks), '--out', f'{tmp}/long.png'])
if rc != 0 or not png_ok(f'{tmp}/long.png'):
    err(f'long run: exit code {rc}, picture written: {os.path.exists(tmp + "/long.png")}')
n = check_lines('long run', data, ticks)
if n is not None and n < 2:
    err(f'long run: the line was drawn {n} time(s) in about 2.5 s')

# The same run with standard error in a file: nothing.
with open(f'{tmp}/stderr', 'wb') as f:
    rc = subprocess.run([tool] + small + ['--ticks', str(ticks), '--out', f'{tmp}/file.png'], stderr=f).returncode
if rc != 0:
    err(f'run with stderr in a file: exit code {rc}')
if os.path.getsize(f'{tmp}/stderr') != 0:
    err(f'run with stderr in a file wrote {open(tmp + "/stderr", "rb").read()[:200]!r}')

# Ticks and then frames: the total is both.
frames = 40
rc, data = run_on_terminal(small + ['--ticks', str(ticks), '--frames', str(frames), '--out', f'{tmp}/f.png'])
if rc != 0:
    err(f'ticks and frames: exit code {rc}')
check_lines('ticks and frames', data, ticks + frames)

# A short run on a terminal: nothing. One tick is done with its first step,
# leaving nothing to go, however slow the machine (five ticks took over a
# second in the sanitizer build on a busy machine, and then rightly showed
# the line).
rc, data = run_on_terminal(small + ['--ticks', '1', '--out', f'{tmp}/short.png'])
if rc != 0 or data:
    err(f'short run: exit code {rc}, wrote {data[:200]!r}')

# Hours of work, ended with Ctrl-C: the line was shown with the whole count
# and is cleared; the signal ends the tool as before.
total = 99999999999
rc, data = run_on_terminal(small + ['--ticks', str(total), '--out', f'{tmp}/never.png'], interrupt_after=2.0)
if rc != -signal.SIGINT:
    err(f'Ctrl-C: exit code {rc}, not the signal')
check_lines('Ctrl-C', data, total)
if os.path.exists(f'{tmp}/never.png'):
    err('Ctrl-C: a picture was written')
if not re.search(r'about (\d+ d \d\d h|\d+ h \d\d min) left', data.decode('utf-8', 'replace')):
    err(f'Ctrl-C: no estimate of days or hours for {total} frames')

sys.exit(1 if failed else 0)
PY
status=$?
[ $status -eq 0 ] && echo "snapshot progress: all cases passed"
exit $status
