/*
 * Gives a customer-service bar its status capture and guards its closing. captureFor reads the ID
 * field, gets a code from the StatusCapture, hands it on, puts the ID on the clipboard and warns
 * when the page's code was refused. Because a capture can wait on the status page, closeEvent
 * refuses a close during it and captureFor repeats that close once the capture ends.
 */
#include "StatusCaptureWindow.h"

#include "StatusCapture.h"
#include "platform/Services.h"
#include "ui/WindowHost.h"

#include <QCloseEvent>
#include <QTimer>

StatusCaptureWindow::StatusCaptureWindow(Services &services, const WindowHost *host, const Design &design)
    : EffectWindow(services, host, design),
      m_capture(std::make_unique<StatusCapture>(services, host ? host->statusCodePage() : QString()))
{
}

StatusCaptureWindow::~StatusCaptureWindow() = default;

void StatusCaptureWindow::captureFor(const QString &idField, int style,
                                     const std::function<void(const QString &code)> &use)
{
    m_capturing = true;
    EffectKit &p = kit();
    const QString id = p.text(idField);
    use(m_capture->codeFor(id, style));
    p.services().setClipboardText(id);
    if (m_capture->lastRefused())
        p.services().message({refusedCodeText(id), defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning}, this);
    m_capturing = false;
    // The close is posted to the event loop rather than called here, so it runs only after
    // captureFor has returned.
    if (m_closeAfterCapture)
        QTimer::singleShot(0, this, &QWidget::close);
}

void StatusCaptureWindow::closeEvent(QCloseEvent *event)
{
    // A close that arrives outside a capture resets the flag, so only a close refused mid-capture
    // is repeated.
    m_closeAfterCapture = m_capturing;
    if (m_capturing)
        event->ignore();
    else
        EffectWindow::closeEvent(event);
}

QString StatusCaptureWindow::refusedCodeText(const QString &id)
{
    return QStringLiteral("旺旺状态页为“%1”给出的代码不是旺旺状态代码的样式（只能是该旺旺号的聊天链接和状态图标），"
                          "没有采用；已改用软件生成的状态代码。")
        .arg(id);
}
