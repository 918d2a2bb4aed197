"""The rigs of the enemy kinds built from primitives, with their state machines and clips."""
import copy
import json
import os

import clips

ENEMY_LAYER = 8
# Everything but the rope ends' layer and the enemies' own bones counts as ground for a get-up.
GROUND_MASK = 0xFFFFFFFF & ~(1 << 2) & ~(1 << ENEMY_LAYER)
BOSS_SCALE = 1.4


def load_template(root, path):
    with open(os.path.join(root, path)) as f:
        lines = [line for line in f.read().splitlines() if not line.lstrip().startswith("//")]
    return json.loads("\n".join(lines))


def _scaled(v, s):
    return [round(x * s, 4) for x in v]


def _child(node, name):
    return next(c for c in node.get("children", []) if c["name"] == name)


def _scale_bones(node, s, bone_path, parts):
    """Scales a humanoid's bone tree by `s`, moving any "Look" renderers into mesh parts."""
    kept = []
    for child in node.get("children", []):
        if child["name"] == "Look":
            t = child["transform"]
            renderer = child["components"][0]
            parts.append({
                "shape": renderer["mesh"],
                "bone": bone_path,
                "position": _scaled(t.get("position", [0, 0, 0]), s),
                "rotation": t.get("rotation", [0, 0, 0]),
                "scale": _scaled(t.get("scale", [1, 1, 1]), s),
                "materialIndex": 1 if renderer["materials"] == ["Materials/Enemy Skin"] else 0,
            })
            continue
        kept.append(child)
    node["children"] = kept
    if "transform" in node and "position" in node["transform"]:
        node["transform"]["position"] = _scaled(node["transform"]["position"], s)
    for c in node.get("components", []):
        if c["type"] == "CapsuleCollider":
            c["radius"] = round(c["radius"] * s, 4)
            c["height"] = round(c["height"] * s, 4)
            c["center"] = _scaled(c["center"], s)
        if c["type"] == "ParticleSystem":
            c["shapeRadius"] = round(c["shapeRadius"] * s, 4)
    if node.get("tag") == "Enemy":
        node["layer"] = ENEMY_LAYER
    for child in node["children"]:
        is_bone = child.get("tag") == "Enemy"
        path = (bone_path + "/" if bone_path else "") + child["name"] if is_bone else bone_path
        _scale_bones(child, s, path if is_bone else bone_path, parts)


def boss(root):
    h = load_template(root, "Enemies/Humanoid.json")
    b = copy.deepcopy(h)
    b["name"] = "Boss"
    model = _child(b, "Model")
    pelvis = _child(model, "Pelvis")
    _scale_bones(pelvis, BOSS_SCALE, "", [])
    comps = b["components"]
    enemy = comps[0]
    comps[0] = {
        "type": "BossEnemyController",
        "animationController": "Model#AnimationController",
        "getUpController": "#GetUpController",
        "moveController": "#MoveController",
        "physicController": enemy["physicController"],
        "fireController": enemy["fireController"],
        "electricController": enemy["electricController"],
        "shockController": enemy["shockController"],
        "iceController": enemy["iceController"],
        "connectWithTrampolineController": enemy["connectWithTrampolineController"],
        "skinnedMeshRenderer": "Model#SkinnedMeshRenderer",
        "deadTexture": "Textures/Enemies/Boss Dead",
        "isBoss": True,
    }
    for c in comps:
        if c["type"] == "MoveController":
            c["offset"] = 1.4
            c["moveSpeed"] = 0.45
    comps.append({
        "type": "GetUpController",
        "mainRoot": "Model/Pelvis",
        "animator": "Model#Animator",
        "upForwardTrigger": "Get Up Forward",
        "upBackTrigger": "Get Up Back",
        "transitTime": 0.6,
        "groundLayerMask": GROUND_MASK,
    })
    for c in model["components"]:
        if c["type"] == "Animator":
            c["controller"] = "Enemies/Animations/Boss"
        if c["type"] == "SkinnedMeshRenderer":
            # Its own figure (tools/art/boss.py): skin, horns and gold are the figure's colours.
            c["model"] = "Models/Boss"
            c["materials"] = ["Materials/Boss Body"]
    return b


