// What screen readers say after each change: the announcer's messages, the notification that
// carries them, and the descriptions of the controls that follow the results.

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include "regional_separator.h"
#include "ui/announcer.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// Counts the times a widget shows; Qt tells screen readers each time.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A result as said: the wanted voltage with the digits' comma, R1 with the regional separator.
QString saidResistor(const char* voltage, const char* r1) {
    return QString::fromUtf8(voltage) + ", R1 " + regional(r1) + " ohms";
}

}  // namespace

class AnnouncementTest : public WindowTest {
    Q_OBJECT

protected:
    void windowOpened() override {
        announcer = window->findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
    }

private slots:
    // Each step is followed by the whole wanted voltage and R1; a raise to the minimum says so.
    void theSpinnersSayTheVoltageAndR1() {
        auto* units = find<Spinner>(*window, "FF21");
        units->stepUp();
        QCOMPARE(announcer->message(), saidResistor("6,00 V", "836,00"));
        const std::pair<const char*, const char*> downs[] = {
            {"5,00 V", "660,00"}, {"4,00 V", "484,00"}, {"3,00 V", "308,00"}, {"2,00 V", "132,00"}};
        for (const auto& [voltage, r1] : downs) {
            units->stepDown();
            QCOMPARE(announcer->message(), saidResistor(voltage, r1));
        }
        units->stepDown();
        QCOMPARE(announcer->message(), "Minimum " + saidResistor("1,26 V", "1,76"));

        auto* tens = find<Spinner>(*window, "FF22");
        tens->stepUp();
        QCOMPARE(announcer->message(), saidResistor("11,26 V", "1761,76"));
        // The controls of the page describe the result they lead to.
        for (const char* spinner : {"FF22", "FF21", "FF2A", "FF2B"}) {
            QCOMPARE(find(*window, spinner)->accessibleDescription(), announcer->message());
        }
    }

    // A step a range end blocks is said, by key or by click, however often it is tried.
    void aBlockedStepIsSaid() {
        auto* tens = find<Spinner>(*window, "FF22");
        tens->setFocus();
        QTest::keyClick(tens, Qt::Key_Down);
        QCOMPARE(announcer->message(), QString("Déjà au minimum"));
        tens->stepUp();
        tens->stepUp();
        QCOMPARE(announcer->message(), saidResistor("25,00 V", "4180,00"));
        ShowCounter counter;
        announcer->findChild<Announcement*>()->installEventFilter(&counter);
        QTest::keyClick(tens, Qt::Key_Up);
        QTest::keyClick(tens, Qt::Key_Up);
        QCOMPARE(announcer->message(), QString("Déjà au maximum"));
        QCOMPARE(counter.shows, 2);
    }

    // A pick says R1 and the output voltage; typing a text that is no entry says nothing, and
    // the box put back as the focus leaves it says what it shows again.
    void theBoxesSayTheResultsAndTheirReturn() {
        driver::showPage(*window, 0);
        auto* base = find<EntryBox>(*window, "RBASE1");
        QCOMPARE(base->accessibleDescription(), QString("R1 10 ohms, 1,31 V"));
        driver::pick(base, " 47");
        const QString picked = "R1 47 ohms, " + expectedOutputVoltageText(47);
        QCOMPARE(announcer->message(), picked);
        QCOMPARE(base->accessibleDescription(), picked);
        QCOMPARE(find(*window, "RMULT1")->accessibleDescription(), picked);

        base->setFocus(Qt::TabFocusReason);
        base->lineEdit()->setText(" 47");
        base->lineEdit()->end(false);
        QTest::keyClicks(base->lineEdit(), "5");
        QCOMPARE(base->currentText(), QString(" 475"));
        QCOMPARE(announcer->message(), picked);
        find(*window, "RMULT1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(base->currentText(), QString(" 47"));
        QCOMPARE(announcer->message(), QString("Base, retour à 47"));

        // Left with an entry, the box shows what it showed and says nothing.
        driver::pick(find<EntryBox>(*window, "RMULT1"), " x 10");
        const QString multiplied = "R1 470 ohms, " + expectedOutputVoltageText(470);
        QCOMPARE(announcer->message(), multiplied);
        base->setFocus(Qt::TabFocusReason);
        QCOMPARE(announcer->message(), multiplied);
    }

    // A box left shows its entry whole, and says so where it showed another text: one that is
    // no entry, or an entry typed without its blank; left as its entry reads, it says nothing.
    void leavingABoxSaysWhereItsTextChanges_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no entry") << " 475"
                                  << "Base, retour à 47";
        QTest::newRow("an entry without its blank") << "47"
                                                    << "Base, retour à 47";
        QTest::newRow("the entry as it reads") << " 47"
                                               << "";
    }

    void leavingABoxSaysWhereItsTextChanges() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        driver::showPage(*window, 0);
        auto* base = find<EntryBox>(*window, "RBASE1");
        driver::pick(base, " 47");
        base->setFocus(Qt::TabFocusReason);
        base->lineEdit()->selectAll();
        QTest::keyClicks(base->lineEdit(), typed);
        ShowCounter counter;
        announcer->findChild<Announcement*>()->installEventFilter(&counter);
        find(*window, "RMULT1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(base->currentText(), QString(" 47"));
        QCOMPARE(counter.shows, said.isEmpty() ? 0 : 1);
        if (!said.isEmpty()) {
            QCOMPARE(announcer->message(), said);
        }
    }

    // Screen readers see a status bar whose notification carries the message.
    void theAnnouncerIsAStatusBarWithANotification() {
        find<Spinner>(*window, "FF2B")->stepUp();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 1);
        QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), saidResistor("5,01 V", "661,76"));
        QVERIFY(!bar->child(0)->state().invisible);
        // Nothing of it shows on the screen.
        QVERIFY(announcer->size().isEmpty());
        QVERIFY(!window->rect().intersects(announcer->geometry()));
    }

private:
    Announcer* announcer = nullptr;
};

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
