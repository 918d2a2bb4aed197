#!/usr/bin/env python3
"""Writes the content of the enemy kinds that are built from primitives: their templates (the rig of
bones with colliders, the ragdoll joints, the look as shapes on the bones), their animation clips and
state machines, their living and dead textures per location and per special enemy skin, the pictures
of the special-skin wheel, and one test location per kind.

    tools/enemy_content/make_enemy_content.py [--resources content/Resources]

The output is committed; run it again after changing a rig here. Python's standard library only:
nothing of this runs at build or play time.
"""
import argparse
import copy
import json
import os
import re

import png
import rigs
import robots
import special_skins
import textures
import test_locations

LOCATIONS = ["Port", "City", "Airport"]
# Each location tints the paint of its robots a little.
LOCATION_TINT = {"Port": (0.95, 1.0, 1.08), "City": (1.0, 1.0, 1.0), "Airport": (1.06, 1.02, 0.9)}
# The look of each kind: paint, accent and the pattern of the accent.
KIND_LOOK = {
    "Default": ((0.48, 0.25, 0.88), (0.95, 0.75, 0.2), "band"),
    "Spider": ((0.24, 0.26, 0.3), (1.0, 0.8, 0.1), "stripes"),
    "Mech": ((0.36, 0.45, 0.3), (1.0, 0.45, 0.1), "chevron"),
    "Cannon": ((0.2, 0.3, 0.55), (0.9, 0.15, 0.15), "band"),
    "Fly": ((0.85, 0.88, 0.9), (0.1, 0.7, 0.75), "stripes"),
}
BOSS_LOOK = ((0.62, 0.08, 0.1), (0.95, 0.75, 0.2), "chevron")


def write_json(root, path, value, comment):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        for line in comment.strip().splitlines():
            out.write("// " + line + "\n")
        out.write(json.dumps(value, indent=1))
        out.write("\n")


def write_textures(root):
    folder = os.path.join(root, "Textures", "Enemies")
    os.makedirs(folder, exist_ok=True)
    seed = 1
    for location in LOCATIONS:
        for kind, (base, accent, pattern) in KIND_LOOK.items():
            tint = LOCATION_TINT[location]
            tinted = tuple(min(1.0, base[i] * tint[i]) for i in range(3))
            for state, dead in (("Alive", False), ("Dead", True)):
                pixels = textures.make(tinted, accent, pattern, dead, seed)
                seed += 1
                png.write_png(os.path.join(folder, f"{location} {kind} {state}.png"), textures.SIZE,
                              textures.SIZE, pixels)
    base, accent, pattern = BOSS_LOOK
    for state, dead in (("Alive", False), ("Dead", True)):
        png.write_png(os.path.join(folder, f"Boss {state}.png"), textures.SIZE, textures.SIZE,
                      textures.make(base, accent, pattern, dead, 100 + int(dead)))


def write_health_lines(root):
    """The boss panel's dividers: four white lines over a clear picture, one per lost point."""
    width, height = 250, 12
    pixels = []
    for _ in range(height):
        row = []
        for x in range(width):
            on_line = any(abs(x - width * k // 5) <= 2 for k in range(1, 5))
            row.append((255, 255, 255, 230) if on_line else (0, 0, 0, 0))
        pixels.append(row)
    folder = os.path.join(root, "Textures", "UI")
    os.makedirs(folder, exist_ok=True)
    png.write_png(os.path.join(folder, "Health Lines.png"), width, height, pixels)


def write_health_bar(root):
    """The boss panel's backing and fill, in their own colours: the panel fades them in from white."""
    folder = os.path.join(root, "Textures", "UI")
    os.makedirs(folder, exist_ok=True)
    # The backing: a dark slate bar with rounded ends, drawn at half the panel's 700 x 60 size.
    width, height, radius = 350, 30, 5
    slate = (0x2C, 0x3E, 0x50)
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            cx = min(max(x + 0.5, radius), width - radius)
            cy = min(max(y + 0.5, radius), height - radius)
            inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius
            row.append(slate + (255,) if inside else slate + (0,))
        pixels.append(row)
    png.write_png(os.path.join(folder, "Health Background.png"), width, height, pixels)
    red = (0xE7, 0x4C, 0x3C, 255)
    png.write_png(os.path.join(folder, "Health Fill.png"), 8, 8, [[red] * 8 for _ in range(8)])


def texture_entry(location, kind):
    return (f'{{ "enemyType": "{kind}", "alie": "Textures/Enemies/{location} {kind} Alive", '
            f'"dead": "Textures/Enemies/{location} {kind} Dead" }}')


def dress_location_data(root):
    """Points each location's texture table at its textures (the rest of the file stays as written)."""
    for location in LOCATIONS:
        path = os.path.join(root, "Locations", "Data", location + ".json")
        with open(path) as f:
            text = f.read()
        for kind in KIND_LOOK:
            text = re.sub(r'\{\s*"enemyType":\s*"' + kind + r'"[^}]*\}', texture_entry(location, kind), text)
        with open(path, "w") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--resources", default=os.path.join(here, "..", "..", "content", "Resources"))
    args = parser.parse_args()
    root = os.path.normpath(args.resources)
    write_textures(root)
    write_health_lines(root)
    write_health_bar(root)
    dress_location_data(root)
    special_skins.write(root)
    special_skins.dress_skin_data(root)
    for item in rigs.all_content(root) + robots.all_content():
        write_json(root, item["path"], item["value"], item["comment"])
    for item in test_locations.all_locations():
        write_json(root, item["path"], item["value"], item["comment"])


if __name__ == "__main__":
    main()
