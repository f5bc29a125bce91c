#pragma once

#include <QStringList>
#include <QWebEnginePage>

// The page of every browser the program shows (live preview, widget runtime, previews shown
// inside the program, picture viewer, the hidden capture page). Generated code is the owner's
// and may call alert(), confirm(), prompt(), print() or window.open(): none of them may open a
// dialog or a window, which would stop a scripted run for good (nobody is there to answer) and
// stand in the owner's way. Each is answered at once (confirm and prompt as cancelled, a new
// window not made) and counted as a script error: the page hands it to its own consoleMessage()
// at the error level, where the pages that collect errors find it.
//
// The page is guarded as well (PageGuard.h): what it may not request (a WebSocket, a WebRTC
// connection, and on a page of ours any request but its own parts and pictures, a frame or a
// navigation away) is refused and counted the same way.
class QuietPage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietPage)
public:
    explicit QuietPage(QObject *parent = nullptr);
    explicit QuietPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // What the page asked for and was refused, one text each, oldest first.
    const QStringList &refused() const { return m_refused; }
    int refusedCount() const { return int(m_refused.size()); }

    // Counts a request of the page that its guard refused.
    void refuseRequest(const QString &what);

Q_SIGNALS:
    // Something more was refused (the text is the newest of refused()).
    void refusedSomething(const QString &what);

protected:
    // The page's console messages, with the refusals among them at the error level. Pages that
    // collect errors override this one.
    virtual void consoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                const QString &source);

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) final;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    void guard();
    void refuse(const QString &what);

    QStringList m_refused;
};
