/*
 * Checks how the agent's branding ini is parsed, copied and applied to the program's windows.
 * IniFile::parse covers encodings, line ends, quotes, comments, duplicates and value length.
 * loadBranding takes the file beside the program and a working-copy path and refreshes the copy
 * from the source before reading it. MainWindow is then built from the result, and its title, shop
 * and service fields, banners and catalogue windows are compared against each row. The helpers
 * write GB18030 bytes into temporary folders, so nothing touches the real program or configuration
 * folders.
 */
#include "app/BrandingFile.h"
#include "gen/Constants.h"
#include "app/IniFile.h"
#include "app/MainWindow.h"
#include "app/ServiceAddresses.h"
#include "platform/FakeServices.h"
#include "ui/ControlRow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <optional>

namespace {

// GB18030 encodes every GBK character with the same bytes, so this gives the bytes a GBK editor
// would save.
QByteArray gbk(const QString &text) { return QStringEncoder("GB18030").encode(text); }

// An ini text with CRLF line ends, as Notepad writes it, in GBK.
QByteArray iniFile(const QStringList &lines) { return gbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// Builds a four-section agent file: software name, contact, shop address and service link. Only
// the contact and shop vary between rows.
QByteArray agentFile(const QString &contact, const QString &shop = QStringLiteral("http://cangsun.taobao.com/"))
{
    return iniFile({"[软件名]", "软件名：=苍隼软件", "[绮绘坊-专业版]", "旺旺名：=" + contact, "[网店地址]", "网店地址：=" + shop,
                    "[客服链接]", "客服链接：=http://cangsun.example/kefu"});
}

// The folder is created first because the working-copy paths used below sit in subfolders that do
// not exist yet.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// written content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The service link the rows expect whenever no agent link is read.
const QString kMakerChat = QStringLiteral(
    "http://www.taobao.com/webww/ww.php?ver=3&touid=%E6%A0%8E%E7%A6%BE%E8%BD%AF%E4%BB%B6&siteid=cntaobao&status=1&charset=utf-8");
// Base title of the carousel windows; the branding suffix under test is appended to it.
const QString kCarouselTitle = QStringLiteral("全屏轮播（带缩略图/箭头）");

} // namespace

// Each slot with a _data twin runs once per row added there.
class TestBranding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void iniReading_data();
    void iniReading();
    void longValuesAreCut_data();
    void longValuesAreCut();
    void brandingReachesEveryTitle_data();
    void brandingReachesEveryTitle();
    void workingCopyIsRefreshed();
    void onlyRegularFilesOfReasonableSizeAreRead();
    void serviceSection_data();
    void serviceSection();
};

void TestBranding::initTestCase()
{
    // Whatever reaches the standard locations by mistake lands in a test folder, not in the
    // user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    // Every gbk() row and the invalid-bytes expectation depend on this codec being available.
    QVERIFY(QStringDecoder("GB18030").isValid());
}

