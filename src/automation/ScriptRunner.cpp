/*
 * Runs a script against the live program. It reads the script within size limits, decodes it as
 * UTF-8, and for each command line parses it, executes it on the current window, then settles the
 * event loop and checks what the program did. ScriptServices records message boxes, opened
 * addresses, refused requests and queued answers, and the runner keeps counters into those lists
 * so that each entry is printed or checked once. WindowTracker tells which windows a click showed;
 * m_current follows them and falls back to the main window when the current one closes. Output
 * lines go to m_out, and the first failure goes to m_err as FILE:LINE: message, with the result 2.
 */
#include "ScriptRunner.h"

#include "app/WindowMemory.h"

#include "ControlActions.h"
#include "ScriptServices.h"
#include "WindowTracker.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "platform/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QPixmap>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace automation {

namespace {

// The title that the window command reserves for the main window, whatever its real title is.
const QString kMainWindow = QStringLiteral("main");

[[noreturn]] void fail(const QString &message)
{
    throw ScriptError{0, message};
}

// Up to `limit` bytes of `device`, read in pieces until its end.
QByteArray readAtMost(QIODevice &device, qint64 limit)
{
    // Reads in pieces of at most 1 MiB. An empty read, at the end of input or on an error, stops
    // early, so the result can be shorter than limit.
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray piece = device.read(qMin<qint64>(limit - bytes.size(), 1 << 20));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

// The result a queued answer word stands for, or -1.
int answerFor(const QString &word)
{
    // Tries every result from Ok to No and returns the first whose word matches exactly.
    for (int result = Ok; result <= No; ++result)
        if (resultWord(result) == word)
            return result;
    return -1;
}

bool offers(MessageButtons buttons, int result)
{
    // The box's button text, lowercased and split at commas, must contain the answer's word.
    return buttonsText(buttons).toLower().split(u',').contains(resultWord(result));
}

QString describe(const Message &message)
{
    // Title and text are escaped, so a message of several lines stays on one error line.
    return QStringLiteral("\"%1\" \"%2\" (%3)")
        .arg(escape(message.title), escape(message.text), buttonsText(message.buttons));
}

} // namespace

// m_current starts at the main window; the tracker watches windows through the main window's
// registry.
ScriptRunner::ScriptRunner(MainWindow &main, ScriptServices &services, std::FILE *out, std::FILE *err)
    : m_main(main), m_services(services), m_out(out), m_err(err),
      m_tracker(std::make_unique<WindowTracker>(&main, main.registry())), m_current(&main)
{}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::runFile(const QString &path)
{
    QByteArray bytes;
    // A nonzero result is the exit code, and readScript has already written the reason to err.
    if (const int refused = readScript(path, bytes, m_err))
        return refused;
    return runBytes(path, bytes);
}

int ScriptRunner::readScript(const QString &path, QByteArray &bytes, std::FILE *err)
{
    // At most one byte more than a script may have is read: a larger input (a huge file, an
    // endless device) is refused without reading it all.
    QFile in;
    // "-" reads the script from standard input, which has no folder, so file arguments are then
    // looked up in the current folder.
    if (path == QLatin1String("-")) {
        if (in.open(stdin, QIODevice::ReadOnly))
            bytes = readAtMost(in, kMaxScriptBytes + 1);
    } else {
        in.setFileName(path);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(err, "%s:0: cannot read the script: %s\n", qUtf8Printable(withoutControls(path)),
                         qUtf8Printable(in.errorString()));
            return 2;
        }
        bytes = readAtMost(in, kMaxScriptBytes + 1);
    }
    // kMaxScriptBytes + 1 bytes were asked for, so a size above the limit means the input is
    // larger; a script of exactly the limit passes.
    if (bytes.size() > kMaxScriptBytes) {
        std::fprintf(err, "%s:0: the script is larger than %lld bytes (8 MiB): not run\n",
                     qUtf8Printable(withoutControls(path)), static_cast<long long>(kMaxScriptBytes));
        return 2;
    }
    // Each line within its limit, counted in bytes before anything is decoded.
    for (qsizetype start = 0, number = 1; start <= bytes.size(); ++number) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (end - start > kMaxLineBytes) {
            std::fprintf(err, "%s:%lld: the line is longer than %lld bytes (1 MiB): the script is not run\n",
                         qUtf8Printable(withoutControls(path)), static_cast<long long>(number),
                         static_cast<long long>(kMaxLineBytes));
            return 2;
        }
        start = end + 1;
    }
    return 0;
}

