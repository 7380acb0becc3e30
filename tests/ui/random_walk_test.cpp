// A seeded random walk through both pages: thousands of user actions (picks, typing, keys,
// clicks, page switches), each followed by a comparison of every text and position the window
// shows with a small model of the window written here, in integers.
//
// Every run walks the same seeds, so that a failure shows again. ZORVENT_SEED=<number> walks
// that seed alone, to replay a failure or to try new seeds.

#include <QLineEdit>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <vector>

#include "regional_separator.h"
#include "window_driver.h"

using driver::find;

namespace {

constexpr std::array<std::uint32_t, 3> fixedSeeds{20240611, 7, 31337};
constexpr int stepsPerSeed = 2000;
// Now and then the window is closed and opened again: the start texts only show until the first
// change, and each new window walks past them once more.
constexpr int oneReopenIn = 100;
constexpr std::size_t historyShown = 15;
// A list opened by a press ignores releases for a double-click interval, the end of a
// press-drag-release gesture. A user's click on an entry comes later; with no interval the walk
// need not wait for it (and no two clicks make a double-click).
constexpr int doubleClickMs = 0;
// Written over the results by the walk itself: the window draws only what its view changes, so
// a result keeps the mark until its text changes, and loses it then.
const QString mark = "(mark)";

using Entries = std::span<const calc::TableEntry>;

struct BoxModel {
    // The program's list: the texts the user sees, with the value each stands for.
    Entries entries;
    int value;
    QString shown;
    int selected = -1;

