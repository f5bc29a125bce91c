#pragma once

#include <QStringList>
#include <QWebEnginePage>

// The page of every browser the program shows (live preview, widget runtime, previews shown
// inside the program, picture viewer, the hidden capture page). Generated code is the owner's
// and may call alert(), confirm(), prompt(), print() or window.open(): none of them may open a
// dialog or a window, which would stop a scripted run for good (nobody is there to answer) and
// stand in the owner's way. Each is answered at once (confirm and prompt as cancelled, a new
// window not made) and counted as a script error: the page hands it to its own
// javaScriptConsoleMessage() at the error level, where the pages that collect errors find it.
class QuietPage : public QWebEnginePage
{
public:
    explicit QuietPage(QObject *parent = nullptr);
    explicit QuietPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // What the page asked for and was refused, one text each, oldest first.
    const QStringList &refused() const { return m_refused; }

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    void watchPrinting();
    void refuse(const QString &what);

    QStringList m_refused;
};