def boss_controller(root):
    with open(os.path.join(root, "Enemies/Animations/Humanoid.controller")) as f:
        c = json.load(f)
    for state in c["states"]:
        if "look" in state:
            state["look"] = "Models/Boss"
    for name in ("Get Up Forward", "Get Up Back"):
        c["parameters"].append({"name": name, "type": "trigger"})
        c["states"].append({
            "name": name,
            "clip": "Enemies/Animations/Boss " + name,
            "look": "Models/Boss",
            "transitions": [{"to": "Idle", "exitTime": 1}],
        })
        c["anyStateTransitions"].append(
            {"to": name, "conditions": [{"parameter": name, "mode": "trigger"}]})
    return c


def armoured_humanoid(root):
    """The humanoid in a two-plate helmet: a steel dome and a visor, shed one per rope hit."""
    h = load_template(root, "Enemies/Humanoid.json")
    a = copy.deepcopy(h)
    a["name"] = "Armoured Humanoid"

    def plate(name, shape, position, scale):
        return {"name": name, "transform": {"position": list(position), "scale": list(scale)},
                "components": [{"type": "MeshRenderer", "mesh": shape, "materials": ["Materials/Armour Steel"]}]}

    a.setdefault("children", []).append({
        "name": "Helmet", "transform": {"position": [0, 1.98, 0]},
        "components": [
            {"type": "BoxCollider", "size": [0.36, 0.3, 0.36]},
            {"type": "Armor", "collider": "Helmet#BoxCollider", "target": "Model/Pelvis/Spine/Head",
             "armorParts": ["Helmet/Dome", "Helmet/Visor"]}],
        # The plates fit the figure's round head and hair (tools/art/people.py); the collider stays.
        "children": [plate("Dome", "Sphere", (0, 0.02, -0.01), (0.45, 0.4, 0.44)),
                     plate("Visor", "Box", (0, 0.02, 0.19), (0.36, 0.07, 0.08))]})
    return a


def materials():
    return [
        ("Materials/Armour Steel.json", {"type": "MaterialAsset", "color": "#B8C2CC"},
         "Armour plates: bright brushed steel, so that armour reads apart from the body."),
        ("Materials/Boss Body.json", {"type": "MaterialAsset", "color": "#FFFFFF",
                                      "mainTexture": "Textures/Enemies/Boss Alive"},
         "The boss's body: its own painted texture (neither locations nor special skins dress it)."),
        ("Materials/Boss Skin.json", {"type": "MaterialAsset", "color": "#8FA37A"},
         "The boss's head: a grey-green skin."),
        ("Materials/Boss Gold.json", {"type": "MaterialAsset", "color": "#F2C230"},
         "The boss's horns, shoulder plates, belt and gauntlets."),
    ]


def all_content(root):
    out = [
        {"path": "Enemies/Boss.json", "value": boss(root), "comment": """
The boss: the humanoid rig 1.4 times as large, in crimson with golden horns and plates, with five
health points, the get-up and its own state machine. Written by tools/enemy_content."""},
        {"path": "Enemies/Animations/Boss.controller", "value": boss_controller(root), "comment": """
The boss's state machine: the humanoid's idle, walks and attacks, and the two get-ups that end
in "Idle". Written by tools/enemy_content."""},
    ]
    out.append({"path": "Enemies/Armoured Humanoid.json", "value": armoured_humanoid(root), "comment": """
The humanoid wearing a two-plate helmet (`Armor`): a rope on the helmet knocks a plate off and never
reaches the head. Written by tools/enemy_content."""})
    for path, value, comment in materials():
        out.append({"path": path, "value": value, "comment": comment})
    for path, value, comment in clips.boss_get_up_clips(BOSS_SCALE):
        out.append({"path": path, "value": value, "comment": comment})
    return out
