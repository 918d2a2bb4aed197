#!/usr/bin/python3
"""The web build's test, in headless Chromium emulating a phone (390 x 844, touch):
  1. a headless bot run of three levels from the address ends with the native run's summary line
     (apart from its wall time), in the page's summary element and its title;
  2. after a reload the game plays on from the saved level 4 (the data folder kept in IndexedDB);
  3. at device pixel ratio 3, a touch on the Play button starts a level, drawn at 1170 x 2532;
  4. the game's picture of level 1 in play is kept in the build folder (web_level1.png), and the
     page's save buttons lie in their own strip, off the game's banner and buttons;
  5. in a browser without WebGL (turned off), the page says that the game needs WebGL 2.
No console errors on the way.
Usage: web_test.py BUILD_WEB_DIR NATIVE_VANTLE [--only-touch | --no-touch]
(tools/test.sh runs all of it; --no-touch leaves out 3 and 4, --only-touch runs them alone)"""
import base64
import json
import os
import signal
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_browser  # noqa: E402

RUN = "--headless --bot --levels 3 --seed 1"
# Where the Play button sits on the main menu, as fractions of the part of the screen above the
# page's strip for the save buttons (the bottom bar's middle).
PLAY = (0.5, 0.84)


def without_wall_time(line):
    return re.sub(r" in [0-9.]+ s$", "", line.strip())


def native_summary(vantle):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([vantle, *RUN.split(), "--data-dir", data], check=True, capture_output=True,
                             text=True, env={**os.environ, "SDL_AUDIODRIVER": "dummy"}).stdout
    return out.strip().splitlines()[-1]


def run_to_end(page, url, timeout):
    page.open(url)
    page.wait_for("window.Module && Module.vantleExitCode !== null", timeout, "the run's end")
    code = page.evaluate("Module.vantleExitCode")
    summary = page.evaluate("document.getElementById('vantle-summary').textContent")
    if code != 0:
        raise AssertionError(f"the run ended with code {code}: {summary}")
    title = page.evaluate("document.title")
    if title != summary:
        raise AssertionError(f"the title '{title}' is not the summary '{summary}'")
    return summary


def wait_flushed(page):
    page.wait_for("Module.vantleStorage.state.flushes > 0 && !Module.vantleStorage.state.flushing &&"
                  " !Module.vantleStorage.state.scheduled", 30, "the data folder's flush")
    return page.evaluate("JSON.stringify(Module.vantleStorage.state)")


def trace_events(page, path):
    text = page.evaluate(f"FS.readFile('{path}', {{encoding: 'utf8'}})")
    return [json.loads(line) for line in text.splitlines() if line.strip()]


