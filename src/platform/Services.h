#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;
struct HttpReply;

// Results of a message box, as every caller compares them.
enum MessageResult : int { Ok = 0, Cancel = 1, Abort = 2, Retry = 3, Ignore = 4, Yes = 5, No = 6 };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Question, Warning, Error };

inline const QString &defaultMessageTitle()
{
    static const QString title = QStringLiteral("信息：");
    return title;
}

struct Message
{
    QString text;
    QString title = defaultMessageTitle();
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // Captions of the buttons in the order of `buttons` ("保存", "不保存", "取消" for YesNoCancel);
    // empty: the standard captions.
    QStringList captions = {};
};

#include <memory>

class PageAutomation;

// Every effect outside the process goes through one Services object handed to the windows: the
// real one talks to Qt, the fake one records and answers from a queue, so tests and scripts run
// headless and deterministic.
class Services
{
public:
    virtual ~Services() = default;

    // Shows a modal message box over `parent` and returns the MessageResult of the button pressed.
    virtual int message(const Message &message, QWidget *parent = nullptr) = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    // Hands an address or a local file path to the system's default handler.
    virtual void openAddress(const QString &address) = 0;

    // GET `address` without waiting for it: `done` runs later, on the caller's thread, with the
    // reply (`ok` false on any failure). When `context` is destroyed first (its window closed),
    // the request is cancelled and `done` never runs. HttpClient::textOf() gives the body's text.
    virtual void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) = 0;

    virtual QSize screenSize() = 0;

    // Blocks the caller for `ms` milliseconds while the windows stay painted.
    virtual void wait(int ms) = 0;

    // A new driver of web pages in a hidden browser (one per window that drives a page).
    virtual std::unique_ptr<PageAutomation> pageAutomation();
};

// Text of a button set as scripts and logs name it: "OK", "Yes,No", …
QString buttonsText(MessageButtons buttons);
// The word for a result: "ok", "cancel", "yes", "no", …
QString resultWord(int result);
// True when the box offers more than one button, i.e. asks the user something.
bool isQuestion(MessageButtons buttons);
