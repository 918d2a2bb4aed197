"""Builds a low-poly person in Blender: a rig whose bones carry the names and rest places of the game's
ragdoll, a body of simple rounded shapes skinned to those bones, and clips keyed in the game's own
terms (local Euler angles in degrees, applied z, then x, then y, with x to the right, y up and z
forward), exported as one binary glTF file.

Blender's axes are z up and -y forward; the game's are y up and z forward with x to the right. A
point (x, y, z) of the game sits at (-x, -z, y) in Blender, so a figure modelled facing Blender's
front faces the game's forward and its left hand is on the game's left.

Only this module and the scripts beside it make the figures; they run in Blender 3.4:
    blender -b --factory-startup --python-exit-code 1 -P tools/art/humanoid.py (or boss.py)
Every run writes the same bytes: the scene is built from nothing, names and orders are fixed, and
nothing random is used.
"""
import math
import os

import bpy
import bmesh
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 30
# The game's axes expressed in Blender's: columns are the game's x, y and z.
GAME_TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))


def to_blender(p):
    return GAME_TO_BLENDER @ Vector(p)


def game_rotation(euler_degrees):
    """The game's rotation for Euler angles in degrees (z first, then x, then y), as a matrix."""
    x, y, z = (math.radians(a) for a in euler_degrees)
    return Matrix.Rotation(y, 3, "Y") @ Matrix.Rotation(x, 3, "X") @ Matrix.Rotation(z, 3, "Z")


def reset_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.frame_start = 0
    return scene


class Rig:
    """Bones by name: (parent, game-space rest position relative to the parent, tail direction)."""

    def __init__(self, name, bones, scale=1.0):
        self.name = name
        self.bones = bones
        self.scale = scale
        self.world = {}
        for bone, (parent, offset, _) in bones.items():
            base = self.world[parent] if parent else Vector((0, 0, 0))
            self.world[bone] = base + Vector(offset) * scale

    def path(self, bone):
        parent = self.bones[bone][0]
        return (self.path(parent) + "/" if parent else "") + bone

    def build(self):
        data = bpy.data.armatures.new(self.name + " Rig")
        obj = bpy.data.objects.new(self.name + " Rig", data)
        bpy.context.scene.collection.objects.link(obj)
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.mode_set(mode="EDIT")
        for bone, (parent, _, tail) in self.bones.items():
            edit = data.edit_bones.new(bone)
            head = to_blender(self.world[bone])
            edit.head = head
            edit.tail = head + to_blender(tail) * self.scale
            edit.roll = 0
            if parent:
                edit.parent = data.edit_bones[parent]
        bpy.ops.object.mode_set(mode="OBJECT")
        self.object = obj
        return obj


def _unique(items):
    """`items` without repeats, in their first order: sets of mesh elements iterate in memory order,
    which differs from run to run, and the export must not."""
    seen = set()
    out = []
    for item in items:
        if item not in seen:
            seen.add(item)
            out.append(item)
    return out


