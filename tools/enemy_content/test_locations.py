"""One small location per enemy kind, played by the tests and the bot (`vantle --location NAME`).
They live under "Test Locations/", apart from the numbered locations of the levels."""


def _point(name, z, kind):
    return {"name": name, "transform": {"position": [0.0, 0.0, z]},
            "components": [{"type": "PathPoint", "pathPointType": kind}]}


def _ground(length, z):
    return {"name": "Ground", "transform": {"position": [0.0, -0.5, z], "scale": [13.0, 1.0, length]},
            "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Platform Sand"]},
                           {"type": "BoxCollider"}]}


def _placed(name, template, position, rotation=(0.0, 180.0, 0.0)):
    return {"name": name, "template": template,
            "transform": {"position": list(position), "rotation": list(rotation)}}


def _fight_platform(index, z, arrival, things):
    return {"name": f"Platform {index}", "transform": {"position": [0.0, 0.0, z]},
            "components": [{"type": "PlatformManager"}],
            "children": [_ground(14.5, 7.25), _point("Arrival", 1.0, arrival), _point("Fight", 0 + 3.5, "Enemies"),
                         _point("Exit", 13.5, "Move"),
                         _placed("Wall Left", "Hazards/Wall", (-4.0, 0.0, 14.0), (0.0, 0.0, 0.0)),
                         _placed("Wall Right", "Hazards/Wall", (4.0, 0.0, 14.0), (0.0, 0.0, 0.0))] + things}


def _finish_platform(index, z):
    return {"name": f"Platform {index}", "transform": {"position": [0.0, 0.0, z]},
            "components": [{"type": "PlatformManager"}],
            "children": [_ground(8.0, 4.0), _point("Arrival", 1.0, "Jump"), _point("Finish", 6.5, "Move"),
                         {"name": "Finish Flag", "transform": {"position": [2.6, 2.6, 6.5], "scale": [1.1, 0.7, 0.05]},
                          "components": [{"type": "MeshRenderer", "mesh": "Box",
                                          "materials": ["Materials/Finish Gold"]}]}]}


def _location(name, data, fights):
    platforms = [_fight_platform(i + 1, i * 17.0, "Move" if i == 0 else "Jump", things)
                 for i, things in enumerate(fights)]
    platforms.append(_finish_platform(len(fights) + 1, len(fights) * 17.0))
    return {"name": name, "components": [{"type": "LocationManager", "locationData": f"Locations/Data/{data}"}],
            "children": platforms}


def _spikes(name, x, z):
    return _placed(name, "Hazards/Spikes", (x, 0.0, z), (0.0, 0.0, 0.0))


def all_locations():
    boss = _location("Boss", "City", [[
        _placed("Boss", "Enemies/Boss", (0.0, 0.0, 9.0)),
        _spikes("Spikes Left", -3.5, 11.0),
        _spikes("Spikes Right", 3.5, 11.0),
    ]])
    out = [
        {"path": "Test Locations/Boss.json", "value": boss, "comment": """
The boss alone on the fight platform, between two spike traps: five points to take.
Written by tools/enemy_content; played by the tests and by `vantle --location "Test Locations/Boss"`."""},
    ]
    kinds = {
        "Spider Robot": ("Port", [[_placed("Spider 1", "Enemies/Spider Robot", (-1.6, 0.0, 9.5)),
                                   _placed("Spider 2", "Enemies/Spider Robot", (1.6, 0.0, 10.5))]],
                         "Two spider robots: a rope on a leg breaks it and the spider dies."),
        "Mech Robot": ("Airport", [[_placed("Mech", "Enemies/Mech Robot", (0.0, 0.0, 10.0))]],
                       "A mech robot that walks up and charges its flamers for three seconds."),
        "Cannon Robot": ("City", [[_placed("Cannon", "Enemies/Cannon Robot", (0.0, 0.0, 11.0))]],
                         "A cannon robot that fires a flying bomb every four seconds."),
        "Fly Robot": ("Port", [[_placed("Drone", "Enemies/Fly Robot", (0.0, 2.6, 10.0))]],
                      "A flying robot swaying over the platform and dropping bombs."),
        "Bombs": ("City", [[_placed("Cannon", "Enemies/Cannon Robot", (0.0, 0.0, 12.5)),
                            _placed("Guard Left", "Enemies/Standing Humanoid", (-0.45, 0.0, 9.5)),
                            _placed("Guard Right", "Enemies/Standing Humanoid", (0.45, 0.0, 9.5))]],
                   "Two standing guards before a cannon, with no hazard about: only a roped bomb swung into\n"
                   "them blows them up."),
        "Armour": ("Airport", [[_placed("Armoured 1", "Enemies/Armoured Humanoid", (-1.2, 0.0, 10.0)),
                                _placed("Armoured 2", "Enemies/Armoured Humanoid", (1.2, 0.0, 10.5)),
                                _spikes("Spikes Left", -3.5, 11.0), _spikes("Spikes Right", 3.5, 11.0)]],
                   "Two humanoids in helmets between spike traps: ropes on a helmet only knock plates off."),
        "Arsenal": ("City", [[_placed("Spider", "Enemies/Spider Robot", (-1.8, 0.0, 10.0)),
                              _placed("Mech", "Enemies/Mech Robot", (1.8, 0.0, 11.0))],
                             [_placed("Cannon", "Enemies/Cannon Robot", (0.0, 0.0, 11.5)),
                              _placed("Drone", "Enemies/Fly Robot", (-2.0, 2.6, 10.0))]],
                     "Two fighting platforms of mixed robots, one after the other."),
    }
    for name, (data, fights, text) in kinds.items():
        out.append({"path": f"Test Locations/{name}.json", "value": _location(name, data, fights),
                    "comment": text + f"""
Written by tools/enemy_content; played by the tests and by `vantle --location "Test Locations/{name}"`."""})
    return out
