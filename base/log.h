#pragma once
// The engine log: plain lines through spdlog. Information lines can be switched off (the debug
// settings do); warnings and errors are always written. Tests can capture what was written.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Vantle::Base {

class Log {
public:
    /// Sets up the console logger once; later calls do nothing.
    static void Initialize();
    /// Switches the information lines on or off; warnings and errors are written either way.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// How large the log file grows before it is moved to `RotatedFile` (replacing the older one)
    /// and begun afresh.
    static constexpr std::size_t MaxFileBytes = 4u << 20;
    /// Also writes every line to `path` (appending), rotated at `MaxFileBytes`. While a save waits
    /// for room on the disk (`SaveComesFirst`) its lines go to the console only.
    static void AddFile(const std::string& path);
    /// Where the older lines of the log file `path` go ("vantle.log" keeps them in "vantle.1.log").
    static std::string RotatedFile(const std::string& path);

    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);

    /// Keeps the lines written from now on in memory, for tests.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
};

}  // namespace Vantle::Base
