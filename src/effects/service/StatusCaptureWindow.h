#pragma once

#include "effects/EffectWindow.h"

#include <functional>
#include <memory>

class StatusCapture;

// A customer-service bar: an effect window that turns a contact's messenger ID into its
// online-status code when the ID field is left. A close that arrives while a capture waits for the
// status page is carried out once the capture is over.
class StatusCaptureWindow : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusCaptureWindow)
public:
    ~StatusCaptureWindow() override;

    StatusCapture &capture() { return *m_capture; }

    // What the user reads when the status page's code for `id` was refused for its shape.
    static QString refusedCodeText(const QString &id);

protected:
    StatusCaptureWindow(Services &services, const WindowHost *host, const Design &design);

    // Captures the code of the ID in `idField` in the page's `style` and hands it to `use`; the
    // clipboard then holds the ID.
    void captureFor(const QString &idField, int style, const std::function<void(const QString &code)> &use);

    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<StatusCapture> m_capture;
    bool m_capturing = false;
    bool m_closeAfterCapture = false;
};
