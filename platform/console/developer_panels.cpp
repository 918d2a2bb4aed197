/*
 * Passes the frame time to the counter before either panel is drawn.
 */
#include "platform/console/developer_panels.h"

#include "platform/console/console_window.h"
#include "platform/console/frame_rate_counter.h"
#include "platform/console/frame_rate_counter_view.h"

namespace Vantle::Platform {

void DrawDeveloperPanels(float unscaledDeltaTime) {
    FrameRateCounter::AddFrame(unscaledDeltaTime);
    FrameRateCounterView::Draw();
    ConsoleWindow::Draw();
}

bool DeveloperPanelsCover(float x, float y) {
    // The counter is not asked, so only the console window can cover a point.
    return ConsoleWindow::Contains(x, y);
}

}  // namespace Vantle::Platform
