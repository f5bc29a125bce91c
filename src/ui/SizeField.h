#pragma once

#include "ControlRow.h"
#include "gen/Numbers.h"

#include <QString>

class QLineEdit;
class QWidget;

// Size fields: the edit boxes that hold a number of pixels (a width, a height, a gap, an offset).
// They are the edit boxes whose design text is a plain number. The field shows what was typed;
// the value it puts into the code (EffectKit::fromControl) is the number it plainly means
// ("１２０", "120px" and " 120 " all give 120, see numbers::sizeText), anything else as typed. While the field holds something
// that is not such a number, it shows a red frame and a tooltip that says what it expects.
namespace sizeField {

enum class Kind {
    None,
    Size,   // zero or more
    Offset, // a position or shift, which may be negative
};

// What the control of `row` is, from its kind, design text and name.
Kind kindFor(const ControlRow &row);

// Makes `edit` a size field of `kind`: its text is read as a size from now on, and it shows when
// it holds something else.
void attach(QLineEdit *edit, Kind kind);

// Whether `control` is a size field.
bool isSizeField(const QWidget *control);

// The text of a size field as generation takes it: the mended number, or the text as typed.
QString value(const QLineEdit *edit);

// Empty while the field holds a number it can use; otherwise what it expects, in the words of its
// tooltip ("要填写数字（像素），例如 950").
QString problem(const QLineEdit *edit);

} // namespace sizeField
