#pragma once

#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>

class BusyGuard;
class EffectKit;

// Small picture boxes that show what their address fields point at: when a field loses the focus,
// the bytes at its address are fetched and shown in its box. An empty address, a failed fetch or
// bytes that are no picture leave the box empty.
//
// The user may leave another field, or change this one, while a picture is on its way: requests
// wait in order, and a box never shows a picture for an address its field no longer holds. An
// address that is not a plain web address shows nothing.
class PicturePreviews final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PicturePreviews)
public:
    // Each pair is (address field, picture box).
    PicturePreviews(EffectKit &inputs, const QList<QPair<QString, QString>> &fields);

    // Fetches the picture of `field` now (or as soon as the window's running request ends).
    void request(const QString &field);
    // Empties every box.
    void clearBoxes();

private:
    void drain();
    void next(const std::shared_ptr<BusyGuard> &guard);
    QString boxOf(const QString &field) const;

    EffectKit &m_kit;
    QList<QPair<QString, QString>> m_fields;
    QStringList m_pending;
    bool m_running = false; // a chain of requests works through m_pending
};