void TestBranding::iniReading_data()
{
    // A std::nullopt expectation means the key must not be found, which differs from a key that is
    // present with an empty value.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("expected");
    using V = std::optional<QString>;

    // [软件名] 软件名：=苍隼软件 [绮绘坊-专业版] 旺旺名：=vu, spelled out in GBK bytes.
    const QByteArray notepad = QByteArray::fromHex("5bc8edbcfec3fb5d0d0a"
                                                   "c8edbcfec3fba3ba3db2d4f6c0c8edbcfe0d0a"
                                                   "5be7b2bbe6b7bb2dd7a8d2b5b0e65d0d0a"
                                                   "cdfacdfac3fba3ba3d76750d0a");
    // Section and key are compared as decoded text, so the GBK bytes must decode before any
    // lookup.
    QTest::newRow("GBK section and key") << notepad << "软件名" << "软件名：" << V("苍隼软件");
    QTest::newRow("GBK second section") << notepad << "绮绘坊-专业版" << "旺旺名：" << V("vu");
    // The key name includes the full-width colon, and a key without it is not a prefix match.
    QTest::newRow("key needs its full-width colon") << notepad << "软件名" << "软件名" << V();
    QTest::newRow("key of another section") << notepad << "软件名" << "旺旺名：" << V();
    QTest::newRow("missing section") << notepad << "网店地址" << "网店地址：" << V();

    QTest::newRow("LF and blanks around names and =")
        << gbk("\n  [ 网店地址 ]  \n\t网店地址： \t=  http://a.taobao.com/  \n") << "网店地址" << "网店地址：" << V("http://a.taobao.com/");
    QTest::newRow("comment lines") << gbk("[s]\n;k=1\n# k=2\nk=3\n") << "s" << "k" << V("3");
    QTest::newRow("semicolon after a value belongs to it") << gbk("[s]\nk=a ; b\n") << "s" << "k" << V("a ; b");
    QTest::newRow("present but empty") << gbk("[s]\r\nk=\r\n") << "s" << "k" << V("");
    QTest::newRow("quotes keep blanks") << gbk("[s]\r\nk=\"栎禾软件 \"\r\n") << "s" << "k" << V("栎禾软件 ");
    QTest::newRow("single quotes") << gbk("[s]\nk=' x'\n") << "s" << "k" << V(" x");
    QTest::newRow("unmatched quote stays") << gbk("[s]\nk=\"x\n") << "s" << "k" << V("\"x");
    QTest::newRow("equals sign inside the value") << gbk("[s]\nk=a=b\n") << "s" << "k" << V("a=b");
    QTest::newRow("line without equals sign is no key") << gbk("[s]\nk\n") << "s" << "k" << V();
    QTest::newRow("key before any section") << gbk("k=1\n[s]\n") << "s" << "k" << V();
    QTest::newRow("first of two keys wins") << gbk("[s]\nk=1\nk=2\n") << "s" << "k" << V("1");
    QTest::newRow("first of two sections counts") << gbk("[s]\na=1\n[s]\nk=2\n") << "s" << "k" << V();
    QTest::newRow("ASCII letters ignore case") << gbk("[Service]\nKey=1\n") << "SERVICE" << "key" << V("1");
    QTest::newRow("full-width letters keep their case") << gbk("[ｓ]\nk=1\n") << "Ｓ" << "k" << V();
    // 沒 is B7 5D in GBK: its second byte is "]", which must not close the section name.
    QTest::newRow("trail byte looking like ]") << gbk("[沒落]\nk=1\n") << "沒落" << "k" << V("1");
    // A UTF-8 byte-order mark switches decoding away from the GBK default.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[服务]\r\n演示服务器：=x\r\n").toUtf8()
                                                << "服务" << "演示服务器：" << V("x");
    {
        // The first character after "=" lies outside the Basic Multilingual Plane, so its
        // surrogate pair must survive both byte orders.
        const QString text = QStringLiteral("[服务]\r\n演示服务器：=𠀀x\r\n");
        QByteArray little("\xFF\xFE"), big("\xFE\xFF");
        // Iterating QChar gives UTF-16 code units, so the surrogate pair is written as two units,
        // each split into bytes in the order of the mark.
        for (const QChar c : text) {
            little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 little endian with mark") << little << "服务" << "演示服务器：" << V("𠀀x");
        QTest::newRow("UTF-16 big endian with mark") << big << "服务" << "演示服务器：" << V("𠀀x");
    }
    // Without a mark the UTF-8 bytes are decoded as GBK, the section name no longer matches, and
    // nothing is found.
    QTest::newRow("UTF-8 without mark is read as GBK")
        << QStringLiteral("[服务]\r\n演示服务器：=x\r\n").toUtf8() << "服务" << "演示服务器：" << V();
    // The stray 0x81 lead byte is followed by CR, and the line end must still end the line so that
    // the next key is read.
    QTest::newRow("lead byte without its trail byte") << QByteArray("[s]\r\na=\x81\r\nk=1\r\n") << "s" << "k" << V("1");
    // A broken section name only spoils that section. The value's expectation is built with the
    // same decoder, so bad bytes must become whatever GB18030 decoding gives, not be dropped.
    QTest::newRow("invalid bytes in a name") << QByteArray("[s\xFF]\nk=1\n[t]\nk=\x80\xFF ok\n") << "t" << "k"
                                             << V(QStringDecoder("GB18030").decode(QByteArray("\x80\xFF ok")));
    QTest::newRow("empty file") << QByteArray() << "s" << "k" << V();
}

void TestBranding::iniReading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(IniFile::parse(file).value(section, key), expected);
}

