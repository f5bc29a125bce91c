/*
 * Tests the preview page and the picture viewer. Clicking the preview button writes the shop page,
 * with its one placeholder word swapped for the code box's text, into the run directory and hands
 * the path to the fake services' open hook; the tests record what that hook saw. The viewer tests
 * drive ImageViewer through the main window, catalogue effect windows or a small form described by
 * a ViewerCheck, and read back its geometry, caption and the green or white backgrounds of the
 * compared fields. Each test gets a fresh temporary run directory in init, and cleanup closes the
 * current viewer and clears the run directory, so no viewer or page carries over between tests.
 */
#include "support/Driving.h"
#include "gen/Constants.h"
#include "app/MainWindow.h"
#include "effects/fullscreen/FullscreenCarouselEditor.h"
#include "platform/FakeServices.h"
#include "platform/LocalRequestsOnly.h"
#include "preview/ImageViewer.h"
#include "preview/ShopPreview.h"
#include "ui/CodeBox.h"
#include "ui/EffectKit.h"
#include "effects/EffectWindow.h"
#include "ui/LazyWebView.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QtTest>

#include <memory>

// Lets ViewerCheck be a QTest data column and be fetched with QFETCH in
// descriptionPlacesTheViewer.
Q_DECLARE_METATYPE(ViewerCheck)

using namespace driving;

namespace {

// The background of a field whose address matched the checked one; after a reset the fields are
// compared with kWhite.
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// The page is GB18030 bytes, so expected bytes are built with the same encoder and compared byte
// for byte. GB18030 covers all of Unicode, which lets the emoji and the extension-B character
// round-trip.
QByteArray gb18030(const QString &text) { return QStringEncoder("GB18030").encode(text); }
QString fromGb18030(const QByteArray &bytes) { return QStringDecoder("GB18030").decode(bytes); }

// Checks show real web views; none of them may reach the network from a test.
// Serves files of a folder on 127.0.0.1, each with the type its name says.
class FileServer : public QTcpServer
{
public:
    // listen() with no port takes any free one; url() reads it back from serverPort(), so parallel
    // runs do not collide.
    explicit FileServer(QString folder) : m_folder(std::move(folder))
    {
        // One newConnection signal can stand for several waiting sockets, so the loop drains all
        // of them.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const QString &name) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name); }

private:
    // Handles one request per connection: the second space-separated token of the first read is
    // the path, e.g. "GET /page.html HTTP/1.1" gives "page.html". A missing file gives a 404 whose
    // body is "not found".
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QString name = QString::fromLatin1(request.split(' ').value(1)).mid(1);
        QFile file(QDir(m_folder).filePath(name));
        const bool found = file.open(QIODevice::ReadOnly);
        // The type comes only from the extension: ".png" gives image/png, ".html" gives text/html,
        // anything else (notes.txt, missing names) gives text/plain.
        const QByteArray type = name.endsWith(".png") ? "image/png" : name.endsWith(".html") ? "text/html" : "text/plain";
        const QByteArray body = found ? file.readAll() : QByteArray("not found");
        // Content-Length and Connection: close tell the browser where the body ends; the socket is
        // then closed, so each request needs a new connection.
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Type: ") + type
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QString m_folder;
};



// A window's place is where its frame starts (so its title bar stays on the screen at top 0) and
// its size is the size of its inside, as for every window of the program.
QRect windowPlace(const QWidget *window) { return QRect(window->frameGeometry().topLeft(), window->size()); }

// Focus changes only reach controls of an active window, so tests that depend on losing or gaining
// focus call this first. It returns false if the window is not active within the default wait.
bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// What the browser was given: the path, and the file's bytes while it existed.
struct OpenedFile
{
    QString path;
    bool existed = false;
    QByteArray bytes;
    // Copied from services.waitedMs when the browser is asked to open the file; -1 only stays for
    // records not built by recordOpenedFiles.
    qint64 waitedBefore = -1;
};

// The hook reads the file at the moment of opening, so existed and bytes show what the browser
// got, even if the file changes later. Both services and files are captured by reference and must
// outlive every click that opens a page.
void recordOpenedFiles(FakeServices &services, QList<OpenedFile> &files)
{
    services.onOpen = [&services, &files](const QString &path) {
        // Aggregate order: path, whether it existed, bytes filled below, then the wait so far.
        OpenedFile file{path, QFile::exists(path), {}, services.waitedMs};
        QFile read(path);
        if (read.open(QIODevice::ReadOnly))
            file.bytes = read.readAll();
        files.append(file);
    };
}

// The window under test: the main window's flagship page, or one of its effect windows.
struct Caller
{
    QWidget *window;
    EffectKit *page;
};

// "flagship" returns the main window and its flagship kit; "twin" opens 超级按钮1 and any other value
// (the "poster" rows) opens 按钮2 from the catalogue. The opened window must be an EffectWindow for
// kit() to be reached.
Caller openCaller(MainWindow &main, const QString &which)
{
    if (which == QLatin1String("flagship"))
        return {&main, &main.flagship()};
    const QString button = which == QLatin1String("twin") ? QStringLiteral("超级按钮1") : QStringLiteral("按钮2");
    auto *window = qobject_cast<EffectWindow *>(main.openFromCatalogue(button));
    return {window, &window->kit()};
}

// A window with the fields every kind of caller draws on, for the description's rules.
struct Fixture
{
    // The sizes are 1000×400 and the address label holds "a.jpg", so of the two picture fields
    // only 编辑框_图片2 matches the address. The hint edit is hidden, as in the effect windows, and its
    // text is what an "After" caption shows.
    explicit Fixture(FakeServices &services)
    {
        using K = ControlRow::Kind;
        form.build({
            {K::Edit, "编辑框大图尺寸宽", {0, 0, 40, 20}, "1000"},
            {K::Edit, "编辑框大图尺寸高", {0, 20, 40, 20}, "400"},
            {K::Label, "透明标签_同步地址", {0, 40, 200, 20}, "a.jpg"},
            {K::Edit, "编辑框_当前图片提示", {0, 60, 200, 20}, "当前图片：图片地址 序号2", ControlRow::Hidden},
            {K::Edit, "编辑框_图片1", {0, 80, 200, 20}, "b.jpg"},
            {K::Edit, "编辑框_图片2", {0, 100, 200, 20}, "a.jpg"},
            {K::Edit, "编辑框_链接1", {0, 120, 200, 20}, "c"},
            {K::Button, "按钮_检查图片", {0, 140, 80, 20}, "检查图片"},
        });
        // Parented to root, so the kit goes away with the fixture.
        page = new EffectKit(form, services, &root);
    }

