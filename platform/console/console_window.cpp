#include "platform/console/console_window.h"

#include <string>
#include <vector>

#include <imgui.h>

#include "platform/console/developer_console.h"

namespace Vantle::Platform {

void ConsoleWindow::Draw() {
    left = top = right = bottom = 0;
    if (!DeveloperConsole::IsVisible()) return;
    bool open = true;
    ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
    const bool expanded = ImGui::Begin("Developer Console", &open);
    // A collapsed window is still a title bar that takes clicks.
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    left = pos.x;
    top = pos.y;
    right = pos.x + size.x;
    bottom = pos.y + size.y;
    if (expanded) {
        // Names are copied first: an action or a variable's callback may register entries while
        // the list is being walked.
        std::vector<std::string> actionNames;
        for (const auto& a : DeveloperConsole::Actions()) actionNames.push_back(a.name);
        ImGui::TextUnformatted("Actions");
        for (const std::string& name : actionNames)
            if (ImGui::Button(name.c_str())) DeveloperConsole::RunAction(name);
        ImGui::Separator();
        ImGui::TextUnformatted("Variables");
        std::vector<DeveloperConsole::Variable> variables = DeveloperConsole::Variables();
        for (auto& v : variables) {
            // The change is applied when editing ends, so typing "150" does not add 1, 15 and 150.
            ImGui::InputInt(v.name.c_str(), &v.value);
            if (ImGui::IsItemDeactivatedAfterEdit()) DeveloperConsole::SetVariable(v.name, v.value);
        }
    }
    ImGui::End();
    if (!open) DeveloperConsole::Hide();
}

bool ConsoleWindow::Contains(float x, float y) {
    return DeveloperConsole::IsVisible() && x >= left && x < right && y >= top && y < bottom;
}

}  // namespace Vantle::Platform
