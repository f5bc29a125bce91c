#pragma once

#include "platform/FakeServices.h"

#include <QByteArray>
#include <memory>

class HttpClient;

// The services of a script run: message boxes are answered from the script's `answer` queue and
// recorded, the clipboard is the program's own, addresses handed to the shell are recorded (and a
// local file's bytes kept as they were at that moment, since a preview deletes its file soon
// after), waits complete at once. HTTP is real.
class ScriptServices : public FakeServices
{
public:
    ScriptServices();
    ~ScriptServices() override;

    QString httpGetText(const QString &address) override;
    QByteArray httpGetBytes(const QString &address) override;

    // The bytes of the last opened local file; `hasKeptFile` is false until one was opened.
    bool hasKeptFile() const { return m_hasKeptFile; }
    QByteArray keptFile() const { return m_keptFile; }

    // The local file an opened address names, or an empty text for anything else.
    static QString localFileOf(const QString &address);

private:
    std::unique_ptr<HttpClient> m_http;
    bool m_hasKeptFile = false;
    QByteArray m_keptFile;
};
