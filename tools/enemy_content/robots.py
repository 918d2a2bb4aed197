"""The robots built from primitives: the spider, the mech, the cannon and the flying robot, the flying
bomb they fire, with their state machines and clips.

Each robot's root carries its controller, the ragdoll and the status effects; its child "Model"
carries the animator, the animation driver and the one skinned renderer whose mesh is a list of
shapes on the bones (`BodyMesh`). Bones are tagged "Enemy" and hold a kinematic body each."""
ENEMY_LAYER = 8
PAINT, DARK, GLOW = 0, 1, 2


def _part(shape, bone, position, scale, material=PAINT, rotation=(0, 0, 0)):
    return {"shape": shape, "bone": bone, "position": list(position), "rotation": list(rotation),
            "scale": list(scale), "materialIndex": material}


def _body(collider, mass=1.0):
    return [collider, {"type": "Rigidbody", "mass": mass, "drag": 0.1, "angularDrag": 0.5, "isKinematic": True},
            {"type": "RopeRigidbody", "isKinematicForParticles": True}]


def _box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def _capsule(radius, height, direction, center=(0, 0, 0)):
    return {"type": "CapsuleCollider", "radius": radius, "height": height, "direction": direction,
            "center": list(center)}


def _bone(name, position, components, children=(), rotation=None):
    t = {"position": list(position)}
    if rotation is not None:
        t["rotation"] = list(rotation)
    return {"name": name, "tag": "Enemy", "layer": ENEMY_LAYER, "transform": t, "components": components,
            "children": list(children)}


def _effects(radius):
    """The fire, electricity and ice particles every enemy carries on its main bone."""
    def ps(name, rate, lifetime, speed, size, color, gravity):
        return {"name": name, "components": [{
            "type": "ParticleSystem", "duration": 1, "looping": True, "playOnAwake": False,
            "emissionRate": rate, "maxParticles": 40, "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
            "startSpeed": {"min": speed[0], "max": speed[1]}, "startSize": {"min": size[0], "max": size[1]},
            "startColor": color, "gravityModifier": gravity, "shapeAngle": 180, "shapeRadius": radius}]}
    return [
        ps("Electricity VFX", 40, (0.1, 0.25), (2, 4), (0.08, 0.15), [0.55, 0.8, 1, 1], 0),
        ps("Fire VFX", 30, (0.3, 0.6), (0.5, 1.5), (0.15, 0.3), [1, 0.5, 0.1, 1], -0.3),
        ps("Ice VFX", 8, (0.6, 1), (0.2, 0.5), (0.1, 0.2), [0.75, 0.92, 1, 1], 0.2),
    ]


def _status_components(main):
    fx = f"Model/{main}"
    return [
        {"type": "FireController", "fireVfx": f"{fx}/Fire VFX#ParticleSystem", "skin": "Model"},
        {"type": "ElectricController", "electricityVfx": f"{fx}/Electricity VFX#ParticleSystem", "skin": "Model",
         "physicController": "#PhysicController"},
        {"type": "ShockController", "electricityVfx": f"{fx}/Electricity VFX#ParticleSystem", "skin": "Model"},
        {"type": "IceController", "iceVfx": f"{fx}/Ice VFX#ParticleSystem", "skin": "Model",
         "physicController": "#PhysicController"},
        {"type": "ConnectWithTrampolineController", "physicController": "#PhysicController"},
    ]


def _controller_refs(kind):
    return {
        "physicController": "#PhysicController", "fireController": "#FireController",
        "electricController": "#ElectricController", "shockController": "#ShockController",
        "iceController": "#IceController", "connectWithTrampolineController": "#ConnectWithTrampolineController",
        "skinnedMeshRenderer": "Model#SkinnedMeshRenderer", "enemyType": kind, "isBoss": False,
    }


