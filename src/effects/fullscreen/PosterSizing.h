#pragma once

#include <QString>

class EffectKit;

// How a full-width poster sits on the shop's 950 px column, shared by every poster window: a
// centring value that follows the poster's width, a reserved module height that follows its
// height, and the arrows that step a centring value by hand. Texts that are not numbers count
// as 0, so an empty width centres by -475 and an empty height reserves -40.
namespace posterSizing {

constexpr int kColumn = 950;

// whole((width - 950) / 2), the width read as a whole number: "1920" gives "485".
QString centringFor(const QString &widthText);
// height - `less`: "500" gives "460" for 40.
QString heightLess(const QString &heightText, int less);
// A centring value's whole number stepped by `delta`: "50" +1 gives "51", "abc" +1 gives "1".
QString stepped(const QString &valueText, int delta);

// Whenever the text of `width` changes, `centring` gets centringFor(width).
void coupleCentring(EffectKit &inputs, const QString &width, const QString &centring);
// Whenever the text of `height` changes, `target` gets heightLess(height, less).
void coupleHeight(EffectKit &inputs, const QString &height, const QString &target, int less);
// A click on `label` steps `field` by `delta`.
void stepOnClick(EffectKit &inputs, const QString &label, const QString &field, int delta);

} // namespace posterSizing
