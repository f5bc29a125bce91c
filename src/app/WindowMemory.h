#pragma once

#include "ui/WindowId.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

class EffectWindow;
class QLineEdit;
class QWidget;
class Services;

// What every effect window and the flagship page hold, kept by window identity and control name
// (the generic walk of ui/InputState.h), so that nothing typed is lost:
// - a window that closes leaves its inputs here, and the next opening (lazily, when the window is
//   made) takes them back without the questions or copies a user's clicks would start;
// - with a state file, every change is written there too (at most a second later, atomically), and
//   the next run starts where this one stopped;
// - a project file holds the same for a whole shop: opening one puts its inputs into every window
//   (open ones now, the others when they open), saving one writes every window's inputs.
// Entries the program does not know (windows, controls, top-level names of a newer file) are kept
// and written back.
class WindowMemory final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowMemory)
public:
    enum class Keeping {
        Off,     // a closed window comes back with its design inputs; only projects carry inputs
        ThisRun, // a closed window comes back as it was left, until the program ends
        File,    // and the state file keeps them for the next run
    };

    explicit WindowMemory(Services &services, QObject *parent = nullptr);
    ~WindowMemory() override;

    // The flagship page (its inputs are kept as the window "flagship") and the shop address field.
    void setFlagship(QWidget *page, QLineEdit *shopAddress);
    // A window the registry has just made: it takes its kept inputs.
    void attach(WindowId id, EffectWindow &window);
    // The inputs of window `key` ("flagship" or windowKey()) changed. Whoever watches the inputs
    // of a window (the main window, for the live preview too) says so after attach().
    void changed(const QString &key);

    Keeping keeping() const { return m_keeping; }
    void keepThisRun();
    // Keeps the inputs in `stateFile` from now on, and takes what it holds now. A file that cannot
    // be read is moved aside (never overwritten) and an empty text is returned with the reason in
    // `problem`; the program goes on with the design inputs.
    void keepInFile(const QString &stateFile, QString *problem = nullptr);
    QString stateFile() const { return m_stateFile; }
    // The state file of this user: "state.json" in the program's folder of the user's data.
    static QString defaultStateFile();

    // Projects. Each returns an empty text when done, else why not (Chinese, for a message); a
    // project that cannot be read changes nothing.
    QString openProject(const QString &path);
    QString saveProject(const QString &path);
    // Every window back to its design inputs, no project file.
    void newProject();
    QString projectPath() const { return m_projectPath; }
    // Inputs changed since the project was opened, saved or made.
    bool isModified() const { return m_modified; }
    QStringList recentProjects() const { return m_recent; }

    // Takes every changed window's inputs now and writes the state file (when there is one).
    void flush();
    // What a project file would hold now.
    QJsonObject projectDocument();
    // The kept inputs of a window ("flagship" or windowKey()); empty when it has none.
    QJsonObject kept(const QString &key) const { return m_windows.value(key).toObject(); }

    static const QString kFlagship;

Q_SIGNALS:
    // The project's file or its modified mark changed.
    void projectChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const QString &key);
    void takeOpenWindows();
    void restore(const QString &key);
    void applyTo(QWidget *window, const QJsonObject &values);
    QJsonObject designOf(const QString &key) const;
    void setModified(bool modified);
    void addRecent(const QString &path);
    // `file` is now the project, just read or written: recent, unmodified, remembered.
    void projectIs(const QString &file);
    void scheduleWrite();
    void writeState();
    QJsonObject document(const QString &format, const QJsonObject &extra) const;
    void takeDocument(const QJsonObject &document);

    Services &m_services;
    Keeping m_keeping = Keeping::Off;
    QString m_stateFile;
    QJsonObject m_windows;       // key -> { control name -> value }
    QJsonObject m_projectExtra;  // top-level entries of a project this program does not know
    QJsonObject m_stateExtra;    // the same of the state file
    QHash<QString, QPointer<QWidget>> m_open;
    QHash<QString, QPointer<EffectWindow>> m_effects; // the effect windows of m_open, by the same key
    QPointer<QWidget> m_flagship;
    QJsonObject m_flagshipDesign;
    QPointer<QLineEdit> m_shopAddress;
    QString m_designShopAddress;
    QSet<QString> m_dirty;
    int m_applying = 0;
    bool m_modified = false;
    bool m_writePending = false;
    bool m_writeFailed = false;
    QString m_projectPath;
    QStringList m_recent;
    QTimer m_debounce;
};
