#pragma once

#include <QString>

class QWidget;

// What a script does to one control and reads from it, by the control's kind. Every function
// throws automation::ScriptError (line 0; the runner fills in the line) when the command does not
// fit the control or the user could not do it (a hidden or disabled control).
namespace automation::controls {

// The kind as the script language names it: "edit box", "button", "combo box", …
QString kindName(const QWidget *control);

// A user's mouse click: the focus moves to the control if it takes focus on a click, then the
// press and release reach it. Buttons of every kind and clickable labels.
void click(QWidget *control, const QString &name);
// Moves the keyboard focus to the control; the control that had it loses it first.
void focus(QWidget *control, const QString &name);
// Selects all of an edit box's text and pastes `text` over it: one text change.
void setText(QWidget *control, const QString &name, const QString &text);
// Selects item `index` of a combo box or page `index` of a tab control, as a user would.
void choose(QWidget *control, const QString &name, int index);
// A colour picker reports the colour (red, green, blue 0 … 255).
void pickColour(QWidget *control, const QString &name, int red, int green, int blue);

// The value `print` shows: a text, a list view's rows (cells joined by tab, rows by line feed).
QString value(const QWidget *control, const QString &name);
// The `state` line without the name: "visible=1 enabled=1 x=… y=… w=… h=… bg=#RRGGBB[ checked=…| index=…]".
QString state(const QWidget *control, const QWidget *window);

} // namespace automation::controls
