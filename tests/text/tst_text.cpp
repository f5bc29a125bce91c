// The scrolling-text windows: the marquee strip and the LED-style notice.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "effects/text/DemoStrip.h"
#include "effects/text/LedNoticeWindow.h"
#include "effects/text/ScrollingTextWindow.h"
#include "platform/FakeServices.h"
#include "preview/WidgetRuntime.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "support/Inputs.h"
#include "ui/ColourPicker.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace driving;

namespace {

using Fixture = CatalogueFixture;

// Builds the picture tag that the add-picture button appends, with an empty alt and an inline
// style, so that tests can compare the picture list exactly; an empty address gives a tag with
// src="".
QString snippet(const QString &address)
{
    return QStringLiteral("<img alt=\"\" src=\"%1\" style=\"float:none;margin:0px;\" />").arg(address);
}

// Fills a multi-line content box, which is a QPlainTextEdit; type() from Driving.h accepts only a
// QLineEdit and stops the run on anything else.
void setPlain(QWidget *window, const QString &name, const QString &text)
{
    qobject_cast<QPlainTextEdit *>(child(window, name))->setPlainText(text);
}

// The first marquee of the page as the browser parsed it.
const QString kMarqueeState = QStringLiteral(R"((function () {
    var m = document.querySelector('marquee');
    if (!m) return null;
    var inner = m.querySelector('span span'), table = m.closest('table'), link = m.closest('a');
    var board = document.querySelector('.led-notice-board');
    return {
        direction: m.getAttribute('direction') || '', behavior: m.getAttribute('behavior') || '',
        scrollAmount: m.getAttribute('scrollamount') || '', text: m.textContent,
        pictures: Array.prototype.map.call(m.querySelectorAll('img'), function (i) { return i.getAttribute('src'); }).join('|'),
        fontSize: getComputedStyle(inner || m).fontSize, colour: getComputedStyle(inner || m).color,
        tableWidth: table ? table.style.width : '', tableHeight: table ? table.style.height : '',
        href: link ? link.getAttribute('href') : '', background: board ? board.style.backgroundImage : '',
        marquees: document.querySelectorAll('marquee').length
    };
})())");

} // namespace

// Each test builds its own fixture, and so its own main window, on fresh fake services. Only the
// page runtime lives across tests.
class TestText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void picturesAppendOneAtATime();
    void anEditThatEmptiesTheAddressStillAllowsAPicture();
    // QtTest runs marqueeRunsAsChosen once per row added here, and QFETCH reads that row's columns
    // by these names and types.
    void marqueeRunsAsChosen_data();
    void marqueeRunsAsChosen();
    void sizeChoiceKeepsWidthAndHeight();
    void scrollingTextClearing();
    void ledNoticeRunsAsTyped();
    void ledNoticeClearsTextAndLink();
    void colourPickerWritesColourText_data();
    void colourPickerWritesColourText();
    void demonstrationWraps_data();
    void demonstrationWraps();
    void timerRunsOnlyWhileShown_data();
    void timerRunsOnlyWhileShown();
    void badInputStillGivesCode_data();
    void badInputStillGivesCode();

private:
    // Runs generated code in the shared runtime and returns the state of the first marquee on the
    // page.
    QJsonObject run(const QString &code);
    // Created in initTestCase before any test runs, and released in cleanupTestCase after the last
    // one.
    std::unique_ptr<WidgetRuntime> m_runtime;
};

void TestText::initTestCase() { m_runtime = std::make_unique<WidgetRuntime>(); }

void TestText::cleanupTestCase() { m_runtime.reset(); }

QJsonObject TestText::run(const QString &code)
{
    const RuntimeResult result = m_runtime->run(code);
    // The runtime's summary is logged so that a failing row shows why the page did not run.
    if (!result.ok())
        qWarning().noquote() << result.summary();
    // An empty object means either the page failed or the script found no marquee, because a null
    // result converts to an empty QJsonObject. Callers treat empty as "did not run".
    return result.ok() ? m_runtime->evaluate(kMarqueeState).toObject() : QJsonObject();
}