    // A fixed 850×500 centred check that reads the address from the label, compares both picture
    // fields, takes its caption from the hidden hint and also whitens the link field on reset;
    // only the caption rule varies.
    ViewerCheck description(ViewerCheck::Caption caption) const
    {
        ViewerCheck check;
        check.button = QStringLiteral("按钮_检查图片");
        check.width = ViewerCheck::Length::pixels(850);
        check.height = ViewerCheck::Length::pixels(500);
        check.left = ViewerCheck::Left::Centred;
        check.addressHolder = QStringLiteral("透明标签_同步地址");
        check.fields = QStringList{"编辑框_图片1", "编辑框_图片2"};
        check.caption = caption;
        check.hintHolder = QStringLiteral("编辑框_当前图片提示");
        check.alsoWhitened = QStringList{"编辑框_链接1"};
        return check;
    }

    // root is declared before form, so form is built with a living parent; page is made in the
    // constructor body once form has its controls.
    QWidget root;
    ControlForm form{&root};
    EffectKit *page;
};

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void previewFileHoldsTheCode_data();
    void previewFileHoldsTheCode();
    void previewNeedsAGeneration_data();
    void previewNeedsAGeneration();
    void previewNeverWritesThroughALink();
    void previewPagesLandInAPrivateDirectory();
    void previewThatCannotBeWrittenSaysSo();

