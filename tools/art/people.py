"""The people of the game: the humanoid enemy's rig, body and clips, and the boss built on the same rig.

The rig is the ragdoll of the enemy templates (bone names, parents and rest places): the game moves
these bones with its clips and its physics, and the skinned body follows. The rest pose holds the
arms out to the sides, as the ragdoll's capsules lie; every clip lowers them to hang by the body.
"""
import math

import figure

# name: (parent, rest position relative to the parent, direction of the bone for Blender's view)
HUMANOID_BONES = {
    "Pelvis": (None, (0, 1.0, 0), (0, 0.2, 0)),
    "Spine": ("Pelvis", (0, 0.25, 0), (0, 0.45, 0)),
    "Head": ("Spine", (0, 0.5, 0), (0, 0.3, 0)),
    "LeftUpperArm": ("Spine", (-0.25, 0.4, 0), (-0.35, 0, 0)),
    "LeftLowerArm": ("LeftUpperArm", (-0.35, 0, 0), (-0.35, 0, 0)),
    "RightUpperArm": ("Spine", (0.25, 0.4, 0), (0.35, 0, 0)),
    "RightLowerArm": ("RightUpperArm", (0.35, 0, 0), (0.35, 0, 0)),
    "LeftUpperLeg": ("Pelvis", (-0.12, -0.1, 0), (0, -0.45, 0)),
    "LeftLowerLeg": ("LeftUpperLeg", (0, -0.45, 0), (0, -0.45, 0)),
    "RightUpperLeg": ("Pelvis", (0.12, -0.1, 0), (0, -0.45, 0)),
    "RightLowerLeg": ("RightUpperLeg", (0, -0.45, 0), (0, -0.45, 0)),
}

SKIN = (0.96, 0.76, 0.6, 1)
HAIR = (0.27, 0.18, 0.12, 1)
EYE = (0.08, 0.08, 0.1, 1)
SHOE = (0.16, 0.16, 0.2, 1)
PAINT = (1, 1, 1, 0)  # painted by the material: the location's texture

# Boxes of the body texture each shape takes: the shirt the upper half, the trousers the lower.
SHIRT = ((0.0, 0.5), (1.0, 1.0))
TROUSERS = ((0.0, 0.0), (1.0, 0.5))


def body(b, skin=SKIN, hair=HAIR):
    """Chunky casual proportions: a big head, a rounded trunk, short tapered limbs, mitten hands."""
    # Trunk: hips and chest overlap so the waist bends without a gap.
    b.capsule("Pelvis", (0, 0.92, 0), (0, 1.12, 0), 0.17, PAINT, TROUSERS, segments=12)
    b.capsule("Spine", (0, 1.2, 0), (0, 1.58, 0), 0.19, PAINT, SHIRT, segments=12, end_radius=0.2)
    b.capsule("Spine", (0, 1.6, 0), (0, 1.7, 0), 0.07, skin, segments=8)  # neck
    # Head: a large round head with hair on top and two eyes looking forward (+z).
    b.ball("Head", (0, 1.93, 0), (0.2, 0.21, 0.19), skin, segments=14, rings=10)
    b.ball("Head", (0, 2.0, -0.02), (0.205, 0.17, 0.19), hair, segments=14, rings=8)
    for side in (-1, 1):
        b.ball("Head", (side * 0.075, 1.93, 0.175), (0.03, 0.04, 0.02), EYE, segments=8, rings=6)
    b.ball("Head", (0, 1.88, 0.19), (0.025, 0.025, 0.02), skin, segments=6, rings=4)  # nose
    for side, upper, lower in ((-1, "LeftUpperArm", "LeftLowerArm"), (1, "RightUpperArm", "RightLowerArm")):
        x0 = side * 0.22
        b.ball(upper, (x0, 1.62, 0), (0.1, 0.1, 0.1), PAINT, SHIRT, segments=10, rings=6)  # shoulder
        b.capsule(upper, (x0, 1.65, 0), (side * 0.58, 1.65, 0), 0.075, PAINT, SHIRT, segments=8, end_radius=0.065)
        b.capsule(lower, (side * 0.6, 1.65, 0), (side * 0.86, 1.65, 0), 0.062, skin, segments=8, end_radius=0.055)
        b.ball(lower, (side * 0.93, 1.65, 0), (0.075, 0.07, 0.065), skin, segments=10, rings=6)  # hand
    for side, upper, lower in ((-1, "LeftUpperLeg", "LeftLowerLeg"), (1, "RightUpperLeg", "RightLowerLeg")):
        x = side * 0.11
        b.capsule(upper, (x, 0.92, 0), (x, 0.47, 0), 0.095, PAINT, TROUSERS, segments=10, end_radius=0.08)
        b.capsule(lower, (x, 0.45, 0), (x, 0.1, 0), 0.075, PAINT, TROUSERS, segments=10, end_radius=0.065)
        b.ball(lower, (x, 0.06, 0.045), (0.075, 0.06, 0.13), SHOE, segments=10, rings=6)


