"""The living and dead looks of the enemies: small tiling textures drawn in code (we have no artist).
A living robot shows its paint, panel seams, rivets and a band of its accent colour; the dead one is
the same plates burnt black, with glowing cracks and soot."""
import random

SIZE = 64


def _clamp(v):
    return max(0, min(255, int(round(v * 255))))


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def _living(base, accent, pattern, x, y):
    c = base
    if pattern == "stripes" and y < 20:
        c = accent if ((x + y) // 6) % 2 == 0 else _mix(base, (0, 0, 0), 0.35)
    elif pattern == "band" and 24 <= y < 36:
        c = accent
    elif pattern == "chevron" and 40 <= y < 52:
        c = accent if ((abs(x - 32) + y) // 5) % 2 == 0 else base
    if x % 16 == 0 or y % 16 == 0:
        c = _mix(c, (0, 0, 0), 0.45)  # panel seams
    if (x % 16, y % 16) in ((3, 3), (12, 3), (3, 12), (12, 12)):
        c = _mix(c, (1, 1, 1), 0.5)  # rivets
    return c


def _dead(base, x, y, rng):
    soot = _mix(base, (0.05, 0.05, 0.05), 0.82)
    if x % 16 == 0 or y % 16 == 0:
        soot = (0.02, 0.02, 0.02)
    if rng.random() < 0.05:
        soot = _mix(soot, (0.3, 0.3, 0.3), 0.6)  # ash
    return soot


def _cracks(pixels, rng):
    for _ in range(7):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        for _ in range(30):
            pixels[y][x] = (1.0, 0.45 + rng.random() * 0.2, 0.1)
            x = (x + rng.choice((-1, 0, 1))) % SIZE
            y = (y + rng.choice((-1, 1))) % SIZE


def make(base, accent, pattern, dead, seed):
    """The pixels (rows of RGBA bytes) of one look."""
    rng = random.Random(seed)
    rows = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            rows[y][x] = _dead(base, x, y, rng) if dead else _living(base, accent, pattern, x, y)
    if dead:
        _cracks(rows, rng)
    return [[(_clamp(r), _clamp(g), _clamp(b), 255) for (r, g, b) in row] for row in rows]
