// Where the window's frame goes: centred when it fits the free area of the screen, against its
// top or left edge along a side where it does not.

#include "ui/frame_placement.h"

#include <QtTest>

// Qt Test runs placement() once for each row of placement_data(), so a new case needs only a row:
// the free area, the frame's size and the top-left corner expected. The rectangles are plain
// values, so no real screen or window takes part.
class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("fits: centred")
            << QRect(0, 0, 1280, 1024) << QSize(800, 600) << QPoint(240, 212);
        QTest::newRow("fits exactly") << QRect(0, 0, 800, 600) << QSize(800, 600) << QPoint(0, 0);
        // The single spare pixel halves to 0, so the frame stays at the origin.
        QTest::newRow("odd room: the extra pixel below and right")
            << QRect(0, 0, 801, 601) << QSize(800, 600) << QPoint(0, 0);
        // Centring counts from the area's own top: 32 + (992 - 600) / 2 = 228.
        QTest::newRow("a panel at the top")
            << QRect(0, 32, 1280, 992) << QSize(800, 600) << QPoint(240, 228);
        QTest::newRow("a second screen to the right")
            << QRect(1920, 0, 1280, 1024) << QSize(800, 600) << QPoint(2160, 212);
        // Each axis is settled alone: 1180 exceeds 1053, so y is the area's top, 27, while x is
        // (1920 - 1600) / 2 = 160.
        QTest::newRow("too tall: against the top, still centred across")
            << QRect(0, 27, 1920, 1053) << QSize(1600, 1180) << QPoint(160, 27);
        QTest::newRow("too wide: against the left")
            << QRect(0, 0, 640, 1024) << QSize(800, 600) << QPoint(0, 212);
        QTest::newRow("too large: the top-left corner")
            << QRect(0, 0, 640, 480) << QSize(800, 600) << QPoint(0, 0);
        // Sizes are in logical pixels: 1366 / 2 = 683, and 768 / 2 = 384 less 18 for the panel.
        QTest::newRow("200 % on 1366 x 768 with a panel")
            << QRect(0, 0, 683, 366) << QSize(796, 594) << QPoint(0, 0);
    }

    void placement() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(framePlacement(available, frame), expected);
    }
};

QTEST_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
