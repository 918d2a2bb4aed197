#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Tolvar::Scripts {

/// One method that runs once at application launch: the `Initialize` of a manager class, with the
/// classes whose launch methods must run before it. A named class without a launch method has no
/// effect on the order.
struct LaunchMethod {
    /// The declaring class ("PubSubManager").
    std::string className;
    /// Classes whose launch methods run first.
    std::vector<std::string> dependencies;
    std::function<void()> invoke;

    bool DependsOn(const std::string& other) const;
};

/// Orders launch methods given in declaration order so that each runs after those of the classes it
/// depends on. A pair that depends on each other is reported with the error
/// "Reciprocal Interdependence between A and B" and keeps its relative order. Only direct mutual
/// dependencies are recognised; longer cycles must not be declared.
std::vector<LaunchMethod> OrderLaunchMethods(std::vector<LaunchMethod> declared);

}  // namespace Tolvar::Scripts
