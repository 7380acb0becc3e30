#include "calc/window_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using calc::Control;
using calc::ControlKind;

// Each control is found by its own name, stands on the window or on one of its pages (a page on
// the page control), and is headed, where it is, by a label beside it on the same page.
TEST(WindowForm, EachControlHasItsPlace) {
    std::set<std::string_view> ids;
    for (const calc::ControlForm& control : calc::windowForm().controls) {
        EXPECT_TRUE(ids.insert(control.id).second) << control.id << " twice";
        EXPECT_EQ(&calc::formOf(control.control), &control);
        if (control.kind == ControlKind::page) {
            EXPECT_EQ(calc::formOf(*control.parent).kind, ControlKind::pageControl) << control.id;
        } else if (control.parent) {
            EXPECT_EQ(calc::formOf(*control.parent).kind, ControlKind::page) << control.id;
        }
        if (control.caption) {
            const calc::ControlForm& caption = calc::formOf(*control.caption);
            EXPECT_EQ(caption.kind, ControlKind::label) << control.id;
            EXPECT_EQ(caption.parent, control.parent) << control.id;
            EXPECT_FALSE(caption.text.empty()) << control.id;
        }
    }
    EXPECT_TRUE(ids.insert(calc::windowForm().id).second);
}

// What screen readers call each control: a box by its heading, the others that have no text of
// their own by a name.
TEST(WindowForm, EachControlIsNamed) {
    for (const calc::ControlForm& control : calc::windowForm().controls) {
        switch (control.kind) {
            case ControlKind::entryBox:
                EXPECT_TRUE(control.caption.has_value()) << control.id;
                EXPECT_FALSE(control.entries.empty()) << control.id;
                break;
            case ControlKind::result:
            case ControlKind::spinner:
            case ControlKind::picture:
            case ControlKind::page:
                EXPECT_FALSE(control.name.empty()) << control.id;
                break;
            default:
                break;
        }
    }
}

// The digits' spinners as the resistor page needs them: the tens 0 to 2, the others 0 to 9.
TEST(WindowForm, SpinnersSpanTheWantedVoltages) {
    EXPECT_EQ(calc::formOf(Control::tensSpinner).maximum, 2);
    for (const Control spinner :
         {Control::voltsSpinner, Control::tenthsSpinner, Control::hundredthsSpinner}) {
        EXPECT_EQ(calc::formOf(spinner).minimum, 0);
        EXPECT_EQ(calc::formOf(spinner).maximum, 9);
    }
    EXPECT_EQ(calc::formOf(Control::tensSpinner).minimum, 0);
}

}  // namespace
