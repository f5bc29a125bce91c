#pragma once

#include <QString>

// Addresses in generated code. A template puts picture and link addresses into attribute values
// (href, src, data-ks-lazyload, …) and CSS url(…) slots; a pasted address that holds a quote or
// an angle bracket would end its attribute there and turn the rest into live markup. So a value
// that stands in such a slot is written as an address: blanks around it dropped (a browser drops
// them too), and the characters that could end the slot percent-encoded. Which slot a value
// stands in is decided by the template (see ContextSlots.h).
namespace addressSlots {

// `value` as it may stand inside an address slot of an attribute: ", ', <, >, ` and blanks
// inside percent-encoded.
QString encoded(const QString &value);

// As encoded(), for the inside of a CSS url(…): also (, ) and \, which would end the url early.
QString encodedForCss(const QString &value);

// The scheme `value` has for a browser ("javascript", "data", …, lower case), or empty when it
// has none. Read as the browser reads an attribute: character references decoded, tabs and line
// ends inside and blanks and control characters around dropped.
QString schemeOf(const QString &value);

} // namespace addressSlots
