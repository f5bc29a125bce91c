#include "ColourText.h"

namespace colour {

QString text(quint32 value, Hash hash)
{
    auto hex = [](quint32 byte) { return QString::number(byte & 0xFF, 16).toUpper().rightJustified(2, u'0'); };
    const QString digits = hex(value) + hex(value >> 8) + hex(value >> 16);
    return hash == Hash::With ? u'#' + digits : digits;
}

} // namespace colour
