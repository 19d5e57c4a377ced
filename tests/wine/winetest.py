"""Running Windows programs under Wine for end-to-end tests.

A suite owns one fresh Wine prefix under /tmp (created once, on its first
use) and, when it shows windows, one Xvfb display of its own. Every wait
ends when its condition holds (the process ended, the window appeared) and
has no short time limit of its own: on a loaded machine starting a Wine
process takes many times what it takes on an idle one, and a fixed limit
there fails a correct program. Only the suite's deadline ends a wait whose
condition never comes, which only a hung program reaches. stop() always ends
the prefix's wineserver (and with it every Wine process of the prefix) and
waits for it, so a failing suite leaves nothing running.

The registry helpers follow Wine's own registry tests: import a .reg file,
export a key, and verify a key or its whole export.
"""

import locale
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

# A whole suite ends itself, cleaning up, before ctest's limit (1500 s) would
# kill it without; its waits end STOP_TIME earlier, so that a wait that runs
# into the deadline fails its test and the suite still stops everything.
SUITE_TIMEOUT = 1380
STOP_TIME = 120


class Deadline:
    """The time by which every wait of the running suite ends."""
    at = time.monotonic() + SUITE_TIMEOUT - STOP_TIME

    @staticmethod
    def remaining():
        return max(1.0, Deadline.at - time.monotonic())


class WineError(AssertionError):
    """A Wine process failed or did not end in time."""


class WineTimeout(WineError):
    """A Wine process did not end, or a window did not appear, in time."""


class WineNotStarted(WineError):
    """Wine could not start a program at all: nothing of it ran, and it may
    be started again."""


def _wine64():
    explicit = os.environ.get("WINE64")
    candidates = [explicit] if explicit else ["/usr/lib/wine/wine64", shutil.which("wine64")]
    for candidate in candidates:
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    raise WineError("wine64 not found (install the Debian package wine64, or set WINE64)")


# The Debian package of each outside program a suite may need.
PACKAGES = {"wineserver": "wine", "Xvfb": "xvfb", "xdotool": "xdotool", "import": "imagemagick",
            "msgattrib": "gettext"}
# What every prefix runs in (WinePrefix): code page 1252.
DEFAULT_LOCALE = "en_US.UTF-8"


def locale_exists(name):
    """Whether the C library can load the locale, as Wine does when LANG names it."""
    saved = locale.setlocale(locale.LC_ALL)
    try:
        locale.setlocale(locale.LC_ALL, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_ALL, saved)


def missing_requirements(programs=(), locales=()):
    """What of Wine, the given programs and the given locales this system
    lacks: one line each, saying where it comes from."""
    missing = []
    try:
        _wine64()
    except WineError as error:
        missing.append(str(error))
    for program in ("wineserver", *programs):
        if shutil.which(program) is None:
            missing.append(f"the program {program} (Debian package {PACKAGES.get(program, program)})")
    for name in (DEFAULT_LOCALE, *locales):
        if not locale_exists(name):
            missing.append(f"the locale {name} (scripts/install-deps.sh makes it: enabled in "
                           f"/etc/locale.gen, then locale-gen)")
    return list(dict.fromkeys(missing))


# COFF machine numbers of the programs a suite may be told to run only
# (WINE_PROGRAM_MACHINE), so that a suite of 32-bit programs cannot pass on
# 64-bit ones.
PE_MACHINES = {"i386": 0x014C, "x86_64": 0x8664}


def pe_machine(path):
    """The COFF machine number of a PE file."""
    data = Path(path).read_bytes()
    offset = int.from_bytes(data[0x3C:0x40], "little") if data[:2] == b"MZ" else -1
    if offset < 0 or data[offset:offset + 4] != b"PE\0\0":
        raise WineError(f"{path} is not a PE file")
    return int.from_bytes(data[offset + 4:offset + 6], "little")


