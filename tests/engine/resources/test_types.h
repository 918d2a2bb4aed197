/*
 * Declares the components, assets and records that content tests load, each with a Describe
 * function that ties field names to members. RegisterTestTypes adds the assets and components to
 * the TypeRegistry after the engine's own types. TestRope and TestEnd refer to each other, which
 * gives templates and scenes references to resolve in both directions. A member that Describe
 * leaves out is plain test state.
 */
#pragma once
// Small component and asset types that exercise every kind of content field.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/loop/engine_types.h"
#include "engine/reflection/type_registry.h"
#include "engine/render/texture.h"

namespace Vantle::Testing {

using namespace Vantle::Engine;

// The values leave out 1, so Angry is 2 although it is the second entry. A mix-up of value and
// position would show.
enum class Mood { Calm = 0, Angry = 2 };
inline void Describe(EnumBuilder<Mood>& e) {
    e.Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

/// A plain record inside a list.
struct Span {
    float from = 0, to = 0;
    // An asset reference inside a record, which KindsSettings in turn keeps in a list.
    Ref<Texture> icon;
    static void Describe(TypeBuilder<Span>& t) {
        t.Field("from", &Span::from).Field("to", &Span::to).Field("icon", &Span::icon);
    }
};

class OtherSettings : public Asset {
    VANTLE_ASSET(OtherSettings)
public:
    int value = 0;
    // The type refers to itself, so content can chain one settings asset to the next.
    Ref<OtherSettings> next;
    static void Describe(TypeBuilder<OtherSettings>& t) {
        t.Field("value", &OtherSettings::value).Field("next", &OtherSettings::next);
    }
};

// TestEnd and TestRope refer to each other, so this name must be known before TestEnd declares its
// reference.
class TestRope;

class TestEnd : public Component {
    VANTLE_COMPONENT(TestEnd)
public:
    float speed = 0;
    Ref<TestRope> rope;
    // Left out of Describe, so it is not a content field. Awake sets it, which lets tests tell an
    // awakened copy from a template.
    bool awakened = false;
    static void Describe(TypeBuilder<TestEnd>& t) {
        t.Field("speed", &TestEnd::speed).Field("rope", &TestEnd::rope);
    }

protected:
    void Awake() override { awakened = true; }
};

/// A derived component: its own field plus those of its base.
class SpecialEnd : public TestEnd {
    VANTLE_COMPONENT(SpecialEnd)
public:
    bool fiery = false;
    // Base brings in speed and rope from TestEnd, so only the added field is named here. The Awake
    // override is inherited as well.
    static void Describe(TypeBuilder<SpecialEnd>& t) { t.Base<TestEnd>().Field("fiery", &SpecialEnd::fiery); }
};

/// A record holding a reference inside the template.
struct Link {
    Ref<GameObject> target;
    int weight = 0;
    static void Describe(TypeBuilder<Link>& t) {
        t.Field("target", &Link::target).Field("weight", &Link::weight);
    }
};

// Gathers the references a copy must handle: to an object, a component and a transform, alone, in
// a list and inside records, plus one to an asset outside the tree.
class TestRope : public Component {
    VANTLE_COMPONENT(TestRope)
public:
    float length = 0;
    Ref<GameObject> start;
    Ref<TestEnd> end;
    Ref<TestEnd> second;
    std::vector<Ref<Transform>> points;
    std::vector<Link> links;
    Ref<OtherSettings> settings;
    static void Describe(TypeBuilder<TestRope>& t) {
        t.Field("length", &TestRope::length)
            .Field("start", &TestRope::start)
            .Field("end", &TestRope::end)
            .Field("second", &TestRope::second)
            .Field("points", &TestRope::points)
            .Field("links", &TestRope::links)
            .Field("settings", &TestRope::settings);
    }
};

/// A settings asset with a field of every kind.
class KindsSettings : public Asset {
    VANTLE_ASSET(KindsSettings)
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float ratio = 0;
    double precise = 0;
    std::string link;
    // Two members share this type, as others below share Quaternion and Color, so one content file
    // can try more than one way of writing the same kind of value.
    Mood mood = Mood::Calm;
    Mood moodByNumber = Mood::Calm;
    Vector2 size;
    Vector3 offset;
    Quaternion euler;
    Quaternion quaternion;
    Color tint;
    Color hex;
    std::vector<int> numbers;
    // std::vector<bool> packs its elements and hands out proxies, so code that fills a list
    // through a reference to each element does not work for this one.
    std::vector<bool> switches;
    std::vector<Span> spans;
    Ref<Texture> texture;
    Ref<AudioClip> clip;
    Ref<OtherSettings> other;
    Ref<GameObject> ropeObject;
    Ref<TestRope> rope;
    static void Describe(TypeBuilder<KindsSettings>& t) {
        // The string is the name used in content and the member pointer says where the value goes.
        // A new member needs its own entry here to become a content field.
        t.Field("flag", &KindsSettings::flag)
            .Field("count", &KindsSettings::count)
            .Field("small", &KindsSettings::small)
            .Field("ratio", &KindsSettings::ratio)
            .Field("precise", &KindsSettings::precise)
            .Field("link", &KindsSettings::link)
            .Field("mood", &KindsSettings::mood)
            .Field("moodByNumber", &KindsSettings::moodByNumber)
            .Field("size", &KindsSettings::size)
            .Field("offset", &KindsSettings::offset)
            .Field("euler", &KindsSettings::euler)
            .Field("quaternion", &KindsSettings::quaternion)
            .Field("tint", &KindsSettings::tint)
            .Field("hex", &KindsSettings::hex)
            .Field("numbers", &KindsSettings::numbers)
            .Field("switches", &KindsSettings::switches)
            .Field("spans", &KindsSettings::spans)
            .Field("texture", &KindsSettings::texture)
            .Field("clip", &KindsSettings::clip)
            .Field("other", &KindsSettings::other)
            .Field("ropeObject", &KindsSettings::ropeObject)
            .Field("rope", &KindsSettings::rope);
    }
};

// TestEnd is added ahead of SpecialEnd, which names it as its base. Span, Link and Mood are not
// added, as they are reached through the fields of the types that hold them.
inline void RegisterTestTypes() {
    RegisterEngineTypes();
    TypeRegistry::Add<OtherSettings>();
    TypeRegistry::Add<KindsSettings>();
    TypeRegistry::Add<TestEnd>();
    TypeRegistry::Add<SpecialEnd>();
    TypeRegistry::Add<TestRope>();
}

}  // namespace Vantle::Testing