def _indicator(anchor, height):
    """A charge bar that hangs over the robot: a canvas of its own, a dark background and a fill."""
    return {"name": "Indicator", "components": [
        {"type": "Canvas", "sortingOrder": -1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
        "children": [{"name": "Background", "components": [
            {"type": "RectTransform", "sizeDelta": [190, 34]},
            {"type": "Image", "color": "#1E2228E6", "raycastTarget": False},
            {"type": "WorldIndicator", "anchor": anchor, "offset": [0, height, 0]}],
            "children": [{"name": "Fill", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]},
                {"type": "Image", "color": "#FF5A1F", "imageType": "Filled", "fillMethod": "Horizontal",
                 "fillAmount": 0, "raycastTarget": False}]}]}]}


def _model(controller, walks, attacks, root_bone, parts, bones, extra=()):
    components = [{"type": "Animator", "controller": controller},
                  {"type": "AnimationController", "animator": "Model#Animator", "walkAnimations": walks,
                   "attackAnimations": attacks}]
    components += list(extra)
    components += [
        {"type": "SkinnedMeshRenderer", "rootBone": f"Model/{root_bone}", "materials": []},
        {"type": "BodyMesh", "renderer": "Model#SkinnedMeshRenderer", "mesh": {"name": controller, "parts": parts}},
    ]
    return {"name": "Model", "components": components, "children": bones}


def _materials(model, kind):
    for c in model["components"]:
        if c["type"] == "SkinnedMeshRenderer":
            c["materials"] = [f"Materials/{kind} Robot Paint", "Materials/Robot Dark", f"Materials/{kind} Robot Glow"]


# --- Spider ---------------------------------------------------------------------------------------

# Each leg turns its own x axis outwards: (name, turn about the vertical axis in degrees).
LEGS = [("Front Left", -135), ("Front Right", -45), ("Back Left", 135), ("Back Right", 45)]


def _leg_name(side):
    return "Leg " + side


def spider():
    legs, parts = [], []
    parts += [
        _part("Sphere", "", (0, 0, 0), (0.95, 0.5, 1.05)),
        _part("Box", "", (0, 0.2, -0.1), (0.5, 0.18, 0.5), DARK),
        _part("Sphere", "", (0.13, 0.06, 0.48), (0.16, 0.16, 0.16), GLOW),
        _part("Sphere", "", (-0.13, 0.06, 0.48), (0.16, 0.16, 0.16), GLOW),
        _part("Cylinder", "", (0, -0.06, 0.56), (0.1, 0.12, 0.1), DARK, (90, 0, 0)),
    ]
    for side, yaw in LEGS:
        name = _leg_name(side)
        # The hip sits on the rim of the body; the upper segment rises outwards, the lower one
        # comes down to the ground.
        lower = _bone("Lower", (0.55, 0.2, 0), _body(_capsule(0.07, 0.95, 1, (0, -0.42, 0)), 0.3))
        upper = _bone(name, (0, 0, 0), _body(_capsule(0.075, 0.62, 0, (0.28, 0.1, 0)), 0.3), [lower],
                      rotation=(0, yaw, 0))
        legs.append(upper)
        parts += [
            _part("Capsule", name, (0.28, 0.1, 0), (0.13, 0.32, 0.13), DARK, (0, 0, 70)),
            _part("Sphere", name, (0, 0, 0), (0.2, 0.2, 0.2), PAINT),
            _part("Sphere", f"{name}/Lower", (0, 0, 0), (0.17, 0.17, 0.17), PAINT),
            _part("Capsule", f"{name}/Lower", (0, -0.42, 0), (0.12, 0.46, 0.12), DARK),
            _part("Cone", f"{name}/Lower", (0, -0.9, 0), (0.12, 0.1, 0.12), GLOW, (180, 0, 0)),
        ]
    muzzle = {"name": "Muzzle", "transform": {"position": [0, -0.06, 0.7]}}
    body = _bone("Body", (0, 0.78, 0), _body(_box((0.9, 0.45, 1.0)), 2.0), _effects(0.45) + [muzzle] + legs)
    model = _model("Enemies/Animations/Spider Robot", ["Walk 1"], ["Attack 1"], "Body", parts, [body],
                   [{"type": "EnemyAttack"}])
    _materials(model, "Spider")
    controller = {"type": "SpiderRobotController", "animator": "Model#Animator",
                  "legs": [f"Model/Body/{_leg_name(s)}#LegController" for s, _ in LEGS],
                  "shootPosition": "Model/Body/Muzzle", "enemyAttack": "Model#EnemyAttack",
                  "animationController": "Model#AnimationController", "moveController": "#MoveController"}
    controller.update(_controller_refs("Spider"))
    for leg in legs:
        leg["components"].append({"type": "LegController", "rigidbodies": [
            f"Model/Body/{leg['name']}#Rigidbody", f"Model/Body/{leg['name']}/Lower#Rigidbody"]})
    return {"name": "Spider Robot", "components": [
        controller,
        {"type": "PhysicController", "animator": "Model#Animator", "mainBody": "Model/Body#Rigidbody",
         "root": "Model/Body"},
        {"type": "MoveController", "animationController": "Model#AnimationController",
         "physicController": "#PhysicController", "offset": 1.2, "moveSpeed": 0.6},
    ] + _status_components("Body"), "children": [model]}


