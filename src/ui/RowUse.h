#pragma once

#include <QList>
#include <QStringList>

class ControlForm;
class QWidget;

// Rows of fields that a picture count leaves out.
namespace rowUse {

// Greys `field` as beyond the count `count` (disabled, with the tooltip "图片张数为 N 时不使用"),
// or, with `unused` false, gives a field greyed so its state and tooltip back.
void markUnused(QWidget *field, bool unused, int count);

// Leaves every row in sight but greys those from index `count` on, so a row that is shown either
// counts or visibly does not. For a window that opens with all its rows until the first choice
// of the count hides some; showing a row again (EffectKit::showRows) gives it back.
void greyRowsBeyond(const ControlForm &named, const QList<QStringList> &rows, int count);

} // namespace rowUse
