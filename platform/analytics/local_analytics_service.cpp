/*
 * Stamps each event with the clock, hands it to the file as one JSON line, then keeps it in the
 * history in order of arrival.
 */
#include "platform/analytics/local_analytics_service.h"

#include <utility>

#include "platform/files/data_folder.h"

namespace Vantle::Platform {

namespace {
std::filesystem::path FileOf(const std::filesystem::path& dataFolder, const std::string& name) {
    return dataFolder.empty() ? std::filesystem::path()
                              : dataFolder / DataFolder::AnalyticsFolderName / (name + ".jsonl");
}
}  // namespace

// `file` reads the member `name`, since `n` is already moved from, so `name` must stay declared
// before `file`.
LocalAnalyticsService::LocalAnalyticsService(std::string n, const std::filesystem::path& dataFolder,
                                             std::function<double()> c)
    : name(std::move(n)), clock(std::move(c)), file(FileOf(dataFolder, name)) {}

void LocalAnalyticsService::Send(const std::string& event, const nlohmann::ordered_json& params) {
    Received r{event, params.is_null() ? nlohmann::ordered_json::object() : params, clock ? clock() : 0};
    file.Write(nlohmann::ordered_json{{"event", r.event}, {"params", r.params}, {"time", r.time}});
    // Moved last, because the write above still reads `r`.
    history.push_back(std::move(r));
}

}  // namespace Vantle::Platform
