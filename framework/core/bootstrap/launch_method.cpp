#include "framework/core/bootstrap/launch_method.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace Tolvar::Scripts {

bool LaunchMethod::DependsOn(const std::string& other) const {
    return std::find(dependencies.begin(), dependencies.end(), other) != dependencies.end();
}

std::vector<LaunchMethod> OrderLaunchMethods(std::vector<LaunchMethod> m) {
    // The exact procedure matters: it fixes the launch order that the rest of the game was tuned
    // with, including where methods without dependencies end up. Whenever the method at i depends on
    // a later one, the two swap places and the scan for i starts again from the end.
    const std::size_t n = m.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t j = n - 1;
        while (j > i) {
            if (m[i].DependsOn(m[j].className)) {
                if (m[j].DependsOn(m[i].className)) {
                    Vantle::Base::Log::Error("Reciprocal Interdependence between " + m[i].className +
                                             " and " + m[j].className);
                    --j;
                } else {
                    std::swap(m[i], m[j]);
                    j = n - 1;
                }
            } else {
                --j;
            }
        }
    }
    return m;
}

}  // namespace Tolvar::Scripts
