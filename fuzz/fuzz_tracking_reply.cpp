// The tracking service's reply, read into records.
//
// Input: the first byte chooses the text mode (see FuzzSupport.h); the first part is the reply.
//
// Properties:
// - it never crashes, and a reply is read in bounded time (libFuzzer's time-out);
// - at most kMaxTrackingRecords records are taken, and a reply over the size limit gives none;
// - a reply that is not JSON, or nests too deep, is cut, never decoded: every time and progress text of it is a piece
//   of the reply;
// - a JSON reply's records are the objects with both members: a record is never made up from
//   nothing (each has a time or a progress text, or the reply names both members).

#include "FuzzSupport.h"
#include "tools/TrackingReply.h"

#include <QJsonDocument>
#include <QJsonParseError>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    const QString reply = parts.texts.value(0);
    const QList<TrackingRecord> records = parseTrackingReply(reply);
    FUZZ_CHECK(records.size() <= kMaxTrackingRecords, QString::number(records.size()));
    if (isTrackingReplyTooLarge(reply))
        FUZZ_CHECK(records.isEmpty());

    // A reply nested too deep is cut as the plain form even when it is well-formed JSON.
    QJsonParseError error;
    QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || isTrackingReplyTooDeep(reply)) {
        for (const TrackingRecord &record : records) {
            FUZZ_CHECK(reply.contains(record.time), fuzz::units(record.time));
            FUZZ_CHECK(reply.contains(record.context), fuzz::units(record.context));
            FUZZ_CHECK(!record.time.isEmpty() || !record.context.isEmpty(), fuzz::units(reply));
        }
    } else if (!records.isEmpty()) {
        FUZZ_CHECK(reply.contains(QLatin1String("time")) && reply.contains(QLatin1String("context")), fuzz::units(reply));
    }

    // A long reply stays cheap: the same text many times over (bounded by the size limit).
    if (size > 0 && size < 64) {
        QString long_ = reply.repeated(qMax<qsizetype>(1, (kMaxTrackingReplyChars / 2) / qMax<qsizetype>(1, reply.size())));
        FUZZ_CHECK(parseTrackingReply(long_).size() <= kMaxTrackingRecords);
    }
    return 0;
}