int ScriptRunner::runBytes(const QString &path, const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Invalid UTF-8 anywhere refuses the whole script before any command runs.
    const QString script = utf8.decode(bytes);
    if (utf8.hasError()) {
        std::fprintf(m_err, "%s:0: the script is not UTF-8 text\n", qUtf8Printable(withoutControls(path)));
        return 2;
    }
    m_scriptFolder = path == QLatin1String("-") ? QString() : QFileInfo(path).absolutePath();
    return run(path, script);
}

int ScriptRunner::run(const QString &scriptName, const QString &script)
{
    try {
        // Events pending from start-up are handled first, so windows shown before the script are
        // in place for its first command.
        settle();
        for (const ScriptLine &line : commandLines(script)) {
            // Checked before each line, so once the main window has closed, the first later
            // command line is reported as the error.
            if (m_ended)
                throw ScriptError{line.number, QStringLiteral("the program has ended: the main window was closed")};
            // parseLine sits outside the inner try because its errors already carry the line.
            const Command command = parseLine(line);
            try {
                execute(command);
                afterCommand(line.number);
            } catch (ScriptError &error) {
                error.line = line.number;
                throw;
            }
        }
        finish();
    } catch (const ScriptError &error) {
        // Standard output is flushed before the error is written, so when both streams go to one
        // place the printed lines come before the error.
        std::fflush(m_out);
        std::fprintf(m_err, "%s:%d: %s\n", qUtf8Printable(withoutControls(scriptName)), error.line,
                     qUtf8Printable(withoutControls(error.message)));
        std::fflush(m_err);
        return 2;
    }
    std::fflush(m_out);
    return 0;
}

// parseLine has checked the counts, so args[i] is in range up to each command's minimum; name is
// empty for commands without arguments.
void ScriptRunner::execute(const Command &command)
{
    const QString &word = command.word;
    const QStringList &args = command.args;
    const QString name = args.value(0);

    if (word == QLatin1String("window")) {
        // A failed search throws, so m_current changes only when a window is found.
        m_current = findWindow(unescape(args[0]));
    } else if (word == QLatin1String("click")) {
        click(name);
    } else if (word == QLatin1String("focus")) {
        controls::focus(control(name), name);
    } else if (word == QLatin1String("set")) {
        // set with only NAME clears the text, because args.value(1) is then empty.
        controls::setText(control(name), name, unescape(args.value(1)));
    } else if (word == QLatin1String("setfile")) {
        QWidget *target = control(name);
        // The edit box receives the file's encoded file: address, not its contents.
        controls::setText(target, name, localFileAddress(unescape(args[1])));
    } else if (word == QLatin1String("choose")) {
        // The control is looked up before INDEX is parsed, so a missing control is reported first.
        QWidget *target = control(name);
        const int index = parseCount(args[1]);
        if (index < 0)
            fail(QStringLiteral("INDEX must be a number from 0, not \"%1\"").arg(shortened(args[1])));
        controls::choose(target, name, index);
    } else if (word == QLatin1String("color")) {
        QWidget *target = control(name);
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            // Each part has at most three digits: "256" parses but is out of range, and "1000" is
            // refused by parseCount.
            rgb[i] = parseCount(args[i + 1], 3);
            if (rgb[i] < 0 || rgb[i] > 255)
                fail(QStringLiteral("colour parts are numbers from 0 to 255, not \"%1\"").arg(shortened(args[i + 1])));
        }
        controls::pickColour(target, name, rgb[0], rgb[1], rgb[2]);
    } else if (word == QLatin1String("answer")) {
        const int result = answerFor(args[0]);
        if (result < 0)
            fail(QStringLiteral("unknown answer \"%1\" (yes, no, ok, cancel, abort, retry or ignore)").arg(shortened(args[0])));
        // The answer goes to the services now and is remembered with its line, so that finish can
        // report an answer no box used.
        m_services.queueAnswer(result);
        m_answers.append({command.line, args[0]});
    } else if (word == QLatin1String("print")) {
        // The output has the form NAME=value, with the value escaped onto one line.
        print(name + u'=' + escape(controls::value(control(name), name)));
    } else if (word == QLatin1String("state")) {
        print(name + u' ' + controls::state(control(name), window()));
    } else if (word == QLatin1String("expect")) {
        const QString actual = controls::value(control(name), name);
        const QString expected = unescape(args.value(1));
        // Compared after unescaping, so \n in the script matches a line feed in the value; in the
        // message both sides are cut to 1000 characters.
        if (actual != expected)
            fail(QStringLiteral("expected %1=%2, found %1=%3").arg(name, shortened(expected, 1000), shortened(actual, 1000)));
    } else if (word == QLatin1String("title")) {
        print(QStringLiteral("title=") + escape(window()->windowTitle()));
    } else if (word == QLatin1String("windows")) {
        for (QWidget *open : m_tracker->openWindows())
            print(QStringLiteral("window ") + escape(open->windowTitle()));
    } else if (word == QLatin1String("clipboard")) {
        print(QStringLiteral("clipboard=") + escape(m_services.clipboardText()));
    } else if (word == QLatin1String("save")) {
        writeFile(args[0], m_services.clipboardText().toUtf8(), "clipboard");
    } else if (word == QLatin1String("messages")) {
        // m_printedMessages persists across commands, so each messages command prints only the
        // boxes shown since the last one.
        for (; m_printedMessages < m_services.messages.size(); ++m_printedMessages) {
            const FakeServices::ShownMessage &shown = m_services.messages[m_printedMessages];
            // Fields are separated by | and written with escapeField, so a bar in a title or text
            // cannot split a field.
            print(QStringLiteral("message %1|%2|%3|%4")
                      .arg(escapeField(shown.message.title), escapeField(shown.message.text),
                           buttonsText(shown.message.buttons), resultWord(shown.answer)));
        }
    } else if (word == QLatin1String("opened")) {
        for (; m_printedOpened < m_services.opened.size(); ++m_printedOpened)
            print(QStringLiteral("opened ") + escape(m_services.opened[m_printedOpened]));
    } else if (word == QLatin1String("page")) {
        if (!m_services.hasKeptFile())
            fail(QStringLiteral("no local file has been opened yet"));
        writeFile(args[0], m_services.keptFile(), "page");
    } else if (word == QLatin1String("shot")) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        // The window is drawn into memory as PNG first; the file is written only if that succeeds.
        if (!window()->grab().save(&png, "PNG"))
            fail(QStringLiteral("cannot make the picture \"%1\"").arg(shortened(args[0])));
        writeFile(args[0], png.data(), "picture");
    } else if (word == QLatin1String("wait")) {
        const int ms = parseCount(args[0]);
        if (ms < 0)
            fail(QStringLiteral("MS must be a number of milliseconds, not \"%1\"").arg(shortened(args[0])));
        // Events keep being processed during the wait, so the program's timers and replies go on.
        waitFor(ms);
    } else if (word == QLatin1String("close")) {
        // afterCommand follows, and it moves m_current to the main window, or ends the run if this
        // was the main window.
        window()->close();
    } else if (word == QLatin1String("project")) {
        project(args[0], args[1]);
    }
}

