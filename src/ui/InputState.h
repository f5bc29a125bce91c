#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// What a user can set in a window, read and written in one generic walk over its named controls:
// edit boxes (one line or several) that are not read-only, combo boxes, radio buttons, check
// boxes and colour pickers. Labels, buttons, the hidden code box and other controls the program
// writes itself are no inputs. Values are kept by control name: a text for an edit box, an item
// number for a combo box, true or false for a radio button or check box, "#RRGGBB" for a colour
// picker.
namespace inputState {

// The named input controls under `root` (root included), in creation order.
QList<QWidget *> inputs(const QWidget *root);

// Every input under `root` with its value; with `only` given, just those names.
QJsonObject capture(const QWidget *root, const QStringList &only = {});

// Writes `values` into the inputs under `root` as a user's choices would land, without the
// questions and copies a user's clicks can start: choices first (combo items, then the radio
// buttons and check boxes that change, through a click, so the rules that follow a choice run),
// then the texts (as the program writes texts, so derived fields follow; a text a later rule
// overwrote is set again), then the colour
// pickers (shown, not reported). Names with no control, and values of the wrong kind for their
// control, are left out; inputs without a value keep what they hold.
void apply(QWidget *root, const QJsonObject &values);

// Calls `changed` whenever one of the inputs under `root` changes, by the user or the program.
void watch(const QWidget *root, QObject *context, const std::function<void()> &changed);

} // namespace inputState
