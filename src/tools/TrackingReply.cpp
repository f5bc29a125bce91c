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

void collect(const QJsonValue &value, QList<TrackingRecord> &records, int depth = 0)
{
    // Records lie a few levels down; deeper nesting is no tracking answer's, and is not searched.
    if (depth > kMaxTrackingReplyDepth || records.size() >= kMaxTrackingRecords)
        return;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collect(element, records, depth + 1);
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
        collect(it.value(), records, depth + 1);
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
    while (at >= 0 && records.size() < kMaxTrackingRecords) {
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

// How deep the brackets of `reply` nest, outside strings; stops counting past `limit`.
int nesting(const QString &reply, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < reply.size() && deepest <= limit; ++i) {
        const char16_t c = reply[i].unicode();
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            deepest = qMax(deepest, ++depth);
        } else if (c == u']' || c == u'}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

bool isTrackingReplyTooLarge(const QString &reply) { return reply.size() > kMaxTrackingReplyChars; }

bool isTrackingReplyTooDeep(const QString &reply)
{
    return nesting(reply, kMaxTrackingReplyDepth) > kMaxTrackingReplyDepth;
}

bool isTrackingAnswer(const QString &reply)
{
    if (reply.trimmed().isEmpty())
        return true;
    if (isTrackingReplyTooLarge(reply))
        return false;
    if (isTrackingReplyTooDeep(reply))
        return !cutPlainReply(reply).isEmpty();
    QJsonParseError error;
    QJsonDocument::fromJson(reply.toUtf8(), &error);
    return error.error == QJsonParseError::NoError || !cutPlainReply(reply).isEmpty();
}

QList<TrackingRecord> parseTrackingReply(const QString &reply)
{
    if (isTrackingReplyTooLarge(reply))
        return {};
    // Deeper nesting than a tracking answer has is not handed to the JSON reader at all.
    if (isTrackingReplyTooDeep(reply))
        return cutPlainReply(reply);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError) {
        QList<TrackingRecord> records;
        collect(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), records);
        return records;
    }
    return cutPlainReply(reply);
}
