#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The window's structure as screen readers see it. Factories for QAccessible::installFactory.

// The window is a frame, whose name is its title: Qt's own interface makes a window that is
// neither a main window nor a dialog a filler, without a title to read.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object);

// A bare frame, a bevel around a heading or a result, is decoration: a filler, which screen
// readers pass over, where Qt's own interface would have them say "cadre" in a review.
QAccessibleInterface* bevelAccessible(const QString& className, QObject* object);

// The stack of pages of the page control holds, for screen readers, the page in front alone, as
// what shows; it is a filler, not a layered pane that Orca would name on the way into a page.
QAccessibleInterface* pageStackAccessible(const QString& className, QObject* object);

// The schematic is a picture, which screen readers call by what it shows.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object);

// A decorative label is a filler without a name or a text, which screen readers pass over.
QAccessibleInterface* decorativeLabelAccessible(const QString& className, QObject* object);
