#include "tools/location_generator/platform_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantle::Tools::LocationGenerator {
namespace {

// Where the character stops to fight, from the near edge.
constexpr float FightZ = 3.5f;
// An enemy slot: two lanes either side of the walk, rows further out. The hazard of a slot stands
// outwards and beyond its enemy, about 3.6 units off: far enough that the enemy does not touch it
// while it stands, near enough for one rope, clear of the lines from the character to the others,
// and near enough to the walk (as the rows are to each other) that the camera can come in close.
constexpr float LaneX = 1.2f, RowZ = 5, RowStep = 5;
constexpr float HazardDx = 2, HazardDz = 3;
// Robots' lanes (a robot's back row a unit further off, so that a robot in front does not hide it),
// and the flying robot's height over the ground.
constexpr float RobotLaneX = 1.8f, RobotRowExtra = 1, FlyHeight = 2.6f;
// The boss stands this far beyond the fighting spot, its hazards this far to either side.
constexpr float BossZ = 5.5f, BossHazardX = 3.5f;
// A shock field's middle this far to the side: its 3-unit plate stays clear of the walk.
constexpr float ShockFieldX = 2.1f;
// A catapult stands outside its enemy's lane and throws off that side of the platform, its cup (1.4
// behind its middle) about 2.5 units from the enemy. A mini gun stands at the edge and fires across
// the platform just beyond its row of enemies, in sight at the edge of the view; one gun serves a row.
constexpr float CatapultX = 5.1f, CatapultDz = 1, MiniGunX = 4.6f, MiniGunDz = 1.5f;
// Trash bins stand before the far walls, clear of the walk and of the lines to the hazards.
constexpr float TrashX = 2.2f, TrashFromEnd = 2.5f;
// The rolling obstacle starts this far beyond the fighting spot (it rolls 1 unit a second).
constexpr float ObstacleZ = 15;

// Millimetres are plenty, and rounding keeps float noise (1.2000000476837158) out of the files.
double Round(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}
Json Vec(float x, float y, float z) {
    return Json::array({Round(x), Round(y), Round(z)});
}

Json Point(const std::string& name, const char* type, float z) {
    return {{"name", name},
            {"transform", {{"position", Vec(0, 0, z)}}},
            {"components", Json::array({{{"type", "PathPoint"}, {"pathPointType", type}}})}};
}

Json Box(const std::string& name, Json position, Json scale, const std::string& material, bool collider) {
    Json components = Json::array({{{"type", "MeshRenderer"}, {"mesh", "Box"}, {"materials", {material}}}});
    if (collider) components.push_back({{"type", "BoxCollider"}});
    return {{"name", name},
            {"transform", {{"position", std::move(position)}, {"scale", std::move(scale)}}},
            {"components", std::move(components)}};
}

// Objects are named after their template: "Spikes 1", "Gas Bottle 2", "Standing Humanoid 3".
std::string NameOf(const std::string& resourcePath) {
    return resourcePath.substr(resourcePath.rfind('/') + 1);
}

}  // namespace

float PlatformBuilder::Length(const PlatformRule& rule, bool finish) {
    if (finish) return 8;
    const bool secondRow = rule.enemies.size() > 2;
    return FightZ + (secondRow || rule.dangerousObstacle ? 17.0f : 11.0f);
}

Json PlatformBuilder::Ground(float length, const std::string& style) const {
    // No material of its own: the game picks it by the platform's style and the location's kind.
    return {
        {"name", "Ground"},
        {"transform", {{"position", Vec(0, -0.5f, length / 2)}, {"scale", Vec(2 * HalfWidth, 1, length)}}},
        {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", "Box"}},
                                    {{"type", "BoxCollider"}},
                                    {{"type", "PlatformTextureChanger"}, {"platformType", style}}})}};
}

Json PlatformBuilder::Build(const PlatformRule& rule, const PlatformPlacement& placement) {
    const std::string name = "Platform " + std::to_string(placement.index + 1);
    const float length = Length(rule, placement.finish);
    Json children = Json::array({Ground(length, placement.platformStyle)});
    if (placement.index > 0 && rule.gapBefore <= 0)
        children.push_back(Box("Bridge", Vec(0, -0.25f, -BridgeLength / 2), Vec(3, 0.5f, BridgeLength),
                               "Materials/Bridge Wood", true));
    AddPath(rule, placement, children);
    if (placement.finish) {
        children.push_back(Box("Finish Pole", Vec(2, 1.5f, length - 1.5f), Vec(0.15f, 3, 0.15f),
                               "Materials/Wall Blue Grey", false));
        children.push_back(Box("Finish Flag", Vec(2.6f, 2.6f, length - 1.5f), Vec(1.1f, 0.7f, 0.05f),
                               "Materials/Finish Gold", false));
    } else {
        AddFight(rule, placement, name, children);
        if (placement.planes)
            children.push_back(
                templates.Place(PlanesTemplate, "Planes", name + "/Planes", {{"position", Vec(0, 0, 0)}}));
        // Walls close the far end but leave the walk open in the middle; they are also something to
        // tie a rolling obstacle to.
        for (float side : {-1.0f, 1.0f}) {
            const std::string wall = side < 0 ? "Wall Left" : "Wall Right";
            children.push_back(templates.Place("Hazards/Wall", wall, name + "/" + wall,
                                               {{"position", Vec(side * 4, 0, length - 0.5f)}}));
        }
    }
    return {{"name", name},
            {"transform", {{"position", Vec(0, placement.height, placement.z)}}},
            {"components", Json::array({{{"type", "PlatformManager"}}})},
            {"children", std::move(children)}};
}