    void viewerStartsFromItsDesignAndIsReused();
    void viewerNotesWhatIsNoPicture_data();
    void viewerNotesWhatIsNoPicture();
    void checkPaintsMatchingFields_data();
    void checkPaintsMatchingFields();
    void unmatchedAddressKeepsTheCaption();
    void fullScreenGeometry_data();
    void fullScreenGeometry();
    void resetWaitsForTheUserToMoveOn();
    void descriptionPlacesTheViewer_data();
    void descriptionPlacesTheViewer();
    void captionRulesAndExtraFields();

private:
    // Replaced in init, which deletes the previous directory and its pages, so every test starts
    // with no cyl.htm.
    std::unique_ptr<QTemporaryDir> m_pages; // a new one for each test
};

void TestPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the page's library copy goes to a test data folder
    // Set on the default profile before any web view exists, so every view made later in the run
    // inherits the block.
    blockOutsideRequests(QWebEngineProfile::defaultProfile());
    const QByteArray page = shopPreview::pageBytes();
    QVERIFY(!page.isEmpty());
    // Exactly one placeholder makes the replacement in the preview tests unambiguous.
    QCOMPARE(fromGb18030(page).count(shopPreview::kWord), 1);
}

void TestPreview::init()
{
    m_pages = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pages->isValid());
    shopPreview::setRunDirectory(m_pages->path());
}

void TestPreview::cleanup()
{
    // Closing here means the next ImageViewer::open() in another test starts from the design
    // geometry, not from a viewer moved or resized earlier.
    ImageViewer::closeCurrent();
    shopPreview::setRunDirectory({});
}

void TestPreview::previewFileHoldsTheCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("markup")
        << QStringLiteral("<div class=\"J_TWidget\" data-widget-config=\"{'effect':'fade'}\">图</div>\r\n");
    // The code holds the placeholder word: it is inserted once and not replaced again, which the
    // count check below confirms.
    QTest::newRow("the word itself") << QStringLiteral("前特效代码后");
    QTest::newRow("beyond GBK") << QStringLiteral("€ 𠀀 😀 ḿ");
    // Repeats whole list items until the text reaches at least 20 × 1024 characters, so the last
    // item is never cut.
    QString large;
    while (large.size() < 20 * 1024)
        large += QStringLiteral("<li style=\"width: 1920px\">大图地址</li>\r\n");
    QTest::newRow("20 KB") << large;
}

void TestPreview::previewFileHoldsTheCode()
{
    QFETCH(QString, code);
    FakeServices services;
    QList<OpenedFile> files;
    recordOpenedFiles(services, files);
    MainWindow main(services, Branding::makers());
    main.flagship().codeBox()->setText(code);

    click(&main, "按钮_预览效果");

    QCOMPARE(files.size(), 1);
    const OpenedFile &file = files.first();
    // The path is reported with native separators and always named cyl.htm when nothing stands in
    // the way.
    QCOMPARE(file.path, QDir::toNativeSeparators(QDir(m_pages->path()).filePath("cyl.htm")));
    QVERIFY(file.existed);
    // The page's bytes with the word's eight GBK bytes exchanged for the code, nothing appended.
    const QByteArray page = shopPreview::pageBytes();
    const QByteArray word = gb18030(shopPreview::kWord);
    QCOMPARE(word.size(), 8);
    const qsizetype at = page.indexOf(word);
    // For a page of N bytes and code of c GB18030 bytes the file is N − 8 + c bytes, so nothing is
    // added or dropped around the replacement.
    QCOMPARE(file.bytes.size(), page.size() - 8 + gb18030(code).size());
    QCOMPARE(file.bytes, page.left(at) + gb18030(code) + page.mid(at + 8));
    const QString shown = fromGb18030(file.bytes);
    QVERIFY(shown.contains(QStringLiteral("<span>") + code + QStringLiteral("</span>")));
    // The page's own word is gone, so the page shows the word only as often as the code itself
    // holds it.
    QCOMPARE(shown.count(shopPreview::kWord), code.count(shopPreview::kWord));

    // Nothing waits for the browser: the file stays until the program ends.
    QCOMPARE(services.waitedMs, 0);
    QVERIFY(QFile::exists(file.path));
    QVERIFY(main.flagship().codeBox()->text().isEmpty());
    QVERIFY(services.messages.isEmpty());
}

void TestPreview::previewNeedsAGeneration_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("flagship page") << "flagship";
    QTest::newRow("twin") << "twin";
}

