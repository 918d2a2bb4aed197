/*
 * Fills the type registry with the engine's asset and component types in one straight pass: asset
 * types first, then the animation and model loader registrations, then the components. Every type
 * is named explicitly as a template argument, so a new entry needs both its header among these
 * includes and its own line in the function.
 */
#include "engine/loop/engine_types.h"

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflection/type_registry.h"
#include "engine/render/electric_arcs.h"
#include "engine/render/material_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/button_press_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/soft_mask.h"
#include "engine/ui/text.h"

namespace Vantle::Engine {

// There is no guard or flag here: a second call runs every line again, so harmless repetition
// rests on `TypeRegistry::Add` and the two loader functions accepting repeats. Keep that in mind
// when adding a call of another kind.
void RegisterEngineTypes() {
    // Sounds and pictures come from their own file formats; registering them gives them their names
    // for messages and tools.
    TypeRegistry::Add<AudioClip>();
    TypeRegistry::Add<Texture>();
    TypeRegistry::Add<MaterialAsset>();
    TypeRegistry::Add<AnimationClipAsset>();
    TypeRegistry::Add<AnimatorControllerAsset>();
    TypeRegistry::Add<ModelAsset>();
    RegisterAnimationLoaders();
    RegisterModelLoader();

    // Components are listed by hand rather than registered by static objects in their own source
    // files, because C++ leaves the order of such initialisers across files open; here
    // registration happens at a moment the caller chooses.
    TypeRegistry::Add<AudioSource>();
    TypeRegistry::Add<Camera>();
    TypeRegistry::Add<Animator>();
    TypeRegistry::Add<MeshRenderer>();
    TypeRegistry::Add<SkinnedMeshRenderer>();
    TypeRegistry::Add<ParticleSystem>();
    TypeRegistry::Add<ElectricArcs>();
    TypeRegistry::Add<Rigidbody>();
    TypeRegistry::Add<BoxCollider>();
    TypeRegistry::Add<SphereCollider>();
    TypeRegistry::Add<CapsuleCollider>();
    TypeRegistry::Add<HingeJoint>();
    TypeRegistry::Add<CharacterJoint>();
    TypeRegistry::Add<Rope>();
    TypeRegistry::Add<RopeRigidbody>();
    TypeRegistry::Add<Canvas>();
    TypeRegistry::Add<RectTransform>();
    TypeRegistry::Add<Image>();
    TypeRegistry::Add<Text>();
    TypeRegistry::Add<Button>();
    TypeRegistry::Add<ButtonPressAnimation>();
    TypeRegistry::Add<SoftMask>();
    TypeRegistry::Add<SafeArea>();
}

}  // namespace Vantle::Engine
