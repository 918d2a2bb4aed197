#pragma once
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The tint the status effects lay over an enemy's body: every renderer in the body object and below
/// it, each through its own material instance so that other enemies keep their look.
///
/// A tint multiplies the body's own colour rather than replacing it: the body materials are
/// coloured, and writing plain white back would bleach an enemy once its effect ends. The colour a
/// renderer had before its first tint is kept on its material, so the effects agree on it whichever
/// of them tints first.
class BodyTint {
public:
    /// Colour of the untinted body.
    static constexpr Engine::Color White = Engine::Color::White();

    /// The tint on `body` now (white when it was never tinted or has no renderer).
    static Engine::Color Get(const Engine::Transform* body);
    /// Lays `tint` over every renderer of `body`; nothing without a body.
    static void Set(Engine::Transform* body, Engine::Color tint);
    /// Tweens the tint of `body` from what it is to `tint` over `seconds`; the tween belongs to
    /// `owner` and ends silently with it or with the body.
    static Engine::TweenHandle To(Engine::Transform* body, Engine::Color tint, float seconds,
                                  Engine::ObjectId owner);
    /// The tint of a dead figure's own colours (skin, hair, shoes), so that the whole figure reads as
    /// the location's dead texture dresses its clothes: the dead texture's mean colour over the
    /// brightness of the living one's (of 1 without a living texture), each channel at most 1. White
    /// without a dead texture or pixels in it.
    static Engine::Color DeadTint(const Engine::Texture* living, const Engine::Texture* dead);
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
