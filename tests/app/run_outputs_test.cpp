// Headless runs whose outputs fail: a trace the disk refuses, a data folder that cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/game_app.h"

namespace {

// Checks how a run of the game reports outputs and options it cannot use: as an exception, an exit
// code, or a message naming the cause. The fixture gives each test its own temporary folder and a
// short headless run, and the test changes those options before it builds a GameApp from them.
// Tests that must change the whole process, such as its user or its file size limit, play in a
// child process and judge it by its exit code.
class RunOutputsTest : public ::testing::Test {
protected:
    RunOutputsTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("vantle-outputs-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        options.headless = true;
        options.seed = 5;
        options.frames = 30;
        options.dataDir = dir.string();
    }
    // The error_code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the test program.
    ~RunOutputsTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    Vantle::App::CommandLine options;
};

TEST_F(RunOutputsTest, ATraceTheDiskRefusesIsAnErrorNotASuccess) {
    // On Linux this device opens normally and fails each write with "no space left", so the error
    // comes from writing, not from opening.
    options.traceFile = "/dev/full";
    Vantle::App::GameApp app(options);
    try {
        app.Run();
        ADD_FAILURE() << "the run reported success";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos) << e.what();
    }
}

TEST_F(RunOutputsTest, AReadOnlyDataFolderPlaysSavesNothingAndEndsNormally) {
    // Root writes anywhere, so the run is tried as "nobody" in a child process then.
    chmod(dir.c_str(), 0555);
    // The block runs in a child, so the changed user never reaches the other tests. Exit code 3
    // means the user could not be changed and 4 that the run threw; both fail the expected 0.
    // _exit skips the fixture's destructor, leaving the folder for the parent to check.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            Vantle::App::GameApp app(options);
            try {
                _exit(app.Run());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                _exit(4);
            }
        },
        ::testing::ExitedWithCode(0), "saves nothing");
    chmod(dir.c_str(), 0755);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(RunOutputsTest, ATraceTheDiskRefusesStopsTheRunBeforeItPlays) {
    options.traceFile = "/dev/full";
    options.frames = 100000;
    Vantle::App::GameApp app(options);
    EXPECT_THROW(app.Run(), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << "nothing was played or saved";
}

TEST_F(RunOutputsTest, ANamedDataFolderThatCannotBeMadeIsAUsageError) {
    options.dataDirGiven = true;
    // /dev/null is not a directory, so nothing can be created beneath it, even by root.
    options.dataDir = "/dev/null/vantle";
    Vantle::App::GameApp app(options);
    EXPECT_THROW(app.Run(), Vantle::App::UsageError);
}

TEST_F(RunOutputsTest, ANamedReadOnlyDataFolderWithoutASaveIsAUsageError) {
    // With this flag set, the read-only folder that the earlier test plays through must end in a
    // UsageError.
    options.dataDirGiven = true;
    chmod(dir.c_str(), 0555);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            Vantle::App::GameApp app(options);
            try {
                _exit(app.Run());
            } catch (const Vantle::App::UsageError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                _exit(2);
            } catch (const std::exception&) {
                _exit(4);
            }
        },
        ::testing::ExitedWithCode(2), "cannot be written");
    chmod(dir.c_str(), 0755);
}

TEST_F(RunOutputsTest, ALocationThatIsNotOneIsRefusedBeforeTheSaveOpens) {
    for (const char* path : {"Nope", "../../../../etc/passwd", "Sounds/KQ_button", "/etc/passwd"}) {
        options.location = path;
        Vantle::App::GameApp app(options);
        try {
            app.Run();
            ADD_FAILURE() << path << " was played";
        } catch (const Vantle::App::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find("--location"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << path;
    }
}

TEST_F(RunOutputsTest, ADiskThatStaysFullEndsTheRunWithAnErrorCountingTheLostChanges) {
    options.bot = true;
    options.levels = 1;
    options.frames = 60 * 60;
    {
        // The scope destroys this first app before its files are read and the process forks.
        Vantle::App::GameApp app(options);
        ASSERT_EQ(app.Run(), 0);
    }
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string notifications = read(dir / "notifications.json");
    // A file may not grow at all from here on: every write to the data folder fails as on a full disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past its file size limit; ignored,
        // the write fails with an error the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        int code = 0;
        try {
            Vantle::App::GameApp app(options);
            code = app.Run();
        } catch (const std::runtime_error& e) {
            code = std::string(e.what()).find("change(s) of this run were lost") != std::string::npos ? 1 : 5;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the level it won reached no save: an error, not a success";
    // Opening a file for truncation still works under a zero limit, so a list rewritten in place
    // would come back empty here.
    EXPECT_EQ(read(dir / "notifications.json"), notifications) << "the pending list survives a full disk";
}

}  // namespace
