#pragma once
#include <string_view>
#include <vector>

namespace Vantle::Engine {

class Button;
class Graphic;

/// Finds the buttons a player could press now, the way scripts and the bot name them: by their
/// object's name ("Play Button") or by the handler they call ("OnShopButtonClick"). Main thread only.
class ButtonQuery {
public:
    /// Every interactable button of the loaded scenes in screen order: top to bottom, then left to
    /// right (buttons on one row share their height), the object tree deciding between equals.
    static std::vector<Button*> Interactable();
    /// Whether `button`'s object is named `name` or one of its calls goes to the method `name`.
    static bool Answers(const Button& button, std::string_view name);
    /// The interactable button answering to `name`. `n` (from 1; 0 for the first) picks among
    /// several: the one whose call hands `n` to a handler that takes a number
    /// (`OnStarButtonClick` 5), else the n-th in screen order. Null when there is none.
    static Button* Find(std::string_view name, int n = 0);
    /// Taps the middle of `button` through the interface as a finger would. Returns the button that
    /// took the tap's click (null when the tap landed on no button), so a caller can tell a button
    /// covered by another element (the touch blocker) from one that was pressed.
    static Button* Tap(Button& button, Graphic** hit = nullptr);
};

}  // namespace Vantle::Engine
