#include "QuietPage.h"

#include <QCoreApplication>

namespace {

// How a refused call reads among the page's errors: the call with the start of its text.
QString call(const char *name, const QString &message)
{
    const QString shown = message.size() > 80 ? message.left(80) + QStringLiteral("…") : message;
    return QStringLiteral("%1(\"%2\") was refused: pages of this program open no dialogs").arg(QLatin1String(name), shown);
}

} // namespace

QuietPage::QuietPage(QObject *parent) : QWebEnginePage(parent) { watchPrinting(); }

QuietPage::QuietPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) { watchPrinting(); }

void QuietPage::watchPrinting()
{
    // window.print() only asks; nothing prints unless someone answers the request.
    connect(this, &QWebEnginePage::printRequested, this,
            [this] { refuse(QStringLiteral("print() was refused: pages of this program do not print")); });
}

void QuietPage::refuse(const QString &what)
{
    m_refused.append(what);
    javaScriptConsoleMessage(ErrorMessageLevel, what, 0, url().toString());
}

void QuietPage::javaScriptAlert(const QUrl &, const QString &message) { refuse(call("alert", message)); }

bool QuietPage::javaScriptConfirm(const QUrl &, const QString &message)
{
    // The engine asks the leave-page question (a page's beforeunload) through here too, with its
    // own text; the program's own navigation must go on, so that one is answered yes.
    static const QString leaving = QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
    if (message == leaving) {
        refuse(QStringLiteral("the leave-page question was refused: pages of this program open no dialogs"));
        return true;
    }
    refuse(call("confirm", message));
    return false;
}

bool QuietPage::javaScriptPrompt(const QUrl &, const QString &message, const QString &, QString *)
{
    refuse(call("prompt", message));
    return false;
}

QWebEnginePage *QuietPage::createWindow(WebWindowType)
{
    refuse(QStringLiteral("window.open() (or a link to a new window) was refused: pages of this program open no windows"));
    return nullptr;
}

QStringList QuietPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    refuse(QStringLiteral("a file choice was refused: pages of this program open no dialogs"));
    return {};
}
