#!/usr/bin/env python3
"""Timings under Wine, beside the tests (not a test):

1. Windows' LoadStringW fetching every string number 0..65535 once from
   corvmsg.dll, against our reader doing the same: best of several rounds
   each, and their ratio.
2. A whole usernest run answered Yes (the recorded build, whose boxes answer
   at once, so no key-press latency is counted) against `reg copy` of the same
   machine-wide tree to HKEY_CURRENT_USER, in the same prefix: best wall time
   of several runs each, Wine's start-up included in both.

Usage: bench/wine/wine_timings.py <native build directory> [runs]
"""

import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "wine"))
from winetest import WinePrefix, windows_path  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from run_conditions import describe  # noqa: E402

MACHINE_PRODUCT = r"HKEY_LOCAL_MACHINE\SOFTWARE\Quorrel\Corvane Lite\3.0"
USER = r"HKEY_CURRENT_USER\SOFTWARE\Quorrel"
USER_PRODUCT = USER + r"\Corvane Lite\3.0"


def best_ns(output):
    fields = dict(item.split("=") for item in output.split())
    return float(fields["best_ns"]), fields["checksum"]


def wall(action, runs, before=lambda: None):
    times = []
    for _ in range(runs):
        before()
        started = time.monotonic()
        action()
        times.append(time.monotonic() - started)
    return min(times), statistics.median(times)


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and not sys.argv[2].isdigit()):
        raise SystemExit("usage: wine_timings.py BUILD [RUNS]   (BUILD: a configured and built native build folder)")
    build = Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    dll = build / "windows-i686/strings/corvmsg.dll"
    programs = build / "windows-x86_64/tests/wine/programs"
    timing = build / "windows-x86_64/bench/wine/programs/loadstring_timing.exe"
    sample = Path(__file__).resolve().parents[2] / "samples/corvane-lite-3.0.reg"

    print(describe())
    wine = WinePrefix("timings")
    try:
        wine.start()
        done = wine.run(timing, windows_path(dll), 20)
        windows_ns, windows_sum = best_ns(done.stdout.decode())
        ours = subprocess.run([build / "bench/wine/reader_loadstring_timing", dll, "20"], check=True,
                              capture_output=True, text=True).stdout
        reader_ns, reader_sum = best_ns(ours)
        if windows_sum != reader_sum:
            print(f"warning: the fetched lengths differ ({windows_sum} against {reader_sum})")
        print(f"LoadStringW, every number once: Windows (Wine) {windows_ns / 1e6:.2f} ms, "
              f"reader {reader_ns / 1e6:.2f} ms, ratio Windows/reader {windows_ns / reader_ns:.1f}")

        wine.import_reg(sample)
        log = wine.scratch / "dialogs.log"

        def usernest_yes():
            done = wine.run(programs / "usernest_recorded.exe",
                            env={"USERNEST_DIALOG_LOG": windows_path(log), "USERNEST_ANSWERS": "yes"})
            assert done.returncode == 0, done.returncode

        def reg_copy():
            wine.reg("copy", MACHINE_PRODUCT, USER_PRODUCT, "/s", "/f")

        # Each run starts from no user branch; the deletion is not timed.
        usernest = wall(usernest_yes, runs, before=lambda: wine.delete_key(USER))
        copy = wall(reg_copy, runs, before=lambda: wine.delete_key(USER))
        print(f"usernest Yes run: best {usernest[0]:.2f} s, median {usernest[1]:.2f} s")
        print(f"reg copy /s:      best {copy[0]:.2f} s, median {copy[1]:.2f} s")
        print(f"ratio usernest/reg copy (best): {usernest[0] / copy[0]:.2f}")
    finally:
        wine.stop()


if __name__ == "__main__":
    main()
