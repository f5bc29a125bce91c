#pragma once

#include <QString>
#include <QtGlobal>

// Colour pickers report a colour value 0x00BBGGRR (red in the lowest byte). Templates need it as
// "#RRGGBB"; one window writes the six digits without the "#".
namespace colour {

enum class Hash { With, Without };

QString text(quint32 value, Hash hash = Hash::With);

// The colour value for red, green and blue components (0 … 255 each).
constexpr quint32 value(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

} // namespace colour
