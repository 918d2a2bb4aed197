/*
 * Checks loading from the fixtures folder: field values, references between assets, the cache,
 * folder listings, and what happens when a load or a field change is refused. The fixture
 * registers the test types and sets the resource root before each test body, which both must
 * precede the first load. Loads hand out raw pointers to cached assets, so the tests compare
 * addresses to prove that two routes lead to one instance. Missing or mistyped assets give null
 * and a warning, while a bad value in SetField throws ContentError.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "tests/engine/resources/resources_fixture.h"

using namespace Vantle::Engine;
using namespace Vantle::Testing;

namespace {

// Takes the absolute value because the dot product of two unit quaternions is 1 or -1 when they
// turn alike.
void ExpectNear(Quaternion a, Quaternion b) {
    // q and -q are the same rotation.
    EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

TEST_F(ResourcesTest, SettingsAssetReadsEveryFieldKind) {
    auto* s = Resources::Load<KindsSettings>("Settings/Kinds");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Kinds");
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, -42);
    EXPECT_EQ(s->small, 200);
    EXPECT_FLOAT_EQ(s->ratio, 0.25f);
    // Would fail if the number passed through a float on its way, since the nearest float is
    // exactly 3.
    EXPECT_DOUBLE_EQ(s->precise, 3.0000000001);
    EXPECT_EQ(s->link, "https://example.com/store");
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_EQ(s->moodByNumber, Mood::Angry);
    EXPECT_EQ(s->size, (Vector2{540, 960}));
    EXPECT_EQ(s->offset, (Vector3{1, -2, 3.5f}));
    ExpectNear(s->euler, Quaternion::Euler(0, 90, 0));
    ExpectNear(s->quaternion, Quaternion{0, 0, 1, 0});
    EXPECT_EQ(s->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(s->hex.r, 1.0f);
    // The tolerance is tight enough to tell 128/255, about 0.50196, from a plain 0.5.
    EXPECT_NEAR(s->hex.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s->switches, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(s->spans.size(), 2u);
    EXPECT_EQ(s->spans[0].to, 2.0f);
    EXPECT_EQ(s->spans[1].from, 0.0f) << "a field a record leaves out keeps its default";
    EXPECT_EQ(s->spans[1].to, 5.0f);
    // A reference inside a record of a list resolves to the same cached texture as one held
    // directly by the asset.
    EXPECT_EQ(s->spans[0].icon.Get(), s->texture.Get());
}

TEST_F(ResourcesTest, ReferencesToOtherAssetsResolveToTheCachedAssets) {
    auto* s = Resources::Load<KindsSettings>("Settings/Kinds");
    ASSERT_NE(s, nullptr);
    // Equal addresses show that the reference and a later Load share one instance; equal values
    // would not.
    EXPECT_EQ(s->other.Get(), Resources::Load<OtherSettings>("Settings/Other"));
    EXPECT_EQ(s->other->value, 7);

    ASSERT_TRUE(s->texture);
    EXPECT_EQ(s->texture->Width(), 2);
    EXPECT_EQ(s->texture->Height(), 1);
    // Two pixels in one row, four bytes each: opaque red, then opaque blue.
    EXPECT_EQ(s->texture->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));

    ASSERT_TRUE(s->clip);
    EXPECT_EQ(s->clip->Name(), "Beep");
    EXPECT_EQ(s->clip->SampleRate(), 8000);
    EXPECT_EQ(s->clip->Channels(), 1);
    EXPECT_EQ(s->clip->Format(), SampleFormat::S16);
    EXPECT_EQ(s->clip->Frames(), 400u);
    // 400 frames at 8000 per second last 0.05 seconds.
    EXPECT_DOUBLE_EQ(s->clip->Length(), 0.05);

    GameObject* rope = Resources::Load<GameObject>("Templates/Rope");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(s->ropeObject.Get(), rope);
    EXPECT_EQ(s->rope.Get(), rope->GetComponent<TestRope>())
        << "a component type picks that component of the root";
    // Load with a component type follows the same rule as a reference field: it returns the
    // component on the template's root.
    EXPECT_EQ(Resources::Load<TestRope>("Templates/Rope"), s->rope.Get());
}

TEST_F(ResourcesTest, CacheServesOneInstanceUntilCleared) {
    auto* first = Resources::Load<OtherSettings>("Settings/Other");
    EXPECT_EQ(Resources::Load<OtherSettings>("Settings/Other"), first);
    Ref<OtherSettings> held = first;
    Resources::Clear();
    // Only the Ref may be asked after Clear. The raw pointer in first cannot tell that its asset
    // is gone, so it is not used again.
    EXPECT_FALSE(held) << "a reference to an unloaded asset tests false";
    ASSERT_NE(Resources::Load<OtherSettings>("Settings/Other"), nullptr);
}

TEST_F(ResourcesTest, AssetsReferringToEachOtherLoad) {
    auto* a = Resources::Load<OtherSettings>("Cycle/A");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->value, 2);
    // A leads to B and B back to the very same A. For that, an asset must be findable while its
    // own fields are still being read; otherwise the two files would keep loading each other or
    // end in a second A.
    EXPECT_EQ(a->next->next.Get(), a);
}

TEST_F(ResourcesTest, LoadAllOrdersByResourcePathAndSkipsOtherTypes) {
    std::vector<int> values;
    std::vector<std::string> names;
    // The listing goes into subfolders, and the name is just the last part of the path, so
    // "Order/Sub/c" appears as "c".
    for (auto* s : Resources::LoadAll<OtherSettings>("Order")) {
        values.push_back(s->value);
        names.push_back(s->Name());
    }
    // Byte order of "Order/B2", "Order/Sub/c", "Order/a", "Order/b"; the template "t" and the text
    // file are not OtherSettings.
    EXPECT_EQ(values, (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(names, (std::vector<std::string>{"B2", "c", "a", "b"}));
    // The same folder asked for another type gives the template instead.
    EXPECT_EQ(Resources::LoadAll<GameObject>("Order").size(), 1u);
}

TEST_F(ResourcesTest, MissingOrMistypedAssetGivesNullAndAWarningNamingThePath) {
    // Capture starts before the first failing call, and the three calls below log one line each in
    // order, so the line index tells which call warned.
    Vantle::Base::Log::StartCapture();
    EXPECT_EQ(Resources::Load<OtherSettings>("Settings/Nothing Here"), nullptr);
    EXPECT_EQ(Resources::Load<KindsSettings>("Settings/Other"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<OtherSettings>("No Such Folder").empty());
    auto lines = Vantle::Base::Log::StopCapture();
    // Stops here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"Settings/Nothing Here\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"Settings/Other\" is a OtherSettings, not a KindsSettings"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("No Such Folder"), std::string::npos) << lines[2];
}

TEST_F(ResourcesTest, SetFieldByNameOnAnAsset) {
    auto* s = Resources::Load<KindsSettings>("Settings/Kinds");
    ASSERT_NE(s, nullptr);
    // Values arrive by field name and are converted to the field's type: a number, an enum value
    // by its name, and null to empty a reference.
    TypeRegistry::SetField(*s, "count", 5);
    TypeRegistry::SetField(*s, "mood", "Calm");
    TypeRegistry::SetField(*s, "other", nullptr);
    EXPECT_EQ(s->count, 5);
    EXPECT_EQ(s->mood, Mood::Calm);
    EXPECT_FALSE(s->other);
    // Written as try and catch, not EXPECT_THROW, because the error's field name is checked as
    // well.
    try {
        TypeRegistry::SetField(*s, "count", "many");
        FAIL() << "a mistyped value is refused";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Field(), "count");
        EXPECT_EQ(s->count, 5) << "a refused value leaves the field as it was";
    }
    // A misspelled field name is an error, not a silent no-op.
    EXPECT_THROW(TypeRegistry::SetField(*s, "cuont", 1), ContentError);
}

}  // namespace