void TestPreview::previewNeedsAGeneration()
{
    QFETCH(QString, which);
    FakeServices services;
    QList<OpenedFile> files;
    recordOpenedFiles(services, files);
    MainWindow main(services, Branding::makers());
    const Caller caller = openCaller(main, which);
    // Checks the last message shown: the request to generate first, titled 预览错误, with only an OK
    // button.
    auto expectAskedToGenerate = [&services] {
        QVERIFY(!services.messages.isEmpty());
        const Message &shown = services.messages.last().message;
        QCOMPARE(shown.text, QStringLiteral("请先【生成代码】再预览效果。"));
        QCOMPARE(shown.title, QStringLiteral("预览错误"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    };

    // With an empty code box nothing is written and nothing is opened.
    click(caller.window, "按钮_预览效果");
    expectAskedToGenerate();
    QVERIFY(files.isEmpty());
    QVERIFY(!QFile::exists(QDir(m_pages->path()).filePath("cyl.htm")));

    click(caller.window, "按钮_生成代码");
    const QString code = caller.page->codeBox()->text();
    QVERIFY(code.contains("J_TWidget"));
    click(caller.window, "按钮_预览效果");
    QCOMPARE(files.size(), 1);
    QVERIFY(fromGb18030(files.first().bytes).contains(code));

    // The preview emptied the code box: previewing again needs another generation.
    const qsizetype shownBefore = services.messages.size();
    click(caller.window, "按钮_预览效果");
    QCOMPARE(services.messages.size(), shownBefore + 1);
    expectAskedToGenerate();
    QCOMPARE(files.size(), 1);
}

// A symbolic link already sits at cyl.htm: the preview never follows it, and each later preview
// takes the next free number, cyl-2 then cyl-3, rather than reusing its own last file.
void TestPreview::previewNeverWritesThroughALink()
{
    // A link at the page's name, to a file of the user's: the preview takes the next name.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("notes.txt");
    QFile notes(victim);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("keep");
    notes.close();
    QVERIFY(QFile::link(victim, QDir(m_pages->path()).filePath("cyl.htm")));

    FakeServices services;
    QList<OpenedFile> files;
    recordOpenedFiles(services, files);
    MainWindow main(services, Branding::makers());
    for (const char *code : {"<p>one</p>", "<p>two</p>"}) {
        main.flagship().codeBox()->setText(code);
        click(&main, "按钮_预览效果");
    }
    QCOMPARE(files.size(), 2);
    QCOMPARE(QFileInfo(files[0].path).fileName(), QStringLiteral("cyl-2.htm"));
    QCOMPARE(QFileInfo(files[1].path).fileName(), QStringLiteral("cyl-3.htm"));
    QVERIFY(fromGb18030(files[1].bytes).contains("<p>two</p>"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("keep"));
}

void TestPreview::previewPagesLandInAPrivateDirectory()
{
    // With no run directory set, the program picks its own default, which this test inspects.
    shopPreview::setRunDirectory({});
    FakeServices services;
    QList<OpenedFile> files;
    recordOpenedFiles(services, files);
    MainWindow main(services, Branding::makers());
    main.flagship().codeBox()->setText("<p>code</p>");
    click(&main, "按钮_预览效果");
    QCOMPARE(files.size(), 1);
    const QFileInfo page(files.first().path);
    QCOMPARE(page.absolutePath(), QFileInfo(shopPreview::runDirectory()).absoluteFilePath());
    QVERIFY(page.absolutePath().startsWith(QFileInfo(QDir::tempPath()).absoluteFilePath()));
    // Masking out the owner and user bits must leave nothing: the directory grants no group or
    // other permissions.
    QCOMPARE(QFileInfo(page.absolutePath()).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                  | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::Permissions());
}

void TestPreview::previewThatCannotBeWrittenSaysSo()
{
    // A regular file stands where the directory would be: nothing can be written there.
    const QString blocked = QDir(m_pages->path()).filePath("program");
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The run directory path names an existing regular file, so creating the page fails.
    shopPreview::setRunDirectory(blocked);

    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.flagship().codeBox()->setText("<p>code</p>");
    click(&main, "按钮_预览效果");
    QVERIFY(services.opened.isEmpty());
    QCOMPARE(services.messages.size(), 1);
    QVERIFY(services.messages.first().message.text.startsWith(QStringLiteral("无法写入预览页面文件")));
    // On failure the code box is left filled, unlike a successful preview which empties it.
    QCOMPARE(main.flagship().codeBox()->text(), QStringLiteral("<p>code</p>")); // nothing of the user's lost
}

void TestPreview::viewerStartsFromItsDesignAndIsReused()
{
    ImageViewer *viewer = ImageViewer::open();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("如果不显示图片，请确认图片地址是否正确."));
    // The design places the viewer at (50, 50) with a 386×333 inside, and its browser sits past
    // the top-left corner at (-12, -17).
    QCOMPARE(windowPlace(viewer), QRect(50, 50, 386, 333));
    QCOMPARE(viewer->browser()->objectName(), QStringLiteral("超文本浏览框1"));
    QCOMPARE(viewer->browser()->geometry(), QRect(-12, -17, 592, 368));
    QCOMPARE(viewer->label()->objectName(), QStringLiteral("标签_查看图片"));
    QCOMPARE(viewer->label()->geometry(), QRect(88, 256, 190, 24));
    QVERIFY(viewer->label()->text().isEmpty());
    // Nothing has been shown, so the web engine has not been started for this window.
    QVERIFY(!viewer->browser()->view());

    FakeServices services;
    MainWindow main(services, Branding::makers());
    setControlText(child(&main, "编辑框_图片浏览地址"), constants::kSampleImage1);
    click(&main, "按钮_检查图片");
    // A check reuses the viewer that is already open instead of making a second one.
    QCOMPARE(ImageViewer::current(), viewer);
    QVERIFY(viewer->browser()->view());
    QCOMPARE(viewer->browser()->address(), constants::kSampleImage1);

    // Once closed, the next check starts from a new viewer.
    QPointer<ImageViewer> closed = viewer;
    viewer->close();
    // Runs the pending deleteLater so the viewer is really gone before the QPointer is tested,
    // without an event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(!ImageViewer::current());
    click(&main, "按钮_检查图片");
    QVERIFY(ImageViewer::current());
}

void TestPreview::viewerNotesWhatIsNoPicture_data()
{
    // A plain name is served by FileServer over HTTP; a "file:" prefix writes the same file but
    // loads it by a file URL, which is expected to show the note; an empty value writes nothing
    // and asks for missing.png, which gets a 404.
    QTest::addColumn<QString>("file");    // written into a folder of the test, empty: not written
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("note");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTest::newRow("a picture") << "picture.png" << png << false;
    QTest::newRow("a web page") << "page.html" << QByteArray("<html><body>shop</body></html>") << true;
    QTest::newRow("a text") << "notes.txt" << QByteArray("not a picture") << true;
    QTest::newRow("nothing there") << "" << QByteArray() << true;
    QTest::newRow("a picture on the disk") << "file:picture.png" << png << true;
}

void TestPreview::viewerNotesWhatIsNoPicture()
{
    // The viewer shows a picture as it is; anything else gives way to a short note, never the
    // engine's own error page or a page of text.
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, note);
    QTemporaryDir dir;
    const bool onDisk = file.startsWith(QLatin1String("file:"));
    // "file:picture.png" becomes "picture.png"; the empty case falls back to a name that is never
    // written.
    const QString name = file.isEmpty() ? QStringLiteral("missing.png") : file.mid(onDisk ? 5 : 0);
    if (!file.isEmpty()) {
        QFile out(dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    FileServer server(dir.path());
    ImageViewer *viewer = ImageViewer::open();
    // The spy is attached before navigating so a fast settle is not missed.
    QSignalSpy settled(viewer->browser(), &LazyWebView::settled);
    viewer->browser()->navigate(onDisk ? QUrl::fromLocalFile(dir.filePath(name)).toString() : server.url(name));
    // Spins the event loop for up to 10 seconds, which also lets FileServer answer the request.
    QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty(), 10000);
    QCOMPARE(viewer->browser()->showingNote(), note);
    ImageViewer::closeCurrent();
}

void TestPreview::checkPaintsMatchingFields_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("green");
    QTest::addColumn<QString>("caption");
    const QStringList images{"编辑框_大图地址01", "编辑框_大图地址03", "编辑框_大图地址05"};
    QTest::newRow("flagship page") << "flagship" << "编辑框_大图地址03" << images << "当前图片：大图地址 编号003";
    QTest::newRow("twin") << "twin" << "编辑框_大图地址03" << images << "当前图片：大图地址 编号003";
    // Empty thumbnail addresses are equal to each other, the focused one among them.
    QTest::newRow("empty thumbnails") << "flagship" << "编辑框_小图地址02"
                                      << familyNames("编辑框_小图地址%1", 6, 2) << "当前图片：小图地址 编号002";
    // The poster variant has no hint field: the caption names the last matching row.
    QTest::newRow("poster variant") << "poster" << "编辑框_图片地址3"
                                    << QStringList{"编辑框_图片地址1", "编辑框_图片地址3", "编辑框_图片地址5"}
                                    << "当前图片：图片地址 编号05";
}

void TestPreview::checkPaintsMatchingFields()
{
    QFETCH(QString, which);
    QFETCH(QString, focused);
    QFETCH(QStringList, green);
    QFETCH(QString, caption);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    const Caller caller = openCaller(main, which);
    // The window must be active for setFocus to take effect; the focused field's text is the
    // address the check compares.
    QVERIFY(activate(caller.window));
    child(caller.window, focused)->setFocus(Qt::MouseFocusReason);

    click(caller.window, "按钮_检查图片");

    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer && viewer->isVisible());
    const QStringList fields = which == "poster" ? familyNames("编辑框_图片地址%1", 6, 1)
                                                 : FullscreenCarouselEditor::imageCheck().fields;
    for (const QString &field : fields) {
        // Every field of the compared family must be green exactly when the row lists it, so extra
        // paint fails as well as missing paint.
        const bool painted = controlBackground(child(caller.window, field)) == kGreen;
        QVERIFY2(painted == green.contains(field), qPrintable(field));
    }
    QCOMPARE(viewer->label()->text(), caption);
    QCOMPARE(viewer->browser()->address(), controlText(child(caller.window, focused)));
}

