#pragma once

#include <QList>
#include <QString>

// One stop on a parcel's route as the tracking service reports it.
struct TrackingRecord
{
    QString time;
    QString context; // place and progress
};

// The records of a tracking service's reply, in reply order.
//
// A JSON reply is read as JSON: every object that has both a "time" and a "context" member is a record,
// escapes decoded, in document order; a JSON reply without such objects has none. Anything else is cut as the
// service's plain form is written: each quoted member name "time" starts a record whose time is the first
// quoted value after it and whose context is the value of the next "context" member up to its closing quote
// and brace. A piece in which neither is found is no record (an error page that merely mentions the member
// name adds nothing).
//
// A hostile reply costs little: a reply longer than kMaxTrackingReplyChars characters is refused
// unread (no records; isTrackingReplyTooLarge() tells it apart), JSON nested deeper than
// kMaxTrackingReplyDepth levels is not read as JSON (only cut as the plain form), and at most
// kMaxTrackingRecords records are taken. Within these limits a reply is read in a few
// milliseconds, on the caller's thread.
QList<TrackingRecord> parseTrackingReply(const QString &reply);

inline constexpr qsizetype kMaxTrackingReplyChars = 1024 * 1024;
inline constexpr int kMaxTrackingReplyDepth = 32;
inline constexpr qsizetype kMaxTrackingRecords = 1000;

bool isTrackingReplyTooLarge(const QString &reply);

// Whether `reply` nests deeper than kMaxTrackingReplyDepth (outside strings): such a reply is only cut
// as the plain form, even when it is well-formed JSON.
bool isTrackingReplyTooDeep(const QString &reply);

// Whether `reply` is a tracking service's answer at all: JSON (with or without records), a reply in
// the plain form that holds records, or nothing (the service knows no such parcel). Anything else,
// an error or login page for instance, is not.
bool isTrackingAnswer(const QString &reply);
