#pragma once

#include "platform/FakeServices.h"

#include <QByteArray>
#include <memory>

class HttpClient;

// The services of a script run: message boxes are answered from the script's `answer` queue and
// recorded, the clipboard is the program's own, addresses handed to the shell are recorded (and a
// local file's bytes kept as they were at that moment), waits complete at once. HTTP is real, and
// the runner waits for the requests a command started before it runs the next line.
class ScriptServices : public FakeServices
{
public:
    ScriptServices();
    ~ScriptServices() override;

    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override;
    // Requests started and neither answered nor cancelled yet.
    int runningRequests() const { return *m_running; }

    // The bytes of the last opened local file; `hasKeptFile` is false until one was opened.
    bool hasKeptFile() const { return m_hasKeptFile; }
    QByteArray keptFile() const { return m_keptFile; }

    // The local file an opened address names, or an empty text for anything else.
    static QString localFileOf(const QString &address);

private:
    std::unique_ptr<HttpClient> m_http;
    std::shared_ptr<int> m_running = std::make_shared<int>(0); // shared with the requests, which may outlive us
    bool m_hasKeptFile = false;
    QByteArray m_keptFile;
};
