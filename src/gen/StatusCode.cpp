#include "StatusCode.h"

#include <QRegularExpression>
#include <QUrl>

namespace statuscode {

namespace {

QString encoded(const QString &id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

} // namespace

QString chatLink(const QString &id, int style)
{
    return QStringLiteral("http://www.taobao.com/webww/ww.php?ver=3&touid=%1&siteid=cntaobao&status=%2&charset=utf-8")
        .arg(encoded(id))
        .arg(style);
}

QString code(const QString &id, int style)
{
    return QStringLiteral("<a target=\"_blank\" href=\"%1\"><img border=\"0\" "
                          "src=\"http://amos.alicdn.com/online.aw?v=2&uid=%2&site=cntaobao&s=%3&charset=utf-8\" "
                          "alt=\"点击这里给我发消息\" title=\"点击这里给我发消息\" /></a>")
        .arg(chatLink(id, style), encoded(id))
        .arg(style);
}

bool isCodeFor(const QString &code, const QString &id)
{
    static const QRegularExpression uid(QStringLiteral("[?&;](?:to)?uid=([^&\"'<>\\s]*)"));
    for (auto match = uid.globalMatch(code); match.hasNext();) {
        const QString value = match.next().captured(1);
        // A page may write "+" for a blank, as forms do.
        if (QUrl::fromPercentEncoding(value.toUtf8()) == id
            || QUrl::fromPercentEncoding(QString(value).replace(u'+', u' ').toUtf8()) == id)
            return true;
    }
    return false;
}

QString extractLink(const QString &text, const QString &start, const QString &end)
{
    const qsizetype at = end.isEmpty() ? -1 : text.indexOf(end);
    if (at < 0)
        return {};
    const qsizetype first = end.size() > 1 && end.at(0).isHighSurrogate() && end.at(1).isLowSurrogate() ? 2 : 1;
    QString kept = text.left(at + first);
    if (!start.isEmpty())
        kept.remove(start);
    return kept;
}

} // namespace statuscode
