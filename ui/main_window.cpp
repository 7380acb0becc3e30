#include "ui/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>

#include "ui/announcer.h"
#include "ui/core_text.h"
#include "ui/entry_box.h"
#include "ui/form_widgets.h"
#include "ui/frame_placement.h"
#include "ui/page_control.h"
#include "ui/result_label.h"
#include "ui/spinner.h"

namespace {

using calc::Control;
using calc::ControlKind;

// Whether Tab stops at a control: the tab row, the boxes, the spinners and the results that say
// so.
bool takesTab(const calc::ControlForm& control) {
    switch (control.kind) {
        case ControlKind::pageControl:
        case ControlKind::entryBox:
        case ControlKind::spinner:
            return true;
        default:
            return control.tabStop;
    }
}

}  // namespace

// Every computed number follows the user's regional decimal separator.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), model(calc::startModel(QLocale::system().decimalPoint().toStdString())) {
    dressWindow(*this);
    const calc::WindowForm& form = calc::windowForm();
    QWidget* lastTabStop = nullptr;
    for (const calc::ControlForm& control : form.controls) {
        QWidget* parentWidget = control.parent ? widgetOf(*control.parent) : this;
        QWidget* widget = buildControl(control, parentWidget);
        controls[static_cast<std::size_t>(control.control)] = widget;
        if (takesTab(control)) {
            if (lastTabStop != nullptr) {
                setTabOrder(lastTabStop, widget);
            }
            lastTabStop = widget;
        }
        if (control.kind == ControlKind::entryBox) {
            // Screen readers call a box by the label above it.
            static_cast<QLabel*>(widgetOf(*control.caption))->setBuddy(widget);
        }
        connectControl(control.control);
    }
    static_cast<PageControl*>(widgetOf(Control::pages))
        ->setCurrentWidget(widgetOf(form.pageInFront));
    draw(calc::view(model));
    placeOnScreen();
}

// The controls go after the window's own part is gone: none may hand it an intent then.
MainWindow::~MainWindow() {
    for (QWidget* control : controls) {
        control->disconnect(this);
    }
}

void MainWindow::connectControl(Control control) {
    QWidget* widget = widgetOf(control);
    if (auto* box = qobject_cast<EntryBox*>(widget)) {
        connect(box, &EntryBox::picked, this, [this, control](int entry) {
            dispatch(calc::intent::Pick{control, entry});
        });
        connect(box, &EntryBox::edited, this, [this, control](const QString& text) {
            dispatch(calc::intent::Edit{control, text.toStdString()});
        });
        connect(box, &EntryBox::stepped, this, [this, control](int entries) {
            dispatch(calc::intent::StepBox{control, entries});
        });
        connect(box, &EntryBox::exited, this,
                [this, control] { dispatch(calc::intent::LeaveBox{control}); });
    } else if (auto* spinner = qobject_cast<Spinner*>(widget)) {
        connect(spinner, &Spinner::arrowPressed, this, [this, control](calc::Arrow arrow) {
            dispatch(calc::intent::PressArrow{control, arrow});
        });
        connect(spinner, &Spinner::arrowRepeated, this,
                [this] { dispatch(calc::intent::RepeatArrow{}); });
        connect(spinner, &Spinner::arrowReleased, this,
                [this] { dispatch(calc::intent::ReleaseArrow{}); });
        connect(spinner, &Spinner::stepped, this, [this, control](int steps, bool repeated) {
            dispatch(calc::intent::StepDigit{control, steps, repeated});
        });
    }
}

void MainWindow::dispatch(const calc::Intent& intent) {
    model = calc::update(std::move(model), intent);
    draw(calc::view(model));
}

// Each control shows what the view gives it, where that changed since the last view; those it
// gives nothing keep their form's look.
void MainWindow::draw(const calc::WindowView& view) {
    for (const calc::ControlForm& control : calc::windowForm().controls) {
        const calc::ControlView& shown = view.of(control.control);
        if (shown == drawn.of(control.control)) {
            continue;
        }
        QWidget* widget = widgetOf(control.control);
        switch (control.kind) {
            case ControlKind::result:
                static_cast<ResultLabel*>(widget)->draw(shown);
                break;
            case ControlKind::entryBox:
                static_cast<EntryBox*>(widget)->draw(shown);
                break;
            case ControlKind::spinner:
                static_cast<Spinner*>(widget)->draw(shown);
                break;
            case ControlKind::label: {
                // A label is sized to its text, as every label is.
                auto* label = static_cast<QLabel*>(widget);
                label->setText(qt(shown.text.value_or("")));
                label->adjustSize();
                break;
            }
            default:
                widget->setAccessibleDescription(qt(shown.description.value_or("")));
                break;
        }
    }
    drawn = view;
    auto* announcer = static_cast<Announcer*>(widgetOf(Control::announcer));
    for (const std::string& announcement : view.announcements) {
        announcer->announce(qt(announcement));
    }
}

bool MainWindow::event(QEvent* event) {
    // A window manager adds its frame only once the window is shown: place it again, frame
    // included, when the frame first shows up.
    if (event->type() == QEvent::Move && !placedWithFrame && frameGeometry().size() != size()) {
        placedWithFrame = true;
        placeOnScreen();
    }
    return QWidget::event(event);
}

void MainWindow::placeOnScreen() {
    move(framePlacement(screen()->availableGeometry(), frameGeometry().size()));
}
