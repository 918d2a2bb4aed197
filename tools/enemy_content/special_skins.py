"""The looks of the special skins won on the offer wheel, drawn in code like the enemies' own textures:
for each special enemy skin a living and a dead texture per enemy kind, and for every special skin
(enemy and rope) the picture its wheel item reveals, plus the picture of a still hidden item.

Enemy skins, by the colour the wheel shows for them:
  1 lava       black rock with glowing veins; dead, the veins cool to grey
  2 camouflage blotches of greens and browns
  3 circuit    blue plates with light traces and pads
  4 tiger      gold with black stripes
"""
import math
import os
import random

import png
import textures

SIZE = textures.SIZE
KINDS = ["Default", "Fly", "Spider", "Cannon", "Mech"]
ENEMY_SKINS = ["lava", "camouflage", "circuit", "tiger"]
ROPE_SKINS = ["fire", "electric", "ice", "dart"]
# The enemy and rope skins' own colours (their "previewColor" in content).
ENEMY_COLOURS = [(0.95, 0.3, 0.25), (0.2, 0.8, 0.35), (0.25, 0.55, 0.95), (0.95, 0.8, 0.2)]
ROPE_COLOURS = [(1.0, 0.45, 0.1), (0.3, 0.85, 1.0), (0.75, 0.95, 1.0), (0.6, 0.6, 0.65)]
PREVIEW = 128
ROPE_PREVIEW = (96, 128)  # the wheel shows rope pictures narrower than they are tall


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def _bytes(c, alpha=1.0):
    return tuple(max(0, min(255, int(round(v * 255)))) for v in (*c, alpha))