void ScriptRunner::project(const QString &action, const QString &file)
{
    // The file is relative to the current folder, as the files `save` writes.
    const QString path = QFileInfo(file).absoluteFilePath();
    // An empty text from openProject or saveProject means success, and any other text is the error
    // message.
    QString failure;
    if (action == QLatin1String("open"))
        failure = m_main.memory().openProject(path);
    else if (action == QLatin1String("save"))
        failure = m_main.memory().saveProject(path);
    else
        fail(QStringLiteral("project takes open or save, not \"%1\"").arg(shortened(action)));
    if (!failure.isEmpty())
        fail(failure);
}

// markShown sets the point from which the tracker reports newly shown windows. The click is then
// settled, so a window it opens is already shown when the tracker is asked.
void ScriptRunner::click(const QString &name)
{
    QWidget *from = window();
    QWidget *target = control(name);
    m_tracker->markShown();
    controls::click(target, name);
    settle();
    QWidget *opened = m_tracker->lastShownSinceMark();
    // A window brought back shows nothing new. Where the platform lets it take the activation,
    // that is the sign; a catalogue button's window is also known from the catalogue.
    if (!opened) {
        QWidget *active = QApplication::activeWindow();
        // Only a window that the tracker lists as open and that differs from the window clicked in
        // counts here.
        if (active && active != from && m_tracker->openWindows().contains(active))
            opened = active;
    }
    // The clicked name is matched against each catalogue entry's button, and the last matching
    // entry wins; only clicks in the main window use this lookup.
    if (!opened && from == &m_main) {
        for (const CatalogueEntry &entry : catalogue())
            if (entry.button == name)
                opened = m_main.registry().existing(entry.window);
    }
    // A window that was found but is hidden again leaves m_current as it is.
    if (opened && opened->isVisible())
        m_current = opened;
}