void TestPreview::unmatchedAddressKeepsTheCaption()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *holder = child(&main, "编辑框_图片浏览地址");
    // An address that none of the main window's fields hold.
    const QString nowhere = QStringLiteral("http://127.0.0.1:9/none.jpg");

    // A new viewer keeps its empty caption.
    setControlText(holder, nowhere);
    click(&main, "按钮_检查图片");
    QVERIFY(ImageViewer::current()->label()->text().isEmpty());

    setControlText(child(&main, "编辑框_提示文字"), "当前图片：大图地址 编号002");
    setControlText(holder, constants::kSampleImage2);
    click(&main, "按钮_检查图片");
    QCOMPARE(ImageViewer::current()->label()->text(), QStringLiteral("当前图片：大图地址 编号002"));
    // Whitens the compared fields as moving on would, so the next check starts from white.
    ImageViewer::reset(main.flagship(), FullscreenCarouselEditor::imageCheck());

    // The hint has moved on, but without a match the caption stays as the last match wrote it.
    setControlText(child(&main, "编辑框_提示文字"), "当前图片：小图地址 编号001");
    setControlText(holder, nowhere);
    click(&main, "按钮_检查图片");
    // Without a match the caption keeps the last matched text, yet the viewer still navigates to
    // the new address and paints no field.
    QCOMPARE(ImageViewer::current()->label()->text(), QStringLiteral("当前图片：大图地址 编号002"));
    QCOMPARE(ImageViewer::current()->browser()->address(), nowhere);
    for (const QString &field : FullscreenCarouselEditor::imageCheck().fields)
        QVERIFY2(controlBackground(child(&main, field)) != kGreen, qPrintable(field));
}

