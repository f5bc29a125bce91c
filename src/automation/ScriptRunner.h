#pragma once

#include "Script.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <memory>

class MainWindow;
class ScriptServices;
class WindowTracker;

namespace automation {

// Runs an automation script against the live windows of the program: controls are addressed by
// their object names, windows by their titles, and every outside effect goes through the script
// services. Commands print to `out`; the first failure is written to `err` as FILE:LINE: message
// and ends the run with exit code 2.
class ScriptRunner
{
    Q_DISABLE_COPY_MOVE(ScriptRunner)
public:
    ScriptRunner(MainWindow &main, ScriptServices &services, std::FILE *out = stdout, std::FILE *err = stderr);
    ~ScriptRunner();

    // Runs `script` (named `scriptName` in error lines); returns the exit code: 0 or 2.
    int run(const QString &scriptName, const QString &script);
    // Reads the script from `path` ("-" for standard input, UTF-8) and runs it. A script larger
    // than kMaxScriptBytes or with a line longer than kMaxLineBytes is refused unread: exit code 2.
    int runFile(const QString &path);
    // The two halves of runFile(), for a caller that reads the script before the program starts:
    // readScript() gives 0 with the bytes, or 2 after writing why to `err`; runBytes() runs them.
    static int readScript(const QString &path, QByteArray &bytes, std::FILE *err = stderr);
    int runBytes(const QString &path, const QByteArray &bytes);

    static constexpr qint64 kMaxScriptBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxLineBytes = 1024 * 1024;

private:
    void execute(const Command &command);
    void afterCommand(int line);
    void checkMessages(int line);
    void finish();

    QWidget *window() const;
    QWidget *control(const QString &name) const;
    QWidget *findWindow(const QString &title) const;
    void print(const QString &line);
    QString localFileAddress(const QString &file) const;
    void writeFile(const QString &path, const QByteArray &bytes, const char *what);

    void click(const QString &name);
    void project(const QString &action, const QString &file);
    void waitFor(int ms);
    void settle();

    MainWindow &m_main;
    ScriptServices &m_services;
    std::FILE *m_out;
    std::FILE *m_err;
    std::unique_ptr<WindowTracker> m_tracker;
    QPointer<QWidget> m_current;
    QString m_scriptFolder; // where `setfile` looks; empty: the current folder
    bool m_ended = false;                 // the main window was closed: the program is over
    QList<QPair<int, QString>> m_answers; // queued answers not yet used: line and word
    qsizetype m_checkedMessages = 0;
    qsizetype m_printedMessages = 0;
    qsizetype m_printedOpened = 0;
    qsizetype m_reportedRefusals = 0;
};

} // namespace automation
