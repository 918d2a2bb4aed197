#!/usr/bin/env python3
"""Checks the save of a data folder after a killed run (tools/crash_test.sh calls it).

Prints one line: STATUS WHERE LEVEL MONEY DELAY, where STATUS is ok, damaged, lost-level, lost-money
or unknown-state, and WHERE says which trace state the save matched: "last" (the last "save" line),
"inside" (the one before: killed between a save's trace line and its commit) or "start" (no save
in this run yet: the state the run began from).
"""
import glob
import json
import os
import sqlite3
import sys

# The last level with an authored location (crash_test.sh counts them).
LAST_LEVEL = int(os.environ.get("VANTLE_LAST_LEVEL", "9"))

data_dir, delay = sys.argv[1], sys.argv[2]
save = os.path.join(data_dir, "save.db")
state_file = os.path.join(data_dir, "last-state.json")
prev = json.load(open(state_file)) if os.path.exists(state_file) else {"level": 1, "location": 0, "money": 0.0}


def report(status, where, state):
    print(status, where, state["level"], state["money"], delay)
    if status == "ok":
        json.dump(state, open(state_file, "w"))
    if status == "ok" and state["level"] > LAST_LEVEL:
        # Past the authored levels: the chain starts again from an empty folder.
        for name in glob.glob(save + "*") + [state_file]:
            os.remove(name)
    sys.exit(0)


if glob.glob(save + ".damaged-*"):
    report("damaged", "moved-aside", prev)

state = dict(prev)
if os.path.exists(save):
    # Opening it read-write plays back the journal of a commit the kill cut off, as the game does.
    db = sqlite3.connect(save)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            report("damaged", "integrity", prev)
        values = dict(db.execute("SELECT key, value FROM entries WHERE key IN "
                                 "('CurrentLevel', 'CurrentLocationIndex', 'TV_CA')").fetchall())
    except sqlite3.DatabaseError:
        report("damaged", "unreadable", prev)
    finally:
        db.close()
    state = {"level": values.get("CurrentLevel", 1), "location": values.get("CurrentLocationIndex", 0),
             "money": float(values.get("TV_CA", 0.0))}

saves = []
trace = os.path.join(data_dir, "trace.jsonl")
if os.path.exists(trace):
    for line in open(trace, errors="replace"):
        try:
            record = json.loads(line)
        except ValueError:
            continue  # the line the kill cut short
        if record.get("event") == "save":
            saves.append({"level": record["level"], "location": record["location"], "money": float(record["money"])})

if state["level"] < prev["level"]:
    report("lost-level", "-", state)
if state["money"] < prev["money"]:
    report("lost-money", "-", state)
candidates = [("last", saves[-1])] if saves else []
candidates.append(("inside", saves[-2]) if len(saves) > 1 else ("start", prev))
for where, candidate in candidates:
    if candidate == state:
        report("ok", where, state)
report("unknown-state", "-", state)
