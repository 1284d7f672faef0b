// The bare counterpart of the program's start to its login window: a Qt
// program that shows one dialog, says so and ends.
#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(380, 220);
    dialog.show();
    QCoreApplication::processEvents();
    std::printf("dialog shown\n");
    std::fflush(stdout);
    std::_Exit(0);
}
