#pragma once

#include "Services.h"

class HttpClient;

// The real services: Qt message boxes, the system clipboard, the desktop's default handlers, the
// HTTP client and the primary screen.
class QtServices : public Services
{
public:
    QtServices();
    ~QtServices() override;

    int message(const Message &message, QWidget *parent = nullptr) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void openAddress(const QString &address) override;
    QString httpGetText(const QString &address) override;
    QByteArray httpGetBytes(const QString &address) override;
    QSize screenSize() override;
    void wait(int ms) override;

private:
    HttpClient *m_http;
};
