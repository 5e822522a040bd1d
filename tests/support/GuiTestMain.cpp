// Test main for tests that drive real windows: a QApplication on the offscreen
// platform. Arguments --env=NAME=VALUE set the environment before the
// application starts (a display scale, a locale), so one test binary can run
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
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
