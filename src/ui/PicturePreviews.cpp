#include "PicturePreviews.h"

#include "BusyGuard.h"
#include "EffectInputs.h"
#include "PictureBox.h"
#include "platform/Services.h"

#include <QTimer>

namespace {
// How long a request waits when another request of the window (a demonstration, a picture check)
// holds it.
constexpr int kRetryMs = 200;
} // namespace

PicturePreviews::PicturePreviews(EffectInputs &inputs, const QList<QPair<QString, QString>> &fields)
    : QObject(&inputs), m_inputs(inputs), m_fields(fields)
{
    for (const auto &[field, box] : m_fields)
        m_inputs.onFocusLost(field, [this, field = field] { request(field); });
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
        m_inputs.named().get<PictureBox>(box)->clear();
}

void PicturePreviews::drain()
{
    BusyGuard guard(m_inputs.window());
    if (!guard.acquired()) {
        // Either our own loop below runs and takes the request in turn, or another request of the
        // window does: then try again once it is likely over.
        QTimer::singleShot(kRetryMs, this, [this] {
            if (!m_pending.isEmpty())
                drain();
        });
        return;
    }
    while (!m_pending.isEmpty()) {
        const QString field = m_pending.takeFirst();
        const QString address = m_inputs.text(field);
        const QByteArray bytes = address.isEmpty() ? QByteArray() : m_inputs.services().httpGetBytes(address);
        if (!guard.windowAlive())
            return; // the window closed while the picture was on its way
        if (m_inputs.text(field) != address) {
            // Changed or cleared meanwhile: the box shows what the field holds now.
            if (!m_pending.contains(field))
                m_pending.append(field);
            continue;
        }
        m_inputs.named().get<PictureBox>(boxOf(field))->showBytes(bytes);
    }
}

QString PicturePreviews::boxOf(const QString &field) const
{
    for (const auto &[name, box] : m_fields)
        if (name == field)
            return box;
    return {};
}
