#pragma once

#include "Substitution.h"

#include <QString>

// Addresses in generated code. A template puts picture and link addresses into attribute values
// (href, src, data-ks-lazyload, …) and CSS url(…) slots; a pasted address that holds a quote or
// an angle bracket would end its attribute there and turn the rest into live markup. So a word
// that stands in such a slot gets its value as an address: blanks around it dropped (a browser
// drops them too), and the characters that could end the slot (", ', <, >, `, and blanks inside)
// percent-encoded. Words in text and in other attributes keep their values exactly as typed:
// owners paste markup into text fields on purpose.
namespace addressSlots {

// `value` as it may stand inside an address slot.
QString encoded(const QString &value);

// Whether `word` stands in an address slot anywhere in `text`.
bool inAddressSlot(const QString &text, const QString &word);

// The steps, with the values of words that stand in an address slot of `text` encoded.
SubstitutionList guarded(const QString &text, SubstitutionList steps);

// The code of `text` after `steps`, with the addresses guarded: what every effect generates.
QString fill(const QString &text, const SubstitutionList &steps);

} // namespace addressSlots