void TestBranding::longValuesAreCut_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // The rows together fix the limit at 10,239 bytes. 5,119 double-byte characters fill 10,238
    // bytes, one more would need 10,240, and "a" plus 5,119 of them is exactly 10,239.
    const QString limit(IniFile::kMaxValueBytes, u'a');
    QTest::newRow("at the limit") << limit << limit;
    QTest::newRow("one byte over") << limit + u'b' << limit;
    // 5,120 Chinese characters are 10,240 bytes; the last one would straddle the limit.
    QTest::newRow("double-byte character at the limit") << QString(5120, u'栎') << QString(5119, u'栎');
    QTest::newRow("double-byte characters that fit") << u'a' + QString(5119, u'栎') << u'a' + QString(5119, u'栎');
    // U+1F600 takes four bytes in GB18030 and two UTF-16 units here: cut as a whole.
    const QString face = QStringLiteral("\U0001F600");
    // 10,236 plus 4 gives 10,240 bytes, one over the limit, so the whole four-byte character goes.
    // 10,235 plus 4 gives 10,239, which fits.
    QTest::newRow("four-byte character") << QString(10236, u'a') + face << QString(10236, u'a');
    QTest::newRow("four-byte character that fits") << QString(10235, u'a') + face << QString(10235, u'a') + face;
}

void TestBranding::longValuesAreCut()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // A section follows the long line so the test also shows that the cut does not swallow the
    // next section.
    const IniFile ini = IniFile::parse(gbk("[软件名]\r\n软件名：=" + value + "\r\n[后]\r\nk=next\r\n"));
    QCOMPARE(ini.value("软件名", "软件名："), expected);
    QCOMPARE(ini.value("后", "k"), QStringLiteral("next"));
}

void TestBranding::brandingReachesEveryTitle_data()
{
    // A null QByteArray is distinct from an empty one. Every row that writes a file passes a
    // non-null array, even if its text is empty.
    QTest::addColumn<QByteArray>("source");     // null: no file beside the program
    QTest::addColumn<QByteArray>("olderCopy");  // null: no working copy yet
    QTest::addColumn<QString>("mainTitle");
    QTest::addColumn<QString>("effectSuffix");
    QTest::addColumn<QString>("shop");
    QTest::addColumn<QString>("serviceLink");
    QTest::addColumn<bool>("agentNameShown");
    QTest::addColumn<bool>("joinShown");
    QTest::addColumn<bool>("bannerShown");

    const QString agentShop = QStringLiteral("http://cangsun.taobao.com/");
    const QString agentLink = QStringLiteral("http://cangsun.example/kefu");
    const QString makerSuffix = QStringLiteral("-栎禾绮绘工坊（官方客服→旺旺：栎禾软件）");

    // With no file anywhere, the maker's shop and chat link apply and the agent name label stays
    // hidden.
    QTest::newRow("no ini anywhere") << QByteArray() << QByteArray() << "〖栎禾软件〗绮绘工坊-【全屏轮播】（客服旺旺：栎禾软件）" << makerSuffix
                                     << constants::kMakerShop << kMakerChat << false << true << true;
    QTest::newRow("agent") << agentFile("vu") << QByteArray() << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：vu）"
                           << "〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：vu）" << agentShop << agentLink << true << true << true;
    // The contact alone changes the effect suffix and hides the agent name, the join button and
    // the banner, while the shop and link still come from the file.
    QTest::newRow("partner") << agentFile("岚栖旗舰店") << QByteArray() << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：岚栖旗舰店）"
                             << "-岚栖绮绘工坊（客服→旺旺：岚栖旗舰店）" << agentShop << agentLink << false << false << false;
    QTest::newRow("only the software name") << iniFile({"[软件名]", "软件名：=苍隼软件"}) << QByteArray()
                                            << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：栎禾软件）" << makerSuffix << constants::kMakerShop
                                            << kMakerChat << false << true << true;
    // The quotes keep the blank, so the contact differs from the maker's and the agent's suffix
    // and name label are used.
    QTest::newRow("contact with a trailing blank") << agentFile("\"栎禾软件 \"") << QByteArray()
                                                   << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：栎禾软件 ）"
                                                   << "〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：栎禾软件 ）" << agentShop << agentLink << true
                                                   << true << true;
    // Unquoted blanks at the end of a line are dropped, as by the Windows reader.
    QTest::newRow("blank at the end of the line") << agentFile("栎禾软件 ") << QByteArray()
                                                  << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：栎禾软件）" << makerSuffix << agentShop
                                                  << agentLink << false << true << true;
    // Empty values are taken as given rather than replaced by the maker's, so the link fields of
    // the catalogue windows end up empty.
    QTest::newRow("empty contact and shop address")
        << agentFile("", "") << QByteArray() << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：）" << "〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：）"
        << "" << agentLink << true << true << true;
    QTest::newRow("older working copy when the file is gone")
        << QByteArray() << agentFile("vu") << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：vu）" << "〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：vu）"
        << agentShop << agentLink << true << true << true;
    // The source is copied over the older copy before reading, so the partner's contact in the
    // older copy is lost. With no contact in the source, the maker's contact applies.
    QTest::newRow("file beside the program replaces the older copy")
        << iniFile({"[软件名]", "软件名：=苍隼软件"}) << agentFile("岚栖旗舰店") << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：栎禾软件）"
        << makerSuffix << constants::kMakerShop << kMakerChat << false << true << true;
    // This file has no shop or link sections, so those two fall back to the maker's values while
    // the contact still comes from the file.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[软件名]\r\n软件名：=苍隼软件\r\n[绮绘坊-专业版]\r\n旺旺名：=vu\r\n").toUtf8()
        << QByteArray() << "〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：vu）" << "〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：vu）"
        << constants::kMakerShop << kMakerChat << true << true << true;
}