def windows_path(path):
    """The Windows name of a Unix path, through Wine's Z: drive."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def required_env(name):
    value = os.environ.get(name)
    if not value:
        raise WineError(f"environment variable {name} is not set (run the suite through ctest)")
    return value


class Xvfb:
    """A virtual X display on a number that Xvfb picks itself, so parallel
    suites never share one."""

    def __init__(self):
        self.process = None
        self.display = None

    def start(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.stop()
            raise WineError("Xvfb did not start")
        self.display = ":" + number
        return self.display

    def stop(self):
        # Killed explicitly and reaped: a shell-style wait on it never returns.
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class WinePrefix:
    """A fresh Wine prefix for one suite."""

    def __init__(self, name, display=None):
        self.wine64 = _wine64()
        self.path = Path(tempfile.mkdtemp(prefix=f"wine-{name}-", dir="/tmp"))
        self.env = dict(os.environ)
        self.env.update({
            "WINEPREFIX": str(self.path),
            "WINEDEBUG": "-all",
            # No Mono or Gecko: nothing here needs them, and asking for them
            # slows the first run. No debugger either: a process that crashes
            # (32-bit Wine under qemu-user does, now and then, while a prefix
            # is made) ends at once instead of waiting in winedbg, which held
            # one suite for ten minutes.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winedbg.exe=d",
            # English locale: the system code page is 1252.
            "LANG": DEFAULT_LOCALE,
            "LC_ALL": DEFAULT_LOCALE,
        })
        if display:
            self.env["DISPLAY"] = display
        else:
            self.env.pop("DISPLAY", None)
        self.scratch = self.path / "scratch"
        self.machine = os.environ.get("WINE_PROGRAM_MACHINE")
        if self.machine and self.machine not in PE_MACHINES:
            raise WineError(f"WINE_PROGRAM_MACHINE={self.machine}: expected one of {', '.join(PE_MACHINES)}")

    def _program(self, program):
        """The program's path, after checking its machine when the suite names one."""
        if self.machine and Path(program).is_file() and pe_machine(program) != PE_MACHINES[self.machine]:
            raise WineError(f"{program} is not an {self.machine} program "
                            f"(machine 0x{pe_machine(program):04X}; the suite runs {self.machine} programs only)")
        return str(program)

    def start(self):
        """Creates the prefix and keeps its wineserver up for the suite. A
        server left running for a removed folder that had this folder's inode
        number would answer for the new prefix: it is ended first."""
        if not self._end_server():
            raise WineError(f"a wineserver answering for {self.path} did not end")
        done = self._run([self.wine64, "wineboot", "--init"], "creating the prefix")
        if done.returncode != 0 or not (self.path / "drive_c/windows/system32/kernel32.dll").exists():
            raise WineError(f"creating the prefix {self.path} failed {_outcome(done)}")
        self._run(["wineserver", "-w"], "waiting for the prefix")
        self._run(["wineserver", "-p"], "keeping the wineserver up")
        self.scratch.mkdir(exist_ok=True)

    def _end_server(self):
        """Ends the wineserver that answers for the prefix's folder, if any,
        and waits for it; whether it ended in time."""
        try:
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=STOP_TIME / 2, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=STOP_TIME / 2, check=False)
            return True
        except subprocess.TimeoutExpired:
            return False

    def restart_server(self):
        """Ends the wineserver, which saves the registry to the prefix's files
        but for its volatile keys, and starts it again from those files: the
        registry as the user's next logon finds it."""
        if not self._end_server():
            raise WineError(f"the wineserver of {self.path} did not end")
        self._run(["wineserver", "-p"], "keeping the wineserver up")

    def stop(self):
        """Ends every Wine process of the prefix and removes the prefix.
        Wine finds a prefix's wineserver by the folder's device and inode
        number, which a new folder can get once this one is removed: removed
        while its server still runs, the next suite's new prefix would be
        served by this one's server, and find nothing in its own folder. So a
        prefix whose server did not end stays on disk, and says so."""
        if self._end_server():
            shutil.rmtree(self.path, ignore_errors=True)
        else:
            print(f"the wineserver of {self.path} did not end; the prefix is left in place", file=sys.stderr)

    def _run(self, command, what, extra_env=None):
        """Runs a command to its end. When Wine says it could not start the
        program at all (it happens now and then on a loaded machine, and then
        nothing of the program ran), it is started again, a few times at most."""
        for attempt in range(1, _START_ATTEMPTS + 1):
            done = self._run_once(command, what, extra_env)
            if done.returncode == 0 or _NOT_STARTED not in done.stdout + done.stderr:
                break
            print(f"{what}: Wine could not start the program (attempt {attempt}) {_outcome(done)}",
                  file=sys.stderr, flush=True)
        return done

    def _run_once(self, command, what, extra_env):
        # Output goes to files, not pipes: Wine's own service processes inherit
        # the handles and would hold a pipe open long after the program ended.
        env = dict(self.env)
        env.update(extra_env or {})
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
            try:
                process.wait(timeout=Deadline.remaining())
            except subprocess.TimeoutExpired as expired:
                process.kill()
                process.wait()
                raise WineTimeout(f"{what}: no end by the suite's deadline") from expired
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(command, process.returncode, out.read(), err.read())

    def run(self, program, *args, env=None):
        """Runs a Windows program to its end; returns the completed process."""
        return self._run([self.wine64, self._program(program), *map(str, args)], f"running {Path(program).name}",
                         extra_env=env)

    def start_program(self, program, *args, env=None):
        """Starts a Windows program and returns at once (for programs that
        wait on a window). What Wine prints goes to the process's `output`
        file, where Window.wait_for looks when the program ends early."""
        full_env = dict(self.env)
        full_env.update(env or {})
        output = tempfile.NamedTemporaryFile(dir=self.scratch, prefix="output-", delete=False)
        with output:
            process = subprocess.Popen([self.wine64, self._program(program), *map(str, args)], env=full_env,
                                       stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
        process.output = Path(output.name)
        return process

    def reg(self, *args):
        """Runs Wine's reg tool; fails the test when it fails."""
        done = self._run([self.wine64, "reg", *args], "reg " + " ".join(args[:2]))
        if done.returncode != 0:
            raise WineError(f"reg {' '.join(args)} failed {_outcome(done)}")
        return done

    def import_reg(self, reg_file, view=64):
        """Imports a .reg file; view=32 writes HKLM\\SOFTWARE keys where a
        32-bit program reads them (below WOW6432Node), as a 32-bit installer does."""
        self.reg("import", windows_path(reg_file), *(["/reg:32"] if view == 32 else []))

    def import_text(self, text, view=64):
        """Imports registry contents given as the text of a .reg file."""
        path = self.scratch / "import.reg"
        path.write_bytes(b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"))
        self.import_reg(path, view)

    def key_exists(self, key):
        """Whether the key exists; a reg query that fails for another reason
        than a missing key fails the test, with what reg said."""
        done = self._run([self.wine64, "reg", "query", key], "reg query")
        if done.returncode == 0:
            return True
        if done.returncode == 1 and _MISSING_KEY in (done.stdout + done.stderr).lower():
            return False
        raise WineError(f"reg query {key} failed {_outcome(done)}")

    def delete_key(self, key):
        """Deletes a key and everything below it; a missing key is no error."""
        done = self._run([self.wine64, "reg", "delete", key, "/f"], "reg delete")
        if done.returncode != 0 and self.key_exists(key):
            raise WineError(f"reg delete {key} left the key in place {_outcome(done)}")

    def export_bytes(self, key):
        """The export of a key and everything below it, exactly as reg writes it;
        None when the key does not exist."""
        path = self.scratch / "export.reg"
        path.unlink(missing_ok=True)
        done = self._run([self.wine64, "reg", "export", key, windows_path(path), "/y"], "reg export")
        if done.returncode == 0 and path.exists():
            return path.read_bytes()
        # Only a missing key reads as no export; any other failure is reported.
        if done.returncode != 0 and not self.key_exists(key):
            return None
        raise WineError(f"reg export {key} failed {_outcome(done)}")

    def export(self, key):
        """The key and everything below it as a RegTree; empty when it does not exist."""
        data = self.export_bytes(key)
        return RegTree.parse(data) if data is not None else RegTree({})


# What Wine's reg says of a key that does not exist (lower case).
_MISSING_KEY = b"unable to find the specified registry key"
# What Wine's start.exe says when the loader could not start a program, in
# place of the program: nothing of it ran.
_NOT_STARTED = b"Application could not be started"
_START_ATTEMPTS = 5


def _outcome(done):
    """A finished process's status and output, for a failure message."""
    output = (done.stdout + done.stderr).decode(errors="replace").strip()
    return f"(status {done.returncode}): {output or 'no output'}"


class RegTree:
    """Keys and values of a .reg file: {key path: {value name: (type, data bytes)}}.
    Key paths and value names keep the spelling of the file; lookups and
    comparisons ignore case, as the registry does."""

    REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ = 1, 2, 3, 4, 7

    def __init__(self, keys):
        self.keys = keys

    @staticmethod
    def parse(data):
        """Parses a .reg file (UTF-16LE with a byte-order mark, or UTF-8)."""
        text = data.decode("utf-16") if data[:2] == b"\xff\xfe" else data.decode("utf-8-sig")
        lines = text.replace("\r\n", "\n").split("\n")
        keys, current, pending = {}, None, ""
        for line in lines:
            if pending:
                line, pending = pending + line.strip(), ""
            if line.endswith("\\") and re.search(r"=hex(\([0-9a-f]+\))?:", line):
                pending = line[:-1]
                continue
            if line.startswith("[") and line.endswith("]"):
                current = keys.setdefault(line[1:-1], {})
            elif current is not None and (line.startswith('"') or line.startswith("@=")):
                name, value = RegTree._value(line)
                current[name] = value
        return RegTree(keys)

    @staticmethod
    def _value(line):
        if line.startswith("@="):
            name, rest = "", line[2:]
        else:
            match = re.match(r'"((?:[^"\\]|\\.)*)"=', line)
            name, rest = RegTree._unescape(match.group(1)), line[match.end():]
        if rest.startswith('"'):
            return name, (RegTree.REG_SZ, (RegTree._unescape(rest[1:-1]) + "\0").encode("utf-16-le"))
        if rest.startswith("dword:"):
            return name, (RegTree.REG_DWORD, int(rest[6:], 16).to_bytes(4, "little"))
        match = re.match(r"hex(?:\(([0-9a-f]+)\))?:(.*)", rest)
        kind = int(match.group(1), 16) if match.group(1) else RegTree.REG_BINARY
        data = bytes(int(byte, 16) for byte in match.group(2).split(",") if byte.strip())
        return name, (kind, data)

    @staticmethod
    def _unescape(text):
        return re.sub(r"\\(.)", r"\1", text)

    def below(self, prefix):
        """The keys below prefix, with paths relative to it, as
        {KEY: {NAME: (type, data)}} in upper case; the prefix key itself is ''."""
        folded = prefix.upper()
        result = {}
        for path, values in self.keys.items():
            upper = path.upper()
            if upper == folded or upper.startswith(folded + "\\"):
                relative = upper[len(folded) + 1:]
                result[relative] = {name.upper(): value for name, value in values.items()}
        return result

    def text(self, key, name):
        """A REG_SZ value as text, without its terminating NUL; None when absent."""
        for path, values in self.keys.items():
            if path.upper() == key.upper():
                for value_name, (kind, data) in values.items():
                    if value_name.upper() == name.upper():
                        if kind != RegTree.REG_SZ:
                            raise AssertionError(f"{key}\\{name} has type {kind}, not REG_SZ")
                        return data.decode("utf-16-le").removesuffix("\0")
        return None


def sz(text):
    """A REG_SZ value with its terminating NUL, as a RegTree holds it."""
    return (RegTree.REG_SZ, (text + "\0").encode("utf-16-le"))


def describe_differences(expected, actual, limit=20):
    """Lines that say where two {KEY: {NAME: value}} maps differ."""
    lines = []
    for key in sorted(set(expected) | set(actual)):
        if key not in actual:
            lines.append(f"missing key [{key}]")
            continue
        if key not in expected:
            lines.append(f"unexpected key [{key}]")
            continue
        for name in sorted(set(expected[key]) | set(actual[key])):
            want, got = expected[key].get(name), actual[key].get(name)
            if want != got:
                lines.append(f"[{key}] {name!r}: expected {want}, got {got}")
    more = len(lines) - limit
    return "\n".join(lines[:limit] + ([f"... and {more} more"] if more > 0 else []))


class Window:
    """Finds and answers windows on an X display with xdotool."""

    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def ids(self, name_pattern):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern], env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=Deadline.remaining(),
                              check=False)
        return [line for line in done.stdout.decode().split() if line]

    def wait_for(self, name_pattern, process, not_ids=()):
        """The id of a visible window whose name matches, other than not_ids;
        fails when the process ends first or none appears by the deadline."""
        while time.monotonic() < Deadline.at:
            found = [window for window in self.ids(name_pattern) if window not in not_ids]
            if found:
                return found[0]
            if process.poll() is not None:
                output = process.output.read_bytes() if hasattr(process, "output") else b""
                kind = WineNotStarted if _NOT_STARTED in output else WineError
                raise kind(f"the program ended ({process.returncode}) before a window {name_pattern} appeared: "
                           f"{output.decode(errors='replace').strip() or 'no output'}")
            time.sleep(0.2)
        raise WineTimeout(f"no window {name_pattern} by the suite's deadline")

    def start_and_wait_for(self, prefix, program, name_pattern, env=None):
        """Starts a Windows program (with env added to the prefix's
        environment) and waits for its first window matching name_pattern;
        returns (process, window id). A program that Wine could not start at
        all is started again, a few times at most."""
        for attempt in range(1, _START_ATTEMPTS + 1):
            process = prefix.start_program(program, env=env)
            try:
                return process, self.wait_for(name_pattern, process)
            except WineNotStarted as error:
                if attempt == _START_ATTEMPTS:
                    raise
                print(f"{error} (attempt {attempt}); starting it again", file=sys.stderr, flush=True)
            except BaseException:
                if process.poll() is None:
                    process.kill()
                    process.wait()
                raise
        raise AssertionError("unreachable")

    def press(self, window, key):
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", key], env=self.env,
                       timeout=Deadline.remaining(), check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, timeout=Deadline.remaining(),
                       check=True)


