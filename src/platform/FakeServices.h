#pragma once

#include "HttpClient.h"
#include "Services.h"

#include <QHash>
#include <QList>
#include <QQueue>

#include <functional>

// Services for tests and headless scripts: records what the program did and answers from queues.
class FakeServices : public Services
{
public:
    struct ShownMessage
    {
        Message message;
        int answer = Ok;
        bool unanswered = false; // a question arrived with no answer queued
    };

    int message(const Message &message, QWidget *parent = nullptr) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void openAddress(const QString &address) override;
    // Answers at once, before it returns, from `http` or `httpBodies`.
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override;
    QSize screenSize() override;
    void wait(int ms) override;
    // `automation`, when set, makes the page drivers; otherwise the real one drives real pages.
    std::unique_ptr<PageAutomation> pageAutomation() override;

    // Answers for the next questions, in order (MessageResult values). A box with only OK needs none.
    void queueAnswer(int answer) { answers.enqueue(answer); }

    QList<ShownMessage> messages;
    QQueue<int> answers;
    QString clipboard;
    QStringList opened;
    QSize screen{1366, 768};
    qint64 waitedMs = 0;
    // Whole replies by address (a time-out, a server error, …), asked first.
    QHash<QString, HttpReply> httpReplies;
    // Canned HTTP bodies by address; missing addresses fail as unreachable (empty), except the
    // sample addresses that have a shipped picture (SamplePictures.h). `http`, when set, answers
    // instead.
    QHash<QString, QByteArray> httpBodies;
    std::function<QByteArray(const QString &)> http;
    QStringList requested;
    // Runs whenever an address is opened (scripts use it to keep a preview file's bytes).
    std::function<void(const QString &)> onOpen;
    std::function<std::unique_ptr<PageAutomation>()> automation;
};