def arms_down(left_x=0.0, right_x=0.0, spread=82):
    """The upper arms hanging by the body, each swung forward (negative) or back by its x angle."""
    return {"LeftUpperArm": (left_x, 0, spread), "RightUpperArm": (right_x, 0, -spread)}


def keyed(times_and_poses):
    """[(time, {bone: euler})] to {bone: [(time, euler)]}, every bone keyed at every time."""
    bones = sorted({bone for _, pose in times_and_poses for bone in pose})
    return {bone: [(t, pose.get(bone, (0, 0, 0))) for t, pose in times_and_poses] for bone in bones}


def relaxed(extra=None, breath=0.0, left_x=0.0, right_x=0.0):
    pose = arms_down(left_x, right_x, 82 + breath)
    pose["LeftLowerArm"] = (0, 18, 0)
    pose["RightLowerArm"] = (0, -18, 0)
    pose.update(extra or {})
    return pose


def idle_clip():
    return keyed([
        (0.0, relaxed()),
        (1.0, relaxed({"Spine": (2, 0, 0), "Head": (-2, 0, 0)}, breath=-4)),
        (2.0, relaxed()),
    ])


def walk_clip(length, swing):
    """A step with each foot per pass: legs swing opposite, knees bend on the way forward, the arms
    swing against the legs."""
    def pose(phase):
        s = math.sin(phase * 2 * math.pi)
        left_leg = -swing * s
        knee_left = max(0.0, math.sin(phase * 2 * math.pi + math.pi / 2)) * swing * 2.2
        knee_right = max(0.0, -math.sin(phase * 2 * math.pi + math.pi / 2)) * swing * 2.2
        p = relaxed({"Spine": (3, 3 * s, 0), "Head": (-3, -3 * s, 0)},
                    left_x=swing * 1.3 * s, right_x=-swing * 1.3 * s)
        p["LeftUpperLeg"] = (round(left_leg, 3), 0, 0)
        p["RightUpperLeg"] = (round(-left_leg, 3), 0, 0)
        p["LeftLowerLeg"] = (round(knee_left, 3), 0, 0)
        p["RightLowerLeg"] = (round(knee_right, 3), 0, 0)
        return p
    steps = 8
    return keyed([(round(length * i / steps, 4), pose(i / steps)) for i in range(steps + 1)])


def attack_clip(side):
    """A wind-up over the head, the blow forward at 0.6 s (the clip's hit event), and back to rest."""
    arm, lower = ("RightUpperArm", "RightLowerArm") if side == "Right" else ("LeftUpperArm", "LeftLowerArm")
    sign = -1 if side == "Right" else 1

    def strike(x, elbow, spine, twist):
        p = relaxed({"Spine": (spine, twist * sign, 0)})
        p[arm] = (x, 0, sign * 82)
        p[lower] = (0, sign * elbow, 0)
        return p

    return keyed([
        (0.0, relaxed()),
        (0.4, strike(-165, 60, -8, 12)),
        (0.6, strike(-55, 5, 14, -10)),
        (0.8, strike(-20, 15, 5, -4)),
        (1.0, relaxed()),
    ])


def humanoid_clips():
    return [
        ("Idle", 2.0, idle_clip()),
        ("Walk 1", 1.0, walk_clip(1.0, 10)),
        ("Walk 2", 1.0, walk_clip(1.0, 12)),
        ("Attack 1", 1.0, attack_clip("Right")),
        ("Attack 2", 1.0, attack_clip("Left")),
    ]


def build(name, scale, clips, extras=None, skin=SKIN, hair=HAIR):
    figure.reset_scene()
    rig = figure.Rig(name, HUMANOID_BONES, scale)
    rig_object = rig.build()
    b = figure.Body(name, rig)
    body(b, skin, hair)
    if extras:
        extras(b)
    b.build(rig_object)
    for clip_name, length, tracks in clips:
        figure.add_clip(rig, clip_name, length, tracks)
    figure.export(figure.resources_path("Models", name + ".glb"))
