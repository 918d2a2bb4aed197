#pragma once
// Analytics events know their own name and parameters. Which services receive an event is decided
// by the marker interfaces its type derives from: an event deriving from IAppMetricaEvent and
// IFirebaseEvent reaches both of those services, each once.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// One parameter value: int, float, bool or string.
using AnalyticsValue = std::variant<int, float, bool, std::string>;
/// Parameters in the order the event lists them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The text form of a value ("12", "0.5", "true", "win").
std::string ToText(const AnalyticsValue& value);

/// Every analytics event.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    /// The event's name as the services receive it ("level_start").
    virtual std::string GetEventName() const = 0;
    /// A fresh list of the parameters, in their documented order.
    virtual AnalyticsParameters GetEventParameters() const { return {}; }
};

/// Sent to AppMetrica with its name and parameters.
class IAppMetricaEvent : public virtual IAnalyticsEvent {};
/// Sent to AppsFlyer with its parameters as text.
class IAppsFlyerEvent : public virtual IAnalyticsEvent {};
/// Offered to Firebase, which sends only parameterless and revenue events.
class IFirebaseEvent : public virtual IAnalyticsEvent {};
/// Sent to Facebook's app events.
class IFacebookEvent : public virtual IAnalyticsEvent {};
/// Firebase receives the event as a bare name. Not a service of its own.
class IFirebaseParameterlessEvent : public virtual IAnalyticsEvent {};

/// Revenue data, which Firebase sends as its standard purchase event.
class IRevenueEvent {
public:
    virtual ~IRevenueEvent() = default;
    virtual std::string RevenueCurrency() const = 0;
    virtual float RevenueValue() const = 0;
    virtual std::string RevenueItemId() const = 0;
    virtual std::string RevenueAffiliation() const = 0;
    virtual std::string RevenueTransactionId() const = 0;
    virtual std::string RevenueLocation() const = 0;
};

/// An event with a fixed name and no parameters (the milestones): `NamedEvent<"playtime_500",
/// IAppsFlyerEvent, IFirebaseEvent, IFirebaseParameterlessEvent>`.
template <std::size_t N>
struct EventName {
    constexpr EventName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) value[i] = text[i];
    }
    char value[N];
};

template <EventName Name, typename... Markers>
class NamedEvent final : public Markers... {
public:
    std::string GetEventName() const override { return Name.value; }
};

/// The milestones that go to AppsFlyer and to Firebase by name.
template <EventName Name>
using MilestoneEvent = NamedEvent<Name, IAppsFlyerEvent, IFirebaseEvent, IFirebaseParameterlessEvent>;

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