    // The entry of the value in force, which the arrow keys, the wheel and the list step from.
    int entryOfValue() const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].value == value) {
                return static_cast<int>(i);
            }
        }
        qFatal("no entry for the value %d", value);
    }

    // The entry whose text equals the given one, blanks at either end aside.
    int entryMatching(const QString& text) const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (driver::entryText(entries[i]).trimmed() == text.trimmed()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// Tens, volts, tenths and hundredths of the wanted voltage.
constexpr std::array<const char*, 4> spinnerNames{"FF22", "FF21", "FF2A", "FF2B"};
constexpr std::array<const char*, 4> digitLabelNames{"FR22", "FR21", "FR2A", "FR2B"};
constexpr std::array<int, 4> digitMaxima{2, 9, 9, 9};

struct Model {
    BoxModel base{calc::baseTable, 10, " 10", -1};
    BoxModel multiplier{calc::multiplierTable, 1, " x 1", -1};
    // Until the first change on the output-voltage page its results keep their start texts.
    bool outputVoltageChanged = false;
    bool resMarked = false;
    bool voltageMarked = false;
    std::array<int, 4> digits{0, 5, 0, 0};
    // Likewise RES2 until the first step of a spinner.
    bool stepped = false;
    bool res2Marked = false;
    int page = 1;

    // The results' texts.
    QString resText() const { return QString::number(base.value * multiplier.value); }
    QString voltageText() const {
        return outputVoltageChanged ? expectedOutputVoltageText(base.value * multiplier.value)
                                    : "1,31 V";
    }
    QString res2Text() const {
        return stepped ? expectedR1Text(hundredthsOfAVolt()) : "660,0 ohms";
    }

    // A result is drawn again, over its mark, where a change changed its text or its hint: the
    // output voltage's hint is the range R1 gives, none beside "Trop forte".
    void unmarkChanged(const Model& before) {
        const bool tooHigh = voltageText() == "Trop forte";
        const bool sameHint =
            resText() == before.resText() || (tooHigh && before.voltageText() == "Trop forte");
        resMarked = resMarked && resText() == before.resText();
        voltageMarked = voltageMarked && voltageText() == before.voltageText() && sameHint;
        res2Marked = res2Marked && res2Text() == before.res2Text();
    }

    int hundredthsOfAVolt() const {
        return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    }

    // A change of the box: the user picked, stepped to or typed the given entry, or none.
    void change(BoxModel& box, int entry) {
        const Model before = *this;
        box.selected = entry;
        if (entry >= 0) {
            box.value = box.entries[static_cast<std::size_t>(entry)].value;
        }
        outputVoltageChanged = true;
        unmarkChanged(before);
    }

    void showWhole(BoxModel& box, int entry) {
        box.shown = driver::entryText(box.entries[static_cast<std::size_t>(entry)]);
    }

    void edit(BoxModel& box, const QString& text) {
        box.shown = text;
        change(box, box.entryMatching(text));
    }

    void pick(BoxModel& box, int entry) {
        showWhole(box, entry);
        change(box, entry);
    }

    // An arrow key or a wheel notch picks the neighbour of the entry in force, if it has one.
    void stepBox(BoxModel& box, bool up) {
        const int next = box.entryOfValue() + (up ? -1 : 1);
        if (next >= 0 && next < static_cast<int>(box.entries.size())) {
            pick(box, next);
        }
    }

    // The focus left the box: it shows its entry, or that of the value in force, unchanged.
    void leave(BoxModel& box) {
        box.selected = box.selected >= 0 ? box.selected : box.entryOfValue();
        showWhole(box, box.selected);
    }

    void step(std::size_t spinner, bool up) {
        const int position = digits[spinner] + (up ? 1 : -1);
        if (position < 0 || position > digitMaxima[spinner]) {
            return;
        }
        const Model before = *this;
        digits[spinner] = position;
        stepped = true;
        if (hundredthsOfAVolt() < 126) {
            digits[1] = 1;
            digits[2] = 2;
            digits[3] = 6;
        }
        unmarkChanged(before);
    }
};

QString expectedRes(const Model& m) {
    return m.resMarked ? mark : m.resText();
}

QString expectedVoltage(const Model& m) {
    return m.voltageMarked ? mark : m.voltageText();
}

QString expectedRes2(const Model& m) {
    return m.res2Marked ? mark : m.res2Text();
}

// The offscreen platform cannot raise a window or grab the keyboard, and says so each time a
// list opens: thousands of times here, burying the walk's own messages.
QtMessageHandler qtHandler = nullptr;

void withoutOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message != "This plugin does not support raise()" &&
        message != "This plugin does not support grabbing the keyboard") {
        qtHandler(type, context, message);
    }
}

}  // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qtHandler = qInstallMessageHandler(withoutOffscreenNotes);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickMs);
    }
    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }

    void walk_data() {
        QTest::addColumn<std::uint32_t>("seed");
        const QByteArray chosen = qgetenv("ZORVENT_SEED");
        if (!chosen.isEmpty()) {
            bool number = false;
            const std::uint32_t seed = chosen.toUInt(&number);
            if (!number) {
                qFatal("ZORVENT_SEED is not a number: %s", chosen.constData());
            }
            QTest::addRow("seed %u", seed) << seed;
            return;
        }
        for (const std::uint32_t seed : fixedSeeds) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }

    void walk() {
        QFETCH(std::uint32_t, seed);
        walkedSeed = seed;
        random.seed(seed);
        history.clear();
        open();
        for (step = 1; step <= stepsPerSeed; ++step) {
            const QString mismatch = act();
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(failure("a helper failed, above")));
            }
            if (!mismatch.isEmpty()) {
                QFAIL(qPrintable(failure(mismatch)));
            }
        }
        window.reset();
    }