class Body:
    """One mesh built from shapes, each rigidly on a bone, with uv, vertex colour and bone weights.

    A vertex colour's alpha says what paints it: 0 the renderer's material (the body's texture), 1
    the colour itself (skin, eyes, shoes)."""

    def __init__(self, name, rig):
        self.rig = rig
        self.mesh = bpy.data.meshes.new(name)
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new("UVMap")
        self.colors = {}  # per vertex: its colour (shapes share no vertices)
        self.deform = self.bm.verts.layers.deform.new()
        self.groups = {b: i for i, b in enumerate(rig.bones)}

    def _finish(self, geom, bone, color, uv_box):
        verts = [g for g in geom if isinstance(g, bmesh.types.BMVert)]
        faces = _unique(f for v in verts for f in v.link_faces)
        index = self.groups[bone]
        for v in verts:
            v[self.deform][index] = 1.0
            self.colors[v] = color
        (u0, v0), (u1, v1) = uv_box
        for f in faces:
            for loop in f.loops:
                # Cylindrical uv around the shape's own axis, squeezed into its box of the texture.
                uv = loop[self.uv].uv
                loop[self.uv].uv = (u0 + (u1 - u0) * uv.x, v0 + (v1 - v0) * uv.y)

    def _uv_cylinder(self, verts, centre, axis):
        """Gives the faces of `verts` a wrap-around uv: u around `axis`, v along it (0..1)."""
        axis = axis.normalized()
        side = axis.orthogonal().normalized()
        other = axis.cross(side)
        heights = [(v.co - centre).dot(axis) for v in verts]
        low, high = min(heights), max(heights)
        faces = _unique(f for v in verts for f in v.link_faces)
        for f in faces:
            us = []
            for loop in f.loops:
                d = loop.vert.co - centre
                us.append((math.atan2(d.dot(other), d.dot(side)) / (2 * math.pi)) % 1.0)
            # A face across the seam keeps its uv on one side.
            if max(us) - min(us) > 0.5:
                us = [u + 1.0 if u < 0.5 else u for u in us]
            for loop, u in zip(f.loops, us):
                h = ((loop.vert.co - centre).dot(axis) - low) / max(high - low, 1e-6)
                loop[self.uv].uv = (min(u, 1.0), h)

    def capsule(self, bone, start, end, radius, color=(1, 1, 1, 0), uv_box=((0, 0), (1, 1)),
                segments=10, rings=3, end_radius=None):
        """A rounded tube from `start` to `end` (game space, in the rig's world), tapered to `end_radius`."""
        s = self.rig.scale
        a, b = to_blender(Vector(start) * s), to_blender(Vector(end) * s)
        r0, r1 = radius * s, (end_radius if end_radius is not None else radius) * s
        axis = b - a
        length = axis.length
        rot = axis.to_track_quat("Z", "Y").to_matrix().to_4x4()
        ret = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=rings * 2, radius=1.0)
        verts = ret["verts"]
        for v in verts:
            z = v.co.z
            r = r0 if z < 0 else r1
            top = z >= 0
            v.co = Vector((v.co.x * r, v.co.y * r, z * r + (length if top else 0.0)))
        bmesh.ops.transform(self.bm, matrix=Matrix.Translation(a) @ rot, verts=verts)
        self._uv_cylinder(verts, a, axis)
        self._finish(verts, bone, color, uv_box)

    def ball(self, bone, centre, radii, color=(1, 1, 1, 0), uv_box=((0, 0), (1, 1)), segments=12, rings=8):
        s = self.rig.scale
        ret = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=rings, radius=1.0)
        verts = ret["verts"]
        r = to_blender(radii)
        for v in verts:
            v.co = Vector((v.co.x * abs(r.x), v.co.y * abs(r.y), v.co.z * abs(r.z))) * s
        c = to_blender(Vector(centre) * s)
        bmesh.ops.translate(self.bm, vec=c, verts=verts)
        self._uv_cylinder(verts, c, Vector((0, 0, 1)))
        self._finish(verts, bone, color, uv_box)

    def box(self, bone, centre, size, color=(1, 1, 1, 0), uv_box=((0, 0), (1, 1)), bevel=0.3):
        s = self.rig.scale
        ret = bmesh.ops.create_cube(self.bm, size=1.0)
        verts = ret["verts"]
        d = to_blender(size)
        for v in verts:
            v.co = Vector((v.co.x * abs(d.x), v.co.y * abs(d.y), v.co.z * abs(d.z))) * s
        if bevel > 0:
            edges = _unique(e for v in verts for e in v.link_edges)
            res = bmesh.ops.bevel(self.bm, geom=verts + edges, offset=bevel * min(abs(d.x), abs(d.y), abs(d.z)) * s,
                                  segments=1, affect="EDGES", profile=0.5)
            verts = _unique([v for v in verts if v.is_valid] + [v for f in res["faces"] for v in f.verts])
        c = to_blender(Vector(centre) * s)
        bmesh.ops.translate(self.bm, vec=c, verts=verts)
        self._uv_cylinder(verts, c, Vector((0, 0, 1)))
        self._finish(verts, bone, color, uv_box)

    def _ordered(self):
        """A copy of the shapes with the faces in the order of their corners: the sphere maker adds
        its faces in an order that changes from run to run, and the export must not."""
        src = self.bm
        src.verts.index_update()
        dst = bmesh.new()
        uv = dst.loops.layers.uv.new("UVMap")
        deform = dst.verts.layers.deform.new()
        for v in src.verts:
            copy = dst.verts.new(v.co)
            for group, weight in v[self.deform].items():
                copy[deform][group] = weight
        dst.verts.ensure_lookup_table()
        for f in sorted(src.faces, key=lambda f: [v.index for v in f.verts]):
            face = dst.faces.new([dst.verts[v.index] for v in f.verts])
            for old, new in zip(f.loops, face.loops):
                new[uv].uv = old[self.uv].uv
        colors = [self.colors[v] for v in src.verts]
        src.free()
        return dst, colors

    def build(self, rig_object):
        bm, colors = self._ordered()
        bm.normal_update()
        bm.to_mesh(self.mesh)
        bm.free()
        # Per point: every shape has its own corners, so a corner's colour is its shape's.
        attribute = self.mesh.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
        for i, color in enumerate(colors):
            attribute.data[i].color = color
        obj = bpy.data.objects.new(self.mesh.name, self.mesh)
        bpy.context.scene.collection.objects.link(obj)
        for bone in self.rig.bones:
            obj.vertex_groups.new(name=bone)
        # A plain flat-shaded low-poly look would facet the round shapes: smooth within each shape.
        for poly in self.mesh.polygons:
            poly.use_smooth = True
        # Split normals are summed fan by fan in a fixed order; plain vertex normals are summed by
        # threads in whatever order they run, which changes the last bits from run to run.
        self.mesh.use_auto_smooth = True
        self.mesh.auto_smooth_angle = math.pi
        obj.parent = rig_object
        modifier = obj.modifiers.new("Rig", "ARMATURE")
        modifier.object = rig_object
        material = bpy.data.materials.new("Body")
        self.mesh.materials.append(material)
        return obj