void TestBranding::brandingReachesEveryTitle()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, olderCopy);
    QFETCH(QString, mainTitle);
    QFETCH(QString, effectSuffix);
    QFETCH(QString, shop);
    QFETCH(QString, serviceLink);
    QFETCH(bool, agentNameShown);
    QFETCH(bool, joinShown);
    QFETCH(bool, bannerShown);

    // Both folders are removed when the test returns, so each row starts with neither file
    // present.
    QTemporaryDir program;
    QTemporaryDir config;
    const QString sourcePath = program.filePath("vardomel.ini");
    const QString copyPath = config.filePath("qihui/vardomel.ini");
    if (!source.isNull())
        writeFile(sourcePath, source);
    if (!olderCopy.isNull())
        writeFile(copyPath, olderCopy);

    FakeServices services;
    MainWindow main(services, loadBranding(sourcePath, copyPath));
    QCOMPARE(main.windowTitle(), mainTitle);
    QCOMPARE(controlText(main.findChild<QWidget *>("编辑框_网店地址")), shop);
    QCOMPARE(controlText(main.findChild<QWidget *>("透明标签_客服链接")), serviceLink);
    QCOMPARE(!main.findChild<QWidget *>("标签_代理软件名字")->isHidden(), agentNameShown);
    QCOMPARE(!main.findChild<QWidget *>("图片框1")->isHidden(), bannerShown);
    QWidget *join = main.findChild<QWidget *>("按钮52");
    QCOMPARE(!join->isHidden(), joinShown);
    // Visible or not, "代理加盟" opens nothing until its window exists.
    QCOMPARE(join->isEnabled(), main.registry().has(WindowId::AgentJoin));

    // The twin and the poster variant take the title and the shop address over when created.
    for (const char *button : {"超级按钮1", "按钮2"}) {
        // Opening a catalogue entry creates its window, and only then does the window take the
        // branding title and shop address.
        QWidget *window = main.openFromCatalogue(QString::fromUtf8(button));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), kCarouselTitle + effectSuffix);
        const QList<QLineEdit *> links =
            window->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^编辑框_(图片)?链接\\d+$")));
        QVERIFY(!links.isEmpty());
        for (QLineEdit *link : links)
            QCOMPARE(link->text(), shop);
    }
    // Windows opened from the catalogue are closed, so none stays open into the next data row.
    main.registry().closeAll();
}

void TestBranding::workingCopyIsRefreshed()
{
    QTemporaryDir program;
    QTemporaryDir config;
    const QString sourcePath = program.filePath("vardomel.ini");
    const QByteArray agent = agentFile("vu");
    writeFile(sourcePath, agent);

    // The folder of the working copy is created, and the copy overwrites an older one byte for byte.
    const QString copyPath = config.filePath("deep/er/vardomel.ini");
    // The older copy is made longer than the new file, so an exact byte comparison shows that the
    // copy was replaced and truncated, not overwritten in place.
    writeFile(copyPath, agentFile("岚栖旗舰店") + QByteArray(4000, ';'));
    QCOMPARE(loadBranding(sourcePath, copyPath).contact, QStringLiteral("vu"));
    QCOMPARE(readFile(copyPath), agent);

    // A copy that cannot be written (a file stands where the folder should be) is not reported;
    // with no working copy to read, the maker's branding applies.
    writeFile(config.filePath("blocked"), "x");
    // The branding comes from the working copy, not the source. When the copy cannot be written,
    // the source's "vu" is never read.
    const Branding branding = loadBranding(sourcePath, config.filePath("blocked/vardomel.ini"));
    QCOMPARE(branding.contact, constants::kMakerContact);
    QCOMPARE(branding.serviceLink, kMakerChat);
    // A failed copy leaves the source file unchanged.
    QCOMPARE(readFile(sourcePath), agent);
}

