"""Writes content/Resources/Models/Humanoid.glb: the humanoid enemy (also the standing and the
armoured one), its rig and its clips.
Run: blender -b --factory-startup --python-exit-code 1 -P tools/art/humanoid.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import people  # noqa: E402

people.build("Humanoid", 1.0, people.humanoid_clips())
