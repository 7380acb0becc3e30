/*
 * Registers the accessible factories of the program's widgets with Qt, one after the other.
 */
#include "ui/accessible/accessible_interfaces.h"

#include <QAccessible>

#include "ui/accessible/announcer_accessible.h"
#include "ui/accessible/entry_box_accessible.h"
#include "ui/accessible/result_label_accessible.h"
#include "ui/accessible/spinner_accessible.h"
#include "ui/accessible/structure_accessible.h"

void installAccessibleInterfaces() {
    // Qt asks the installed factories until one returns an interface, so a widget class missing
    // here falls back to Qt's own.
    for (const QAccessible::InterfaceFactory factory :
         {entryBoxAccessible, resultLabelAccessible, spinnerAccessible, windowAccessible,
          bevelAccessible, pageStackAccessible, pictureAccessible, decorativeLabelAccessible,
          announcerAccessible, announcementAccessible}) {
        QAccessible::installFactory(factory);
    }
}
