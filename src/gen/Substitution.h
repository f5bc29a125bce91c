#pragma once

#include <QList>
#include <QString>

#include <functional>

// One step of an effect's substitution list: a placeholder word and the text that replaces it.
// The text is read when the step runs: usually the current text of one control, sometimes a
// value the effect computes or a constant.
struct SubstitutionStep
{
    QString word;
    std::function<QString()> value;
};

// The ordered steps of one effect. The order is part of the effect: a value that holds a later
// step's word is changed by that later step.
using SubstitutionList = QList<SubstitutionStep>;

// Runs every step over `text`, in order.
QString applySubstitutions(QString text, const SubstitutionList &steps);