def _key(t, rotation):
    return {"time": t, "rotation": list(rotation)}


def _track(bone, keys):
    return {"bone": bone, "keys": [_key(t, r) for t, r in keys]}


def _state(name, clip, speed=False, offset=False, transitions=None):
    s = {"name": name, "clip": clip}
    if speed:
        s["speedParameter"] = "Speed"
    if offset:
        s["cycleOffsetParameter"] = "Idle And Walk Offset"
    if transitions:
        s["transitions"] = transitions
    return s


def _controller(triggers, states):
    params = [{"name": "Idle", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1},
              {"name": "Idle And Walk Offset", "type": "float"}]
    params += [{"name": t, "type": "trigger"} for t in triggers]
    return {"parameters": params, "defaultState": "Idle", "states": states,
            "anyStateTransitions": [{"to": t, "canTransitionToSelf": True,
                                     "conditions": [{"parameter": t, "mode": "trigger"}]}
                                    for t in ["Idle"] + triggers]}


def spider_controller():
    body = "Body"
    idle = {"name": "Idle", "length": 1.6, "loop": True, "tracks": [
        {"bone": body, "keys": [_key(0, (0, 0, 0)), _key(0.8, (3, 0, 0)), _key(1.6, (0, 0, 0))],
         "positionKeys": [{"time": 0, "position": [0, 0.78, 0]}, {"time": 0.8, "position": [0, 0.74, 0]},
                          {"time": 1.6, "position": [0, 0.78, 0]}]}]}
    walk_tracks = []
    for i, (side, yaw) in enumerate(LEGS):
        lift = 0 if i in (0, 3) else 0.25
        # Diagonal pairs step together: a leg swings and lifts, then comes back down.
        swing = 18 if lift else -18
        walk_tracks.append(_track(f"{body}/{_leg_name(side)}", [
            (0, (0, yaw, 0)), (0.25, (0, yaw + swing, 16 if lift else 0)), (0.5, (0, yaw, 0))]))
    walk = {"name": "Walk 1", "length": 0.5, "loop": True, "tracks": walk_tracks}
    attack = {"name": "Attack 1", "length": 1.0, "loop": True, "tracks": [
        _track(body, [(0, (0, 0, 0)), (0.35, (-22, 0, 0)), (0.5, (12, 0, 0)), (1.0, (0, 0, 0))])],
        "events": [{"time": 0.5, "function": "LevelFailed"}]}
    return _controller(["Walk 1", "Attack 1"], [
        _state("Idle", idle, offset=True), _state("Walk 1", walk, speed=True, offset=True), _state("Attack 1", attack)])


# --- Mech -----------------------------------------------------------------------------------------

def _flame(name, position):
    return {"name": name, "transform": {"position": list(position)}, "components": [{
        "type": "ParticleSystem", "duration": 2, "looping": True, "playOnAwake": False, "emissionRate": 60,
        "maxParticles": 120, "startLifetime": {"min": 0.4, "max": 0.8}, "startSpeed": {"min": 3, "max": 5},
        "startSize": {"min": 0.25, "max": 0.5}, "startColor": [1, 0.45, 0.05, 1], "gravityModifier": -0.2,
        "shapeAngle": 20, "shapeRadius": 0.1}]}