def finish(process):
    """Waits for a started program to end; kills it and fails when it does not
    by the suite's deadline."""
    try:
        process.wait(timeout=Deadline.remaining())
    except subprocess.TimeoutExpired as expired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        raise WineTimeout("the program did not end by the suite's deadline") from expired
    return process.returncode


class Suite:
    """What the tests of the running suite share: its prefix, and its display
    when it has one."""
    prefix = None
    window = None
    artefacts = None


def main(name, needs_display=False, programs=(), locales=()):
    """Runs the calling module's tests in a fresh prefix (and display), then
    stops everything that the suite started, whatever happened. First checks
    that the system has what the suite needs (Wine; Xvfb and xdotool for a
    display; the other programs and the locales named) and ends naming what
    it lacks, before anything starts."""
    display_programs = ("Xvfb", "xdotool") if needs_display else ()
    missing = missing_requirements((*display_programs, *programs), locales)
    if missing:
        raise SystemExit(f"suite {name} cannot run: this system lacks\n  " + "\n  ".join(missing))
    xvfb = Xvfb() if needs_display else None
    prefix = None
    status = 1

    def stop_everything():
        if prefix is not None:
            prefix.stop()
        if xvfb is not None:
            xvfb.stop()

    def out_of_time(*_):
        print(f"suite {name}: no end after {SUITE_TIMEOUT} s; stopping", file=sys.stderr, flush=True)
        stop_everything()
        os._exit(1)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(SUITE_TIMEOUT)
    Deadline.at = time.monotonic() + SUITE_TIMEOUT - STOP_TIME
    try:
        display = xvfb.start() if xvfb else None
        prefix = WinePrefix(name, display)
        Suite.prefix = prefix
        Suite.window = Window(display) if display else None
        Suite.artefacts = Path(os.environ.get("WINE_ARTEFACTS", prefix.path / "artefacts"))
        Suite.artefacts.mkdir(parents=True, exist_ok=True)
        started = time.monotonic()
        prefix.start()
        print(f"prefix {prefix.path} ready after {time.monotonic() - started:.1f} s", flush=True)
        # Test names on the command line run only those tests.
        result = unittest.main(module="__main__", argv=sys.argv, exit=False, verbosity=2).result
        status = 0 if result.wasSuccessful() and result.testsRun > 0 else 1
    finally:
        signal.alarm(0)
        stop_everything()
    sys.exit(status)
