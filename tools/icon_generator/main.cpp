// Draws the game's icon: a rope knotted between a red enemy head and a steel spike, on a sky disc.
// We have no artist, and the icon must exist at every size the desktop asks for, so it is drawn in
// code from circles and line segments with 4x4 supersampling, and written as PNG by stb_image_write.
// Usage: icon_generator OUTPUT_DIR SIZE...  (writes OUTPUT_DIR/SIZExSIZE/apps/vantle.png, the layout of
// an icon theme folder)
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

/// Distance from (px, py) to the segment (ax, ay)-(bx, by).
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

/// The icon's colour at a point of the unit square (0,0 top left), before supersampling.
Rgba Sample(float x, float y) {
    Rgba out{0, 0, 0, 0};
    auto over = [&](Rgba c) {
        out = {c.r * c.a + out.r * (1 - c.a), c.g * c.a + out.g * (1 - c.a), c.b * c.a + out.b * (1 - c.a),
               c.a + out.a * (1 - c.a)};
    };
    float cx = x - 0.5f, cy = y - 0.5f;
    float radius = std::sqrt(cx * cx + cy * cy);
    if (radius > 0.48f) return out;
    // Sky from light blue at the top to a warm horizon.
    over({0.45f + 0.4f * y, 0.72f + 0.1f * y, 0.95f - 0.35f * y, 1});
    // Ground.
    if (y > 0.72f) over({0.86f, 0.74f, 0.52f, 1});
    // Spike: a steel triangle on the right, its point up.
    float spikeHalf = 0.09f * (y - 0.42f) / 0.36f;
    if (y > 0.42f && y < 0.78f && std::abs(x - 0.72f) < spikeHalf) over({0.62f, 0.66f, 0.72f, 1});
    // Rope: from the enemy's head to the spike's tip, thick and orange.
    if (SegmentDistance(x, y, 0.33f, 0.47f, 0.72f, 0.44f) < 0.035f) over({0.95f, 0.55f, 0.12f, 1});
    // Enemy: a red head and body.
    float hx = x - 0.30f, hy = y - 0.46f;
    if (hx * hx + hy * hy < 0.09f * 0.09f) over({0.88f, 0.22f, 0.2f, 1});
    if (SegmentDistance(x, y, 0.30f, 0.56f, 0.30f, 0.72f) < 0.06f) over({0.75f, 0.16f, 0.16f, 1});
    // Rim.
    if (radius > 0.45f) over({0.16f, 0.2f, 0.3f, 1});
    return out;
}

bool WriteIcon(const std::filesystem::path& folder, int size) {
    constexpr int kSub = 4;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    Rgba c = Sample((px + (sx + 0.5f) / kSub) / size, (py + (sy + 0.5f) / kSub) / size);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            unsigned char* p = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            float alpha = sum.a / (kSub * kSub);
            auto channel = [&](float premultiplied) {
                return static_cast<unsigned char>(
                    std::lround(255 * (sum.a > 0 ? std::clamp(premultiplied / sum.a, 0.0f, 1.0f) : 0)));
            };
            p[0] = channel(sum.r);
            p[1] = channel(sum.g);
            p[2] = channel(sum.b);
            p[3] = static_cast<unsigned char>(std::lround(255 * alpha));
        }
    std::filesystem::path dir = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "vantle.png").string();
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "icon_generator: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_generator OUTPUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "icon_generator: size '%s' must be 8 to 1024\n", argv[i]);
            return 2;
        }
        if (!WriteIcon(argv[1], size)) return 1;
    }
    return 0;
}