def mech():
    parts = [
        _part("Box", "", (0, 0, 0), (1.1, 0.75, 0.85)),
        _part("Box", "", (0, 0.45, -0.05), (0.6, 0.25, 0.55), DARK),
        _part("Box", "", (0, 0.1, 0.44), (0.7, 0.28, 0.06), GLOW),
        _part("Box", "", (0, -0.45, 0), (0.7, 0.2, 0.6), DARK),
    ]
    arms, legs = [], []
    for side, x in (("Left", -0.75), ("Right", 0.75)):
        arm = _bone(f"Arm {side}", (x, 0.05, 0), _body(_box((0.35, 0.35, 0.9), (0, 0, 0.25)), 0.6),
                    [_flame("Flame", (0, 0, 0.8))])
        arms.append(arm)
        parts += [_part("Box", f"Arm {side}", (0, 0, 0), (0.4, 0.4, 0.4), DARK),
                  _part("Cylinder", f"Arm {side}", (0, 0, 0.4), (0.26, 0.35, 0.26), PAINT, (90, 0, 0)),
                  _part("Cylinder", f"Arm {side}", (0, 0, 0.78), (0.18, 0.05, 0.18), GLOW, (90, 0, 0))]
        shin = _bone("Shin", (0, -0.55, 0), _body(_box((0.3, 0.65, 0.35), (0, -0.3, 0)), 0.6))
        leg = _bone(f"Leg {side}", (x * 0.45, -0.45, 0), _body(_box((0.32, 0.6, 0.32), (0, -0.27, 0)), 0.6), [shin])
        legs.append(leg)
        parts += [_part("Box", f"Leg {side}", (0, -0.27, 0), (0.3, 0.6, 0.3), DARK),
                  _part("Box", f"Leg {side}/Shin", (0, -0.3, 0.04), (0.34, 0.62, 0.4)),
                  _part("Box", f"Leg {side}/Shin", (0, -0.62, 0.12), (0.42, 0.1, 0.6), DARK)]
    hull = _bone("Hull", (0, 1.45, 0), _body(_box((1.1, 0.75, 0.85)), 3.0), _effects(0.6) + arms + legs)
    model = _model("Enemies/Animations/Mech Robot", ["Walk 1"], ["Attack 1"], "Hull", parts, [hull])
    _materials(model, "Mech")
    controller = {"type": "MechRobotController",
                  "shootFireVFX": [f"Model/Hull/Arm {s}/Flame#ParticleSystem" for s in ("Left", "Right")],
                  "bgs": ["Indicator/Background#Image"], "images": ["Indicator/Background/Fill#Image"],
                  "animationController": "Model#AnimationController", "moveController": "#MoveController"}
    controller.update(_controller_refs("Mech"))
    return {"name": "Mech Robot", "components": [
        controller,
        {"type": "PhysicController", "animator": "Model#Animator", "mainBody": "Model/Hull#Rigidbody",
         "root": "Model/Hull"},
        {"type": "MoveController", "animationController": "Model#AnimationController",
         "physicController": "#PhysicController", "offset": 2.2, "moveSpeed": 0.45},
    ] + _status_components("Hull"), "children": [model, _indicator("Model/Hull", 1.1)]}


