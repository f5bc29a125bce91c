#pragma once

#include <QList>
#include <QString>

#include <functional>

// One step of an effect's substitution list: a placeholder word and the text that replaces it.
// The text is read when generation runs: usually the current text of one control, sometimes a
// value the effect computes or a constant. Reading it never depends on the text being generated.
struct SubstitutionStep
{
    QString word;
    std::function<QString()> value;
};

// The ordered steps of one effect. The order is part of the effect: a value that holds a later
// step's word is changed by that later step.
using SubstitutionList = QList<SubstitutionStep>;

// Runs every step over `text`, in order: the result is always that of replacing all of each
// step's word, one step after the other. Each value is read once, in step order.
//
// Templates are constant, so the work that depends only on the text and the words is kept
// between calls (for a bounded number of text and word-list pairs, per thread): a call with the
// same text (the same shared string, or equal text that the string does not own) and the same
// words then assembles its result in one pass, unless a value could meet a later step's word.
QString applySubstitutions(QString text, const SubstitutionList &steps);
