// A box builds its list only when the list first opens. The list must then look as that of a box
// built the usual way, whatever style, font and palette the box was given before.

#include "ui/entry_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// What the program gives its boxes as it lays them out: a font, colours and the entries.
void dress(QComboBox& box, QStyle* style) {
    box.setStyle(style);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    box.setFont(font);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(0x00, 0x8B, 0x8B));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x80, 0x00, 0x00));
    box.setPalette(palette);
}

QImage openList(QComboBox& box) {
    box.showPopup();
    QAbstractItemView* list = box.view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        qFatal("the list did not open");
    }
    list->setCurrentIndex(list->model()->index(1, 0));
    const QImage picture = list->window()->grab().toImage();
    box.hidePopup();
    return picture;
}

}  // namespace

class EntryBoxTest : public QObject {
    Q_OBJECT

private slots:
    void listLooksAsInABoxBuiltTheUsualWay_data() {
        QTest::addColumn<QString>("styleName");
        QTest::newRow("Fusion") << "Fusion";
        QTest::newRow("Windows") << "Windows";
    }

    void listLooksAsInABoxBuiltTheUsualWay() {
        QFETCH(QString, styleName);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        const QStringList entries{" 10", " 11", " 12", " 13", " 15"};

        QWidget window;
        auto* usual = new QComboBox(&window);
        usual->setEditable(true);
        usual->addItems(entries);
        dress(*usual, style.get());
        usual->setGeometry(10, 10, 60, 24);
        auto* box = new EntryBox(&window);
        box->setEntries(entries, 16);
        box->setEditText(" 10");
        dress(*box, style.get());
        box->setGeometry(80, 10, 60, 24);
        for (int i = 0; i < usual->count(); ++i) {
            usual->setItemData(i, QSize(0, 16), Qt::SizeHintRole);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage expected = openList(*usual);
        const QImage shown = openList(*box);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(shown == expected, "the list differs from that of a box built the usual way");
    }
};

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