def mech_controller():
    idle = {"name": "Idle", "length": 2.0, "loop": True, "tracks": [
        _track("Hull/Arm Left", [(0, (0, 0, 0)), (1, (-6, 0, 0)), (2, (0, 0, 0))]),
        _track("Hull/Arm Right", [(0, (0, 0, 0)), (1, (-6, 0, 0)), (2, (0, 0, 0))])]}
    walk = {"name": "Walk 1", "length": 1.2, "loop": True, "tracks": [
        _track("Hull/Leg Left", [(0, (22, 0, 0)), (0.6, (-22, 0, 0)), (1.2, (22, 0, 0))]),
        _track("Hull/Leg Right", [(0, (-22, 0, 0)), (0.6, (22, 0, 0)), (1.2, (-22, 0, 0))]),
        _track("Hull/Leg Left/Shin", [(0, (0, 0, 0)), (0.3, (25, 0, 0)), (0.6, (0, 0, 0)), (1.2, (0, 0, 0))]),
        _track("Hull/Leg Right/Shin", [(0, (0, 0, 0)), (0.6, (0, 0, 0)), (0.9, (25, 0, 0)), (1.2, (0, 0, 0))]),
        _track("Hull", [(0, (0, 0, 3)), (0.6, (0, 0, -3)), (1.2, (0, 0, 3))])]}
    # The charge: both flamers raised at the player, shaking harder as the heat builds.
    attack = {"name": "Attack 1", "length": 0.5, "loop": True, "tracks": [
        _track("Hull/Arm Left", [(0, (-12, 4, 0)), (0.25, (-14, 1, 0)), (0.5, (-12, 4, 0))]),
        _track("Hull/Arm Right", [(0, (-12, -4, 0)), (0.25, (-14, -1, 0)), (0.5, (-12, -4, 0))]),
        _track("Hull", [(0, (6, 0, 0)), (0.25, (8, 0, 0)), (0.5, (6, 0, 0))])]}
    return _controller(["Walk 1", "Attack 1"], [
        _state("Idle", idle, offset=True), _state("Walk 1", walk, speed=True, offset=True), _state("Attack 1", attack)])


# --- Cannon ---------------------------------------------------------------------------------------

def cannon():
    parts = [
        _part("Cylinder", "", (0, 0, 0), (1.3, 0.25, 1.3), DARK),
        _part("Cylinder", "", (0, 0.3, 0), (1.0, 0.08, 1.0), PAINT),
        _part("Box", "Turret", (0, 0, 0), (0.95, 0.7, 0.95)),
        _part("Sphere", "Turret", (0, 0.38, 0), (0.7, 0.4, 0.7), PAINT),
        _part("Box", "Turret", (0, 0.15, 0.49), (0.5, 0.12, 0.04), GLOW),
        _part("Cylinder", "Turret/Barrel", (0, 0, 0.55), (0.36, 0.6, 0.36), DARK, (90, 0, 0)),
        _part("Cylinder", "Turret/Barrel", (0, 0, 1.12), (0.46, 0.08, 0.46), PAINT, (90, 0, 0)),
    ]
    muzzle = {"name": "Muzzle", "transform": {"position": [0, 0, 1.25]}}
    barrel = _bone("Barrel", (0, 0.05, 0.2), _body(_capsule(0.2, 1.3, 2, (0, 0, 0.55)), 0.8), [muzzle],
                   rotation=(-12, 0, 0))
    turret = _bone("Turret", (0, 0.75, 0), _body(_box((0.95, 0.7, 0.95)), 2.0), [barrel])
    base = _bone("Base", (0, 0.25, 0), _body(_box((1.3, 0.5, 1.3)), 4.0), _effects(0.6) + [turret])
    launcher = {"type": "ShootBombController", "flyingBombTemplate": {"asset": "Enemies/Flying Bomb"},
                "spawnPoint": "Model/Base/Turret/Barrel/Muzzle"}
    model = _model("Enemies/Animations/Cannon Robot", [], ["Attack 1"], "Base", parts, [base], [launcher])
    _materials(model, "Cannon")
    controller = {"type": "CanonRobotController", "shootBombController": "Model#ShootBombController",
                  "bg": "Indicator/Background#Image", "image": "Indicator/Background/Fill#Image",
                  "animationController": "Model#AnimationController"}
    controller.update(_controller_refs("Cannon"))
    return {"name": "Cannon Robot", "components": [
        controller,
        {"type": "PhysicController", "animator": "Model#Animator", "mainBody": "Model/Base/Turret#Rigidbody",
         "root": "Model/Base"},
    ] + _status_components("Base"), "children": [model, _indicator("Model/Base/Turret", 1.2)]}