void PlatformBuilder::AddPath(const PlatformRule& rule, const PlatformPlacement& placement,
                              Json& children) const {
    const float length = Length(rule, placement.finish);
    if (placement.index == 0)
        children.push_back(Point("Start", "Move", 1));
    else
        children.push_back(Point("Arrival", rule.gapBefore > 0 ? "Jump" : "Move", 1));
    if (placement.finish) {
        children.push_back(Point("Finish", "Move", length - 1.5f));
        return;
    }
    children.push_back(Point("Fight", "Enemies", FightZ));
    // Down the middle, between the lanes, to the far edge.
    children.push_back(Point("Exit", "Move", length - 1));
}

void PlatformBuilder::AddBoss(const EnemyRule& boss, const std::string& path, Json& children) {
    // In the middle of the walk, facing the fighting spot, with a hazard either side a little beyond
    // it: each tie drags it one way or the other, and it gets up between the blows.
    children.push_back(
        templates.Place(EnemyTemplate(boss.enemy), "Boss", path + "/Boss",
                        {{"position", Vec(0, 0, FightZ + BossZ)}, {"rotation", Vec(0, 180, 0)}}));
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = NameOf(HazardTemplate(boss.hazard)) + (side < 0 ? " Left" : " Right");
        children.push_back(templates.Place(HazardTemplate(boss.hazard), name, path + "/" + name,
                                           {{"position", Vec(side * BossHazardX, 0, FightZ + BossZ + 2)}}));
    }
}

void PlatformBuilder::AddFight(const PlatformRule& rule, const PlatformPlacement& placement,
                               const std::string& path, Json& children) {
    if (rule.enemies.size() == 1 && rule.enemies[0].enemy == EnemyKind::Boss) {
        AddBoss(rule.enemies[0], path, children);
        return;
    }
    std::vector<float> gunRows;  // rows a mini gun already fires across
    // Alternate the first lane from platform to platform, so that lone enemies are not all on one side.
    const float firstSide = placement.index % 2 == 0 ? 1.0f : -1.0f;
    for (std::size_t slot = 0; slot < rule.enemies.size(); ++slot) {
        const EnemyRule& enemy = rule.enemies[slot];
        const float side = slot % 2 == 0 ? firstSide : -firstSide;
        const float row = static_cast<float>(slot / 2);
        const bool robot = !NeedsHazard(enemy.enemy);
        // Robots are broader and stand a little further out; the flying robot sways over the middle of
        // the front row, where the walls hide none of its sway and the level bar does not cover it.
        const bool flies = enemy.enemy == EnemyKind::Fly;
        const float x = flies ? 0 : side * (robot ? RobotLaneX : LaneX);
        const float y = flies ? FlyHeight : 0,
                    z = FightZ + RowZ + (flies ? 0 : row * (RowStep + (robot ? RobotRowExtra : 0))) +
                        (robot ? 1.5f : 0);
        const std::string number = std::to_string(slot + 1);
        const std::string enemyName = NameOf(EnemyTemplate(enemy.enemy)) + " " + number;
        // Facing the fighting spot.
        children.push_back(templates.Place(EnemyTemplate(enemy.enemy), enemyName, path + "/" + enemyName,
                                           {{"position", Vec(x, y, z)}, {"rotation", Vec(0, 180, 0)}}));
        if (robot) continue;  // a rope with both ends on a robot kills it
        const std::string hazardName = NameOf(HazardTemplate(enemy.hazard)) + " " + number;
        Json at = {{"position", Vec(x + side * HazardDx, 0, z + HazardDz)}};
        if (enemy.hazard == HazardKind::Catapult) {
            // Facing out: the core flies off the side.
            at = {{"position", Vec(side * CatapultX, 0, z + CatapultDz)}, {"rotation", Vec(0, side * 90, 0)}};
        } else if (enemy.hazard == HazardKind::Wheel) {
            // Facing out: it hops to the edge, turns and hops across its row and back, never far
            // from its enemy. Hopping along the walk it would leave for the far wall and the next
            // platform.
            at["rotation"] = Vec(0, side * 90, 0);
        } else if (enemy.hazard == HazardKind::MiniGun) {
            if (std::find(gunRows.begin(), gunRows.end(), row) != gunRows.end()) continue;
            gunRows.push_back(row);
            // Facing in: the line of fire crosses the whole platform.
            at = {{"position", Vec(side * MiniGunX, 0, z + MiniGunDz)}, {"rotation", Vec(0, -side * 90, 0)}};
        }
        children.push_back(
            templates.Place(HazardTemplate(enemy.hazard), hazardName, path + "/" + hazardName, at));
    }
    if (rule.trashBins) {
        const float length = Length(rule, false);
        for (float side : {-1.0f, 1.0f}) {
            const std::string name = std::string("Trash Bin") + (side < 0 ? " Left" : " Right");
            children.push_back(templates.Place(TrashBinTemplate, name, path + "/" + name,
                                               {{"position", Vec(side * TrashX, 0, length - TrashFromEnd)}}));
        }
    }
    if (rule.shockField) {
        // Across the first enemy's lane, between it and the fighting spot, clear of the walk.
        children.push_back(templates.Place("Obstacles/Shock Field", "Shock Field", path + "/Shock Field",
                                           {{"position", Vec(firstSide * ShockFieldX, 0, FightZ + 3)}}));
    }
    if (rule.dangerousObstacle)
        children.push_back(templates.Place("Obstacles/Dangerous Obstacle", "Dangerous Obstacle",
                                           path + "/Dangerous Obstacle",
                                           {{"position", Vec(0, 0, FightZ + ObstacleZ)}}));
}

}  // namespace Vantle::Tools::LocationGenerator
