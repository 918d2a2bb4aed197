"""Writes content/Resources/Models/Player.glb: the player's character, seen from behind, holding the
rope out in its right hand (where the rope leaves from), with its clips "Idle", "Run", "Shoot" and
"Grab". Its shirt takes the renderer's material (the player's yellow); the rest are its own colours.
Run: blender -b --factory-startup --python-exit-code 1 -P tools/art/player.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figure  # noqa: E402
import people  # noqa: E402

SCALE = 0.75
JEANS = (0.22, 0.32, 0.55, 1)
HAIR = (0.45, 0.27, 0.12, 1)


def body(b):
    """The humanoid's proportions in the player's clothes: a yellow shirt, jeans, trainers."""
    b.capsule("Pelvis", (0, 0.92, 0), (0, 1.12, 0), 0.17, JEANS, segments=12)
    b.capsule("Spine", (0, 1.2, 0), (0, 1.58, 0), 0.19, people.PAINT, people.SHIRT, segments=12, end_radius=0.2)
    b.capsule("Spine", (0, 1.6, 0), (0, 1.7, 0), 0.07, people.SKIN, segments=8)
    b.ball("Head", (0, 1.93, 0), (0.2, 0.21, 0.19), people.SKIN, segments=14, rings=10)
    b.ball("Head", (0, 2.0, -0.03), (0.21, 0.18, 0.2), HAIR, segments=14, rings=8)
    for side in (-1, 1):
        b.ball("Head", (side * 0.075, 1.93, 0.175), (0.03, 0.04, 0.02), people.EYE, segments=8, rings=6)
        b.ball("Head", (side * 0.2, 1.92, 0), (0.03, 0.05, 0.04), people.SKIN, segments=8, rings=6)  # ears
    for side, upper, lower in ((-1, "LeftUpperArm", "LeftLowerArm"), (1, "RightUpperArm", "RightLowerArm")):
        b.ball(upper, (side * 0.22, 1.62, 0), (0.1, 0.1, 0.1), people.PAINT, people.SHIRT, segments=10, rings=6)
        b.capsule(upper, (side * 0.22, 1.65, 0), (side * 0.45, 1.65, 0), 0.078, people.PAINT, people.SHIRT,
                  segments=8, end_radius=0.07)
        b.capsule(upper, (side * 0.45, 1.65, 0), (side * 0.58, 1.65, 0), 0.065, people.SKIN, segments=8)
        b.capsule(lower, (side * 0.6, 1.65, 0), (side * 0.86, 1.65, 0), 0.06, people.SKIN, segments=8,
                  end_radius=0.055)
        if side < 0:  # the right hand is the hand skin the player wears (the game puts it there)
            b.ball(lower, (side * 0.93, 1.65, 0), (0.075, 0.07, 0.065), people.SKIN, segments=10, rings=6)
    for side, upper, lower in ((-1, "LeftUpperLeg", "LeftLowerLeg"), (1, "RightUpperLeg", "RightLowerLeg")):
        x = side * 0.11
        b.capsule(upper, (x, 0.92, 0), (x, 0.47, 0), 0.095, JEANS, segments=10, end_radius=0.08)
        b.capsule(lower, (x, 0.45, 0), (x, 0.1, 0), 0.078, JEANS, segments=10, end_radius=0.07)
        b.ball(lower, (x, 0.06, 0.045), (0.08, 0.06, 0.135), (0.95, 0.95, 0.95, 1), segments=10, rings=6)


def holding(extra=None, reach=-58, left_x=0.0):
    """The right arm held out forward, right and a little up, its hand where the rope leaves from;
    the left arm hangs."""
    pose = people.relaxed(left_x=left_x)
    pose["RightUpperArm"] = (0, reach, 19)
    pose["RightLowerArm"] = (0, -6, 0)
    pose.update(extra or {})
    return pose


def idle():
    return people.keyed([(0.0, holding()), (1.0, holding({"Spine": (2, 0, 0)}, reach=-60)), (2.0, holding())])


def run():
    def pose(phase):
        s = math.sin(phase * 2 * math.pi)
        c = math.sin(phase * 2 * math.pi + math.pi / 2)
        p = holding({"Spine": (8, 4 * s, 0)}, reach=round(-58 + 4 * s, 3), left_x=round(35 * s, 3))
        p["LeftLowerArm"] = (0, 45, 0)
        p["LeftUpperLeg"] = (round(-35 * s, 3), 0, 0)
        p["RightUpperLeg"] = (round(35 * s, 3), 0, 0)
        p["LeftLowerLeg"] = (round(max(0.0, c) * 70, 3), 0, 0)
        p["RightLowerLeg"] = (round(max(0.0, -c) * 70, 3), 0, 0)
        return p
    return people.keyed([(round(0.6 * i / 8, 4), pose(i / 8)) for i in range(9)])


def shoot():
    """A flick of the rope hand: back, then thrown forward."""
    return people.keyed([
        (0.0, holding()),
        (0.1, holding({"Spine": (-4, -8, 0), "RightLowerArm": (0, -50, 0)}, reach=-30)),
        (0.22, holding({"Spine": (6, 6, 0)}, reach=-70)),
        (0.4, holding()),
    ])


def grab():
    """At the end of the level both hands reach out for the finish."""
    reach = holding({"LeftUpperArm": (-80, 10, 80), "LeftLowerArm": (0, 10, 0), "Spine": (10, 0, 0)}, reach=-75)
    return people.keyed([(0.0, holding()), (0.35, reach), (0.6, reach)])


figure.reset_scene()
rig = figure.Rig("Player", people.HUMANOID_BONES, SCALE)
rig_object = rig.build()
b = figure.Body("Player", rig)
body(b)
b.build(rig_object)
for name, length, tracks in (("Idle", 2.0, idle()), ("Run", 0.6, run()), ("Shoot", 0.4, shoot()),
                             ("Grab", 0.6, grab())):
    figure.add_clip(rig, name, length, tracks)
figure.export(figure.resources_path("Models", "Player.glb"))