void TestPreview::fullScreenGeometry_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("label");
    // The label's left fits (screen width − 180) / 2: 1366 gives 593, 1920 gives 870, and 1365
    // gives 592.5, rounded to 593; its top stays at 400.
    QTest::newRow("1366") << 1366 << QPoint(593, 400);
    QTest::newRow("1920") << 1920 << QPoint(870, 400);
    QTest::newRow("odd width") << 1365 << QPoint(593, 400); // 592.5, halves away from zero
}

void TestPreview::fullScreenGeometry()
{
    QFETCH(int, screenWidth);
    QFETCH(QPoint, label);
    FakeServices services;
    services.screen = QSize(screenWidth, 768);
    MainWindow main(services, Branding::makers());

    // An earlier viewer moved elsewhere is brought back to the caller's place.
    ImageViewer::open()->move(300, 200);
    click(&main, "按钮_检查图片");

    ImageViewer *viewer = ImageViewer::current();
    // The viewer spans the whole screen width and is 500 high; the browser is 20 less high, at
    // 480.
    QCOMPARE(windowPlace(viewer), QRect(0, 0, screenWidth, 500));
    QCOMPARE(viewer->browser()->geometry(), QRect(-12, -17, screenWidth, 480));
    QCOMPARE(viewer->label()->pos(), label);
    QCOMPARE(viewer->label()->size(), QSize(190, 24));
}