def cannon_controller():
    idle = {"name": "Idle", "length": 3.0, "loop": True, "tracks": [
        _track("Base/Turret", [(0, (0, -8, 0)), (1.5, (0, 8, 0)), (3.0, (0, -8, 0))])]}
    attack = {"name": "Attack 1", "length": 0.6, "loop": False, "tracks": [
        _track("Base/Turret/Barrel", [(0, (-12, 0, 0)), (0.08, (-22, 0, 0)), (0.6, (-12, 0, 0))]),
        _track("Base/Turret", [(0, (0, 0, 0)), (0.08, (-4, 0, 0)), (0.6, (0, 0, 0))])]}
    return _controller(["Attack 1"], [
        _state("Idle", idle, offset=True),
        _state("Attack 1", attack, transitions=[{"to": "Idle", "exitTime": 1}])])


# --- Flying robot ---------------------------------------------------------------------------------

def fly():
    parts = [
        _part("Sphere", "", (0, 0, 0), (0.8, 0.42, 0.8)),
        _part("Sphere", "", (0, -0.05, 0.3), (0.3, 0.22, 0.22), GLOW),
        _part("Cylinder", "", (0, -0.22, 0), (0.3, 0.05, 0.3), DARK),
    ]
    for i, (x, z) in enumerate(((0.55, 0.55), (-0.55, 0.55), (0.55, -0.55), (-0.55, -0.55))):
        parts += [_part("Box", "", (x / 2, 0.02, z / 2), (0.08, 0.06, 0.75), DARK, (0, 45 if x * z > 0 else -45, 0)),
                  _part("Cylinder", "", (x, 0.08, z), (0.5, 0.015, 0.5), GLOW if i < 2 else DARK),
                  _part("Cylinder", "", (x, 0.05, z), (0.08, 0.06, 0.08), DARK)]
    muzzle = {"name": "Muzzle", "transform": {"position": [0, -0.3, 0.35]}}
    body = _bone("Body", (0, 0, 0), _body(_box((0.9, 0.45, 0.9)), 1.0), _effects(0.45) + [muzzle])
    launcher = {"type": "ShootBombController", "flyingBombTemplate": {"asset": "Enemies/Flying Bomb"},
                "spawnPoint": "Model/Body/Muzzle"}
    sway = {"type": "FlyRobotMoveController", "animationController": "Model#AnimationController",
            "shootBombController": "Model#ShootBombController", "offset": 1.5}
    model = _model("Enemies/Animations/Fly Robot", [], ["Attack 1"], "Body", parts, [body], [launcher, sway])
    _materials(model, "Fly")
    controller = {"type": "FlyRobotController", "flyRobotMoveController": "Model#FlyRobotMoveController"}
    controller.update(_controller_refs("Fly"))
    return {"name": "Fly Robot", "components": [
        controller,
        {"type": "PhysicController", "animator": "Model#Animator", "mainBody": "Model/Body#Rigidbody",
         "root": "Model/Body"},
    ] + _status_components("Body"), "children": [model]}


def fly_controller():
    idle = {"name": "Idle", "length": 1.4, "loop": True, "tracks": [
        {"bone": "Body", "keys": [_key(0, (0, 0, 0)), _key(0.7, (0, 0, 4)), _key(1.4, (0, 0, 0))],
         "positionKeys": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.7, "position": [0, 0.12, 0]},
                          {"time": 1.4, "position": [0, 0, 0]}]}]}
    # It dips its nose at the player and fires at the bottom of the dip.
    attack = {"name": "Attack 1", "length": 0.8, "loop": False, "tracks": [
        _track("Body", [(0, (0, 0, 0)), (0.35, (18, 0, 0)), (0.8, (0, 0, 0))])],
        "events": [{"time": 0.4, "function": "Attack"}]}
    return _controller(["Attack 1"], [
        _state("Idle", idle, offset=True),
        _state("Attack 1", attack, transitions=[{"to": "Idle", "exitTime": 1}])])


