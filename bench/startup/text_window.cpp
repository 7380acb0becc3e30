// The bare window plus one line in each of the seven text styles the program's window uses: the
// least any window showing those texts can cost.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(792, 566);
    struct TextStyle {
        int pixelSize;
        bool bold;
        bool italic;
    };
    const TextStyle styles[] = {{11, false, false}, {13, false, false}, {13, true, false},
                                {16, true, false},  {19, true, false},  {24, true, false},
                                {24, true, true}};
    int y = 10;
    for (const TextStyle& style : styles) {
        QFont font("Liberation Sans");
        font.setPixelSize(style.pixelSize);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        auto* label = new QLabel("ALIMENTATION VARIABLE A LM317 - 1234567890,", &window);
        label->setFont(font);
        label->move(10, y);
        label->adjustSize();
        y += 40;
    }
    window.show();
    return QApplication::exec();
}
