/*
 * Turns a poster's width and height texts into centring and reserved-height texts, and wires these
 * conversions to a window's controls. Each coupling helper hooks a text-change or click handler
 * that recomputes one control's text from current values every time it fires.
 */
#include "PosterSizing.h"

#include "gen/Numbers.h"
#include "ui/EffectKit.h"

namespace posterSizing {

QString centringFor(const QString &widthText)
{
    const double width = numbers::whole(numbers::leading(widthText));
    return numbers::text(numbers::whole((width - kColumn) / 2));
}

QString heightLess(const QString &heightText, int less)
{
    // Unlike the other two helpers, no whole() is applied here, so whatever leading() reads passes
    // straight through.
    return numbers::text(numbers::leading(heightText) - less);
}

QString stepped(const QString &valueText, int delta)
{
    return numbers::text(numbers::whole(numbers::leading(valueText)) + delta);
}

void coupleCentring(EffectKit &inputs, const QString &width, const QString &centring)
{
    // The kit is captured by reference, so it must outlive the handler; the two control names are
    // copied into it.
    inputs.onTextChanged(width, [&inputs, width, centring] { inputs.setText(centring, centringFor(inputs.text(width))); });
}

void coupleHeight(EffectKit &inputs, const QString &height, const QString &target, int less)
{
    inputs.onTextChanged(height,
                         [&inputs, height, target, less] { inputs.setText(target, heightLess(inputs.text(height), less)); });
}

void stepOnClick(EffectKit &inputs, const QString &label, const QString &field, int delta)
{
    inputs.onClick(label, [&inputs, field, delta] { inputs.setText(field, stepped(inputs.text(field), delta)); });
}

} // namespace posterSizing
