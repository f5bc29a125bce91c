/*
 * Keeps each window's inputs as JSON by window key and moves them between open windows, a state
 * file and project files. Windows register through setFlagship() and attach(). changed() marks a
 * key dirty; the debounce timer or a close event then takes that window's controls into m_windows,
 * merged over what was already kept. With Keeping::File, flush() writes the whole document to the
 * state file; keepInFile() and openProject() go the other way, putting a document into m_windows
 * and restoring every open window.
 */
#include "WindowMemory.h"

#include "ProjectFile.h"
#include "effects/EffectWindow.h"
#include "platform/Services.h"
#include "ui/InputState.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

const QString kFormat = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kShopAddress = QStringLiteral("shopAddress");
const QString kWindows = QStringLiteral("windows");
const QString kProject = QStringLiteral("project");
const QString kProjectModified = QStringLiteral("projectModified");
const QString kRecent = QStringLiteral("recentProjects");
// At most eight recent projects are kept, newest first.
constexpr int kRecentCount = 8;
// Changes are written this long after the last one.
constexpr int kDebounceMs = 500;

// Returns a copy without the named top-level entries; the caller's object is unchanged.
QJsonObject without(QJsonObject document, const QStringList &names)
{
    for (const QString &name : names)
        document.remove(name);
    return document;
}

} // namespace

const QString WindowMemory::kFlagship = QStringLiteral("flagship");

WindowMemory::WindowMemory(Services &services, QObject *parent) : QObject(parent), m_services(services)
{
    // The single-shot timer is restarted by every change, so a burst of edits is written once, 500
    // ms after the last one.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &WindowMemory::flush);
}

WindowMemory::~WindowMemory() = default;

QString WindowMemory::defaultStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/state.json");
}

void WindowMemory::setFlagship(QWidget *page, QLineEdit *shopAddress)
{
    m_flagship = page;
    // The page's inputs at this moment count as its design inputs, so this must run before any
    // kept inputs are applied to it.
    m_flagshipDesign = inputState::capture(page);
    m_shopAddress = shopAddress;
    m_designShopAddress = shopAddress->text();
    m_open.insert(kFlagship, page);
    connect(shopAddress, &QLineEdit::textChanged, this, [this] {
        // Text set by takeDocument() or newProject() raises m_applying and is not a user's change.
        if (m_applying)
            return;
        setModified(true);
        scheduleWrite();
    });
}

void WindowMemory::attach(WindowId id, EffectWindow &window)
{
    // The design inputs are recorded before the kept ones overwrite them, so that restore() can
    // bring them back later through designOf().
    window.keepDesignInputs();
    const QString key = windowKey(id);
    m_open.insert(key, &window);
    m_effects.insert(key, &window);
    if (m_windows.contains(key))
        applyTo(&window, kept(key));
    // Lets eventFilter() see the window's Close event.
    window.installEventFilter(this);
}

