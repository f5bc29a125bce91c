#include "ScriptServices.h"

#include "platform/HttpClient.h"
#include "platform/QtServices.h"
#include "platform/WebAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

HttpClient::Limits thisMachineOnly()
{
    HttpClient::Limits limits;
    limits.thisMachineOnly = true;
    return limits;
}

} // namespace

ScriptServices::ScriptServices() : m_http(std::make_unique<HttpClient>(thisMachineOnly()))
{
    onOpen = [this](const QString &address) {
        const QString path = localFileOf(address);
        if (path.isEmpty())
            return;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            m_keptFile = file.readAll();
            m_hasKeptFile = true;
        }
    };
}

ScriptServices::~ScriptServices() = default;

void ScriptServices::openAddress(const QString &address)
{
    // The desktop's guard first: what a user could not open, a script cannot either.
    if (!QtServices::openableUrl(address)) {
        message({QtServices::refusedText(address), defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning});
        return;
    }
    FakeServices::openAddress(address);
}

namespace {

// Counts a request as running for as long as it lives: it ends with the reply, or with the
// caller's context when that goes first (the request is cancelled then).
class RunningRequest : public QObject
{
public:
    RunningRequest(std::shared_ptr<int> running, QObject *context) : QObject(context), m_running(std::move(running))
    {
        ++*m_running;
    }
    ~RunningRequest() override { --*m_running; }

private:
    std::shared_ptr<int> m_running;
};

} // namespace

void ScriptServices::httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done)
{
    requested.append(address);
    if (!staysOnThisMachine(address)) {
        refusedRequests.append(address);
        done(HttpReply{});
        return;
    }
    QPointer<RunningRequest> mark = new RunningRequest(m_running, context);
    m_http->get(address, mark, [mark, done = std::move(done)](const HttpReply &reply) {
        done(reply);
        delete mark; // unless the caller's context went with `done`
    });
}

bool ScriptServices::staysOnThisMachine(const QString &address)
{
    const std::optional<QByteArray> form = webAddress::requestForm(address);
    return !form || webAddress::isThisMachine(QUrl::fromEncoded(*form).host());
}

QString ScriptServices::localFileOf(const QString &address)
{
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QString path = QUrl(address).toLocalFile();
        return QFileInfo(path).isFile() ? path : QString();
    }
    if (address.contains(QLatin1String("://")))
        return {};
    return QFileInfo(address).isFile() ? address : QString();
}
