"""Writes content/Resources/Models/Boss.glb: the humanoid's figure 1.4 times as large, grey-green
skinned, with golden horns, shoulder plates, belt and gauntlets, its clips and its two get-ups.
Run: blender -b --factory-startup --python-exit-code 1 -P tools/art/boss.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import people  # noqa: E402

BOSS_SCALE = 1.4
GOLD = (0.95, 0.76, 0.19, 1)
SKIN = (0.56, 0.64, 0.48, 1)
HAIR = (0.12, 0.1, 0.1, 1)


def extras(b):
    for side in (-1, 1):
        b.capsule("Head", (side * 0.13, 2.06, 0), (side * 0.24, 2.3, 0.02), 0.05, GOLD, segments=8,
                  end_radius=0.012)
        upper = "LeftUpperArm" if side < 0 else "RightUpperArm"
        lower = "LeftLowerArm" if side < 0 else "RightLowerArm"
        b.ball(upper, (side * 0.27, 1.7, 0), (0.15, 0.08, 0.15), GOLD, segments=10, rings=6)
        b.capsule(lower, (side * 0.76, 1.65, 0), (side * 0.86, 1.65, 0), 0.075, GOLD, segments=8)
    b.ball("Pelvis", (0, 1.1, 0), (0.205, 0.05, 0.195), GOLD, segments=14, rings=4)


def get_up_clips():
    """The look of the two get-ups: the bones' own get-up (which lifts the hips), arms and legs kept
    from spreading into a cross."""
    forward = people.keyed([
        (0.0, people.relaxed({"Pelvis": (90, 0, 0), "LeftUpperArm": (-60, 0, 70), "RightUpperArm": (-60, 0, -70)})),
        (0.8, people.relaxed({"Pelvis": (40, 0, 0), "Spine": (10, 0, 0), "LeftUpperArm": (-40, 0, 75),
                              "RightUpperArm": (-40, 0, -75), "LeftUpperLeg": (-80, 0, 0),
                              "LeftLowerLeg": (90, 0, 0), "RightUpperLeg": (-40, 0, 0),
                              "RightLowerLeg": (60, 0, 0)})),
        (1.6, people.relaxed()),
    ])
    back = people.keyed([
        (0.0, people.relaxed({"Pelvis": (-90, 0, 0)})),
        (0.8, people.relaxed({"Pelvis": (-20, 0, 0), "Spine": (35, 0, 0), "LeftUpperArm": (-30, 0, 80),
                              "RightUpperArm": (-30, 0, -80), "LeftUpperLeg": (-70, 0, 0),
                              "LeftLowerLeg": (100, 0, 0), "RightUpperLeg": (-70, 0, 0),
                              "RightLowerLeg": (100, 0, 0)})),
        (1.6, people.relaxed()),
    ])
    return [("Boss Get Up Forward", 1.6, forward), ("Boss Get Up Back", 1.6, back)]


people.build("Boss", BOSS_SCALE, people.humanoid_clips() + get_up_clips(), extras, skin=SKIN, hair=HAIR)
