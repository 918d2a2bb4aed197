#!/usr/bin/python3
"""The web build's figures, measured side by side in one run:
  web/native cpu: R    CPU time of the same headless bot run in the page (DevTools
                       Performance.getMetrics TaskDuration of the page's main thread, page load
                       included) over the native build's (user + system time of the process), the
                       median of three runs each. R is a returning player's visit: the browser
                       keeps the game's compiled code from the first visit, as an installed game is
                       compiled once. The first visit's figure, which compiles it, is given beside.
  download: X MB       gzip -9 of vantle.wasm, vantle.js and vantle.data
  first frame: X ms    from the start of the page's load to its first drawn frame (a phone's
                       390 x 844 at ratio 3, software WebGL), on a first visit (nothing cached)
Usage: web_bench.py BUILD_WEB_DIR NATIVE_VANTLE [LEVELS]   (tools/web_bench.sh builds first)"""
import gzip
import os
import signal
import resource
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_browser  # noqa: E402


def native_cpu(vantle, run):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([vantle, *run.split(), "--data-dir", data], check=True, stdout=subprocess.DEVNULL,
                       env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def web_cpu(page, server, run):
    page.open("about:blank")
    page.pump(0.5)
    before = page.task_seconds()
    page.open(server.url(run + " --data-dir /tmp/bench"))
    page.wait_for("window.Module && Module.vantleExitCode !== null", 900, "the run's end")
    return page.task_seconds() - before


def median(values):
    return sorted(values)[len(values) // 2]


def first_frame_ms(server):
    """A first visit at ratio 3, in a browser of its own (so nothing is cached)."""
    browser = web_browser.Browser()
    try:
        page = browser.page()
        page.phone(3)
        page.open(server.url("--data-dir /tmp/bench-window --seed 1"))
        page.wait_for("window.Module && Module.vantleFirstFrameMs", 120, "the first drawn frame")
        ms = page.evaluate("Math.round(Module.vantleFirstFrameMs)")
        page.close()
        return ms
    finally:
        browser.close()


def download_mb(build):
    total = 0
    for name in ("vantle.wasm", "vantle.js", "vantle.data"):
        with open(os.path.join(build, name), "rb") as f:
            total += len(gzip.compress(f.read(), compresslevel=9))
    return total / 1e6


def main():
    build, vantle = sys.argv[1], sys.argv[2]
    levels = sys.argv[3] if len(sys.argv) > 3 else "9"
    run = f"--headless --bot --levels {levels} --seed 1"
    server = web_browser.Server(build)
    try:
        browser = web_browser.Browser()
        try:
            page = browser.page()
            page.phone(1)
            first = web_cpu(page, server, run)
            web = median([web_cpu(page, server, run) for _ in range(3)])
            page.close()
        finally:
            browser.close()
        native = median([native_cpu(vantle, run) for _ in range(3)])
        print(f"run: {run}")
        print(f"web cpu: {web:.2f} s (first visit {first:.2f} s), native cpu: {native:.2f} s")
        print(f"web/native cpu: {web / native:.2f} (first visit {first / native:.2f})")
        print(f"download: {download_mb(build):.2f} MB")
        print(f"first frame: {first_frame_ms(server)} ms")
    finally:
        server.close()


if __name__ == "__main__":
    # A time-out's SIGTERM ends the run through the finally blocks, so the browser goes with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(124))
    main()
