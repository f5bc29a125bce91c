#pragma once

#include "ProgramFiles.h"
#include "Services.h"

#include <QUrl>

#include <optional>

class HttpClient;

// The real services: Qt message boxes, the system clipboard, the desktop's default handlers, the
// HTTP client and the primary screen.
class QtServices : public Services
{
    Q_DISABLE_COPY_MOVE(QtServices)
public:
    QtServices();
    ~QtServices() override;

    int message(const Message &message, QWidget *parent = nullptr) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void openAddress(const QString &address) override;
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override;
    QSize screenSize() override;
    void wait(int ms) override;

    // What the user reads when the desktop has no program for an address (no default browser).
    static QString cannotOpenText(const QString &address);
    // What the user reads when an address is not one the program hands to the desktop.
    static QString refusedText(const QString &address);
    // The address as the desktop gets it: an http or https address (see webAddress::requestForm),
    // a file in the program's private temporary folder, or a file or folder inside the installed
    // materials folder `materials` (both judged by where they really are, links and ".." resolved);
    // nothing for anything else (other schemes, programs and files on the disk, addresses with a
    // user name or a backslash).
    static std::optional<QUrl> openableUrl(const QString &address,
                                           const QString &materials = programFiles::materialsDirectory());

protected:
    // Hands the address to the desktop; false when no program took it.
    virtual bool launch(const QUrl &url);

private:
    HttpClient *m_http;
};