void TestBranding::onlyRegularFilesOfReasonableSizeAreRead()
{
    QTemporaryDir dir;
    const QByteArray agent = agentFile("vu");
    const QString regular = dir.filePath("regular.ini");
    writeFile(regular, agent);
    QCOMPARE(brandingFrom(IniFile::read(regular)).contact, QStringLiteral("vu"));

    // Just over the limit, with the agent's values at its start: not read, not copied.
    const QString large = dir.filePath("large.ini");
    // The agent's values sit at the start, so a reader that stopped partway would still find "vu".
    // Only the size check can explain the maker's contact.
    writeFile(large, agent + QByteArray(IniFile::kMaxFileBytes + 1 - agent.size(), ';'));
    QVERIFY(!IniFile::readBytes(large));
    QCOMPARE(brandingFrom(IniFile::read(large)).contact, constants::kMakerContact);
    // Cutting ".ini" from the path names the file "large-at-limit.ini". At exactly kMaxFileBytes
    // the file is read.
    writeFile(large.left(large.size() - 4) + "-at-limit.ini", agent + QByteArray(IniFile::kMaxFileBytes - agent.size(), ';'));
    QCOMPARE(brandingFrom(IniFile::read(large.left(large.size() - 4) + "-at-limit.ini")).contact, QStringLiteral("vu"));

    // A folder, and a pipe that nobody writes to (reading it would wait for ever).
    QCOMPARE(brandingFrom(IniFile::read(dir.path())).contact, constants::kMakerContact);
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath("pipe.ini");
    // Mode 0600 gives the owner read and write access. The pipe must be refused by its type, since
    // opening it for reading would block.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(brandingFrom(IniFile::read(pipe)).contact, constants::kMakerContact);
    const QString copy = dir.filePath("copy/vardomel.ini");
    writeFile(copy, agentFile("岚栖旗舰店"));
    // When the source cannot be read, the working copy is neither overwritten nor emptied, and its
    // contact is used.
    QCOMPARE(loadBranding(pipe, copy).contact, QStringLiteral("岚栖旗舰店")); // the older copy stays
#endif
}

void TestBranding::serviceSection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // demonstration server, tracking, key, demotion check, status page

    // The program names no service of its own but the marketplace's status-code page.
    const QString statusPage = ServiceAddresses::builtIn().statusPage;
    QTest::newRow("no section") << agentFile("vu") << QStringList{"", "", "", "", statusPage};
    QTest::newRow("every key") << iniFile({"[服务]", "演示服务器：=http://127.0.0.1:8080", "快递查询：=http://127.0.0.1:8081/",
                                           "快递查询密钥：=0123456789ABCDEF0123456789ABCDEF",
                                           "降权查询：=http://127.0.0.1:8083/check", "旺旺状态页：=http://127.0.0.1:8082/world.php"})
                               << QStringList{"http://127.0.0.1:8080", "http://127.0.0.1:8081/", "0123456789ABCDEF0123456789ABCDEF",
                                              "http://127.0.0.1:8083/check", "http://127.0.0.1:8082/world.php"};
    // The demonstration server's trailing slash is removed, while the tracking address in the row
    // above keeps its own. Keys present with an empty value stay empty, and the status page falls
    // back to the built-in value.
    QTest::newRow("one key, trailing slash, empty key")
        << iniFile({"[服务]", "演示服务器：=http://127.0.0.1:8080/", "快递查询密钥：=", "降权查询：="})
        << QStringList{"http://127.0.0.1:8080", "", "", "", statusPage};
}

void TestBranding::serviceSection()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QTemporaryDir program;
    QTemporaryDir config;
    const QString sourcePath = program.filePath("vardomel.ini");
    const QString copyPath = config.filePath("qihui/vardomel.ini");
    writeFile(sourcePath, file);

    // loadBranding copies the source to the working copy, and the service addresses are then read
    // from that copy, so this call must come first.
    loadBranding(sourcePath, copyPath);
    const ServiceAddresses addresses = loadServiceAddresses(copyPath);
    QCOMPARE((QStringList{addresses.demoServer, addresses.tracking, addresses.trackingKey, addresses.demotionCheck,
                          addresses.statusPage}),
             expected);

    FakeServices services;
    // The maker's branding is used here so that only the service addresses vary between rows.
    MainWindow main(services, Branding::makers(), addresses);
    QCOMPARE(main.serviceAddresses().demoServer, expected.first());
    // The demotion-check button is enabled only when its address, the fourth entry, is non-empty.
    QCOMPARE(main.findChild<QWidget *>(QStringLiteral("超级按钮_降权查询"))->isEnabled(), !expected[3].isEmpty());
}

QTEST_MAIN(TestBranding)
#include "tst_branding.moc"
