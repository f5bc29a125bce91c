#include "TrackingReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

QString memberText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return {};
}

void collect(const QJsonValue &value, QList<TrackingRecord> &records)
{
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collect(element, records);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (object.contains(QLatin1String("time")) && object.contains(QLatin1String("context"))) {
        records.append(
            {memberText(object.value(QLatin1String("time"))), memberText(object.value(QLatin1String("context")))});
        return;
    }
    // Records sit in an array ("data"); members of one object come in name order.
    for (auto it = object.begin(); it != object.end(); ++it)
        collect(it.value(), records);
}

// The text between the first `open` in `piece` and the first `close` after it; empty when either is missing.
QString between(const QString &piece, const QString &open, const QString &close)
{
    const qsizetype start = piece.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype from = start + open.size();
    const qsizetype end = piece.indexOf(close, from);
    return end < 0 ? QString() : piece.mid(from, end - from);
}

QList<TrackingRecord> cutPlainReply(const QString &reply)
{
    // Only the quoted member name starts a record: the word time inside a progress text does not.
    const QString name = QStringLiteral("\"time\"");
    QList<TrackingRecord> records;
    qsizetype at = reply.indexOf(name);
    while (at >= 0) {
        const qsizetype next = reply.indexOf(name, at + name.size());
        const QString piece = reply.mid(at + name.size(), next < 0 ? -1 : next - at - name.size());
        // The value of "time" is the first quoted text after the colon; the context runs up to the end of its
        // record object.
        const TrackingRecord record{
            between(QStringLiteral("\"") + piece, QStringLiteral("\":\""), QStringLiteral("\",\"")),
            between(piece, QStringLiteral("context\":\""), QStringLiteral("\"}"))};
        if (!record.time.isEmpty() || !record.context.isEmpty())
            records.append(record);
        at = next;
    }
    return records;
}

} // namespace

bool isTrackingAnswer(const QString &reply)
{
    if (reply.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    QJsonDocument::fromJson(reply.toUtf8(), &error);
    return error.error == QJsonParseError::NoError || !cutPlainReply(reply).isEmpty();
}

QList<TrackingRecord> parseTrackingReply(const QString &reply)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError) {
        QList<TrackingRecord> records;
        collect(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), records);
        return records;
    }
    return cutPlainReply(reply);
}