def add_clip(rig, name, length, tracks):
    """Keys a clip: `tracks` maps a bone to [(time, (x, y, z) degrees)] or, for position keys, to
    {"rotation": [...], "position": [(time, (x, y, z))]} with positions relative to the parent bone."""
    obj = rig.object
    action = bpy.data.actions.new(name)
    obj.animation_data_create()
    obj.animation_data.action = action
    for bone_name in rig.bones:
        pose = obj.pose.bones[bone_name]
        pose.rotation_mode = "QUATERNION"
        rest = obj.data.bones[bone_name].matrix_local.to_3x3()
        keys = tracks.get(bone_name, [(0, (0, 0, 0)), (length, (0, 0, 0))])
        positions = []
        if isinstance(keys, dict):
            positions = keys.get("position", [])
            keys = keys.get("rotation", [(0, (0, 0, 0)), (length, (0, 0, 0))])
        for t, euler in keys:
            armature_space = GAME_TO_BLENDER @ game_rotation(euler) @ GAME_TO_BLENDER.inverted()
            pose.rotation_quaternion = (rest.inverted() @ armature_space @ rest).to_quaternion()
            pose.keyframe_insert("rotation_quaternion", frame=round(t * FPS))
        rest_offset = Vector(rig.bones[bone_name][1]) * rig.scale
        for t, p in positions:
            moved = to_blender((Vector(p) - rest_offset))
            pose.location = rest.inverted() @ moved
            pose.keyframe_insert("location", frame=round(t * FPS))
        pose.rotation_quaternion = (1, 0, 0, 0)
        pose.location = (0, 0, 0)
    for curve in action.fcurves:
        for point in curve.keyframe_points:
            point.interpolation = "LINEAR"
    track = obj.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    obj.animation_data.action = None
    return action


def export(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=False,
        export_texcoords=True, export_normals=True, export_colors=True, export_materials="PLACEHOLDER",
        export_skins=True, export_all_influences=False, export_animations=True,
        export_nla_strips=True, export_force_sampling=False, export_optimize_animation_size=True,
        export_def_bones=False, export_reset_pose_bones=True, export_cameras=False,
        export_lights=False, export_extras=False, export_tangents=False, export_morph=False)


def resources_path(*parts):
    """Where a file of the content goes; VANTLE_ART_OUT names another resource folder (the check
    that the committed files are what the scripts make writes them aside)."""
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.environ.get("VANTLE_ART_OUT") or os.path.join(here, "..", "..", "content", "Resources")
    return os.path.normpath(os.path.join(root, *parts))
