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
QList<TrackingRecord> parseTrackingReply(const QString &reply);

// Whether `reply` is a tracking service's answer at all: JSON (with or without records), a reply in
// the plain form that holds records, or nothing (the service knows no such parcel). Anything else,
// an error or login page for instance, is not.
bool isTrackingAnswer(const QString &reply);
