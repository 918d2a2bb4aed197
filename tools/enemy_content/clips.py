"""Animation clips of the enemy kinds, as .anim content."""


def _key(t, rotation):
    return {"time": t, "rotation": list(rotation)}


def _track(bone, keys, positions=None):
    track = {"bone": bone, "keys": [_key(t, r) for t, r in keys]}
    if positions:
        track["positionKeys"] = [{"time": t, "position": list(p)} for t, p in positions]
    return track


def boss_get_up_clips(scale):
    """The belly get-up pushes up on the arms and kneels; the back get-up sits up and stands."""
    stand = round(1.0 * scale, 3)
    low = round(0.22 * scale, 3)
    kneel = round(0.65 * scale, 3)
    forward = {
        "name": "Boss Get Up Forward", "length": 1.6, "loop": False,
        "tracks": [
            _track("Pelvis", [(0, (90, 0, 0)), (0.8, (40, 0, 0)), (1.6, (0, 0, 0))],
                   [(0, (0, low, 0)), (0.8, (0, kneel, 0)), (1.6, (0, stand, 0))]),
            _track("Pelvis/Spine", [(0, (0, 0, 0)), (0.8, (10, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/Spine/LeftUpperArm", [(0, (0, 0, -80)), (0.8, (0, 0, -40)), (1.6, (0, 0, -5))]),
            _track("Pelvis/Spine/RightUpperArm", [(0, (0, 0, 80)), (0.8, (0, 0, 40)), (1.6, (0, 0, 5))]),
            _track("Pelvis/LeftUpperLeg", [(0, (0, 0, 0)), (0.8, (-80, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/LeftUpperLeg/LeftLowerLeg", [(0, (0, 0, 0)), (0.8, (90, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/RightUpperLeg", [(0, (0, 0, 0)), (0.8, (-40, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/RightUpperLeg/RightLowerLeg", [(0, (0, 0, 0)), (0.8, (60, 0, 0)), (1.6, (0, 0, 0))]),
        ],
    }
    back = {
        "name": "Boss Get Up Back", "length": 1.6, "loop": False,
        "tracks": [
            _track("Pelvis", [(0, (-90, 0, 0)), (0.8, (-20, 0, 0)), (1.6, (0, 0, 0))],
                   [(0, (0, low, 0)), (0.8, (0, kneel * 0.8, 0)), (1.6, (0, stand, 0))]),
            _track("Pelvis/Spine", [(0, (0, 0, 0)), (0.8, (35, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/LeftUpperLeg", [(0, (0, 0, 0)), (0.8, (-70, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/LeftUpperLeg/LeftLowerLeg", [(0, (0, 0, 0)), (0.8, (100, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/RightUpperLeg", [(0, (0, 0, 0)), (0.8, (-70, 0, 0)), (1.6, (0, 0, 0))]),
            _track("Pelvis/RightUpperLeg/RightLowerLeg", [(0, (0, 0, 0)), (0.8, (100, 0, 0)), (1.6, (0, 0, 0))]),
        ],
    }
    return [
        ("Enemies/Animations/Boss Get Up Forward.anim", forward,
         "The boss rising from its belly. Written by tools/enemy_content."),
        ("Enemies/Animations/Boss Get Up Back.anim", back,
         "The boss rising from its back. Written by tools/enemy_content."),
    ]