# --- Flying bomb ----------------------------------------------------------------------------------

def flying_bomb():
    return {"name": "Flying Bomb", "components": [
        {"type": "FlyingBombController", "rigidbody": "#Rigidbody", "moveTime": 3.2},
        {"type": "SphereCollider", "radius": 0.28},
        {"type": "Rigidbody", "mass": 1, "drag": 0.05, "angularDrag": 0.2, "isKinematic": True},
        {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["Materials/Robot Dark"]}],
        "transform": {"scale": [0.56, 0.56, 0.56]},
        "children": [
            {"name": "Band", "transform": {"scale": [1.04, 0.3, 1.04]},
             "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["Materials/Bomb Glow"]}]},
            {"name": "Fuse", "transform": {"position": [0, 0.55, 0], "scale": [0.25, 0.2, 0.25]},
             "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["Materials/Bomb Glow"]}]},
            {"name": "Sparks", "transform": {"position": [0, 0.75, 0]}, "components": [{
                "type": "ParticleSystem", "duration": 1, "looping": True, "playOnAwake": True, "emissionRate": 40,
                "maxParticles": 60, "startLifetime": {"min": 0.15, "max": 0.35}, "startSpeed": {"min": 1, "max": 2},
                "startSize": {"min": 0.06, "max": 0.12}, "startColor": [1, 0.85, 0.2, 1], "gravityModifier": 0,
                "shapeAngle": 60, "shapeRadius": 0.05}]}]}


PALETTE = {
    "Spider": ("#2E3238", "#FFD21F"),
    "Mech": ("#3C4A33", "#FF7A1A"),
    "Cannon": ("#2A3E6E", "#FF3B30"),
    "Fly": ("#E6E9EC", "#1FC8D4"),
}


def materials():
    out = [("Materials/Robot Dark.json", {"type": "MaterialAsset", "color": "#2B2F36"},
            "The robots' joints, frames and barrels: dark gunmetal."),
           ("Materials/Bomb Glow.json", {"type": "MaterialAsset", "color": "#FF4A1C"},
            "The glowing band and fuse of a flying bomb.")]
    for kind, (_, glow) in PALETTE.items():
        out.append((f"Materials/{kind} Robot Paint.json",
                    {"type": "MaterialAsset", "color": "#FFFFFF", "mainTexture": f"Textures/Enemies/City {kind} Alive"},
                    f"The {kind.lower()} robot's painted plates: the location's texture set replaces this one."))
        out.append((f"Materials/{kind} Robot Glow.json", {"type": "MaterialAsset", "color": glow},
                    f"The {kind.lower()} robot's eyes and lights."))
    return out


def all_content():
    kinds = [
        ("Spider Robot", spider(), spider_controller(),
         "The spider robot: a round body on four two-segment legs, glowing eyes and a muzzle under them; a\n"
         "rope on a leg breaks it off."),
        ("Mech Robot", mech(), mech_controller(),
         "The mech robot: a boxy hull on two legs with a flamer on each arm and a charge bar over it."),
        ("Cannon Robot", cannon(), cannon_controller(),
         "The cannon robot: a turret with a long barrel on a round base, a charge bar over it; it fires\n"
         "flying bombs."),
        ("Fly Robot", fly(), fly_controller(),
         "The flying robot: a white drone with four rotors and a cyan eye; it sways and drops bombs."),
    ]
    out = []
    for name, template, controller, comment in kinds:
        out.append({"path": f"Enemies/{name}.json", "value": template,
                    "comment": comment + "\nWritten by tools/enemy_content."})
        out.append({"path": f"Enemies/Animations/{name}.controller", "value": controller,
                    "comment": f"The {name.lower()}'s state machine and clips. Written by tools/enemy_content."})
    out.append({"path": "Enemies/Flying Bomb.json", "value": flying_bomb(),
                "comment": "The bomb the cannon and the flying robot fire. Written by tools/enemy_content."})
    for path, value, comment in materials():
        out.append({"path": path, "value": value, "comment": comment})
    return out