void ScriptRunner::afterCommand(int line)
{
    // The events the command caused are handled before any check, so the message boxes and
    // requests it started are recorded.
    settle();
    // One refused request is reported per command, the oldest not yet reported; the counter moves
    // on before the throw.
    if (m_reportedRefusals < m_services.refusedRequests.size())
        throw ScriptError{line, QStringLiteral("a script run reaches only this machine: the request to \"%1\" was refused")
                                    .arg(shortened(m_services.refusedRequests[m_reportedRefusals++]))};
    checkMessages(line);
    // Answers are used in order; drop the ones the program has taken.
    while (m_answers.size() > m_services.answers.size())
        m_answers.removeFirst();
    // A hidden main window ends the program, and the run loop then refuses any later command line.
    if (!m_main.isVisible()) {
        m_ended = true;
        return;
    }
    // A window that closed (by the script or by itself) hands over to the main window.
    if (!m_current || !m_current->isVisible())
        m_current = &m_main;
}

void ScriptRunner::checkMessages(int line)
{
    // Each box is checked once; the first one with no answer, or with an answer its buttons do not
    // offer, stops the run.
    for (; m_checkedMessages < m_services.messages.size(); ++m_checkedMessages) {
        const FakeServices::ShownMessage &shown = m_services.messages[m_checkedMessages];
        if (shown.unanswered)
            throw ScriptError{line, QStringLiteral("a question box with no answer queued: ") + describe(shown.message)};
        // Only question boxes are checked against their buttons; an answer given to another kind
        // of box is not tested here.
        if (isQuestion(shown.message.buttons) && !offers(shown.message.buttons, shown.answer))
            throw ScriptError{line,
                              QStringLiteral("answer \"%1\" does not fit the box ").arg(resultWord(shown.answer)) +
                                  describe(shown.message)};
    }
}

void ScriptRunner::finish()
{
    // Only the first unused answer is reported, with the line of its answer command.
    if (!m_answers.isEmpty())
        throw ScriptError{
            m_answers.first().first,
            QStringLiteral("answer \"%1\" was never used: no question box asked for it").arg(m_answers.first().second)};
}

QWidget *ScriptRunner::window() const
{
    // m_current becomes null when its window is deleted, and the main window is used then.
    return m_current ? m_current.data() : &m_main;
}

QWidget *ScriptRunner::control(const QString &name) const
{
    // findChild searches all descendants for the exact object name and returns the first match.
    QWidget *found = window()->findChild<QWidget *>(name);
    if (!found)
        fail(QStringLiteral("no control \"%1\" in the window \"%2\"").arg(shortened(name), escape(window()->windowTitle())));
    return found;
}

QWidget *ScriptRunner::findWindow(const QString &title) const
{
    if (title == kMainWindow)
        return &m_main;
    // The search runs from the end of the tracker's list, so of two windows with the same title
    // the later one listed is taken.
    const QList<QWidget *> open = m_tracker->openWindows();
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if ((*it)->windowTitle() == title)
            return *it;
    fail(QStringLiteral("no open window titled \"%1\"").arg(shortened(title)));
}

void ScriptRunner::print(const QString &line)
{
    // Written as UTF-8 and flushed after each line, so a reader of the output sees every line as
    // soon as it is printed.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fflush(m_out);
}

QString ScriptRunner::localFileAddress(const QString &file) const
{
    // Inputs such as sample pictures lie beside the script, wherever it is run from.
    const QDir folder = m_scriptFolder.isEmpty() ? QDir::current() : QDir(m_scriptFolder);
    // A relative name resolves against the script's folder, or against the current folder for a
    // script from standard input; an absolute name is used as it is.
    const QFileInfo info(folder, file);
    if (!info.isFile())
        fail(QStringLiteral("no file \"%1\" (looked for %2)").arg(shortened(file), shortened(info.absoluteFilePath(), 200)));
    // Encoded, so an address with blanks or Chinese in its path stays one plain address.
    return QString::fromLatin1(QUrl::fromLocalFile(info.canonicalFilePath()).toEncoded());
}

void ScriptRunner::writeFile(const QString &path, const QByteArray &bytes, const char *what)
{
    // A new file renamed over the target: a link placed there is replaced, not written through.
    QString error;
    // The path is taken relative to the current folder, not the script's folder, and the error
    // text from replaceFile is added to the message.
    if (!programFiles::replaceFile(path, bytes, programFiles::Access::Ordinary, &error))
        fail(QStringLiteral("cannot write the %1 to \"%2\": %3").arg(QString::fromLatin1(what), shortened(path), error));
}

void ScriptRunner::waitFor(int ms)
{
    // A nested event loop that quits after ms milliseconds, while events go on being handled.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScriptRunner::settle()
{
    // The first pass handles what the command posted, which may itself start requests.
    QApplication::processEvents();
    // The requests the command started answer as events; every request ends by its deadline.
    while (m_services.runningRequests() > 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    // Objects given to deleteLater are destroyed now, so a window deleted on close is gone, and
    // m_current is null, before the next command.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace automation