void TestText::picturesAppendOneAtATime()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮13");
    QVERIFY(window);
    // Buttons 按钮13 and 按钮42 lead to the same window instance, not to a second copy.
    QCOMPARE(f.main.openFromCatalogue("按钮42"), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("滚动条制作") + f.main.titleSuffix());
    // The add-picture button stays disabled until the address box has been edited.
    QVERIFY(!child(window, "按钮_加图片")->isEnabled());

    // The first address holds the snippet's own word: the second picture must not overwrite it.
    const QString first = QStringLiteral("http://img.example/图片地址/a.gif");
    const QString second = QStringLiteral("http://img.example/b.jpg");
    type(window, "编辑框_图片地址", first);
    QVERIFY(child(window, "按钮_加图片")->isEnabled());
    click(window, "按钮_加图片");
    // Adding a picture empties the address box, and the button turns disabled again until the next
    // edit.
    QCOMPARE(text(window, "编辑框_图片地址"), QString());
    QVERIFY(!child(window, "按钮_加图片")->isEnabled());
    type(window, "编辑框_图片地址", second);
    click(window, "按钮_加图片");
    // Pictures are appended in click order. With a and then b, the list is snippet(a) followed by
    // snippet(b), and the first is left untouched even though its address contains the snippet's
    // own word.
    QCOMPARE(text(window, "编辑框_加图片"), snippet(first) + snippet(second));

    setPlain(window, "编辑框_滚动内容", QStringLiteral("新品上市 "));
    const QString code = f.generate(window);
    // The pictures follow the content text directly and come before the closing span, all in one
    // piece of code.
    QVERIFY(code.contains(QStringLiteral("新品上市 ") + snippet(first) + snippet(second) + QStringLiteral("</span>")));
}

void TestText::anEditThatEmptiesTheAddressStillAllowsAPicture()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮13");
    // The key "h" and then Backspace leave the box empty. The button's state follows the edit
    // having happened, not whether any text remains.
    QTest::keyClicks(child(window, "编辑框_图片地址"), "h");
    QTest::keyClick(child(window, "编辑框_图片地址"), Qt::Key_Backspace);
    QVERIFY(child(window, "按钮_加图片")->isEnabled());
    click(window, "按钮_加图片");
    QCOMPARE(text(window, "编辑框_加图片"), snippet(QString()));
}

void TestText::marqueeRunsAsChosen_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("behavior");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("speed");
    // The speed column is the combo index. The page is expected to show scrollamount as index + 1,
    // so index 2 gives "3". Only the back-and-forth choice sets behavior ("alternate"); the other
    // rows set direction and leave behavior empty.
    QTest::newRow("right to left, no limit") << "单选框_从右到左" << "left" << "" << false << 2;
    QTest::newRow("left to right, fixed") << "单选框_从左到右" << "right" << "" << true << 5;
    QTest::newRow("back and forth, no limit") << "单选框_左右来回" << "" << "alternate" << false << 0;
    QTest::newRow("upwards, fixed") << "单选框_从下到上" << "up" << "" << true << 3;
}

