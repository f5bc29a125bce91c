#include "Templates.h"

#include <QFile>

namespace templates {

QByteArray bytes(const QString &path)
{
    QFile file(QStringLiteral(":/templates/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString load(const QString &path) { return QString::fromUtf8(bytes(path)); }

} // namespace templates