bool WindowMemory::eventFilter(QObject *watched, QEvent *event)
{
    // A closing window leaves its inputs before it goes.
    if (event->type() == QEvent::Close && m_keeping != Keeping::Off) {
        // With Keeping::Off nothing is taken on close, so the window comes back with its design
        // inputs. Only a dirty window is taken, and its write is scheduled rather than done now.
        for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
            if (it.value() == watched && m_dirty.contains(it.key())) {
                take(it.key());
                m_dirty.remove(it.key());
                scheduleWrite();
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowMemory::changed(const QString &key)
{
    if (m_applying)
        return;
    // With Keeping::Off no timer runs; the mark is cleared by the next takeOpenWindows() or
    // takeDocument().
    m_dirty.insert(key);
    setModified(true);
    if (m_keeping != Keeping::Off)
        m_debounce.start();
}

void WindowMemory::take(const QString &key)
{
    QWidget *window = m_open.value(key);
    if (!window)
        return;
    // Controls the file knows and this window does not stay as they were.
    QJsonObject merged = kept(key);
    // For example, kept {A:1, C:3} and captured {A:5, B:2} give {A:5, B:2, C:3}.
    const QJsonObject now = inputState::capture(window);
    for (auto it = now.begin(); it != now.end(); ++it)
        merged.insert(it.key(), it.value());
    m_windows.insert(key, merged);
}

void WindowMemory::takeOpenWindows()
{
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it)
        if (it.value())
            take(it.key());
    // Every open window was taken, dirty or not, so no mark is left to take again.
    m_dirty.clear();
}

void WindowMemory::applyTo(QWidget *window, const QJsonObject &values)
{
    // While the count is above zero, changed() ignores the change signals that applying raises.
    ++m_applying;
    inputState::apply(window, values);
    --m_applying;
}

QJsonObject WindowMemory::designOf(const QString &key) const
{
    if (key == kFlagship)
        return m_flagshipDesign;
    // Other plain windows have no design snapshot; they get an empty object, so only kept values
    // are applied to them.
    if (const QPointer<EffectWindow> effect = m_effects.value(key))
        return effect->designInputs();
    return {};
}

void WindowMemory::restore(const QString &key)
{
    QWidget *window = m_open.value(key);
    if (!window)
        return;
    // A window the file says nothing of shows its design inputs; one it names takes the design
    // first, so that what the file leaves out is no leftover of the last project.
    applyTo(window, designOf(key));
    // For example, design {A:1, B:2} and kept {A:5} leave A=5 and B=2.
    if (m_windows.contains(key))
        applyTo(window, kept(key));
}

void WindowMemory::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT projectChanged();
}

void WindowMemory::flush()
{
    m_debounce.stop();
    // With Keeping::Off the dirty marks stay until the next takeOpenWindows().
    if (m_keeping == Keeping::Off)
        return;
    for (const QString &key : std::as_const(m_dirty))
        take(key);
    // A write is needed for windows just taken, or for a change queued by scheduleWrite() such as
    // a new project path.
    const bool write = !m_dirty.isEmpty() || m_writePending;
    m_dirty.clear();
    m_writePending = false;
    if (write)
        writeState();
}

void WindowMemory::scheduleWrite()
{
    if (m_keeping == Keeping::Off)
        return;
    m_writePending = true;
    m_debounce.start();
}

void WindowMemory::keepThisRun()
{
    if (m_keeping == Keeping::Off)
        m_keeping = Keeping::ThisRun;
}

QJsonObject WindowMemory::document(const QString &format, const QJsonObject &extra) const
{
    // The extra entries go in first, and the known keys are then set over them.
    QJsonObject document = extra;
    document.insert(kFormat, format);
    document.insert(kVersionKey, projectFile::kVersion);
    if (m_shopAddress)
        document.insert(kShopAddress, m_shopAddress->text());
    document.insert(kWindows, m_windows);
    return document;
}

QJsonObject WindowMemory::projectDocument()
{
    takeOpenWindows();
    return document(projectFile::kProjectFormat, m_projectExtra);
}

void WindowMemory::writeState()
{
    // ThisRun keeps inputs in memory only. A state file cleared after a failed move aside is never
    // written.
    if (m_keeping != Keeping::File || m_stateFile.isEmpty())
        return;
    QJsonObject state = document(projectFile::kStateFormat, m_stateExtra);
    state.insert(kProject, m_projectPath);
    state.insert(kProjectModified, m_modified);
    state.insert(kRecent, QJsonArray::fromStringList(m_recent));
    QDir().mkpath(QFileInfo(m_stateFile).absolutePath());
    const QString failure = projectFile::write(m_stateFile, state);
    // Said once a run: the windows go on working, and a later write may succeed.
    if (!failure.isEmpty() && !m_writeFailed) {
        m_writeFailed = true;
        m_services.message({QStringLiteral("无法保存窗口记忆文件“%1”：%2。本次输入在程序关闭前仍然保留，请用“项目→另存为”保存。")
                                .arg(QDir::toNativeSeparators(m_stateFile), failure),
                            defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning});
    }
}

void WindowMemory::takeDocument(const QJsonObject &document)
{
    // A document without "windows" gives an empty object, so every window falls back to its design
    // inputs.
    m_windows = document.value(kWindows).toObject();
    if (m_shopAddress && document.value(kShopAddress).isString()) {
        ++m_applying;
        m_shopAddress->setText(document.value(kShopAddress).toString());
        m_shopAddress->setCursorPosition(0);
        --m_applying;
    }
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it)
        restore(it.key());
    // Applying is not typing, so no window is left dirty.
    m_dirty.clear();
}

