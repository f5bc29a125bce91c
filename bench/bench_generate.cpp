// Generation speed: a 25 KB template through a 32-step substitution list, against the floor of
// copying the same bytes 32 times, measured in the same run. Prints both and their ratio, the
// plain step-by-step rule for comparison (whose result generation must equal), and generation
// with every value written for its context, as the windows generate.
#include "gen/ContextSlots.h"
#include "gen/ReplaceAll.h"
#include "gen/Substitution.h"
#include "gen/Templates.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Appends whole copies of the template until the UTF-8 size reaches 25 KB, so the text can pass 25
// KB by up to one copy.
QString template25k()
{
    const QString base = templates::load(QStringLiteral("fullscreen-carousel/flagship/6.html"));
    QString text;
    while (text.toUtf8().size() < 25 * 1024)
        text += base;
    return text;
}

SubstitutionList flagshipLikeSteps()
{
    SubstitutionList steps;
    // Each value is a function that returns a fixed string, so calling a step's value costs only a
    // copy of that string.
    auto constant = [](QString value) { return [value] { return value; }; };
    steps.append({"模板居中调节", constant("-50")});
    for (int n = 1; n <= 6; ++n)
        steps.append({QStringLiteral("大图地址%1").arg(n), constant(QStringLiteral("https://img.alicdn.com/imgextra/i1/%1/banner.jpg").arg(n))});
    for (int n = 1; n <= 6; ++n)
        steps.append({QStringLiteral("小图地址%1").arg(n), constant(QStringLiteral("https://img.alicdn.com/imgextra/i2/%1/thumb.jpg").arg(n))});
    for (int n = 1; n <= 6; ++n)
        steps.append({QStringLiteral("链接地址%1").arg(n), constant(QStringLiteral("https://shop.example.com/item%1.htm").arg(n))});
    // These thirteen pairs bring the list to 32 steps; the last two have empty values.
    const char *rest[][2] = {{"箭头1", "https://img/l.png"}, {"箭头2", "https://img/r.png"}, {"箭头间隔", "960"},
                             {"大图尺寸1", "1920"}, {"大图尺寸2", "500"}, {"模板占位", "490"}, {"小图宽", "186"},
                             {"小图高", "48"}, {"距顶", "444"}, {"边框", "2"}, {"biankuangse", "#33CCFF"},
                             {"不存在一", ""}, {"不存在二", ""}};
    for (auto &pair : rest)
        steps.append({QString::fromUtf8(pair[0]), constant(QString::fromUtf8(pair[1]))});
    return steps; // 1 + 18 + 13 = 32 steps
}

// Applies the steps in list order, each to the output of the one before, so a later word can match
// text that an earlier value put in; generation is checked against this result.
QString stepByStep(QString text, const SubstitutionList &steps)
{
    for (const SubstitutionStep &step : steps)
        text = replaceAll(text, step.word, step.value());
    return text;
}

// Keeps the fastest round, not the mean, so a round slowed by the scheduler does not count. The
// start value of 1e300 means the first round always replaces it.
template<class F>
double bestNanoseconds(F &&work, int rounds)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString text = template25k();
    const SubstitutionList steps = flagshipLikeSteps();
    const QByteArray bytes = text.toUtf8();
    std::vector<char> target(size_t(bytes.size()));
    // Each timed lambda adds its result's size here, so the work is used and cannot be dropped.
    volatile qsizetype sink = 0;

    // The first call is timed on its own because it includes preparing the template, which later
    // calls do not repeat.
    QElapsedTimer firstCall;
    firstCall.start();
    const QString generated = applySubstitutions(text, steps);
    const double first = double(firstCall.nsecsElapsed());
    // The results are compared before anything is timed, so a mismatch ends the run with 1 and no
    // figures.
    if (generated != stepByStep(text, steps)) {
        std::printf("generated text differs from the step-by-step result\n");
        return 1;
    }
    const double plain = bestNanoseconds([&] { sink = sink + stepByStep(text, steps).size(); }, 30);
    const double generate = bestNanoseconds([&] { sink = sink + applySubstitutions(text, steps).size(); }, 300);
    const double floor = bestNanoseconds(
        [&] {
            // The floor copies the UTF-8 bytes 32 times, once per step. Reading one byte of each
            // copy into the sink keeps the copy observed.
            for (int i = 0; i < 32; ++i) {
                std::memcpy(target.data(), bytes.constData(), size_t(bytes.size()));
                sink = sink + target[size_t(i) % target.size()];
            }
        },
        300);
    std::printf("template: %lld bytes, %lld steps\n", qlonglong(bytes.size()), qlonglong(steps.size()));
    // A ratio is a time divided by the floor. For example, 250 us against a 100 us floor prints
    // 2.50.
    std::printf("first call (prepares the template): %.1f us\nstep by step: %.1f us (ratio %.2f)\n", first / 1000,
                plain / 1000, plain / floor);
    std::printf("generate: %.1f us\nfloor (32 copies): %.1f us\nratio: %.2f\n", generate / 1000, floor / 1000,
                generate / floor);
    // What the windows generate: the same steps with every value written for its context.
    if (contextSlots::fill(text, steps) != generated) {
        std::printf("values written for their context differ from the plain rule\n");
        return 1;
    }
    const double inContext = bestNanoseconds([&] { sink = sink + contextSlots::fill(text, steps).size(); }, 100);
    std::printf("generate, values written for their context: %.1f us (ratio %.2f)\n", inContext / 1000,
                inContext / floor);
    return 0;
}
