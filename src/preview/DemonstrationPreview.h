#pragma once

#include <QString>

#include <functional>

class EffectKit;
class WindowHost;
struct Demonstration;

// "预览效果" of an effect window: fetch the effect's finished demonstration into the window's code
// box, swap in the agent's shop address, and show it in the preview page. A second click while the
// request runs is ignored. When the fetch gives nothing (a failure, an error page, an empty answer),
// the page shows `localExample`'s code instead (the window's own effect), under a one-line note
// that names what went wrong and that this is a local example; without a local example a failure
// gives an empty module. When the host names no demonstration server, `localExample`'s code is the
// demonstration, with no note and no request (without a local example: a message that says how to
// set a server).
void previewDemonstration(EffectKit &page, const Demonstration &demonstration, const WindowHost &host,
                          const std::function<QString()> &localExample = {});

// The fetched demonstration, or, when the fetch gave nothing (an unreachable server, an empty
// answer), the note and the code of `localExample`. Without a local example: the fetched text.
// `cause` says why nothing came (empty: the server gave no demonstration).
QString demonstrationOrLocalExample(const QString &fetched, const std::function<QString()> &localExample,
                                    const QString &cause = {});
// The message of "预览效果" when there is neither a demonstration server nor a local example.
QString noServerText();
// The one-line note above a local example, naming `cause`.
QString localExampleNote(const QString &cause = {});