void TestPreview::resetWaitsForTheUserToMoveOn()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QVERIFY(activate(&main));
    child(&main, "编辑框_大图地址01")->setFocus(Qt::MouseFocusReason);
    click(&main, "按钮_检查图片");
    // Clicking the check button moves the focus onto it, leaving the field that was focused.
    QCOMPARE(main.focusWidget(), child(&main, "按钮_检查图片"));
    ImageViewer *viewer = ImageViewer::current();

    // Looking at the picture takes the focus away with the whole window: the fields stay green.
    QVERIFY(activate(viewer));
    QCOMPARE(controlBackground(child(&main, "编辑框_大图地址05")), kGreen);

    // Back in the window, moving to another control paints every compared field white.
    QVERIFY(activate(&main));
    QCOMPARE(controlBackground(child(&main, "编辑框_大图地址05")), kGreen);
    // Moving from the button to any other control is what resets every compared field to white;
    // the viewer stays open with its caption.
    child(&main, "编辑框边框")->setFocus(Qt::TabFocusReason);
    for (const QString &field : FullscreenCarouselEditor::imageCheck().fields)
        QCOMPARE(controlBackground(child(&main, field)), kWhite);
    QCOMPARE(ImageViewer::current(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->label()->text(), QStringLiteral("当前图片：大图地址 编号001"));
}

void TestPreview::descriptionPlacesTheViewer_data()
{
    using Length = ViewerCheck::Length;
    QTest::addColumn<ViewerCheck>("check");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QRect>("viewer");
    QTest::addColumn<QSize>("browser");
    // The browser size defaults to the viewer height minus 20 (400 gives 380) unless the check
    // fixes it.
    QTest::addColumn<QPoint>("label"); // (-1, -1): hidden

    ViewerCheck centred;
    centred.width = Length::pixels(850);
    centred.height = Length::pixels(400);
    centred.left = ViewerCheck::Left::Centred;
    centred.labelTop = 290;
    // The lefts fit a 1366-wide screen: (1366 − 850) / 2 = 258, and the label's left (850 − 180) /
    // 2 = 335.
    QTest::newRow("fixed size, centred") << centred << "" << QRect(258, 0, 850, 400) << QSize(850, 380)
                                         << QPoint(335, 290);

    ViewerCheck fromFields;
    fromFields.width = Length::fromField("编辑框大图尺寸宽");
    fromFields.height = Length::fromField("编辑框大图尺寸高");
    fromFields.left = ViewerCheck::Left::Centred;
    fromFields.label = ViewerCheck::Label::TopAtHalfWidth;
    // "801.9px" reads as 801; the left (1366 − 801) / 2 = 282.5 rounds to 283, and the label sits
    // at left (801 − 180) / 2 = 310.5, giving 311, and at top 801 / 2 = 400.5, giving 401.
    QTest::newRow("size from the fields, label at half the width")
        << fromFields << "801.9px" << QRect(283, 0, 801, 400) << QSize(801, 380) << QPoint(311, 401);

    ViewerCheck titled = fromFields;
    // The field's 400 plus 30 gives a 430-high viewer, while the browser keeps the fixed 1000×700.
    titled.height = Length::fromField("编辑框大图尺寸高", 30);
    titled.browser = QSize(1000, 700);
    titled.label = ViewerCheck::Label::Hidden;
    QTest::newRow("height plus 30, fixed browser, no label")
        << titled << "1000" << QRect(183, 0, 1000, 430) << QSize(1000, 700) << QPoint(-1, -1);

    ViewerCheck rightEdge;
    rightEdge.width = Length::pixels(420);
    rightEdge.height = Length::pixels(633);
    rightEdge.left = ViewerCheck::Left::RightEdge;
    rightEdge.browser = QSize(500, 700);
    rightEdge.label = ViewerCheck::Label::Hidden;
    // The right edge puts the 420-wide viewer at 1366 − 420 = 946.
    QTest::newRow("at the right edge")
        << rightEdge << "" << QRect(946, 0, 420, 633) << QSize(500, 700) << QPoint(-1, -1);

    ViewerCheck unchanged;
    unchanged.width = Length::pixels(500);
    unchanged.height = Length::pixels(500);
    unchanged.left = ViewerCheck::Left::Unchanged;
    // Unchanged keeps the design's left of 50; the top still moves to 0 and the label takes its
    // default top of 400.
    QTest::newRow("left unchanged") << unchanged << "" << QRect(50, 0, 500, 500) << QSize(500, 480) << QPoint(160, 400);
}

