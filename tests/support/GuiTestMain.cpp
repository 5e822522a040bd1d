// Test main for tests that drive real windows: a QApplication on the offscreen
// platform, with one screen of 1920 x 1200 pixels (the windows fit on it) or
// the one MAZE_TEST_SCREEN names (a file in support/screens, "1366x768").
// Arguments --env=NAME=VALUE set the environment before the application
// starts (a display scale, a locale, a screen), so one test binary can run
// under several settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kEnv = "--env=";
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=', std::strlen(kEnv));
        if (argument.rfind(kEnv, 0) == 0 && equals != std::string::npos)
            ::setenv(argument.substr(std::strlen(kEnv), equals - std::strlen(kEnv)).c_str(),
                     argument.substr(equals + 1).c_str(), 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (!platformName || std::strcmp(platformName, "offscreen") == 0) {
        const char* screen = std::getenv("MAZE_TEST_SCREEN");
        const std::string config = std::string(MAZE_TEST_SCREENS) + "/" +
                                   (screen && *screen ? screen : "1920x1200") + ".json";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