void TestText::marqueeRunsAsChosen()
{
    QFETCH(QString, radio);
    QFETCH(QString, direction);
    QFETCH(QString, behavior);
    QFETCH(bool, fixed);
    QFETCH(int, speed);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮13");
    click(window, radio);
    click(window, fixed ? "单选框_指定" : "单选框_不限");
    qobject_cast<QComboBox *>(child(window, "组合框1"))->setCurrentIndex(speed);
    setPlain(window, "编辑框_滚动内容", QStringLiteral("全场包邮，颜色任选"));
    type(window, "编辑框_图片地址", QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw="));
    click(window, "按钮_加图片");
    type(window, "编辑框_文字大小", "18");
    type(window, "编辑框_文字颜色", "#1A2B3C");
    type(window, "编辑框_宽", "640");
    type(window, "编辑框_高", "30");
    const QString code = f.generate(window);
    // A fixed size wraps the marquee in a table, so the code starts with "<table"; with no limit
    // it starts with the bare marquee.
    QVERIFY(code.startsWith(fixed ? QStringLiteral("<table") : QStringLiteral("<marquee ")));
    QVERIFY(!code.contains(QStringLiteral("behavior=\"right\"")));

    const QJsonObject m = run(code);
    QVERIFY2(!m.isEmpty(), "the page did not run");
    QCOMPARE(m["marquees"].toInt(), 1);
    QCOMPARE(m["direction"].toString(), direction);
    QCOMPARE(m["behavior"].toString(), behavior);
    // Worked through: speed 0 in the back-and-forth row must appear on the page as scrollamount
    // "1".
    QCOMPARE(m["scrollAmount"].toString(), QString::number(speed + 1));
    QCOMPARE(m["text"].toString(), QStringLiteral("全场包邮，颜色任选")); // the user's "颜色" is left alone
    QCOMPARE(m["pictures"].toString(), QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw="));
    QCOMPARE(m["fontSize"].toString(), QStringLiteral("18px"));
    // The browser reports the typed #1A2B3C as decimal channels: 0x1A=26, 0x2B=43, 0x3C=60.
    QCOMPARE(m["colour"].toString(), QStringLiteral("rgb(26, 43, 60)"));
    // With no limit there is no table, so the script returns an empty width and height.
    QCOMPARE(m["tableWidth"].toString(), fixed ? QStringLiteral("640px") : QString());
    QCOMPARE(m["tableHeight"].toString(), fixed ? QStringLiteral("30px") : QString());
}

void TestText::sizeChoiceKeepsWidthAndHeight()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮13");
    // Width and height start disabled because the no-limit choice is selected when the window
    // opens.
    QVERIFY(!child(window, "编辑框_宽")->isEnabled());
    QVERIFY(!child(window, "编辑框_高")->isEnabled());
    click(window, "单选框_指定");
    QVERIFY(child(window, "编辑框_宽")->isEnabled());
    type(window, "编辑框_宽", "777");
    click(window, "单选框_不限");
    QVERIFY(!child(window, "编辑框_宽")->isEnabled());
    QVERIFY(!child(window, "编辑框_高")->isEnabled());
    // Switching back to no limit disables the boxes but keeps 777 and the height of 15.
    QCOMPARE(text(window, "编辑框_宽"), QStringLiteral("777"));
    QCOMPARE(text(window, "编辑框_高"), QStringLiteral("15"));
    const QString code = f.generate(window);
    // Under no limit, the kept width must not leak into the code, and no table is written.
    QVERIFY(!code.contains(QStringLiteral("777")));
    QVERIFY(!code.contains(QStringLiteral("<table")));
}

void TestText::scrollingTextClearing()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮13");
    const auto fill = [&] {
        setPlain(window, "编辑框_滚动内容", QStringLiteral("公告"));
        type(window, "编辑框_图片地址", QStringLiteral("http://img.example/a.jpg"));
        click(window, "按钮_加图片");
    };
    fill();
    // Clearing the pictures asks no question and leaves the content text alone.
    click(window, "按钮_清除图片"); // no question
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(text(window, "编辑框_加图片"), QString());
    QCOMPARE(text(window, "编辑框_滚动内容"), QStringLiteral("公告"));

    fill();
    // The answer is queued before the click because the question is asked during the click, and
    // the fake services answer it from this queue.
    f.services.queueAnswer(No);
    click(window, "按钮3");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].message.text, QStringLiteral("是否要清除滚动内容？"));
    QCOMPARE(f.services.messages[0].message.title, QStringLiteral("信息："));
    // Answering No leaves the content exactly as it was.
    QCOMPARE(text(window, "编辑框_滚动内容"), QStringLiteral("公告"));
    f.services.queueAnswer(Yes);
    click(window, "按钮3");
    QCOMPARE(text(window, "编辑框_滚动内容"), QString());
    QCOMPARE(text(window, "编辑框_加图片"), QString());
    // Answering Yes empties both content and pictures and resets the text size to 12.
    QCOMPARE(text(window, "编辑框_文字大小"), QStringLiteral("12"));
}

