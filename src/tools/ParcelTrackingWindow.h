#pragma once

#include "ui/ControlForm.h"

#include <QWidget>

class Services;
struct HttpReply;

// "快递查询": asks a parcel-tracking service for the route of one parcel and lists its records below those of
// earlier queries, until the window is closed.
class ParcelTrackingWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParcelTrackingWindow)
public:
    // `service` is the tracking service's address, to which the query is appended; `key` is the program's
    // access key there. Without a service a query asks nothing and says that none is set.
    ParcelTrackingWindow(Services &services, const QString &service, const QString &key);

    // The message of a query while no tracking service is set, and the tooltip of "查询" then.
    static QString noServiceText();
    static QString noServiceTip();

    // The address a query for `number` with courier `code` asks.
    static QString queryAddress(const QString &service, const QString &key, const QString &code, const QString &number);

private:
    void query();
    void showReply(const HttpReply &reply);
    void showRecords(const QString &reply);

    Services &m_services;
    const QString m_service;
    const QString m_key;
    ControlForm m_form{this};
};
