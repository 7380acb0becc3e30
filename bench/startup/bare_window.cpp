// The reference: a bare window of the program's size, which draws no text and no picture.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(792, 566);
    window.show();
    return QApplication::exec();
}
