#include "Substitution.h"

#include "CompiledTemplate.h"
#include "ReplaceAll.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr size_t kKeptPlans = 32;

struct KeptPlan
{
    QString text;      // the text the plan was made for; shares its data when the caller owned it
    bool sharesData;   // then the same data means the same text, as the data cannot change while shared
    QStringList words;
    std::shared_ptr<const CompiledTemplate> plan; // null when the text cannot be prepared
};

bool sameText(const KeptPlan &kept, const QString &text)
{
    if (kept.text.size() != text.size())
        return false;
    if (kept.sharesData && kept.text.constData() == text.constData())
        return true;
    return !text.data_ptr().isMutable() && kept.text == text;
}

std::shared_ptr<const CompiledTemplate> planFor(const QString &text, const QStringList &words)
{
    // Most recently used first.
    thread_local std::vector<KeptPlan> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (sameText(*it, text) && it->words == words) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().plan;
        }
    }
    const bool owned = text.data_ptr().isMutable();
    KeptPlan made{owned ? text : QString(text.constData(), text.size()), owned, words,
                  CompiledTemplate::compile(text, words)};
    if (kept.size() == kKeptPlans)
        kept.pop_back();
    kept.insert(kept.begin(), std::move(made));
    return kept.front().plan;
}

// The plain rule: each step's word replaced by its value, step after step.
QString applyStepByStep(QString text, const QStringList &words, const QList<QString> &values)
{
    for (qsizetype k = 0; k < words.size(); ++k)
        text = replaceAll(text, words.at(k), values.value(k));
    return text;
}

} // namespace

QString applySubstitutions(QString text, const SubstitutionList &steps)
{
    // Reading a value does not depend on the text, so all values are read first, in step order.
    QStringList words;
    QList<QString> values;
    words.reserve(steps.size());
    values.reserve(steps.size());
    for (const SubstitutionStep &step : steps) {
        words.append(step.word);
        values.append(step.value ? step.value() : QString());
    }
    if (text.isEmpty() || steps.isEmpty())
        return text;
    if (const auto plan = planFor(text, words)) {
        if (std::optional<QString> result = plan->apply(values))
            return *std::move(result);
    }
    return applyStepByStep(std::move(text), words, values);
}
