#include "editor_window/window_look.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests need a QApplication, with the look the program takes, so that
// they measure the texts as the player sees them; ctest selects the
// offscreen platform.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UseTheWindowsLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
