#include "Templates.h"

#include <QFile>
#include <QHash>

namespace templates {

QByteArray bytes(const QString &path)
{
    QFile file(QStringLiteral(":/templates/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString load(const QString &path)
{
    // Only templates that exist are kept, so the set is bounded by the resources.
    thread_local QHash<QString, QString> loaded;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd())
        return *found;
    const QString text = QString::fromUtf8(bytes(path));
    if (!text.isEmpty())
        loaded.insert(path, text);
    return text;
}

} // namespace templates
