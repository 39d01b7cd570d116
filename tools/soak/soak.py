#!/usr/bin/env python3
"""Soak: every mission whose data exists, every add-on and the plain start,
headless in a sanitizer build, each driven by a seeded random input script.

  soak.py [BUILD [FRAMES [SEED]]] [--jobs N] [--only NAME ...] [--keep] [--window]

BUILD defaults to build-san, FRAMES (per run) to 20000, SEED (the base seed) to 1.
Run names: "start", "mission:ROW", "addon:FILE.mif". Each run's seed comes from
the base seed and its name, so one run replays alone with --only. A run the
program ends early on a click on a listed mission whose data is not made yet
(the game stops with its message and status 1: no fault) goes on in a new
segment with the next seed until it has had its frames; one that ends on
Escape, which comes only in the last frames of a script, ends there. The files of
a failing segment (input script, output, last state) stay in BUILD/soak/FRAMES-SEED/, every
segment's with --keep. Exit status 1 when any run crashed, printed a sanitizer
report, hung or ended with any other status than 0.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import input_gen  # noqa: E402

# Lines a sanitizer prints when it finds something, whatever the exit status.
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "WARNING: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")


def mission_rows():
    """(row, folder, point base, list name) of the mission table, in order."""
    path = os.path.join(ROOT, "src", "screens", "missions.cpp")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("missionTable[MissionTableRows]"):]
    table = table[:table.index("};")]
    rows = re.findall(r'\{\s*"([^"]*)",\s*"([^"]*)",\s*"[^"]*",\s*"[^"]*",\s*"([^"]*)"', table)
    return [(i, folder, base, name) for i, (folder, base, name) in enumerate(rows)]


def runs_for(game):
    """(name, start options, input mode, label) of every run whose data exists."""
    runs = [("start", [], "menu", "opening and mission list")]
    for row, folder, base, name in mission_rows():
        d = os.path.join(game, folder)
        if os.path.isfile(os.path.join(d, "temp.bd1")) and os.path.isfile(os.path.join(d, base + ".pd1")):
            runs.append(("mission:%d" % row, ["--mission", str(row)], "mission", name))
    addons = os.path.join(game, "addon")
    if os.path.isdir(addons):
        for f in sorted(os.listdir(addons)):
            if f.lower().endswith(".mif") and os.path.isfile(os.path.join(addons, f)):
                runs.append(("addon:" + f, ["--addon", "addon/" + f], "mission", f))
    return runs


MaxSegments = 1000


def run_seed(base, name):
    digest = hashlib.sha256(("%d/%s" % (base, name)).encode()).digest()
    return int.from_bytes(digest[:4], "little")


def sanitizer_env(window=False):
    env = dict(os.environ)
    # Mesa's driver is unloaded before the leak check runs, so its allocations can
    # be neither named nor suppressed: with drawing, memory errors only.
    env["ASAN_OPTIONS"] = "detect_leaks=%d:abort_on_error=1" % (0 if window else 1)
    env["LSAN_OPTIONS"] = "suppressions=%s:print_suppressions=0" % os.path.join(ROOT, "tests", "lsan.supp")
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    return env


def no_core_dumps():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def missing_data_paths(game):
    """Path prefixes ("./data/map9/ext", "./data/map9/temp.bd1") of the rows the
    list offers but whose data is not made yet."""
    prefixes = []
    for row, folder, base, _ in mission_rows():
        d = os.path.join(game, folder)
        if not (os.path.isfile(os.path.join(d, "temp.bd1")) and os.path.isfile(os.path.join(d, base + ".pd1"))):
            prefixes += [folder + base + ".", folder + "temp.bd1"]
    return prefixes


def ended_on_missing_data(game, output):
    """A click on a row of the list whose data is not made yet stops the game
    with its message and status 1: that is the game right, and no fault."""
    paths = re.findall(r"\./data/\S+", output)
    prefixes = missing_data_paths(game)
    return any(p.startswith(x) and not os.path.exists(os.path.join(game, p)) for p in paths for x in prefixes)


def run_segment(args, game, stem, seed, start, mode, frames):
    """One program run: (status or None on a hang, output, frames run or None, command)."""
    script, log, dump = stem + ".input", stem + ".log", stem + ".json"
    keys = input_gen.bound_keys(os.path.join(game, "config.dat"))
    with open(script, "w") as f:
        f.write(input_gen.generate(seed, frames, mode, keys))
    if os.path.exists(dump):
        os.remove(dump)
    command = ["./torvane"] + ([] if args.window else ["--headless"]) + ["--frames", str(frames), "--seed", str(seed)] + start + [
        "--input", script, "--dump", dump]
    status = None
    with open(log, "wb") as out:
        p = subprocess.Popen(command, cwd=game, env=sanitizer_env(args.window), stdout=out, stderr=subprocess.STDOUT,
                             preexec_fn=no_core_dumps)
        try:
            status = p.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    with open(log, "rb") as f:
        output = f.read().decode("utf-8", "replace")
    frames_run = None
    try:
        with open(dump, encoding="utf-8") as f:
            frames_run = json.load(f).get("frame")
    except (OSError, ValueError):
        pass
    return status, output, frames_run, command


def judge(args, game, status, output, frames_run, frames):
    """(failed, why) of one segment."""
    marks = [m for m in SANITIZER_MARKS if m in output]
    if status is None:
        return True, "no end after %d s" % args.timeout
    if status < 0:
        return True, "killed by signal %d" % -status
    if marks:
        return True, "sanitizer report (%s)" % marks[0]
    if status == 1 and ended_on_missing_data(game, output):
        return False, "mission without data"
    if status != 0:
        return True, "exit status %d" % status
    if frames_run is None:
        return True, "no state written after the last frame"
    return False, "Escape" if frames_run < frames else ""


def soak_one(args, game, work, run):
    """Runs one soak run in as many segments as it takes (see the top).
    Returns (failed, frames run, report lines)."""
    name, start, mode, label = run
    began = time.monotonic()
    done, segment, early = 0, 0, {}
    failed, why = False, ""
    while done < args.frames and segment < MaxSegments:
        seed = run_seed(args.seed, name if segment == 0 else "%s#%d" % (name, segment))
        stem = os.path.join(work, name.replace(":", "-") + ("" if segment == 0 else "-%d" % segment))
        frames = args.frames - done
        status, output, frames_run, command = run_segment(args, game, stem, seed, start, mode, frames)
        failed, why = judge(args, game, status, output, frames_run, frames)
        if failed:
            break
        if not args.keep:
            for ext in (".input", ".log", ".json"):
                if os.path.exists(stem + ext):
                    os.remove(stem + ext)
        done += frames_run if frames_run else 0
        segment += 1
        if why:
            early[why] = early.get(why, 0) + 1
        # Escape comes only in the last frames of a script, by design: the run
        # has then been through them, and a new program for a few frames more
        # would cost a start-up and add nothing.
        if why == "Escape":
            break
        # A segment ended at once (a missing mission clicked in its first frames)
        # still counts a frame, so the loop always ends.
        if not frames_run:
            done += 1
    seconds = time.monotonic() - began
    if failed:
        result = "FAIL: " + why
    else:
        notes = ["%d segments" % segment] if segment > 1 else []
        if "mission without data" in early:
            notes.append("%d ended on a mission without data" % early["mission without data"])
        if "Escape" in early:
            notes.append("ended by Escape")
        result = ", ".join(["ok"] + notes)
    lines = ["%-20s %-28s frames %6d  %7.1f s  %s" % (name, label[:28], done, seconds, result)]
    if failed:
        env = sanitizer_env(args.window)
        replay = "cd %s && %s%s %s" % (shlex.quote(game), "xvfb-run -a env " if args.window else "",
                                     " ".join("%s=%s" % (k, shlex.quote(env[k]))
                                              for k in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")),
                                     " ".join(shlex.quote(c) for c in command))
        lines.append("  segment %d, seed %d (base %d); output in %s.log" % (segment, seed, args.seed, stem))
        lines.append("  replay: %s" % replay)
        lines.append("  or:     %stools/soak.sh %s %d %d --only %s%s" % (
            "xvfb-run -a " if args.window else "", args.build, args.frames, args.seed, name,
            " --window" if args.window else ""))
        tail = [line for line in output.splitlines() if line.strip()][-12:]
        lines += ["  | " + line for line in tail]
    return failed, done, "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description="Soak every mission under sanitizers with random input.")
    ap.add_argument("build", nargs="?", default="build-san", help="build folder (default build-san)")
    ap.add_argument("frames", nargs="?", type=int, default=20000, help="frames per run (default 20000)")
    ap.add_argument("seed", nargs="?", type=int, default=1, help="base seed (default 1)")
    ap.add_argument("--jobs", type=int, default=1, help="runs at once (default 1)")
    ap.add_argument("--only", action="append", help="run only this run name (repeatable)")
    ap.add_argument("--timeout", type=int, default=0, help="seconds before a run counts as hung")
    ap.add_argument("--window", action="store_true",
                    help="draw: no --headless (needs a display, e.g. under xvfb-run); no leak check")
    ap.add_argument("--keep", action="store_true", help="keep every run's files, not only failures'")
    args = ap.parse_args()
    if args.frames < 1 or not 0 <= args.seed < 2**32:
        ap.error("frames must be from 1 and the seed from 0 to 4294967295")
    if args.window and not os.environ.get("DISPLAY"):
        ap.error("--window needs a display: run under xvfb-run -a -s \"-screen 0 1024x768x24\"")
    if not args.timeout:
        # Far above a sanitizer build's pace, headless or drawing with Mesa.
        args.timeout = 120 + args.frames // (2 if args.window else 10)
    build = args.build if os.path.isabs(args.build) else os.path.join(ROOT, args.build)
    game = os.path.join(build, "game")
    if not os.path.isfile(os.path.join(game, "torvane")):
        sys.exit("soak: no %s/torvane: build the folder first" % game)
    # One folder per frame count and seed, so a short soak can run beside a long one.
    work = os.path.join(build, "soak", "%d-%d%s" % (args.frames, args.seed, "-window" if args.window else ""))
    os.makedirs(work, exist_ok=True)
    runs = runs_for(game)
    if args.only:
        known = {r[0] for r in runs}
        unknown = [n for n in args.only if n not in known]
        if unknown:
            sys.exit("soak: no run named %s (its data may be missing)" % ", ".join(unknown))
        runs = [r for r in runs if r[0] in args.only]
    print("soak: %d runs of %d frames, base seed %d, %s" % (len(runs), args.frames, args.seed, build), flush=True)
    began = time.monotonic()
    failures, frames = 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for failed, n, text in pool.map(lambda r: soak_one(args, game, work, r), runs):
            failures += failed
            frames += n
            print(text, flush=True)
    print("soak: %d runs, %d frames, %.0f s, %d failed" % (len(runs), frames, time.monotonic() - began, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
