#pragma once
#include <array>

namespace Vantle::Scripts::Game::Notifications {

/// The emojis that end the notification texts.
struct EmojiManager {
    static constexpr const char* HearEyesEmoji = "😍";
    static constexpr const char* BlownEmoji = "🤯";
    static constexpr const char* ChipsEmoji = "🍟";
    static constexpr const char* RobotEmoji = "🤖";
    static constexpr const char* AfraidEmoji = "😱";
    static constexpr const char* WinkEmoji = "😉";
    static constexpr const char* LaughEmoji = "🤣";
    static constexpr const char* CoolGlassesEmoji = "😎";
    /// The emojis of the four default texts, in their order.
    static constexpr std::array<const char*, 4> DefaultEmojis = {AfraidEmoji, WinkEmoji, LaughEmoji,
                                                                 CoolGlassesEmoji};
};

}  // namespace Vantle::Scripts::Game::Notifications
