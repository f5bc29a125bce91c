#pragma once

#include "effects/EffectWindow.h"

#include <memory>

class StatusCapture;

// "950客服条制作": a 950-pixel customer-service bar with a scrolling notice line, five pre-sale and
// five after-sale messenger contacts with their online-status code, a service-centre picture, a
// follow-us link and a group number. Leaving a messenger-ID field captures that contact's code.
class ServiceBarWindow : public EffectWindow
{
    Q_OBJECT
public:
    ServiceBarWindow(Services &services, const WindowHost *host);
    ~ServiceBarWindow() override;

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    StatusCapture &capture() { return *m_capture; }

protected:
    // A close that arrives while a capture waits for the page is carried out once it is over.
    void closeEvent(QCloseEvent *event) override;

private:
    void captureFor(const QString &idField, const QString &codeField);
    void echoNotice(const QString &notice, bool show);

    std::unique_ptr<StatusCapture> m_capture;
    bool m_capturing = false;
    bool m_closeAfterCapture = false;
};
