#include <gtest/gtest.h>

#include "engine/reflection/content_error.h"
#include "tests/engine/resources/resources_fixture.h"

using namespace Vantle::Engine;
using namespace Vantle::Testing;

namespace {

struct Case {
    const char* path;
    const char* file;
    const char* objectPath;
    const char* field;
    const char* problem;  // a part of the message that says what is wrong
};

const Case cases[] = {
    {"Errors/Unknown Component", "Errors/Unknown Component.json", "Unknown Component/Body", "components[1]",
     "unknown component type \"NoSuchThing\""},
    {"Errors/Unknown Field", "Errors/Unknown Field.json", "Unknown Field/Hand/Start#TestEnd", "sped",
     "unknown field of TestEnd (its fields: speed, rope)"},
    {"Errors/Unknown Key", "Errors/Unknown Key.json", "Unknown Key/Arm", "transform.positon", "unknown key"},
    // Values no level can use: far beyond the scene, a mirrored scale, a number no float holds.
    {"Errors/Far Position", "Errors/Far Position.json", "Far Position/Arm", "transform.position",
     "beyond 1e6"},
    {"Errors/Negative Scale", "Errors/Negative Scale.json", "Negative Scale/Arm", "transform.scale",
     "0 to 1e6"},
    {"Errors/Float Overflow", "Errors/Float Overflow.json", "Float Overflow/Hand/Start#TestEnd", "speed",
     "too large"},
    {"Errors/Wrong Type", "Errors/Wrong Type.json", "Wrong Type#KindsSettings", "count",
     "expected a whole number, got string \"three\""},
    {"Errors/Wrong Nested Type", "Errors/Wrong Nested Type.json", "Wrong Nested Type#KindsSettings",
     "spans[1].from", "expected a number"},
    {"Errors/Unknown Enum", "Errors/Unknown Enum.json", "Unknown Enum#KindsSettings", "mood",
     "expected a Mood (Calm, Angry), got string \"Happy\""},
    {"Errors/Broken Path", "Errors/Broken Path.json", "Broken Path#TestRope", "start",
     "broken reference \"Hand/Nope\""},
    {"Errors/Broken Component Path", "Errors/Broken Component Path.json", "Broken Component Path#TestRope",
     "end", "the object has no SpecialEnd"},
    {"Errors/Broken Asset", "Errors/Broken Asset.json", "Broken Asset#TestRope", "settings",
     "no asset at resource path \"Settings/Missing\""},
    {"Errors/Wrong Asset Type", "Errors/Wrong Asset Type.json", "Wrong Asset Type#KindsSettings", "other",
     "is a Texture, not a OtherSettings"},
    {"Errors/Reference In Data Asset", "Errors/Reference In Data Asset.json",
     "Reference In Data Asset#KindsSettings", "ropeObject", "holds no objects"},
    {"Errors/Malformed", "Errors/Malformed.json", "", "", "malformed JSON"},
    // The parser stops a number beyond a double with an error of its own, which named no file.
    {"Errors/Number Overflow", "Errors/Number Overflow.json", "", "", "out of range"},
    // A malformed asset named by a reference is reported where it is, not where it was named.
    {"Errors/Bad Nested Asset", "Errors/Malformed.json", "", "", "line 2"},
    {"Errors/Broken", "Errors/Broken.png", "", "", "unreadable PNG"},
};

TEST_F(ResourcesTest, ContentErrorsNameFileObjectAndField) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The second attempt shows that a failed load leaves nothing half-read in the cache.
            try {
                Resources::LoadEntry(c.path);
                ADD_FAILURE() << "loaded without an error";
            } catch (const ContentError& e) {
                EXPECT_EQ(e.File(), c.file);
                EXPECT_EQ(e.ObjectPath(), c.objectPath);
                EXPECT_EQ(e.Field(), c.field);
                EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
                std::string what = e.what();
                EXPECT_NE(what.find(c.file), std::string::npos) << what;
                EXPECT_NE(what.find(c.field), std::string::npos) << what;
            }
        }
    }
}

}  // namespace