private:
    using Outcomes = std::vector<Model>;
    using Action = Outcomes (RandomWalkTest::*)(Model);

    void open() {
        window = driver::openWindow();
        base = find<EntryBox>(*window, "RBASE1");
        multiplier = find<EntryBox>(*window, "RMULT1");
        tabs = find<PageControl>(*window, "PageControl1")->tabBar();
        for (std::size_t i = 0; i < spinners.size(); ++i) {
            spinners[i] = find<Spinner>(*window, spinnerNames[i]);
        }
        model = Model{};
    }

    int below(std::size_t n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); }
    bool coin() { return below(2) == 1; }
    EntryBox* eitherBox() { return coin() ? base : multiplier; }

    // One user action among those the page in front allows, then the comparison. An action
    // gives the models of what the window may show next: most often one, a few where the rules
    // leave a choice.
    QString act() {
        if (below(oneReopenIn) == 0) {
            note("close the window and open a new one");
            window.reset();
            open();
            return mismatches(model);
        }
        // Each action as often as its weight says.
        static const std::vector<std::pair<int, Action>> anyPage{
            {3, &RandomWalkTest::arrowKey},     {2, &RandomWalkTest::otherKey},
            {2, &RandomWalkTest::tab},          {2, &RandomWalkTest::clickTab},
            {1, &RandomWalkTest::clickPicture}, {1, &RandomWalkTest::visitAnotherWindow},
            {1, &RandomWalkTest::markResults},
        };
        static const std::vector<std::pair<int, Action>> outputVoltagePage{
            {5, &RandomWalkTest::pick},
            {4, &RandomWalkTest::type},
            {1, &RandomWalkTest::clickInto},
            {1, &RandomWalkTest::openAndCloseList},
            {2, &RandomWalkTest::turnWheel}};
        static const std::vector<std::pair<int, Action>> resistorPage{
            {6, &RandomWalkTest::clickSpinner}, {2, &RandomWalkTest::turnWheel}};

        std::vector<Action> choices;
        for (const auto* actions :
             {&anyPage, model.page == 0 ? &outputVoltagePage : &resistorPage}) {
            for (const auto& [weight, action] : *actions) {
                choices.insert(choices.end(), static_cast<std::size_t>(weight), action);
            }
        }
        const QWidget* focusBefore = focusedControl();
        Outcomes outcomes =
            (this->*choices[static_cast<std::size_t>(below(choices.size()))])(model);
        settle();
        return compare(focusBefore, outcomes);
    }

    // The window manager gives the activation back to the window once a list closes or the user
    // comes back from another window; the offscreen platform leaves that to the test.
    void settle() {
        if (QApplication::activeWindow() != window.get()) {
            QApplication::setActiveWindow(window.get());
            if (!QTest::qWaitForWindowActive(window.get())) {
                qFatal("the window did not become active again");
            }
        }
    }

    // Whichever outcome matches the window is the model from now on. A box the focus left has
    // shown its entry, without a change.
    QString compare(const QWidget* focusBefore, Outcomes& outcomes) {
        const QWidget* focusAfter = focusedControl();
        QString firstMismatch;
        for (Model& outcome : outcomes) {
            for (auto [box, boxModel] :
                 {std::pair{base, &outcome.base}, std::pair{multiplier, &outcome.multiplier}}) {
                if (focusBefore == box && focusAfter != box) {
                    outcome.leave(*boxModel);
                }
            }
            const QString mismatch = mismatches(outcome);
            if (mismatch.isEmpty()) {
                model = outcome;
                return {};
            }
            if (firstMismatch.isEmpty()) {
                firstMismatch = mismatch;
            }
        }
        return firstMismatch;
    }

    // The control that has the keyboard focus: a box, a spinner, the tabs, or none of them.
    QWidget* focusedControl() const {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return nullptr;
        }
        for (QWidget* control : std::initializer_list<QWidget*>{
                 base, multiplier, tabs, spinners[0], spinners[1], spinners[2], spinners[3]}) {
            if (control == focus || control->isAncestorOf(focus)) {
                return control;
            }
        }
        return focus;
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : window.get();
    }

    QString nameOf(const QWidget* control) const {
        if (control == nullptr) {
            return "nothing";
        }
        return control == tabs ? QString("the tabs") : control->objectName();
    }

    BoxModel& modelOf(Model& m, const EntryBox* box) const {
        return box == base ? m.base : m.multiplier;
    }

    // Up or Down steps the focused spinner or box.
    Outcomes arrowKey(Model m) {
        QWidget* control = focusedControl();
        const bool up = coin();
        note(QString("%1 on %2").arg(up ? "Up" : "Down", nameOf(control)));
        QTest::keyClick(keyTarget(), up ? Qt::Key_Up : Qt::Key_Down);
        if (control == base || control == multiplier) {
            return arrowOnBox(m, control == base ? &Model::base : &Model::multiplier, up);
        }
        for (std::size_t i = 0; i < spinners.size(); ++i) {
            if (control == spinners[i]) {
                m.step(i, up);
            }
        }
        return {m};
    }

    static Outcomes arrowOnBox(Model m, BoxModel Model::*box, bool up) {
        m.stepBox(m.*box, up);
        return {m};
    }

    // Left, Right and Return change nothing, but on the tabs Left and Right switch the page.
    Outcomes otherKey(Model m) {
        QWidget* control = focusedControl();
        const Qt::Key key = std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Return}[below(3)];
        note(QString("%1 on %2").arg(QKeySequence(key).toString(), nameOf(control)));
        QTest::keyClick(keyTarget(), key);
        if (control == tabs && key != Qt::Key_Return) {
            m.page = key == Qt::Key_Left ? 0 : 1;
        }
        return {m};
    }

    // Qt decides where the focus goes; the comparison looks at where it went.
    Outcomes tab(Model m) {
        const bool backwards = coin();
        note(QString("%1 from %2").arg(backwards ? "Shift+Tab" : "Tab", nameOf(focusedControl())));
        QTest::keyClick(keyTarget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        return {m};
    }

    Outcomes clickTab(Model m) {
        m.page = below(2);
        note(QString("click the tab of page %1").arg(m.page));
        driver::showPage(*window, m.page);
        return {m};
    }

    // The picture takes no focus: a click on it leaves no box.
    Outcomes clickPicture(Model m) {
        note("click the schematic");
        QTest::mouseClick(find(*window, "Image1"), Qt::LeftButton);
        return {m};
    }

    // The user turns to another program and back: the focus comes back where it was.
    Outcomes visitAnotherWindow(Model m) {
        note("activate another window, then this one again");
        QWidget other;
        other.resize(200, 100);
        other.show();
        QApplication::setActiveWindow(&other);
        if (!QTest::qWaitForWindowActive(&other)) {
            qFatal("the other window did not become active");
        }
        return {m};
    }

    Outcomes markResults(Model m) {
        note("mark RES, USORTIE and RES2");
        for (const char* name : {"RES", "USORTIE", "RES2"}) {
            auto* label = find<QLabel>(*window, name);
            label->setText(mark);
            label->adjustSize();
        }
        m.resMarked = true;
        m.voltageMarked = true;
        m.res2Marked = true;
        return {m};
    }

    Outcomes clickSpinner(Model m) {
        const std::size_t spinner = static_cast<std::size_t>(below(spinners.size()));
        const bool up = coin();
        note(QString("click %1 %2").arg(spinnerNames[spinner], up ? "up" : "down"));
        driver::clickArrow(spinners[spinner], up);
        m.step(spinner, up);
        return {m};
    }

    void clickListArrow(EntryBox* box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
        // Lets the list's timer of no interval run out, so that it takes the click on an entry.
        QCoreApplication::processEvents();
    }

    // The list opens with a click on the box's arrow, which also takes the focus there, or, on
    // the focused box, with Alt+Down or F4. (Opened with no focus in the box, as driver::pick
    // may, it would take the focus from a box that keeps it: nothing a user can do.)
    Outcomes pick(Model m) {
        EntryBox* box = eitherBox();
        BoxModel& boxModel = modelOf(m, box);
        const int entry = below(boxModel.entries.size());
        const QString text = driver::entryText(boxModel.entries[static_cast<std::size_t>(entry)]);
        const int way = focusedControl() == box ? below(3) : 0;
        note(QString("pick \"%1\" from %2, opened by %3")
                 .arg(text, box->objectName(),
                      std::array{"its arrow", "Alt+Down", "F4"}[static_cast<std::size_t>(way)]));
        if (way == 0) {
            clickListArrow(box);
        } else {
            QTest::keyClick(box, way == 1 ? Qt::Key_Down : Qt::Key_F4,
                            way == 1 ? Qt::AltModifier : Qt::NoModifier);
        }
        driver::pickFromOpenList(box, text);
        m.pick(boxModel, entry);
        return {m};
    }

    // The list opens on the entry of the value in force. Opening it is not leaving the box, and
    // Escape closes it without a change.
    Outcomes openAndCloseList(Model m) {
        EntryBox* box = eitherBox();
        note(QString("open the list of %1 by its arrow, then Escape").arg(box->objectName()));
        clickListArrow(box);
        const int highlighted = box->view()->currentIndex().row();
        if (highlighted != modelOf(m, box).entryOfValue()) {
            QTest::qFail(
                qPrintable(QString("the list opened on entry %1, not on the entry in force")
                               .arg(highlighted)),
                __FILE__, __LINE__);
        }
        closeListWithEscape(box);
        return {m};
    }

    // A notch of the wheel over a box or a spinner of the page in front steps it, as an arrow
    // key does.
    Outcomes turnWheel(Model m) {
        const bool up = coin();
        if (m.page == 0) {
            EntryBox* box = eitherBox();
            note(QString("wheel %1 over %2").arg(up ? "up" : "down", box->objectName()));
            driver::turnWheel(box, up ? 1 : -1);
            m.stepBox(modelOf(m, box), up);
            return {m};
        }
        const std::size_t spinner = static_cast<std::size_t>(below(spinners.size()));
        note(QString("wheel %1 over %2").arg(up ? "up" : "down", spinnerNames[spinner]));
        driver::turnWheel(spinners[spinner], up ? 1 : -1);
        m.step(spinner, up);
        return {m};
    }

    void closeListWithEscape(EntryBox* box) {
        if (!QTest::qWaitForWindowExposed(box->view()->window())) {
            qFatal("the list did not open");
        }
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        QTRY_VERIFY2_WITH_TIMEOUT(!box->view()->isVisible(), "the list did not close", 2000);
    }

    Outcomes clickInto(Model m) {
        EntryBox* box = eitherBox();
        note(QString("click into %1").arg(box->objectName()));
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        return {m};
    }

    // Texts a user might type: entries with or without their blanks, those of the other list,
    // numbers, anything, nothing.
    QString randomText(const EntryBox* box) {
        const Entries own = box == base ? Entries(calc::baseTable) : Entries(calc::multiplierTable);
        const Entries other =
            box == base ? Entries(calc::multiplierTable) : Entries(calc::baseTable);
        const auto anyEntry = [this](Entries entries) {
            return driver::entryText(entries[static_cast<std::size_t>(below(entries.size()))]);
        };
        const auto some = [this](const char* characters, int most) {
            QString text;
            const int length = 1 + below(static_cast<std::size_t>(most));
            for (int i = 0; i < length; ++i) {
                text += QChar(characters[below(qstrlen(characters))]);
            }
            return text;
        };
        switch (below(8)) {
            case 0:
                return anyEntry(own);
            case 1:
            case 2:
                return anyEntry(own).trimmed();
            case 3:
                return QString(below(3), ' ') + anyEntry(own).trimmed() + QString(below(3), ' ');
            case 4:
                return coin() ? anyEntry(other) : anyEntry(other).trimmed();
            case 5:
                return some("0123456789", 3);
            case 6:
                return some("abxyz 0.,;-+*/#", 4);
            default:
                return {};
        }
    }

    // Clicks into the box, then replaces its text, adds to it or takes its last character off.
    // Every keystroke that edits the text is a change.
    Outcomes type(Model m) {
        EntryBox* box = eitherBox();
        BoxModel& boxModel = modelOf(m, box);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        switch (below(4)) {
            case 0:
                note(QString("in %1, take the last character off").arg(box->objectName()));
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Backspace);
                if (!boxModel.shown.isEmpty()) {
                    m.edit(boxModel, boxModel.shown.chopped(1));
                }
                return {m};
            case 1: {
                const QString added = QString(coin() ? " " : "") + QChar('0' + below(10));
                note(QString("in %1, add \"%2\"").arg(box->objectName(), added));
                QTest::keyClick(box, Qt::Key_End);
                for (const QChar c : added) {
                    QTest::keyClicks(box, c);
                    m.edit(boxModel, boxModel.shown + c);
                }
                return {m};
            }
            default: {
                const QString text = randomText(box);
                note(QString("in %1, select all and type \"%2\"").arg(box->objectName(), text));
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                if (text.isEmpty()) {
                    QTest::keyClick(box, Qt::Key_Backspace);
                    if (!boxModel.shown.isEmpty()) {
                        m.edit(boxModel, {});
                    }
                }
                for (qsizetype i = 0; i < text.size(); ++i) {
                    QTest::keyClicks(box, text.at(i));
                    m.edit(boxModel, text.left(i + 1));
                }
                return {m};
            }
        }
    }

    // Every text and position the window shows that the model knows, against the model.
    QString mismatches(const Model& m) const {
        QStringList found;
        const auto expect = [&found](const QString& what, const auto& shown, const auto& wanted) {
            if (shown != wanted) {
                QString shownText;
                QString wantedText;
                QDebug(&shownText) << shown;
                QDebug(&wantedText) << wanted;
                found << QString("%1 is %2, the model says %3").arg(what, shownText, wantedText);
            }
        };
        const auto label = [this](const char* name) { return find<QLabel>(*window, name); };
        expect("RES", label("RES")->text(), expectedRes(m));
        expect("USORTIE", label("USORTIE")->text(), expectedVoltage(m));
        expect("RES2", label("RES2")->text(), expectedRes2(m));
        for (std::size_t i = 0; i < spinners.size(); ++i) {
            expect(QString(spinnerNames[i]) + " position", spinners[i]->position(), m.digits[i]);
            expect(digitLabelNames[i], label(digitLabelNames[i])->text(),
                   QString::number(m.digits[i]));
        }
        for (auto [box, boxModel] :
             {std::pair{base, &m.base}, std::pair{multiplier, &m.multiplier}}) {
            expect(box->objectName() + " text", box->lineEdit()->text(), boxModel->shown);
            expect(box->objectName() + " selected entry", box->selectedIndex(), boxModel->selected);
        }
        expect("the page in front", find<PageControl>(*window, "PageControl1")->currentIndex(),
               m.page);
        // A result written in place keeps its label sized to it.
        for (const char* name : {"RES", "USORTIE", "RES2", "FR22", "FR21", "FR2A", "FR2B"}) {
            expect(QString(name) + " size", label(name)->size(), label(name)->sizeHint());
        }
        expect("an open list", QApplication::activePopupWidget(), nullptr);
        return found.join("; ");
    }

    void note(const QString& action) {
        history.push_back(QString("step %1: %2").arg(step).arg(action));
        if (history.size() > historyShown) {
            history.pop_front();
        }
    }

    QString failure(const QString& what) const {
        QString text = QString("seed %1, step %2: %3\nThe last actions, the failing one last:")
                           .arg(walkedSeed)
                           .arg(step)
                           .arg(what);
        for (const QString& action : history) {
            text += "\n  " + action;
        }
        return text;
    }

    std::uint32_t walkedSeed = 0;
    std::mt19937 random;
    int step = 0;
    std::deque<QString> history;
    Model model;
    std::unique_ptr<MainWindow> window;
    EntryBox* base = nullptr;
    EntryBox* multiplier = nullptr;
    QTabBar* tabs = nullptr;
    std::array<Spinner*, 4> spinners{};
};

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"
