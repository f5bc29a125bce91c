#include "ScriptServices.h"

#include "platform/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

ScriptServices::ScriptServices() : m_http(std::make_unique<HttpClient>())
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

QString ScriptServices::httpGetText(const QString &address)
{
    requested.append(address);
    return m_http->getText(address);
}

QByteArray ScriptServices::httpGetBytes(const QString &address)
{
    requested.append(address);
    return m_http->getBytes(address);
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
