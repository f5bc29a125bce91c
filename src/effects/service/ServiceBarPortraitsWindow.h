#pragma once

#include "effects/EffectWindow.h"

#include <memory>

class StatusCapture;

// "950客服条制作（美女头像）": a 950-pixel bar of eleven messenger contacts with avatars (six
// pre-sale, three after-sale, two complaint-and-suggestion), on a transparent or white background.
// Leaving a messenger-ID field captures that contact's status code and keeps its bare chat address.
class ServiceBarPortraitsWindow : public EffectWindow
{
    Q_OBJECT
public:
    ServiceBarPortraitsWindow(Services &services, const WindowHost *host);
    ~ServiceBarPortraitsWindow() override;

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    StatusCapture &capture() { return *m_capture; }

protected:
    // A close that arrives while a capture waits for the page is carried out once it is over.
    void closeEvent(QCloseEvent *event) override;

private:
    void captureFor(const QString &idField, const QString &linkField);
    void offerAvatars();

    std::unique_ptr<StatusCapture> m_capture;
    bool m_capturing = false;
    bool m_closeAfterCapture = false;
};
