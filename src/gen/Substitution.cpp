#include "Substitution.h"

#include "ReplaceAll.h"

QString applySubstitutions(QString text, const SubstitutionList &steps)
{
    for (const SubstitutionStep &step : steps)
        text = replaceAll(text, step.word, step.value ? step.value() : QString());
    return text;
}