void TestText::ledNoticeRunsAsTyped()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮45");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("仿LED显示屏滚动公告特效") + f.main.titleSuffix());
    // The LED notice opens with the link set to the main window's shop address, red text and size
    // 40.
    QCOMPARE(text(window, "编辑框_链接地址"), f.main.shopAddress());
    QCOMPARE(text(window, "编辑框_文字颜色"), QStringLiteral("#FF0000"));
    QCOMPARE(text(window, "编辑框_文字大小"), QStringLiteral("40"));
    type(window, "编辑框_滚动内容", QStringLiteral("双十二全场五折，公告文字色值不变"));
    type(window, "编辑框_图片地址", QStringLiteral("http://img.example/led.gif"));
    type(window, "编辑框_链接地址", QStringLiteral("http://shop.example/?a=1&b=2"));
    type(window, "编辑框_文字颜色", "#00FF00");
    type(window, "编辑框_文字大小", "32");
    const QString code = f.generate(window);
    // Generating ends with the standard generated-code message as the last message shown.
    QCOMPARE(f.services.messages.last().message.text, generatedMessageText());
    // None of these four words may remain in the code, even though the typed notice shares
    // characters with some of them.
    for (const char *word : {"公告背景图址", "公告链接网址", "公告文字字号", "公告滚动文字"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);

    const QJsonObject m = run(code);
    QVERIFY2(!m.isEmpty(), "the page did not run");
    QCOMPARE(m["marquees"].toInt(), 1);
    QCOMPARE(m["direction"].toString(), QStringLiteral("left"));
    QCOMPARE(m["text"].toString(), QStringLiteral("双十二全场五折，公告文字色值不变"));
    QCOMPARE(m["fontSize"].toString(), QStringLiteral("32px"));
    QCOMPARE(m["colour"].toString(), QStringLiteral("rgb(0, 255, 0)"));
    // The link keeps its "&" as typed once the browser has parsed the href.
    QCOMPARE(m["href"].toString(), QStringLiteral("http://shop.example/?a=1&b=2"));
    QCOMPARE(m["background"].toString(), QStringLiteral("url(\"http://img.example/led.gif\")"));
}

void TestText::ledNoticeClearsTextAndLink()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮45");
    const QString notice = text(window, "编辑框_滚动内容");
    f.services.queueAnswer(No);
    click(window, "按钮3");
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("是否要清除滚动内容？"));
    // Answering No keeps the opening notice text.
    QCOMPARE(text(window, "编辑框_滚动内容"), notice);
    f.services.queueAnswer(Yes);
    click(window, "按钮3");
    QCOMPARE(text(window, "编辑框_滚动内容"), QString());
    QCOMPARE(text(window, "编辑框_链接地址"), QString());
    // Yes clears only the notice and the link; the picture address and the colour keep their
    // values.
    QVERIFY(!text(window, "编辑框_图片地址").isEmpty());
    QCOMPARE(text(window, "编辑框_文字颜色"), QStringLiteral("#FF0000"));
}

void TestText::colourPickerWritesColourText_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("scrolling text") << "按钮13";
    QTest::newRow("LED notice") << "按钮45";
}

void TestText::colourPickerWritesColourText()
{
    QFETCH(QString, button);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(button);
    // The picker takes a 0x00BBGGRR value. For 0x00C0FFEE, the low byte EE is red, FF is green and
    // C0 is blue, which gives "#EEFFC0".
    qobject_cast<ColourPicker *>(child(window, "颜色选择器2"))->pick(0x00C0FFEE);
    QCOMPARE(text(window, "编辑框_文字颜色"), QStringLiteral("#EEFFC0"));
}

void TestText::demonstrationWraps_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<int>("restart");
    // Columns per window: the label's x when the window opens, the x at which it wraps, and the x
    // it restarts from. For 按钮13 the steps run 474 → 473; it is then moved to -499, one step gives
    // -500, and the next step gives 529.
    QTest::newRow("scrolling text") << "按钮13" << 474 << -500 << 530;
    QTest::newRow("LED notice") << "按钮45" << 893 << -893 << 950;
}

void TestText::demonstrationWraps()
{
    QFETCH(QString, button);
    QFETCH(int, start);
    QFETCH(int, wrap);
    QFETCH(int, restart);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(button);
    auto *strip = window->findChild<DemoStrip *>();
    QVERIFY(strip);
    // The timer is stopped so that only the explicit step() calls move the label and each x is
    // predictable.
    strip->timer()->stop(); // the test ticks by hand
    QWidget *label = child(window, "透明标签1");
    QCOMPARE(label->x(), start);
    strip->step();
    QCOMPARE(label->x(), start - 1);
    label->move(wrap + 1, label->y());
    strip->step();
    QCOMPARE(label->x(), wrap);
    // A step taken at the wrap position jumps to the restart position and moves one pixel in the
    // same step, so the result is restart − 1 rather than restart.
    strip->step(); // back to the restart position and on by one pixel
    QCOMPARE(label->x(), restart - 1);
    strip->step();
    QCOMPARE(label->x(), restart - 2);
}

