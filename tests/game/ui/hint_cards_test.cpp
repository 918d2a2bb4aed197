// The hint cards: which placed objects have one, and that each has a save key of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/ui/hint_cards.h"

namespace Vantle::Testing {
namespace {

using Scripts::UI::HintCardFor;

TEST(HintCards, APlacedObjectFindsTheCardOfItsKind) {
    struct Case {
        const char* placed;
        const char* text;  // null: no card
    };
    const Case cases[] = {
        {"Spider Robot 3", "Rope a spider's leg"},
        {"Mech Robot 12", "Four rope hits stop a mech"},
        {"Cannon Robot 1", "Tie a bomb back to its thrower"},
        {"Humanoid 2", "A walker strikes when it reaches you: tie it first"},
        {"Armoured Humanoid 1", "Each rope on armour breaks a plate: then tie the enemy"},
        {"Standing Humanoid 1", nullptr},  // levels 1 and 2 teach it
        {"Ground", nullptr},
        {"Wall Left", nullptr},
        {"Fight", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        const auto* card = HintCardFor(c.placed);
        if (!c.text) {
            EXPECT_EQ(card, nullptr);
            continue;
        }
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->text, c.text);
    }
    std::set<std::string> keys;
    for (const auto* card = Scripts::UI::HintCardsBegin(); card != Scripts::UI::HintCardsEnd(); ++card) {
        EXPECT_TRUE(keys.insert(std::string(card->saveKey)).second) << card->saveKey;
        EXPECT_TRUE(card->saveKey.starts_with("HintCard")) << card->saveKey;
    }
}

}  // namespace
}  // namespace Vantle::Testing
