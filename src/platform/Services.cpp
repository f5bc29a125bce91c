/*
 * Turns message-box settings into the words that scripts and logs use, and gives the default
 * Services a real page driver. Each switch names every enumerator, so its fallback runs only for a
 * value outside them.
 */
#include "Services.h"

#include "WebPageAutomation.h"

QString buttonsText(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QStringLiteral("OK");
    case MessageButtons::OkCancel: return QStringLiteral("OK,Cancel");
    case MessageButtons::YesNo: return QStringLiteral("Yes,No");
    case MessageButtons::YesNoCancel: return QStringLiteral("Yes,No,Cancel");
    case MessageButtons::RetryCancel: return QStringLiteral("Retry,Cancel");
    case MessageButtons::AbortRetryIgnore: return QStringLiteral("Abort,Retry,Ignore");
    }
    return {};
}

QString resultWord(int result)
{
    switch (result) {
    case Ok: return QStringLiteral("ok");
    case Cancel: return QStringLiteral("cancel");
    case Abort: return QStringLiteral("abort");
    case Retry: return QStringLiteral("retry");
    case Ignore: return QStringLiteral("ignore");
    case Yes: return QStringLiteral("yes");
    case No: return QStringLiteral("no");
    }
    // A number outside MessageResult comes back as its digits; for example, 9 gives "9".
    return QString::number(result);
}

bool isQuestion(MessageButtons buttons) { return buttons != MessageButtons::Ok; }

// Each call makes a new driver that the caller owns. Its hidden page starts only at the first
// bind().
std::unique_ptr<PageAutomation> Services::pageAutomation() { return std::make_unique<WebPageAutomation>(); }