// Reuses the rows of the wrapping test; only button and start are read here.
void TestText::timerRunsOnlyWhileShown_data() { demonstrationWraps_data(); }

void TestText::timerRunsOnlyWhileShown()
{
    QFETCH(QString, button);
    QFETCH(int, start);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(button);
    QPointer<QTimer> timer = window->findChild<QTimer *>(QStringLiteral("时钟1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(timer->isActive());
    QWidget *label = child(window, "透明标签1");
    // QTRY_VERIFY waits until the running timer has moved the label left of its start.
    QTRY_VERIFY(label->x() < start); // the strip really scrolls

    window->hide();
    QVERIFY(!timer->isActive());
    const int stopped = label->x();
    // After 60 ms with the window hidden, the label must not have moved at all.
    QTest::qWait(60);
    QCOMPARE(label->x(), stopped);
    // Opening from the catalogue again brings back the same window and restarts its timer.
    QCOMPARE(f.main.openFromCatalogue(button), window); // brought back, running again
    QVERIFY(timer->isActive());
    // Minimising stops the timer just as hiding does.
    window->showMinimized();
    QVERIFY(!timer->isActive());
    f.main.openFromCatalogue(button);
    QVERIFY(timer->isActive());

    // QPointer becomes null when the object is destroyed, which lets the test watch the window go
    // away.
    QPointer<QWidget> closed = window;
    QVERIFY(window->close());
    QVERIFY(!timer->isActive());
    // The close deletes the window later through deleteLater, so the deferred deletions are
    // delivered here before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    // The timer is a child of the window, so it is destroyed with it.
    QVERIFY(timer.isNull()); // gone with its window, not left running
}

void TestText::badInputStillGivesCode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // 100 × 1024 copies of one character, far beyond what a user would type.
    const QString huge = QString(100 * 1024, QChar(u'长'));
    // Characters outside the BMP are stored as surrogate pairs, two QChars each.
    const QString outsideBmp = QStringLiteral("𠮷🎉");
    const QString lines = QStringLiteral("一\r\n二");
    QTest::newRow("scrolling: 100 KB content") << "按钮13" << "编辑框_滚动内容" << huge;
    QTest::newRow("scrolling: letters as size") << "按钮13" << "编辑框_文字大小" << "abc";
    QTest::newRow("scrolling: lines as colour") << "按钮13" << "编辑框_文字颜色" << lines;
    QTest::newRow("scrolling: outside the BMP") << "按钮13" << "编辑框_滚动内容" << outsideBmp;
    QTest::newRow("LED: 100 KB notice") << "按钮45" << "编辑框_滚动内容" << huge;
    QTest::newRow("LED: lines in the link") << "按钮45" << "编辑框_链接地址" << lines;
    QTest::newRow("LED: outside the BMP") << "按钮45" << "编辑框_滚动内容" << outsideBmp;
    QTest::newRow("LED: empty size") << "按钮45" << "编辑框_文字大小" << "";
}

void TestText::badInputStillGivesCode()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(button);
    const QString colour = text(window, "编辑框_文字颜色");
    // setText writes the value directly, bypassing typing, so a value the control would not
    // normally accept still reaches it.
    setText(window, field, value);
    const QString code = f.generate(window);
    // The code must still contain the value. In rows whose tag names a link or picture it is
    // compared in its address-encoded form; here only the "lines in the link" row is such a row.
    QVERIFY(code.contains(asInCode(value, addressRow(QTest::currentDataTag()))));
    QCOMPARE(text(window, field), value);
    // The colour box must keep its opening text unless it is the field under test.
    if (field != QStringLiteral("编辑框_文字颜色"))
        QCOMPARE(text(window, "编辑框_文字颜色"), colour);
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
