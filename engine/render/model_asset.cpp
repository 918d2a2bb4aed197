/*
 * Turns a binary glTF file into a ModelAsset: one skinned mesh and its animation clips, in the
 * engine's axes. LoadGlb parses the file with tinygltf and hands the result to a Reader, whose
 * constructor works out the parent and the rest pose of each node. Read then takes the joints
 * first, because vertices, bone paths and clips all depend on that list, then the geometry and
 * last the clips. Data that fails a check ends the load with a ContentError, so no half-built
 * asset comes back. RegisterModelLoader ties all this to the ".glb" extension.
 */
#include "engine/render/model_asset.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"

namespace Vantle::Engine {
namespace {

// glTF's axes are right-handed (x left of a figure that faces +z); ours are left-handed with x to the
// right. Mirroring x maps one onto the other: points and directions negate x, rotations keep their
// x and negate y and z, and every triangle's winding turns over.
Vector3 Mirror(Vector3 v) {
    return {-v.x, v.y, v.z};
}
Quaternion Mirror(Quaternion q) {
    // A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn
    // the other way. Normalizing takes out the rounding of the stored numbers before rotations are
    // multiplied together.
    return Quaternion{q.x, -q.y, -q.z, q.w}.Normalized();
}

// A node's rest pose in our axes (scale is taken as one: the art scripts never scale a joint).
struct Pose {
    // These defaults are also glTF's own for a node that states no translation or rotation, so
    // LocalPose can leave them standing.
    Vector3 position{};
    Quaternion rotation = Quaternion::Identity();
};

Pose LocalPose(const tinygltf::Node& node) {
    Pose p;
    // tinygltf leaves the array empty when the node omits the property, so the size tells whether
    // it is there.
    if (node.translation.size() == 3)
        p.position =
            Mirror(Vector3{static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                           static_cast<float>(node.translation[2])});
    // glTF stores a quaternion as x, y, z, w, the same order the engine's Quaternion takes.
    if (node.rotation.size() == 4)
        p.rotation =
            Mirror(Quaternion{static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                              static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])});
    return p;
}

// Holds references to the parsed model and the file name, so both must outlive it. IsJoint and
// JointPath give useful answers only after ReadJoints has filled `joints`.
class Reader {
public:
    Reader(const tinygltf::Model& model, const std::string& file) : model(model), file(file) {
        // glTF lists children only, so the links are turned round here; -1 marks a node without a
        // parent. If node 0 has children 1 and 2, the table reads -1, 0, 0. Child numbers out of
        // range are passed over.
        parents.assign(model.nodes.size(), -1);
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            for (int child : model.nodes[i].children)
                if (child >= 0 && static_cast<std::size_t>(child) < model.nodes.size())
                    parents[static_cast<std::size_t>(child)] = static_cast<int>(i);
        world.resize(model.nodes.size());
        // WorldPose climbs through `parents`, so this needs the finished table and cannot be
        // folded into the loop above.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) world[i] = WorldPose(static_cast<int>(i));
    }

    // Being noreturn, it lets SkinnedMeshNode end without a return value and lets callers use an
    // index straight after checking it.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw ContentError(file, where, "", problem);
    }

    std::unique_ptr<ModelAsset> Read() {
        const int meshNode = SkinnedMeshNode();
        const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(meshNode)];
        auto skin = std::make_shared<SkinnedGeometry>();
        ReadJoints(node.skin, *skin);
        // The mesh node's rest pose is baked into the vertices, which puts them in the same model
        // space as the joint positions in `world`.
        ReadMesh(node.mesh, world[static_cast<std::size_t>(meshNode)], *skin);
        auto mesh = std::make_shared<Mesh>(model.meshes[static_cast<std::size_t>(node.mesh)].name);
        // The geometry must be complete by now: the move leaves `skin` null in this function.
        mesh->SetSkin(std::move(skin));
        auto asset = std::make_unique<ModelAsset>();
        asset->mesh = std::move(mesh);
        for (std::size_t i = 0; i < model.animations.size(); ++i) asset->clips.push_back(ReadClip(i));
        return asset;
    }