def _smooth_noise(rng, cells):
    """A tiling value-noise field of SIZE x SIZE from a `cells` x `cells` lattice, 0..1."""
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    step = SIZE / cells

    def at(x, y):
        gx, gy = x / step, y / step
        x0, y0 = int(gx) % cells, int(gy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = gx - int(gx), gy - int(gy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = lattice[y0][x0] * (1 - tx) + lattice[y0][x1] * tx
        bottom = lattice[y1][x0] * (1 - tx) + lattice[y1][x1] * tx
        return top * (1 - ty) + bottom * ty

    return [[at(x, y) for x in range(SIZE)] for y in range(SIZE)]


def _lava(rng):
    field = _smooth_noise(rng, 8)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            v = field[y][x]
            vein = max(0.0, 1.0 - abs(v - 0.5) * 14)  # a thin glowing line where the field crosses 0.5
            rock = _mix((0.1, 0.05, 0.05), (0.22, 0.1, 0.08), v)
            row.append(_mix(rock, (1.0, 0.55 + 0.35 * vein, 0.1), vein))
        rows.append(row)
    return rows


def _camouflage(rng):
    a, b = _smooth_noise(rng, 4), _smooth_noise(rng, 8)
    shades = [(0.16, 0.3, 0.14), (0.3, 0.5, 0.2), (0.45, 0.38, 0.22), (0.1, 0.16, 0.08)]
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            v = a[y][x] * 0.65 + b[y][x] * 0.35
            row.append(shades[min(3, int(v * 4))])
        rows.append(row)
    return rows


def _circuit(rng):
    plate, trace, pad = (0.1, 0.22, 0.5), (0.45, 0.85, 1.0), (0.9, 0.95, 1.0)
    rows = [[plate] * SIZE for _ in range(SIZE)]
    for x in range(SIZE):
        for y in range(SIZE):
            if x % 16 == 0 or y % 16 == 0:
                rows[y][x] = _mix(plate, (0, 0, 0), 0.4)
    # Traces: walks that turn at right angles and end in a pad.
    for _ in range(10):
        x, y = rng.randrange(2, SIZE - 2), rng.randrange(2, SIZE - 2)
        dx, dy = rng.choice(((1, 0), (-1, 0), (0, 1), (0, -1)))
        for step in range(rng.randrange(14, 30)):
            rows[y % SIZE][x % SIZE] = trace
            if step % 7 == 6:
                dx, dy = (dy, dx) if rng.random() < 0.5 else (-dy, -dx)
            x, y = x + dx, y + dy
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                rows[(y + oy) % SIZE][(x + ox) % SIZE] = pad
    return rows


def _tiger(rng):
    gold, dark = (0.95, 0.7, 0.15), (0.08, 0.06, 0.04)
    phase = [rng.random() * 6.28 for _ in range(3)]
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # Stripes across the body that waver; the waves tile over SIZE.
            wobble = 3 * math.sin(2 * math.pi * y / SIZE * 2 + phase[0]) + 2 * math.sin(
                2 * math.pi * y / SIZE * 3 + phase[1])
            s = math.sin(2 * math.pi * (x + wobble) / SIZE * 5 + phase[2])
            row.append(dark if s > 0.55 else _mix(gold, (1, 0.85, 0.5), max(0.0, -s) * 0.3))
        rows.append(row)
    return rows


PATTERNS = {"lava": _lava, "camouflage": _camouflage, "circuit": _circuit, "tiger": _tiger}


def _seams(rows):
    """The panel seams every enemy texture has, so the plates read as the same body."""
    for y in range(SIZE):
        for x in range(SIZE):
            if x % 16 == 0 or y % 16 == 0:
                rows[y][x] = _mix(rows[y][x], (0, 0, 0), 0.35)
    return rows


def _burnt(rows, skin, rng):
    """The dead look: the pattern under soot, the skin still to be made out; lava cools to grey."""
    out = []
    for row in rows:
        dark = []
        for c in row:
            if skin == "lava":
                grey = (c[0] + c[1] + c[2]) / 3
                c = (grey * 0.8, grey * 0.8, grey * 0.85)
            c = _mix(c, (0.04, 0.04, 0.04), 0.6)
            if rng.random() < 0.04:
                c = _mix(c, (0.35, 0.35, 0.35), 0.6)  # ash
            dark.append(c)
        out.append(dark)
    return out


def enemy_texture(skin, kind, dead):
    """The pixels of one look, rows of RGBA bytes."""
    seed = 1000 + ENEMY_SKINS.index(skin) * 100 + KINDS.index(kind) * 2
    rows = _seams(PATTERNS[skin](random.Random(seed)))
    if dead:
        rows = _burnt(rows, skin, random.Random(seed + 1))
    return [[_bytes(c) for c in row] for row in rows]


def _frame(width, height, colour, draw):
    """A picture with a dark rounded border and a background lit in `colour`; `draw(x, y)` may
    return a colour for the middle."""
    rows = []
    r = 14
    for y in range(height):
        row = []
        for x in range(width):
            cx = min(x, width - 1 - x)
            cy = min(y, height - 1 - y)
            corner = cx < r and cy < r and (r - cx) ** 2 + (r - cy) ** 2 > r * r
            if corner:
                c = (0.08, 0.1, 0.14)
            elif cx < 5 or cy < 5:
                c = _mix(colour, (0, 0, 0), 0.55)
            else:
                t = y / height
                c = _mix(_mix(colour, (1, 1, 1), 0.55), colour, t * 0.6)
                inner = draw(x, y)
                if inner is not None:
                    c = inner
            row.append(_bytes(c))
        rows.append(row)
    return rows


def enemy_preview(skin):
    """An enemy's head and shoulders wearing the skin, on the skin's colour."""
    index = ENEMY_SKINS.index(skin)
    pattern = PATTERNS[skin](random.Random(2000 + index))
    colour = ENEMY_COLOURS[index]

    def draw(x, y):
        head = (x - 64) ** 2 + (y - 42) ** 2
        body = y >= 70 and abs(x - 64) <= 22 + (y - 70) * 0.9 and y < 123
        outline = 19 ** 2 <= head < 22 ** 2 or (
            y >= 67 and (abs(abs(x - 64) - (22 + (y - 70) * 0.9)) < 3 or 67 <= y < 70 and abs(x - 64) < 22))
        if outline and y < 123:
            return (0.05, 0.05, 0.07)
        if head < 19 ** 2 or body:
            return pattern[y % SIZE][x % SIZE]
        return None

    return _frame(PREVIEW, PREVIEW, colour, draw)


def _rope_centre(y, height):
    return 48 + 16 * math.sin(2 * math.pi * y / height * 1.5)


def rope_preview(skin):
    """A stretch of the rope, with what makes it special around it."""
    index = ROPE_SKINS.index(skin)
    colour = ROPE_COLOURS[index]
    width, height = ROPE_PREVIEW
    rng = random.Random(3000 + index)
    sparks = [(rng.randrange(12, width - 12), rng.randrange(12, height - 12)) for _ in range(7)]

    def draw(x, y):
        d = abs(x - _rope_centre(y, height))
        if skin == "fire" and d < 16:
            # Flames licking up round the rope.
            tongue = 10 + 6 * math.sin(y * 0.55 + x * 0.2)
            if d < tongue:
                return _mix((1.0, 0.9, 0.3), (0.95, 0.25, 0.05), d / 16)
        if skin == "electric":
            # Small bolts jumping off the rope: zigzags of light.
            for sx, sy in sparks:
                if 0 <= y - sy < 14 and abs(x - sx - (3 if ((y - sy) // 4) % 2 else -3)) < 1.6:
                    return (1.0, 1.0, 0.7)
        if skin == "ice":
            for sx, sy in sparks:
                if abs(x - sx) + abs(y - sy) < 6 or (abs(x - sx) < 1 or abs(y - sy) < 1) and abs(x - sx) + abs(y - sy) < 10:
                    return (1.0, 1.0, 1.0)
        if skin == "dart" and y < 34:
            # The dart's steel head on the top end of the rope, its point up.
            tip = _rope_centre(34, height)
            half = (y - 6) * 0.6
            if y >= 6 and abs(x - tip) <= half:
                return (0.85, 0.87, 0.9) if abs(x - tip) > half - 2.5 else (0.25, 0.27, 0.32)
            return None
        if d < 6:
            strand = ((y + int(x * 0.8)) // 4) % 2 == 0  # the twist of the strands
            return _mix(colour, (0, 0, 0), 0.35 if strand else 0.1)
        return None

    return _frame(width, height, (0.2, 0.25, 0.35), draw)


def _question_distance(x, y):
    """Signed distance (negative inside, in pixels of the 128 picture) to a question mark: a hook of
    three quarters of a ring, its tail bending down to a stem, and a round dot."""
    cx, cy, radius, half = 64.0, 46.0, 20.0, 7.5
    angle = math.degrees(math.atan2(cy - y, x - cx))  # 0 to the right, 90 up
    # The ring from the left (180) over the top to straight down on the right (-90).
    if -90 <= angle <= 180:
        hook = abs(math.hypot(x - cx, y - cy) - radius) - half
    else:
        hook = 1e9
    stem_top, stem_bottom = cy + radius, 84.0
    sx = min(max(y, stem_top), stem_bottom)
    stem = math.hypot(x - cx, y - sx) - half
    # Round caps on the free end of the ring.
    cap = math.hypot(x - (cx - radius), y - cy) - half
    dot = math.hypot(x - cx, y - 101) - 8.5
    return min(hook, stem, cap, dot)


def hidden_preview():
    """A card with a large, smooth question mark in a soft ring of light, its edges smoothed over 4 x 4
    samples a pixel."""
    samples = [(i + 0.5) / 4 for i in range(4)]

    def draw(x, y):
        inside = outline = 0.0
        for sy in samples:
            for sx in samples:
                d = _question_distance(x + sx, y + sy)
                inside += d < 0
                outline += d < 3.5
        inside /= 16
        outline /= 16
        glow = max(0.0, 1 - math.hypot(x - 64, y - 64) / 58)
        ground = _mix((0.27, 0.33, 0.5), (0.55, 0.62, 0.85), glow * glow)
        c = _mix(ground, (0.1, 0.12, 0.2), outline)
        return _mix(c, (1.0, 0.84, 0.25), inside)

    return _frame(PREVIEW, PREVIEW, (0.3, 0.36, 0.55), draw)


def write(root):
    """Writes every picture; returns the content paths of the enemy skins' textures by skin."""
    enemy_folder = os.path.join(root, "Textures", "Special Enemy Skins")
    wheel_folder = os.path.join(root, "Textures", "Special Skins")
    os.makedirs(enemy_folder, exist_ok=True)
    os.makedirs(wheel_folder, exist_ok=True)
    for n, skin in enumerate(ENEMY_SKINS, start=1):
        for kind in KINDS:
            for state, dead in (("Alive", False), ("Dead", True)):
                png.write_png(os.path.join(enemy_folder, f"Skin {n} {kind} {state}.png"), SIZE, SIZE,
                              enemy_texture(skin, kind, dead))
        png.write_png(os.path.join(wheel_folder, f"Enemy Skin {n}.png"), PREVIEW, PREVIEW, enemy_preview(skin))
    for n, skin in enumerate(ROPE_SKINS, start=1):
        png.write_png(os.path.join(wheel_folder, f"Rope Skin {n}.png"), *ROPE_PREVIEW, rope_preview(skin))
    png.write_png(os.path.join(wheel_folder, "Hidden.png"), PREVIEW, PREVIEW, hidden_preview())


def dress_skin_data(root):
    """Points each special skin's content at its pictures (the rest of each file stays as written)."""
    import re

    for n in range(1, len(ENEMY_SKINS) + 1):
        path = os.path.join(root, "Special Enemy Skins", f"Special Enemy Skin {n}.json")
        with open(path) as f:
            text = f.read()
        for kind in KINDS:
            entry = (f'{{\n      "enemyType": "{kind}",\n'
                     f'      "alie": "Textures/Special Enemy Skins/Skin {n} {kind} Alive",\n'
                     f'      "dead": "Textures/Special Enemy Skins/Skin {n} {kind} Dead"\n    }}')
            text = re.sub(r'\{\s*"enemyType":\s*"' + kind + r'"[^}]*\}', entry, text)
        text = re.sub(r'"specialSkinPreview":\s*[^,]*,', f'"specialSkinPreview": "Textures/Special Skins/Enemy Skin {n}",', text, count=1)
        text = text.replace(
            "// needs an entry; the textures arrive with the enemy art (until then the enemies keep their colours).",
            f"// needs an entry. This one is {ENEMY_SKINS[n - 1]}; tools/enemy_content draws its textures.")
        with open(path, "w") as f:
            f.write(text)
    for n in range(1, len(ROPE_SKINS) + 1):
        path = os.path.join(root, "Special Rope Skins", f"Special Rope Skin {n}.json")
        with open(path) as f:
            text = f.read()
        text = re.sub(r'"specialSkinPreview":\s*[^,]*,', f'"specialSkinPreview": "Textures/Special Skins/Rope Skin {n}",', text, count=1)
        with open(path, "w") as f:
            f.write(text)
