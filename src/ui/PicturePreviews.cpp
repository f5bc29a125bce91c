#include "PicturePreviews.h"

#include "BusyGuard.h"
#include "EffectKit.h"
#include "PictureBox.h"
#include "PictureFetch.h"
#include "platform/Services.h"

#include <QTimer>

namespace {
// How long a request waits when another request of the window (a demonstration, a picture check)
// holds it.
constexpr int kRetryMs = 200;
} // namespace

PicturePreviews::PicturePreviews(EffectKit &inputs, const QList<QPair<QString, QString>> &fields)
    : QObject(&inputs), m_kit(inputs), m_fields(fields)
{
    for (const auto &[field, box] : m_fields)
        m_kit.onFocusLost(field, [this, field = field] { request(field); });
}

void PicturePreviews::request(const QString &field)
{
    if (!m_pending.contains(field))
        m_pending.append(field);
    drain();
}

void PicturePreviews::clearBoxes()
{
    for (const auto &[field, box] : std::as_const(m_fields))
        m_kit.form().get<PictureBox>(box)->clear();
}

void PicturePreviews::drain()
{
    if (m_running)
        return; // the running chain takes the new request in turn
    auto guard = std::make_shared<BusyGuard>(m_kit.window());
    if (!guard->acquired()) {
        // Another request of the window (a demonstration, a picture check) runs: try again once
        // it is likely over.
        QTimer::singleShot(kRetryMs, this, [this] {
            if (!m_pending.isEmpty())
                drain();
        });
        return;
    }
    m_running = true;
    next(guard);
}

void PicturePreviews::next(const std::shared_ptr<BusyGuard> &guard)
{
    if (m_pending.isEmpty()) {
        m_running = false;
        return;
    }
    const QString field = m_pending.takeFirst();
    const QString address = m_kit.text(field);
    // The request goes with this object, and so with the window.
    fetchPicture(m_kit.services(), address, this, [this, guard, field, address](const QByteArray &bytes, const QString &why) {
        if (m_kit.text(field) != address) {
            // Changed or cleared meanwhile: the box shows what the field holds now.
            if (!m_pending.contains(field))
                m_pending.append(field);
        } else {
            m_kit.form().get<PictureBox>(boxOf(field))->showFetched(bytes, why);
        }
        next(guard);
    });
}

QString PicturePreviews::boxOf(const QString &field) const
{
    for (const auto &[name, box] : m_fields)
        if (name == field)
            return box;
    return {};
}