private:
    // Climbs from the node to its topmost ancestor, wrapping the pose gathered so far in each
    // ancestor's pose. A child at (0, 1, 0) under an unturned parent at (0, 2, 0) comes out at (0,
    // 3, 0).
    Pose WorldPose(int index) const {
        Pose pose = LocalPose(model.nodes[static_cast<std::size_t>(index)]);
        for (int p = parents[static_cast<std::size_t>(index)]; p >= 0;
             p = parents[static_cast<std::size_t>(p)]) {
            const Pose up = LocalPose(model.nodes[static_cast<std::size_t>(p)]);
            pose.position = up.position + up.rotation * pose.position;
            pose.rotation = up.rotation * pose.rotation;
        }
        return pose;
    }

    // The first node with both a mesh and a skin wins and later ones are not read. Both indices
    // are checked here, which is why Read, ReadJoints and ReadMesh use them without a check.
    int SkinnedMeshNode() const {
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            if (model.nodes[i].mesh >= 0 && model.nodes[i].skin >= 0) {
                if (static_cast<std::size_t>(model.nodes[i].skin) >= model.skins.size() ||
                    static_cast<std::size_t>(model.nodes[i].mesh) >= model.meshes.size())
                    Fail("nodes[" + std::to_string(i) + "]", "names a mesh or skin the file does not have");
                return static_cast<int>(i);
            }
        Fail("nodes", "no node holds a skinned mesh");
    }

    // A joint's bone path: the names of the joints above it and its own, from the topmost joint.
    std::string JointPath(int node) const {
        // The climb stops at the first ancestor that is not a joint, so a plain holder node stays
        // out of the path. Joints Hips, Spine and Head under a node Armature give
        // "Hips/Spine/Head". Bones and clip tracks both get their names here, so they can be
        // matched by comparing strings.
        std::string path = model.nodes[static_cast<std::size_t>(node)].name;
        for (int p = parents[static_cast<std::size_t>(node)]; p >= 0 && IsJoint(p);
             p = parents[static_cast<std::size_t>(p)])
            path = model.nodes[static_cast<std::size_t>(p)].name + "/" + path;
        return path;
    }
    // ReadJoints refuses joints outside the node list, so a true answer afterwards also means that
    // `node` is a valid index. ReadClip relies on this for its channel targets.
    bool IsJoint(int node) const { return std::find(joints.begin(), joints.end(), node) != joints.end(); }

    // Keeps the skin's own joint order, so one number means the same joint in `joints`, `bones`,
    // `inverseBind` and the file's JOINTS_0 values.
    void ReadJoints(int skinIndex, SkinnedGeometry& skin) {
        joints = model.skins[static_cast<std::size_t>(skinIndex)].joints;
        const std::string where = "skins[" + std::to_string(skinIndex) + "]";
        if (joints.empty()) Fail(where, "the skin has no joints");
        // Vertex stores joint numbers in one byte, so MaxBones must not go above 256.
        if (joints.size() > static_cast<std::size_t>(SkinnedGeometry::MaxBones))
            Fail(where, "the skin has " + std::to_string(joints.size()) + " joints; at most " +
                            std::to_string(SkinnedGeometry::MaxBones) + " are drawn");
        // Each ancestor that is a joint is compared, not just the direct parent, so a plain node
        // between two joints does not hide a wrong order. A joint at place 2 whose parent is at
        // place 5 is refused.
        for (int joint : joints) {
            if (joint < 0 || static_cast<std::size_t>(joint) >= model.nodes.size())
                Fail(where, "a joint names a node the file does not have");
            // Parents first: a joint's pose is built on its parent's, in one pass.
            for (int p = parents[static_cast<std::size_t>(joint)]; p >= 0;
                 p = parents[static_cast<std::size_t>(p)])
                if (IsJoint(p) && std::find(joints.begin(), joints.end(), p) >
                                      std::find(joints.begin(), joints.end(), joint))
                    Fail(where, "joint \"" + model.nodes[static_cast<std::size_t>(joint)].name +
                                    "\" is listed before its parent");
            skin.bones.push_back(JointPath(joint));
            // Our bones rest unturned at the joint's place: the joint's space is the object's, moved.
            const Vector3 at = world[static_cast<std::size_t>(joint)].position;
            // Built from the rest position alone; the file's own inverse bind matrices are not
            // used. A joint resting at (0, 1.5, 0) gets a move of (0, -1.5, 0), which puts a
            // vertex at (0, 1.7, 0) at (0, 0.2, 0) in the joint's space.
            skin.inverseBind.push_back(Matrix4x4::TRS(at * -1.0f, Quaternion::Identity(), Vector3::One()));
        }
    }

    // The accessor's elements as floats (normalized integers scaled to 0..1), `width` per element.
    std::vector<float> Floats(int accessorIndex, int width, const std::string& where) const {
        // tinygltf uses -1 for a reference the file leaves out, so accessor, buffer view and
        // buffer are each checked before they are followed.
        if (accessorIndex < 0 || static_cast<std::size_t>(accessorIndex) >= model.accessors.size())
            Fail(where, "missing");
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(accessorIndex)];
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        // Three components are accepted where four are asked for, which lets COLOR_0 be plain RGB.
        // The test does not know which attribute it serves, so it holds for each read of width 4.
        if (components != width && !(width == 4 && components == 3))
            Fail(where, "has the wrong element type");
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= model.bufferViews.size())
            Fail(where, "has no buffer view (sparse accessors are not read)");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
            Fail(where, "its buffer view names a buffer the file does not have");
        const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        // Gives the view's own stride when elements are interleaved, and the packed element size
        // when the view states none.
        const int stride = a.ByteStride(view);
        if (size <= 0 || stride <= 0) Fail(where, "has an unknown component type");
        const std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a whole stride. Ten elements of 12 bytes
        // at a stride of 32 end at start + 9 * 32 + 12 = start + 300, not start + 320. The test
        // for a count above zero keeps count - 1 from wrapping round.
        if (a.count > 0 && start + (a.count - 1) * static_cast<std::size_t>(stride) +
                                   static_cast<std::size_t>(components * size) >
                               buffer.data.size())
            Fail(where, "runs past the end of its buffer");
        // The fill of 1 is what remains in the fourth place when the accessor has three
        // components.
        std::vector<float> out(a.count * static_cast<std::size_t>(width), width == 4 ? 1.0f : 0.0f);
        for (std::size_t i = 0; i < a.count; ++i) {
            const unsigned char* at = buffer.data.data() + start + i * static_cast<std::size_t>(stride);
            for (int c = 0; c < components; ++c)
                out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
                    Component(at + c * size, a.componentType, a.normalized);
        }
        return out;
    }

    // Elements may start at odd addresses within the byte buffer, so wider values are copied out
    // with memcpy rather than read through a cast pointer. A normalized byte of 51 gives 51 / 255
    // = 0.2; without the flag it gives 51.
    static float Component(const unsigned char* at, int type, bool normalized) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, at, sizeof f);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return normalized ? static_cast<float>(*at) / 255.0f : static_cast<float>(*at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, at, sizeof s);
                return normalized ? static_cast<float>(s) / 65535.0f : static_cast<float>(s);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t u;
                std::memcpy(&u, at, sizeof u);
                // A float holds whole numbers exactly up to 16777216, far above the 65535 vertices
                // ReadMesh allows, so a valid vertex index comes through unchanged.
                return static_cast<float>(u);
            }
            default:
                return 0;
        }
    }

    // Appends the mesh's primitives one after another into a single vertex list and a single index
    // list.
    void ReadMesh(int meshIndex, const Pose& place, SkinnedGeometry& skin) const {
        const tinygltf::Mesh& mesh = model.meshes[static_cast<std::size_t>(meshIndex)];
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const tinygltf::Primitive& prim = mesh.primitives[p];
            const std::string where =
                "meshes[" + std::to_string(meshIndex) + "].primitives[" + std::to_string(p) + "]";
            if (prim.mode != TINYGLTF_MODE_TRIANGLES) Fail(where, "only triangle lists are read");
            auto attribute = [&](const char* name) {
                auto it = prim.attributes.find(name);
                if (it == prim.attributes.end()) Fail(where + "." + name, "missing");
                return it->second;
            };
            const auto positions = Floats(attribute("POSITION"), 3, where + ".POSITION");
            const auto normals = Floats(attribute("NORMAL"), 3, where + ".NORMAL");
            const auto uvs = Floats(attribute("TEXCOORD_0"), 2, where + ".TEXCOORD_0");
            const auto jointIndices = Floats(attribute("JOINTS_0"), 4, where + ".JOINTS_0");
            const auto weights = Floats(attribute("WEIGHTS_0"), 4, where + ".WEIGHTS_0");
            std::vector<float> colors;
            if (prim.attributes.count("COLOR_0"))
                colors = Floats(prim.attributes.at("COLOR_0"), 4, where + ".COLOR_0");
            // POSITION sets the vertex count. The other attributes must match it because Vertex
            // reads them all at the same index without checking again.
            const std::size_t n = positions.size() / 3;
            if (normals.size() / 3 != n || uvs.size() / 2 != n || jointIndices.size() / 4 != n ||
                weights.size() / 4 != n || (!colors.empty() && colors.size() / 4 != n))
                Fail(where, "its attributes differ in length");
            // Each primitive numbers its vertices from zero, so its indices are shifted by those
            // already stored: after a first primitive of 100 vertices, index 5 of the second
            // becomes 105.
            const std::size_t base = skin.vertices.size();
            // Indices are stored in 16 bits; a larger total would wrap round in ReadIndices and
            // join the wrong vertices.
            if (base + n > 65535) Fail(where, "more than 65535 vertices in one model");
            for (std::size_t i = 0; i < n; ++i)
                skin.vertices.push_back(
                    Vertex(i, positions, normals, uvs, jointIndices, weights, colors, place, where));
            ReadIndices(prim, base, n, where, skin);
        }
    }

    SkinVertex Vertex(std::size_t i, const std::vector<float>& positions, const std::vector<float>& normals,
                      const std::vector<float>& uvs, const std::vector<float>& jointIndices,
                      const std::vector<float>& weights, const std::vector<float>& colors, const Pose& place,
                      const std::string& where) const {
        SkinVertex v;
        // The mirror comes first because `place` is already in the engine's axes.
        v.position = place.position + place.rotation * Mirror(Vector3{positions[i * 3], positions[i * 3 + 1],
                                                                      positions[i * 3 + 2]});
        // A normal is a direction, so it is turned but not moved.
        v.normal = place.rotation * Mirror(Vector3{normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]});
        v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
        float total = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Tested while still a float, since converting a number too large for the byte would
            // be undefined. The test covers all four slots, even those with zero weight.
            const float joint = jointIndices[i * 4 + k];
            if (joint < 0 || joint >= static_cast<float>(joints.size()))
                Fail(where + ".JOINTS_0", "names a joint the skin does not have");
            v.joints[k] = static_cast<std::uint8_t>(joint);
            v.weights[k] = weights[i * 4 + k];
            total += v.weights[k];
        }
        // Keeps the division below from dividing by zero. The division makes the weights sum to
        // one: 0.5 and 0.3 become 0.625 and 0.375.
        if (total <= 0) Fail(where + ".WEIGHTS_0", "a vertex is held by no joint");
        for (float& w : v.weights) w /= total;
        for (std::size_t k = 0; k < 4; ++k) {
            // Without COLOR_0 the vertex gets 1, 1, 1, 0, whereas three-component colours arrive
            // from Floats with 1 in the fourth place.
            const float c = colors.empty() ? (k == 3 ? 0.0f : 1.0f) : colors[i * 4 + k];
            // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp
            // keeps the result within a byte.
            v.color[k] = static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        return v;
    }

    void ReadIndices(const tinygltf::Primitive& prim, std::size_t base, std::size_t count,
                     const std::string& where, SkinnedGeometry& skin) const {
        // An unindexed primitive has -1 here, so Floats refuses it as missing.
        std::vector<float> indices = Floats(prim.indices, 1, where + ".indices");
        if (indices.size() % 3 != 0) Fail(where + ".indices", "not a whole number of triangles");
        // Indices are checked against the primitive's own count before `base` is added. With a
        // base of 100, the file's triangle 0, 1, 2 is stored as 100, 102, 101.
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                if (indices[t + k] < 0 || indices[t + k] >= static_cast<float>(count))
                    Fail(where + ".indices", "names a vertex the primitive does not have");
            // The mirror turns each triangle over: b and c swap to keep the outward side out.
            for (std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{1}})
                skin.indices.push_back(
                    static_cast<std::uint16_t>(base + static_cast<std::size_t>(indices[t + k])));
        }
    }

    // A joint's keyed rotation in our terms: the turn of a bone that rests unturned. With W the rest
    // orientations in the model (parent P, joint J) and R the file's local rotation, it is P R J⁻¹.
    std::shared_ptr<const AnimationClip> ReadClip(std::size_t index) const {
        const tinygltf::Animation& animation = model.animations[index];
        const std::string where = "animations[" + std::to_string(index) + "]";
        auto clip = std::make_shared<AnimationClip>();
        clip->SetName(animation.name);
        // Rotation and translation come as separate channels, and keying by node gathers both into
        // one track per joint.
        std::map<int, BoneTrack> tracks;
        float length = 0;
        for (std::size_t c = 0; c < animation.channels.size(); ++c) {
            const tinygltf::AnimationChannel& channel = animation.channels[c];
            const std::string at = where + ".channels[" + std::to_string(c) + "]";
            // Channels for other nodes or properties, such as scale, are skipped without an error.
            if (!IsJoint(channel.target_node) ||
                (channel.target_path != "rotation" && channel.target_path != "translation"))
                continue;
            if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= animation.samplers.size())
                Fail(at, "names a sampler the animation does not have");
            const tinygltf::AnimationSampler& sampler =
                animation.samplers[static_cast<std::size_t>(channel.sampler)];
            // Such a sampler stores three values per key, a tangent on either side of the value,
            // which does not fit the one-value-per-time reading below.
            if (sampler.interpolation == "CUBICSPLINE") Fail(at, "cubic spline keys are not read");
            const auto times = Floats(sampler.input, 1, at + ".input");
            const bool rotation = channel.target_path == "rotation";
            const auto values = Floats(sampler.output, rotation ? 4 : 3, at + ".output");
            // Ten key times need 40 floats for a rotation and 30 for a translation.
            if (values.size() != times.size() * (rotation ? 4 : 3))
                Fail(at, "its times and values differ in count");
            BoneTrack& track = tracks[channel.target_node];
            track.bone = JointPath(channel.target_node);
            // The parent need not be a joint: the rest turn of a plain node above the skeleton
            // counts as well.
            const int parent = parents[static_cast<std::size_t>(channel.target_node)];
            const Quaternion up =
                parent >= 0 ? world[static_cast<std::size_t>(parent)].rotation : Quaternion::Identity();
            const Quaternion own = world[static_cast<std::size_t>(channel.target_node)].rotation;
            for (std::size_t k = 0; k < times.size(); ++k) {
                // Equal neighbouring times are allowed; only a step backwards is refused.
                if (k > 0 && times[k] < times[k - 1]) Fail(at + ".input", "key times go back");
                length = std::max(length, times[k]);
                if (rotation) {
                    const Quaternion r = Mirror(
                        Quaternion{values[k * 4], values[k * 4 + 1], values[k * 4 + 2], values[k * 4 + 3]});
                    // At rest the file's rotation r equals the inverse of `up` times `own`, so the
                    // product is the identity, as a bone that rests unturned needs.
                    track.keys.push_back({times[k], (up * r * own.Inverse()).Normalized()});
                } else {
                    const Vector3 t = Mirror(Vector3{values[k * 3], values[k * 3 + 1], values[k * 3 + 2]});
                    // The file gives the offset in the parent's turned axes, but our parent bone
                    // rests unturned, so the parent's rest turn goes into the offset. A parent
                    // whose rest turn takes y onto x makes (0, 1, 0) into (1, 0, 0).
                    track.positionKeys.push_back({times[k], up * t});
                }
            }
        }
        // The latest key of all channels read sets the length; a clip with none has length zero.
        clip->SetLength(length);
        for (auto& [node, track] : tracks) clip->AddTrack(std::move(track));
        return clip;
    }

    const tinygltf::Model& model;
    const std::string& file;
    std::vector<int> parents;
    // Rest poses in the model by node index, already mirrored.
    std::vector<Pose> world;
    // Node indices in the skin's order; empty until ReadJoints runs.
    std::vector<int> joints;
};

}  // namespace

std::shared_ptr<const AnimationClip> ModelAsset::Clip(std::string_view name) const {
    // If two clips share a name, the first in file order is returned.
    for (const auto& clip : clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

std::unique_ptr<ModelAsset> ModelAsset::LoadGlb(const std::filesystem::path& path, const std::string& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    // `path` is what gets opened, while `file` is the name that errors carry. Warnings from the
    // parser are not passed on.
    if (!loader.LoadBinaryFromFile(&model, &error, &warning, path.string()))
        throw ContentError(file, "", "", "not a readable binary glTF file: " + error);
    // The reader copies what it needs out of the buffers, so the asset holds nothing of `model`,
    // which ends with this call.
    return Reader(model, file).Read();
}

void RegisterModelLoader() {
    Resources::AddLoader(".glb", [](const std::filesystem::path& path, const std::string& file) {
        // The explicit conversion makes the lambda return a pointer to the base class.
        return std::unique_ptr<Asset>(ModelAsset::LoadGlb(path, file));
    });
}

}  // namespace Vantle::Engine