void TestPreview::descriptionPlacesTheViewer()
{
    QFETCH(ViewerCheck, check);
    QFETCH(QString, widthText);
    QFETCH(QRect, viewer);
    QFETCH(QSize, browser);
    QFETCH(QPoint, label);
    FakeServices services;
    Fixture fixture(services);
    if (!widthText.isEmpty())
        fixture.page->setText("编辑框大图尺寸宽", widthText);
    // The data rows do not name an address holder, so every row reads the fixture's label.
    check.addressHolder = QStringLiteral("透明标签_同步地址");

    ImageViewer *shown = ImageViewer::check(*fixture.page, check);
    QCOMPARE(windowPlace(shown), viewer);
    QCOMPARE(shown->browser()->geometry(), QRect(QPoint(-12, -17), browser));
    if (label == QPoint(-1, -1)) {
        QVERIFY(shown->label()->isHidden());
        // A later check that places the label leaves it hidden while this viewer is open.
        ImageViewer::check(*fixture.page, fixture.description(ViewerCheck::Caption::After));
        QVERIFY(shown->label()->isHidden());
    } else {
        QVERIFY(!shown->label()->isHidden());
        QCOMPARE(shown->label()->pos(), label);
    }
}

void TestPreview::captionRulesAndExtraFields()
{
    FakeServices services;
    Fixture fixture(services);
    EffectKit &page = *fixture.page;
    const ViewerCheck after = fixture.description(ViewerCheck::Caption::After);
    const ViewerCheck none = fixture.description(ViewerCheck::Caption::None);
    auto background = [&page](const char *field) {
        return controlBackground(page.form().widget(QString::fromUtf8(field)));
    };

    // "After" writes the hint whether or not a field matched.
    page.setText("透明标签_同步地址", "nowhere.jpg");
    ImageViewer::check(page, after);
    QCOMPARE(ImageViewer::current()->label()->text(), QStringLiteral("当前图片：图片地址 序号2"));
    QVERIFY(background("编辑框_图片2") != kGreen);

    page.setText("编辑框_当前图片提示", "当前图片：图片地址 序号1");
    page.setText("透明标签_同步地址", "a.jpg");
    // "None" leaves the caption as the previous check wrote it, but still paints the field that
    // matches "a.jpg" and only that one.
    ImageViewer::check(page, none);
    QCOMPARE(ImageViewer::current()->label()->text(), QStringLiteral("当前图片：图片地址 序号2"));
    QCOMPARE(background("编辑框_图片2"), kGreen);
    QVERIFY(background("编辑框_图片1") != kGreen);

    // The reset also whitens the caller's extra fields, when its button loses the focus.
    ImageViewer::attach(page, none);
    // Painted blue first, so the white afterwards can only come from the reset.
    setControlBackground(page.form().widget("编辑框_链接1"), 0x0000FF);
    QVERIFY(activate(&fixture.root));
    page.form().widget("按钮_检查图片")->setFocus(Qt::TabFocusReason);
    // Focus moving from the button to another control fires the reset, whitening both compared
    // fields and the extra link field.
    page.form().widget("编辑框_图片1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(background("编辑框_图片1"), kWhite);
    QCOMPARE(background("编辑框_图片2"), kWhite);
    QCOMPARE(background("编辑框_链接1"), kWhite);
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
