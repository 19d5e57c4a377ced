#!/usr/bin/env python3
"""Time the portable usernest loading and saving large user hives.

Each case writes a user hive (.reg, UTF-16LE as `reg export` writes it), runs
the portable `usernest` answering No (so the user hive is only loaded, given
the two folder values and saved) and reports the best time of a few runs, the
time per key or value, the ratio to the floor (decoding the same file from
UTF-16 to UTF-8 with iconv and copying it, the least any reader and writer of
the file must do) and the peak memory of the run against the file's size.

    python3 bench/registry/registry_timings.py BUILD_DIR [--runs N] [--only NAME,...]

Use a Release build: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release.
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from run_conditions import describe  # noqa: E402

ROOT = "HKEY_CURRENT_USER"
MACHINE_HIVE = (
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\Path]\r\n"
    '"CorvExePath"="C:\\\\Corvane\\\\"\r\n'
)


def hex_list(data, first_width):
    """A hex list wrapped as regedit wraps it: lines of about 80 columns."""
    out, line = [], ""
    width = first_width
    for i, byte in enumerate(data):
        line += f"{byte:02x}"
        if i + 1 < len(data):
            line += ","
            if width + len(line) > 76:
                out.append(line + "\\")
                line, width = "  ", 0
    out.append(line)
    return "\r\n".join(out)


def wide_keys(count):
    lines = []
    for i in range(count):
        lines.append(f"[{ROOT}\\Software\\Wide\\Key{i:06d}]")
        lines.append(f'"Value"="text {i}"')
        lines.append("")
    return lines


def wide_values(count):
    lines = [f"[{ROOT}\\Software\\Wide]"]
    lines += [f'"Value{i:06d}"="text {i}"' for i in range(count)]
    lines.append("")
    return lines


def deep_chains(chains, depth):
    lines = []
    for c in range(chains):
        path = f"{ROOT}\\Software\\Deep{c}"
        for _ in range(depth - 2):
            path += "\\k"
            lines.append(f"[{path}]")
            lines.append(f'"V"=dword:{c:08x}')
            lines.append("")
    return lines


def long_data(count, size):
    lines = [f"[{ROOT}\\Software\\Long]"]
    for i in range(count):
        data = bytes((i + j) & 0xFF for j in range(size))
        head = f'"Binary{i}"=hex:'
        lines.append(head + hex_list(data, len(head)))
        lines.append(f'"Text{i}"="' + ("x" * size) + '"')
    lines.append("")
    return lines


# name, what is counted, count, lines
CASES = [
    ("10k keys under one parent", "key", 10_000, lambda: wide_keys(10_000)),
    ("40k keys under one parent", "key", 40_000, lambda: wide_keys(40_000)),
    ("160k keys under one parent", "key", 160_000, lambda: wide_keys(160_000)),
    ("one key of 10k values", "value", 10_000, lambda: wide_values(10_000)),
    ("one key of 40k values", "value", 40_000, lambda: wide_values(40_000)),
    ("20 chains 500 keys deep", "key", 20 * 498, lambda: deep_chains(20, 500)),
    ("16 x 256 KiB hex + text", "value", 32, lambda: long_data(16, 256 * 1024)),
]


def write_hive(path, lines):
    text = "Windows Registry Editor Version 5.00\r\n\r\n" + "\r\n".join(lines) + "\r\n"
    path.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


def run_timed(argv, env=None, stdin_text=None):
    """Wall time, peak resident memory (bytes), status and standard error of
    one run. The memory comes from /usr/bin/time: a child of this (large)
    Python process would report the parent's memory as its own peak."""
    with tempfile.NamedTemporaryFile("r") as memory:
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-q", "-f", "%M", "-o", memory.name, *argv], env=env,
                              input=(stdin_text or "").encode(), stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, check=False)
        elapsed = time.perf_counter() - start
        peak_kib = int(memory.read().split()[-1])
    return elapsed, peak_kib * 1024, done.returncode, done.stderr.decode(errors="replace")


def best(runs, fn):
    results = [fn() for _ in range(runs)]
    return min(results, key=lambda r: r[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", default="", help="comma-separated words that a case name must contain")
    args = parser.parse_args()
    usernest = (args.build / "setup" / "usernest").resolve()
    if not usernest.exists():
        sys.exit(f"no {usernest}: build the usernest target first")

    print(describe())
    print(f"usernest: {usernest}, best of {args.runs} runs")
    print("| case | file | usernest | per item | floor | ratio | peak memory | memory/file |")
    print("|---|---|---|---|---|---|---|---|")
    times = {}
    with tempfile.TemporaryDirectory(prefix="registry-bench-") as tmp:
        folder = pathlib.Path(tmp)
        machine = folder / "machine.reg"
        machine.write_text(MACHINE_HIVE)
        for name, unit, count, make in CASES:
            if args.only and not any(w in name for w in args.only.split(",")):
                continue
            source = folder / "source.reg"
            lines = make()
            write_hive(source, lines)
            del lines
            size = source.stat().st_size
            user = folder / "user.reg"
            env = dict(os.environ, USERNEST_MACHINE_HIVE=str(machine), USERNEST_USER_HIVE=str(user),
                       TMPDIR="/tmp")

            def one_run():
                user.write_bytes(source.read_bytes())
                result = run_timed([str(usernest)], env=env, stdin_text="n\n")
                if result[2] != 1:
                    sys.exit(f"{name}: usernest ended with {result[2]}: {result[3]}")
                return result

            def floor_run():
                return run_timed(["sh", "-c", f'iconv -f UTF-16 -t UTF-8 "{source}" > "{folder}/decoded" '
                                             f'&& cp "{source}" "{folder}/copy"'])

            elapsed, peak, _, _ = best(args.runs, one_run)
            floor = best(args.runs, floor_run)[0]
            times[name] = elapsed
            print(f"| {name} | {size / 1e6:.1f} MB | {elapsed:.3f} s | {elapsed / count * 1e6:.2f} us/{unit} "
                  f"| {floor:.3f} s | {elapsed / floor:.1f} | {peak / 1e6:.0f} MB | {peak / size:.1f} |")
            sys.stdout.flush()
    for small, large in (("10k keys", "40k keys"), ("40k keys", "160k keys"), ("10k values", "40k values")):
        a = next((t for n, t in times.items() if small in n), None)
        b = next((t for n, t in times.items() if large in n), None)
        if a and b:
            print(f"4x ({small} to {large}): {b / a:.1f}x the time")


if __name__ == "__main__":
    main()
