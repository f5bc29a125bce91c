#pragma once

#include "platform/FakeServices.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

class HttpClient;

// The services of a script run: message boxes are answered from the script's `answer` queue and
// recorded, the clipboard is the program's own, addresses handed to the shell are recorded (and a
// local file's bytes kept as they were at that moment), waits complete at once.
//
// A script run reaches nothing outside this machine. HTTP is real for localhost and loopback
// addresses only (redirects included); a request for any other host is not sent but refused and
// recorded in `refusedRequests`, which the runner reports as the failure of the line that caused
// it. The runner waits for the requests a command started before it runs the next line.
//
// The shell is guarded as the desktop's is: an address the program would not hand to the desktop
// (see QtServices::openableUrl) is refused with the same message the user reads, is not recorded
// as opened, and no local file is read for it.
class ScriptServices final : public FakeServices
{
    Q_DISABLE_COPY_MOVE(ScriptServices)
public:
    ScriptServices();
    ~ScriptServices() override;

    void openAddress(const QString &address) override;
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override;
    // Requests started and neither answered nor cancelled yet.
    int runningRequests() const { return *m_running; }

    // Addresses of requests refused because they would leave this machine, in order.
    QStringList refusedRequests;

    // The bytes of the last opened local file; `hasKeptFile` is false until one was opened.
    bool hasKeptFile() const { return m_hasKeptFile; }
    QByteArray keptFile() const { return m_keptFile; }

    // The local file an opened address names, or an empty text for anything else.
    static QString localFileOf(const QString &address);
    // Whether a script run may request `address`: an address that is no http(s) address at all
    // is left to the HTTP client, which fails it; a web address must name this machine.
    static bool staysOnThisMachine(const QString &address);

private:
    std::unique_ptr<HttpClient> m_http;
    std::shared_ptr<int> m_running = std::make_shared<int>(0); // shared with the requests, which may outlive us
    bool m_hasKeptFile = false;
    QByteArray m_keptFile;
};