def main():
    build, vantle = sys.argv[1], sys.argv[2]
    only_touch = "--only-touch" in sys.argv[3:]
    no_touch = "--no-touch" in sys.argv[3:]
    expected = without_wall_time(native_summary(vantle))
    server = web_browser.Server(build)
    failures = []
    try:
        # Each part in a browser of its own: the first keeps its profile (IndexedDB) over the reload.
        if not only_touch:
            in_browser(lambda page: headless_runs(page, server, expected, failures), failures)
        if not no_touch:
            in_browser(lambda page: touch_run(page, server, build, failures), failures)
        if not only_touch:
            in_browser(lambda page: without_webgl(page, server, failures), failures,
                       ("--disable-webgl", "--disable-webgl2"))
    finally:
        server.close()
    for failure in failures:
        print(f"web test: FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


def in_browser(check, failures, flags=()):
    browser = web_browser.Browser(flags)
    try:
        page = browser.page()
        check(page)
        if page.errors:
            failures.append("console errors:\n  " + "\n  ".join(page.errors[:20]))
        page.close()
    finally:
        browser.close()


def headless_runs(page, server, expected, failures):
    """Checks 1 and 2."""
    page.phone(1)
    # 1. The headless run, its save flushed to IndexedDB.
    summary = run_to_end(page, server.url(RUN), 600)
    print(f"web summary: {summary}")
    if without_wall_time(summary) != expected:
        failures.append(f"the web summary differs from the native one: {expected}")
    flush = json.loads(wait_flushed(page))
    print(f"save flush: {flush['lastFlushMs']:.1f} ms (longest {flush['longestFlushMs']:.1f} ms,"
          f" {flush['flushes']} flushes, {flush['failures']} failed)")

    # 2. A reload plays on from the saved level.
    run_to_end(page, server.url("--headless --bot --levels 1 --seed 1 --trace /tmp/after.jsonl"), 600)
    scenes = [e for e in trace_events(page, "/tmp/after.jsonl") if e.get("event") == "scene"]
    level = scenes[0]["level"] if scenes else None
    print(f"after reload: level {level}")
    if level != 4:
        failures.append(f"after the reload the game started at level {level}, not 4")


def without_webgl(page, server, failures):
    """Check 5: the page's message where WebGL2 is missing, and no game started."""
    page.phone(1)
    page.open(server.url())
    text = page.wait_for("document.readyState === 'complete' &&"
                         " document.getElementById('message').textContent.includes('WebGL')"
                         " && document.getElementById('message').textContent", 60, "the message without WebGL2")
    shown = page.evaluate("!document.getElementById('loading').hidden && !window.Module")
    print(f"without WebGL2: {text}")
    if "needs WebGL 2" not in text or not shown:
        failures.append(f"without WebGL2 the page does not say so plainly: '{text}'")


def touch_run(page, server, build, failures):
    """Checks 3 and 4. Software WebGL at 1170 x 2532 draws a frame in a quarter of a second to a few
    seconds, as busy as the machine is: every wait here counts drawn frames, with a time-out only
    against a page that stopped."""
    # 3. A phone at ratio 3: a touch on Play starts level 1 (a data folder of its own).
    page.phone(3)
    page.open(server.url("--data-dir /tmp/fresh --trace /tmp/touch.jsonl --seed 1"))
    page.wait_for("window.Module && Module.vantleFirstFrameMs", 300, "the first drawn frame")
    print(f"first frame: {page.evaluate('Math.round(Module.vantleFirstFrameMs)')} ms")
    size = page.evaluate("[Module.canvas.width, Module.canvas.height]")
    if size != [1170, 2532]:
        failures.append(f"the canvas is {size[0]} x {size[1]}, not 1170 x 2532 at ratio 3")
    # The menu takes taps once its loading cover is gone, a few frames in: a touch that came too
    # early is given again.
    started = "FS.readFile('/tmp/touch.jsonl', {encoding: 'utf8'}).includes('\"state\":\"Game\"')"
    strip = page.evaluate("Module.vantleSaveToolsStrip")
    # The save's buttons lie in their strip, which the game keeps its banner and buttons off.
    tools = page.evaluate("JSON.stringify(document.getElementById('save-tools').getBoundingClientRect())")
    top = json.loads(tools)["top"]
    if not strip or top < 844 - strip:
        failures.append(f"the save's buttons (top {top}) are not in a strip of their own ({strip} px)")
    page.wait_frames_for("false", 3, 300, "the menu's first frames")
    for attempt in range(5):
        page.tap(390 * PLAY[0], (844 - strip) * PLAY[1])
        if page.wait_frames_for(started, 10, 300, "a level started by the touch on Play"):
            break
        if attempt == 4:
            raise AssertionError("five touches on Play started no level")
    # 4. The picture of level 1 in play, a few frames in (its cover gone), as the game drew it.
    page.wait_frames_for("false", 6, 300, "frames of play")
    shot = page.evaluate("Promise.race([Module.vantleCapture(),"
                         " new Promise(done => setTimeout(() => done(null), 120000))])")
    prefix = "data:image/png;base64,"
    if not shot or not shot.startswith(prefix):
        raise AssertionError("the page gave no picture of its frame")
    picture = os.path.join(build, "web_level1.png")
    with open(picture, "wb") as f:
        f.write(base64.b64decode(shot[len(prefix):]))
    print(f"screenshot: {picture}")


if __name__ == "__main__":
    # A time-out's SIGTERM ends the run through the finally blocks, so the browser goes with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(124))
    sys.exit(main())
