#pragma once

#include <QString>

#include <functional>

class EffectInputs;
class WindowHost;
struct Demonstration;

// "预览效果" of an effect window: fetch the effect's finished demonstration into the window's code
// box, swap in the agent's shop address, and show it in the preview page. Every failure is silent:
// an unreachable server gives an empty module. A second click while the request runs is ignored.
// When the fetch gives nothing, the page shows `localExample`'s code instead (the window's own
// effect), under a one-line note that it is a local example.
void previewDemonstration(EffectInputs &page, const Demonstration &demonstration, const WindowHost &host,
                          const std::function<QString()> &localExample = {});

// The fetched demonstration, or, when the fetch gave nothing (an unreachable server, an empty
// answer), the note and the code of `localExample`. Without a local example: the fetched text.
QString demonstrationOrLocalExample(const QString &fetched, const std::function<QString()> &localExample);
// The one-line note above a local example.
QString localExampleNote();