void WindowMemory::keepInFile(const QString &stateFile, QString *problem)
{
    m_keeping = Keeping::File;
    m_stateFile = stateFile;
    const projectFile::Read read = projectFile::read(stateFile, projectFile::kStateFormat);
    if (read.missing)
        return;
    if (!read.ok()) {
        // The damaged file is kept for whoever wants to look at it; the next write starts anew.
        QString aside = stateFile + QStringLiteral(".damaged-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // QFileInfo::exists() is false for a dangling link, so links are checked as well; each
        // clash appends one underscore to the name.
        while (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            aside += u'_';
        const bool moved = QDir().rename(stateFile, aside);
        if (!moved)
            m_stateFile.clear(); // never overwrite what could not be moved aside
        if (problem)
            *problem = moved ? QStringLiteral("窗口记忆文件“%1”无法读取：%2。\n它已被移到“%3”，各窗口从初始设计值开始。")
                                   .arg(QDir::toNativeSeparators(stateFile), read.error, QDir::toNativeSeparators(aside))
                             : QStringLiteral("窗口记忆文件“%1”无法读取：%2。\n它无法移走，本次运行不再写入它；各窗口从初始设计值开始。")
                                   .arg(QDir::toNativeSeparators(stateFile), read.error);
        return;
    }
    const QJsonObject &state = read.document;
    // Keeps the entries this program does not know, such as a newer file's top-level names, so
    // that writeState() writes them back.
    m_stateExtra = without(state, {kFormat, kVersionKey, kShopAddress, kWindows, kProject, kProjectModified, kRecent});
    m_recent.clear();
    // Non-string entries are skipped, and only the first eight strings are taken.
    for (const QJsonValue &value : state.value(kRecent).toArray())
        if (value.isString() && m_recent.size() < kRecentCount)
            m_recent.append(value.toString());
    m_projectPath = state.value(kProject).toString();
    takeDocument(state);
    // Set after takeDocument() and without setModified(), so projectChanged is emitted once even
    // when the mark does not change.
    m_modified = state.value(kProjectModified).toBool();
    Q_EMIT projectChanged();
}

void WindowMemory::projectIs(const QString &file)
{
    m_projectPath = file;
    addRecent(file);
    m_modified = false;
    Q_EMIT projectChanged();
    // The state file records the new project path and the recent list.
    scheduleWrite();
}

QString WindowMemory::openProject(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const projectFile::Read read = projectFile::read(file, projectFile::kProjectFormat);
    // On failure nothing is taken, so the windows and the project stay as they were.
    if (!read.ok())
        return QStringLiteral("无法打开项目“%1”：%2。文件保持原样。").arg(QDir::toNativeSeparators(path), read.error);
    // Only the four document keys are dropped; any other top-level entries are written back at the
    // next save.
    m_projectExtra = without(read.document, {kFormat, kVersionKey, kShopAddress, kWindows});
    takeDocument(read.document);
    projectIs(file);
    return {};
}

QString WindowMemory::saveProject(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // projectDocument() takes every open window first. projectIs() runs only after a good write,
    // so a failed save keeps the old path and the modified mark.
    const QString failure = projectFile::write(file, projectDocument());
    if (!failure.isEmpty())
        return QStringLiteral("无法保存项目“%1”：%2。").arg(QDir::toNativeSeparators(path), failure);
    projectIs(file);
    return {};
}

void WindowMemory::newProject()
{
    // With m_windows empty, restore() applies only design inputs.
    m_windows = {};
    m_projectExtra = {};
    if (m_shopAddress) {
        ++m_applying;
        m_shopAddress->setText(m_designShopAddress);
        --m_applying;
    }
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it)
        restore(it.key());
    m_dirty.clear();
    m_projectPath.clear();
    m_modified = false;
    Q_EMIT projectChanged();
    // Lets the state file forget the project path.
    scheduleWrite();
}

void WindowMemory::addRecent(const QString &path)
{
    // Removing first keeps each path once. For example, [a, b, c] with b added becomes [b, a, c];
    // a ninth distinct path drops the oldest.
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
}
