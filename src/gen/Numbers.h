#pragma once

#include <QString>
#include <QStringView>

// Numbers live as the texts of edit boxes. A computation reads the leading decimal number of a
// text and writes its result back as plain decimal text; these helpers are the only place that
// knows how.
namespace numbers {

// The leading decimal number of `text`: leading blanks skipped, an optional sign, digits with an
// optional fraction and exponent. 0 when the text does not start with a number.
double leading(QStringView text);

// Plain decimal text without trailing zeros or exponent: 920 -> "920", 922.5 -> "922.5", -0 -> "0".
QString text(double value);

// Toward zero: 80.7 -> 80, -2.5 -> -2.
double truncated(double value);

// Halves away from zero: 84.5 -> 85, -0.5 -> -1.
double whole(double value);

// What a size field (a width, height, offset or gap in pixels) holds, read as the number it means.
// Full-width characters (as a Chinese input method gives them: "１２０", "ｐｘ") count as their
// plain ones, blanks around the number and one trailing "px" are dropped: "１２０px" -> "120".
struct SizeText
{
    enum class Kind {
        Number,   // a plain decimal number, possibly mended; `text` is it
        Empty,    // nothing but blanks
        Negative, // a number below zero (`text` is it) where only sizes of zero or more make sense
        NotANumber,
    };
    Kind kind;
    QString text; // the number as plain text, or the text as given when it is none
};
// `signedAllowed`: the field is an offset ("距左", "圆点左"), where a minus sign is a direction.
SizeText sizeText(const QString &text, bool signedAllowed);

} // namespace numbers
