/*
 * Qt Test checks for the effect-window UI layer, built on FakeServices, which records messages,
 * clipboard text and opened addresses and answers Yes/No questions from a queue. Windows are built
 * from control tables: SampleWindow uses hand-written rows, while RowsWindow derives its rows from
 * NumberedRows families that also supply the link, clear, picture, count and template-word lists.
 * The tests then click, type, focus and fetch, and read the results back from field text,
 * visibility, recorded messages and the clipboard. Each test builds its own FakeServices and
 * window, so queued answers and recorded messages never carry from one test to the next.
 */
#include "platform/FakeServices.h"
#include "platform/HttpClient.h"
#include "ui/CodeBox.h"
#include "ui/ColourPicker.h"
#include "effects/EffectWindow.h"
#include "ui/NumberedRows.h"
#include "ui/PictureBox.h"
#include "ui/PictureFetch.h"
#include "ui/SizeField.h"
#include "effects/WindowHost.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

using K = ControlRow::Kind;

// Host with fixed answers: the title suffix and shop address are the values that
// creationComposesTitleAndFillsLinks and declaredRowsWireTheWindow compare against, and a live
// preview does nothing.
struct Host : WindowHost
{
    QString titleSuffix() const override { return QStringLiteral("〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：vu）"); }
    QString shopAddress() const override { return QStringLiteral("http://agent.example/"); }
    QString contactName() const override { return QStringLiteral("vu"); }
    void openLivePreview(EffectWindow &) const override {}
    QString demonstrationServer() const override { return QStringLiteral("http://demo.example"); }
};

// A small effect window of the usual shape: two picture rows with thumbnails and links, a colour
// field with its picker, a hint and an address holder, and the four buttons.
class SampleWindow : public EffectWindow
{
public:
    // design() is static because it must build the Design before the base class exists; the kit
    // wiring below runs only after the base has created every control, so all the names it uses
    // must appear in that table.
    SampleWindow(Services &services, const WindowHost *host) : EffectWindow(services, host, design())
    {
        EffectKit &p = kit();
        // Focus on any of the four image fields copies its text into the read-only address holder
        // and its caption into the hidden hint field, as imageSyncFollowsFocusAndTyping shows.
        p.trackImages(QStringLiteral("编辑框_图片浏览地址"), QStringLiteral("编辑框_提示文字"),
                      {{QStringLiteral("编辑框_大图地址01"), QStringLiteral("当前图片：大图地址 编号001")},
                       {QStringLiteral("编辑框_大图地址02"), QStringLiteral("当前图片：大图地址 编号002")},
                       {QStringLiteral("编辑框_小图地址01"), QStringLiteral("当前图片：小图地址 编号001")},
                       {QStringLiteral("编辑框_小图地址02"), QStringLiteral("当前图片：小图地址 编号002")}});
        // Clicking the label copies each large-image field into its paired thumbnail field; with
        // EmptyFirst an empty source is copied too, so copyToThumbnailsIncludesEmptyRows expects
        // an empty source to wipe an existing thumbnail.
        p.copyOnClick(QStringLiteral("透明标签31"),
                      {{QStringLiteral("编辑框_大图地址01"), QStringLiteral("编辑框_小图地址01")},
                       {QStringLiteral("编辑框_大图地址02"), QStringLiteral("编辑框_小图地址02")}},
                      EffectKit::CopyMode::EmptyFirst);
        // Each pick writes #RRGGBB text into the border-colour field.
        p.pairColour(QStringLiteral("颜色选择器1"), QStringLiteral("编辑框边框色"));
    }

    // A template of its own instead of a template file.
    QString templateText() const override
    {
        // Three template words: 链接地址1, 大图地址1 and biankuangse, each replaced by the substitutions
        // below.
        return QStringLiteral("<a href=\"链接地址1\"><img src=\"大图地址1\" style=\"border:biankuangse\"></a>\r\n");
    }
    SubstitutionList substitutions() const override
    {
        const EffectKit &p = kit();
        return {p.fromControl("大图地址1", "编辑框_大图地址01"), p.fromControl("链接地址1", "编辑框_链接01"),
                p.fromControl("biankuangse", "编辑框边框色")};
    }

    static Design design()
    {
        // Rows are kind, name, place, text, flags, parent, combo items and current index. The
        // combo's index 1 makes it show "3", and the generate button starts disabled, so tests
        // enable it before clicking.
        ControlTable table{
            {K::Group, "分组框1", {8, 30, 500, 120}, "图片"},
            {K::ClickLabel, "透明标签31", {250, 10, 30, 16}, "＞＞＞", 0, "分组框1"},
            {K::Edit, "编辑框_图片浏览地址", {8, 8, 500, 16}, {}, ControlRow::ReadOnly},
            {K::Edit, "编辑框_提示文字", {0, 0, 10, 10}, {}, ControlRow::Hidden},
            {K::Edit, "编辑框边框色", {8, 160, 80, 20}, "#33CCFF"},
            {K::ColourPicker, "颜色选择器1", {92, 160, 20, 20}},
            {K::Combo, "组合框1", {120, 160, 60, 20}, {}, 0, {}, {"2", "3", "4"}, 1},
            {K::Radio, "单选框1", {190, 160, 60, 20}, "不显示"},
            {K::Radio, "单选框2", {250, 160, 60, 20}, "自定义", ControlRow::Checked},
            {K::Button, "按钮_清除数据", {300, 190, 80, 29}, "清除数据"},
            {K::Button, "按钮_生成代码", {390, 190, 80, 29}, "生成代码", ControlRow::Disabled},
            {K::Picture, "图片框1", {0, 230, 40, 40}},
        };
        auto sample = [](int n) { return QStringLiteral("http://img.example/%1.jpg").arg(n); };
        // Two rows with two-digit names (01, 02), each 22 pixels below the last: row 2 sits at y
        // 27+22 = 49, inside the group box.
        table += expand({K::Edit, "编辑框_大图地址%1", 2, 2, {38, 27, 150, 20}, {0, 22}, sample, 0, "分组框1"});
        table += expand({K::Edit, "编辑框_小图地址%1", 2, 2, {192, 27, 150, 20}, {0, 22}, {}, 0, "分组框1"});
        // The hidden link rows start with a fixed address; when a host is given, creation
        // overwrites them with its shop address.
        table += expand({K::Edit, "编辑框_链接%1", 2, 2, {346, 27, 150, 20}, {0, 22},
                         [](int) { return QStringLiteral("http://www.taobao.com/"); }, ControlRow::Hidden, "分组框1"});
        // The design's link-field list is the link family, and its clear entry asks the given
        // question and then empties the four listed fields.
        return {WindowId::SeamlessContent, QStringLiteral("自定义内容区无缝对接"), {}, QSize(520, 280), table,
                familyNames("编辑框_链接%1", 2, 2),
                {{QStringLiteral("清除数据？"), {}, {"编辑框_大图地址01", "编辑框_大图地址02", "编辑框_链接01", "编辑框_链接02"}}}};
    }
};

// Three families declared once with their roles: pictures (two-digit names, three-digit hints,
// all rows but the first follow the count), links (shop address, their own clear button, the
// first two rows always show) and titles numbered from 4 that only fill template words.
QList<NumberedRows> declaredRows()
{
    // Every family starts row n with the text vn, so the steps test can tell rows apart.
    const auto text = [](int n) { return QStringLiteral("v%1").arg(n); };
    // Picture rows: three rows, 图片01..03, words 图01..03 and hints padded to 三 digits such as
    // 编号001; rows after the first follow the count. Link rows: 链接1..3, cleared by their own
    // button, rows after the second follow the count. Title rows: two rows starting at 4 (标题4,
    // 标题5), used only for words.
    return {
        NumberedRows{{K::Edit, "编辑框_图片%1", 3, 2, {0, 0, 100, 20}, {0, 24}, text}}
            .fills("图%1", 2)
            .clearedBy()
            .picture("当前图片：编号", 3)
            .followsCount(1),
        NumberedRows{{K::Edit, "编辑框_链接%1", 3, 1, {110, 0, 100, 20}, {0, 24}, text}}
            .fills("链%1")
            .shopLink()
            .clearedBy("按钮_清除链接")
            .followsCount(2),
        NumberedRows{{K::Edit, "编辑框_标题%1", 2, 1, {220, 0, 100, 20}, {0, 24}, text, 0, {}, 4}}.fills("题%1"),
    };
}

// A family whose template words and picture captions are not its number written out: words
// that end in a Chinese numeral, captions with text after the number.
QList<NumberedRows> namedPerRow()
{
    // Row n takes the nth character of the numeral string, so row 1 fills 绮名一; each caption puts
    // text after the number, e.g. 当前图片：第2名图.
    return {NumberedRows{{K::Edit, "编辑框_名次%1", 3, 1, {0, 0, 100, 20}, {0, 24}, [](int n) { return QStringLiteral("v%1").arg(n); }}}
                .fills([](int n) -> QString { return QStringLiteral("绮名") + QStringLiteral("一二三").at(n - 1); })
                .picture([](int n) { return QStringLiteral("当前图片：第%1名图").arg(n); })};
}

// The window's controls and its role lists come from the same declaredRows(), so every role refers
// to a control that exists. The second clear entry is tied to 按钮_清除链接, and the first one uses the
// default button.
class RowsWindow : public EffectWindow
{
public:
    RowsWindow(Services &services, const WindowHost *host)
        : EffectWindow(services, host,
                       {.id = WindowId::SeamlessContent,
                        .size = QSize(400, 200),
                        .controls = table(),
                        .clears = {{QStringLiteral("清除数据？"), {}, {QStringLiteral("编辑框_颜色")}},
                                   {QStringLiteral("清除链接？"), {}, {}, QStringLiteral("按钮_清除链接")}},
                        .rows = declaredRows()})
    {
    }

private:
    // The fixed colour field and buttons come first, then each family's generated rows in declared
    // order.
    static ControlTable table()
    {
        ControlTable controls{{K::Edit, "编辑框_颜色", {0, 100, 80, 20}, "#FFFFFF"},
                              {K::Button, "按钮_清除数据", {0, 150, 80, 30}, "清除数据"},
                              {K::Button, "按钮_清除链接", {90, 150, 80, 30}, "清除链接"},
                              {K::Button, "按钮_生成代码", {180, 150, 80, 30}, "生成代码"}};
        for (const NumberedRows &family : declaredRows())
            controls += family.controls();
        return controls;
    }
};

// A 4×4 red image encoded as PNG in memory: a small byte string that decodes as a picture.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestUi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builderCreatesTheTable();
    void familiesNumberWithTheirDigits();
    void declaredRowsDeriveTheirLists_data();
    void declaredRowsDeriveTheirLists();
    void declaredRowsWireTheWindow();
    void creationComposesTitleAndFillsLinks();
    void generateDeliversToClipboardAndReports();
    void generateTellsOfARefusedLinkOnce();
    void clearDataActsOnlyOnYes_data();
    void clearDataActsOnlyOnYes();
    void imageSyncFollowsFocusAndTyping();
    void copyToThumbnailsIncludesEmptyRows();
    void colourPickerWritesColourText();
    void pictureBoxShowsOnlyPictures();
    void pictureChecksNameTheCause_data();
    void pictureChecksNameTheCause();
    void fakeServicesRecordQuestions();
    void sizeFieldsTakeTheNumberTheyMean_data();
    void sizeFieldsTakeTheNumberTheyMean();
};

// Builds SampleWindow without a host and checks that the table rows became widgets with the right
// parents, places, texts and states.
void TestUi::builderCreatesTheTable()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("自定义内容区无缝对接"));
    QCOMPARE(window.size(), QSize(520, 280));

    auto *row2 = window.findChild<QLineEdit *>("编辑框_大图地址02");
    QVERIFY(row2);
    QCOMPARE(row2->parentWidget(), window.findChild<QGroupBox *>("分组框1"));
    // 49 = first row's y 27 + one step of 22.
    QCOMPARE(row2->geometry(), QRect(38, 49, 150, 20));
    QCOMPARE(row2->text(), QStringLiteral("http://img.example/2.jpg"));
    QVERIFY(window.findChild<QLineEdit *>("编辑框_图片浏览地址")->isReadOnly());
    QVERIFY(window.findChild<QLineEdit *>("编辑框_链接01")->isHidden());
    QVERIFY(!window.findChild<QPushButton *>("按钮_生成代码")->isEnabled());
    QCOMPARE(window.findChild<QComboBox *>("组合框1")->currentText(), QStringLiteral("3"));
    QVERIFY(window.findChild<QRadioButton *>("单选框2")->isChecked());
    QVERIFY(!window.findChild<QRadioButton *>("单选框1")->isChecked());
    auto *code = window.findChild<CodeBox *>("编辑框_代码");
    // The code box is added by the window even though the table lacks it; it stays hidden and
    // empty until generation.
    QVERIFY(code && code->isHidden() && code->text().isEmpty());
    // Long pastes are kept whole.
    const QString longText(100000, u'长');
    // QLineEdit's default maximum length is 32767, so a 100000-character text survives only if the
    // builder raises that limit.
    row2->setText(longText);
    QCOMPARE(row2->text(), longText);
}

void TestUi::familiesNumberWithTheirDigits()
{
    // Two digits pad to 01..06; one digit leaves 1..3.
    QCOMPARE(familyNames("编辑框_链接%1", 6, 2), (QStringList{"编辑框_链接01", "编辑框_链接02", "编辑框_链接03",
                                                             "编辑框_链接04", "编辑框_链接05", "编辑框_链接06"}));
    QCOMPARE(familyNames("编辑框_图片地址%1", 3, 1), (QStringList{"编辑框_图片地址1", "编辑框_图片地址2", "编辑框_图片地址3"}));
    // The last argument starts numbering at 19, so row 2 is 透明标签20, its text is padded to 020, and
    // its y is 28+22 = 50.
    const ControlTable rows = expand({K::Label, "透明标签%1", 2, 1, {12, 28, 24, 16}, {0, 22},
                                      [](int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); },
                                      0, {}, 19});
    QCOMPARE(rows[1].name, QStringLiteral("透明标签20"));
    QCOMPARE(rows[1].text, QStringLiteral("020"));
    QCOMPARE(rows[1].place, QRect(12, 50, 24, 16));
    // Rows in boxes of their own: one field per numbered box, at the same place in each.
    const ControlTable boxed = expand({K::Edit, "编辑框_标题%1", 2, 1, {66, 24, 136, 24}, {}, {}, 0, "分组框_宝贝分组%1"});
    QCOMPARE(boxed[1].name, QStringLiteral("编辑框_标题2"));
    QCOMPARE(boxed[1].parent, QStringLiteral("分组框_宝贝分组2"));
    QCOMPARE(boxed[1].place, boxed[0].place);
    QCOMPARE(rows[1].parent, QString());
}

// Each row names a derived list, in the form the test writes it; the expected lists follow from
// declaredRows() or namedPerRow().
void TestUi::declaredRowsDeriveTheirLists_data()
{
    QTest::addColumn<QString>("derived");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("link fields") << "links" << QStringList{"编辑框_链接1", "编辑框_链接2", "编辑框_链接3"};
    QTest::newRow("cleared by the default button")
        << "cleared" << QStringList{"编辑框_图片01", "编辑框_图片02", "编辑框_图片03"};
    QTest::newRow("cleared by their own button")
        << "cleared links" << QStringList{"编辑框_链接1", "编辑框_链接2", "编辑框_链接3"};
    QTest::newRow("pictures with hints")
        << "pictures" << QStringList{"编辑框_图片01 当前图片：编号001", "编辑框_图片02 当前图片：编号002", "编辑框_图片03 当前图片：编号003"};
    // Row by row; a row that always shows holds nothing.
    QTest::newRow("counted rows") << "counted" << QStringList{"", "编辑框_图片02", "编辑框_图片03 编辑框_链接3"};
    // Family after family in the order declared, each word numbered like its row.
    QTest::newRow("steps") << "steps"
                           << QStringList{"图01=v1", "图02=v2", "图03=v3", "链1=v1", "链2=v2", "链3=v3", "题4=v4", "题5=v5"};
    // Words and captions named row by row.
    QTest::newRow("steps, a word per row") << "named steps" << QStringList{"绮名一=v1", "绮名二=v2", "绮名三=v3"};
    QTest::newRow("pictures, a caption per row")
        << "named pictures" << QStringList{"编辑框_名次1 当前图片：第1名图", "编辑框_名次2 当前图片：第2名图", "编辑框_名次3 当前图片：第3名图"};
}

void TestUi::declaredRowsDeriveTheirLists()
{
    QFETCH(QString, derived);
    QFETCH(QStringList, expected);
    // The "named" rows use namedPerRow(); all the others use declaredRows().
    const QList<NumberedRows> families = derived.startsWith("named") ? namedPerRow() : declaredRows();
    QStringList found;
    if (derived == "links") {
        found = rowRoles::linkFields(families);
    } else if (derived == "cleared") {
        found = rowRoles::clearedBy(families, QStringLiteral("按钮_清除数据"));
    } else if (derived == "cleared links") {
        found = rowRoles::clearedBy(families, QStringLiteral("按钮_清除链接"));
    } else if (derived == "pictures") {
        for (const EffectKit::ImageField &field : rowRoles::imageFields(families))
            found << field.name + " " + field.hint;
        // For these families the picture fields are exactly the ones the default clear button
        // empties.
        QCOMPARE(rowRoles::pictureNames(families), rowRoles::clearedBy(families, QStringLiteral("按钮_清除数据")));
    } else if (derived == "named pictures") {
        // The picture check's captions are the ones the image tracking shows.
        for (const ImageCheckPanel::Field &field : rowRoles::checkFields(families))
            found << field.name + " " + field.caption;
        // The tracking hint and the check caption for row 3 come from the same caption function.
        QCOMPARE(rowRoles::imageFields(families).last().hint, QStringLiteral("当前图片：第3名图"));
    } else if (derived == "counted") {
        for (const QStringList &row : rowRoles::countedRows(families))
            found << row.join(' ');
    } else if (derived == "steps" || derived == "named steps") {
        // A bare form with ControlForm gives an EffectKit without any window, enough to build
        // steps and read their values.
        FakeServices services;
        QWidget form;
        ControlForm named(&form);
        ControlTable table;
        for (const NumberedRows &family : families)
            table += family.controls();
        named.build(table);
        EffectKit inputs(named, services, &form);
        for (const SubstitutionStep &step : rowRoles::steps(inputs, families))
            found << step.word + "=" + step.value();
    }
    QCOMPARE(found, expected);
}

// Needs a host so the link rows get the shop address, and show() so that isVisible reflects the
// counted rows.
void TestUi::declaredRowsWireTheWindow()
{
    // The link rows get the shop address, each clear button empties its own families besides
    // its listed fields, and the counted rows follow the count.
    FakeServices services;
    Host host;
    RowsWindow window(services, &host);
    window.show();
    QCOMPARE(window.kit().text("编辑框_链接3"), QStringLiteral("http://agent.example/"));

    // The clear button asks Yes/No first; without a queued Yes, FakeServices answers No and
    // nothing is emptied.
    services.queueAnswer(Yes);
    QTest::mouseClick(window.findChild<QPushButton *>("按钮_清除数据"), Qt::LeftButton);
    for (const char *name : {"编辑框_颜色", "编辑框_图片01", "编辑框_图片03"})
        QVERIFY2(window.kit().text(name).isEmpty(), name);
    // The default clear leaves the links alone, because they belong to their own button.
    QCOMPARE(window.kit().text("编辑框_链接1"), QStringLiteral("http://agent.example/"));
    services.queueAnswer(Yes);
    QTest::mouseClick(window.findChild<QPushButton *>("按钮_清除链接"), Qt::LeftButton);
    QVERIFY(window.kit().text("编辑框_链接1").isEmpty());
    // Titles are cleared by no button, so they keep their initial text.
    QCOMPARE(window.kit().text("编辑框_标题4"), QStringLiteral("v4"));

    // With a count of 2, rows 1 and 2 show; 图片03 and 链接3 hide, and 链接2 would show anyway as one of
    // the first two link rows.
    window.showCountedRows(2);
    QVERIFY(window.findChild<QLineEdit *>("编辑框_图片02")->isVisible());
    QVERIFY(!window.findChild<QLineEdit *>("编辑框_图片03")->isVisible());
    QVERIFY(!window.findChild<QLineEdit *>("编辑框_链接3")->isVisible());
    QVERIFY(window.findChild<QLineEdit *>("编辑框_链接2")->isVisible());
}

void TestUi::creationComposesTitleAndFillsLinks()
{
    FakeServices services;
    Host host;
    SampleWindow window(services, &host);
    // With a host, the title is the design's title followed by the host's suffix; without one
    // (builderCreatesTheTable) it is the design's title alone.
    QCOMPARE(window.windowTitle(), QStringLiteral("自定义内容区无缝对接〖苍隼软件〗-绮绘工坊V9.89（客服旺旺：vu）"));
    QCOMPARE(window.kit().text("编辑框_链接01"), QStringLiteral("http://agent.example/"));
    QCOMPARE(window.kit().text("编辑框_链接02"), QStringLiteral("http://agent.example/"));
}

void TestUi::generateDeliversToClipboardAndReports()
{
    FakeServices services;
    Host host;
    SampleWindow window(services, &host);
    // The design disables the button, so it must be enabled or the click does nothing.
    auto *generateButton = window.findChild<QPushButton *>("按钮_生成代码");
    generateButton->setEnabled(true);
    window.kit().setText("编辑框_大图地址01", "http://img/边框biankuangse.jpg");
    QTest::mouseClick(generateButton, Qt::LeftButton);

    const QString expected = QStringLiteral("<a href=\"http://agent.example/\"><img src=\"http://img/边框#33CCFF.jpg\" "
                                            "style=\"border:#33CCFF\"></a>\r\n");
    // The same text goes to the clipboard and the code box; the link field holds the shop address.
    QCOMPARE(services.clipboard, expected);
    QCOMPARE(window.kit().codeBox()->text(), expected);
    // Exactly one message, an OK box with no icon, reports success.
    QCOMPARE(services.messages.size(), 1);
    const Message &shown = services.messages[0].message;
    QCOMPARE(shown.title, QStringLiteral("成功生成"));
    QCOMPARE(shown.text, QStringLiteral("代码已生成，并复制至粘贴板，可直接粘贴到装修模块代码上使用。"));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(shown.icon, MessageIcon::None);
    // The progress notice is gone once the message shows.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(top->windowTitle() != QStringLiteral("正在生成...") || !top->isVisible());
}

// A link address of the script kind, with a leading blank, comes out as "#" in the anchor;
// generation still succeeds.
void TestUi::generateTellsOfARefusedLinkOnce()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    auto *generateButton = window.findChild<QPushButton *>("按钮_生成代码");
    generateButton->setEnabled(true);
    window.kit().setText("编辑框_链接01", " javascript:alert(document.cookie)");
    QTest::mouseClick(generateButton, Qt::LeftButton);

    // qPrintable shows the actual clipboard text when the check fails.
    QVERIFY2(services.clipboard.startsWith(QStringLiteral("<a href=\"#\">")), qPrintable(services.clipboard));
    // The success message as always, then one warning that names the address.
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages[0].message.title, QStringLiteral("成功生成"));
    const Message &warning = services.messages[1].message;
    QCOMPARE(warning.icon, MessageIcon::Warning);
    QCOMPARE(warning.buttons, MessageButtons::Ok);
    QVERIFY(warning.text.contains(QStringLiteral("javascript:alert(document.cookie)")));
}

// Answers are stored as int because that is what queueAnswer and message() take and return.
void TestUi::clearDataActsOnlyOnYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("no") << int(No) << false;
    QTest::newRow("yes") << int(Yes) << true;
}

void TestUi::clearDataActsOnlyOnYes()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    FakeServices services;
    SampleWindow window(services, nullptr);
    window.kit().setText("编辑框_小图地址01", "thumb");
    services.queueAnswer(answer);
    QTest::mouseClick(window.findChild<QPushButton *>("按钮_清除数据"), Qt::LeftButton);

    // Clearing always asks exactly one Yes/No question, titled "信息：", whatever the answer.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].message.title, QStringLiteral("信息："));
    QCOMPARE(services.messages[0].message.buttons, MessageButtons::YesNo);
    QCOMPARE(window.kit().text("编辑框_大图地址01").isEmpty(), cleared);
    QCOMPARE(window.kit().text("编辑框_链接02").isEmpty(), cleared);
    // The thumbnail field is not in the clear list, so it survives even a Yes.
    QCOMPARE(window.kit().text("编辑框_小图地址01"), QStringLiteral("thumb")); // not in the list
    // The last emptied image field leaves its (empty) text in the address holder.
    if (cleared)
        QCOMPARE(window.kit().text("编辑框_图片浏览地址"), QString());
}

void TestUi::imageSyncFollowsFocusAndTyping()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    window.show();
    // Focus events need an active window; the isVisible fallback lets the test go on where
    // activation is not granted.
    QVERIFY(QTest::qWaitForWindowActive(&window) || window.isVisible());
    auto *thumb2 = window.findChild<QLineEdit *>("编辑框_小图地址02");
    thumb2->setText("http://t/2.jpg");
    // Focus, not setText, drives the sync: both the address and the hint change only once the
    // event loop delivers the focus change.
    thumb2->setFocus();
    QApplication::processEvents();
    QCOMPARE(window.kit().text("编辑框_图片浏览地址"), QStringLiteral("http://t/2.jpg"));
    QCOMPARE(window.kit().text("编辑框_提示文字"), QStringLiteral("当前图片：小图地址 编号002"));

    // Typing elsewhere moves the address but leaves the hint.
    auto *image2 = window.findChild<QLineEdit *>("编辑框_大图地址02");
    image2->clear();
    // keyClicks sends one edit per key and the holder follows each edit; without a focus change,
    // the hint still names the thumbnail field.
    QTest::keyClicks(image2, "abc");
    QCOMPARE(window.kit().text("编辑框_图片浏览地址"), QStringLiteral("abc"));
    QCOMPARE(window.kit().text("编辑框_提示文字"), QStringLiteral("当前图片：小图地址 编号002"));
}

void TestUi::copyToThumbnailsIncludesEmptyRows()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    window.kit().setText("编辑框_大图地址02", QString());
    window.kit().setText("编辑框_小图地址02", "old");
    // Row 1 copies its sample address; row 2's empty source replaces "old" because of EmptyFirst.
    QTest::mouseClick(window.findChild<QLabel *>("透明标签31"), Qt::LeftButton);
    QCOMPARE(window.kit().text("编辑框_小图地址01"), QStringLiteral("http://img.example/1.jpg"));
    QCOMPARE(window.kit().text("编辑框_小图地址02"), QString());
    QCOMPARE(window.kit().text("编辑框_图片浏览地址"), QString()); // the last row written
}

void TestUi::colourPickerWritesColourText()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    auto *picker = window.findChild<ColourPicker *>("颜色选择器1");
    // The text is written red, green, blue: (10, 0, 160) gives #0A00A0.
    picker->pick(colour::value(0, 0, 255));
    QCOMPARE(window.kit().text("编辑框边框色"), QStringLiteral("#0000FF"));
    picker->pick(colour::value(10, 0, 160));
    QCOMPARE(window.kit().text("编辑框边框色"), QStringLiteral("#0A00A0"));
    // The stored value packs blue into the high byte and red into the low one, so (10, 0, 160) is
    // 0xA0000A.
    QCOMPARE(picker->colourValue(), quint32(0xA0000A));
}

void TestUi::pictureBoxShowsOnlyPictures()
{
    FakeServices services;
    SampleWindow window(services, nullptr);
    auto *box = window.findChild<PictureBox *>("图片框1");
    // showBytes reports whether the bytes decoded as a picture; HTML fails and also clears the
    // earlier picture, and empty bytes fail too.
    QVERIFY(box->showBytes(pngBytes()));
    QVERIFY(box->hasPicture());
    QVERIFY(!box->showBytes("<html>not found</html>"));
    QVERIFY(!box->hasPicture());
    QVERIFY(!box->showBytes({}));
}

// Rows with no address, or with an address that is not a web address, have no reply; an empty
// reply name looks up a default HttpReply.
void TestUi::pictureChecksNameTheCause_data()
{
    // The address's reply ("picture", "page", "refused", "time-out", "404"), and the box's note.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("note"); // empty: the picture is shown, or nothing was asked
    const QString at = QStringLiteral("http://img.example/a.png");
    QTest::newRow("a picture") << at << "picture" << QString();
    QTest::newRow("no address") << QString() << QString() << QString();
    QTest::newRow("not a web address") << "ftp://img.example/a.png" << QString()
                                       << QStringLiteral("图片地址不是以 http:// 或 https:// 开头的网址。");
    QTest::newRow("refused") << at << "refused" << QStringLiteral("无法连接图片服务器，请检查网络连接后再试。");
    QTest::newRow("time-out") << at << "time-out" << QStringLiteral("图片服务器没有及时回复（连接超时），请稍后再试。");
    QTest::newRow("404") << at << "404" << QStringLiteral("图片服务器出错（HTTP 状态 404），请稍后再试。");
    QTest::newRow("a page, not a picture") << at << "page" << QStringLiteral("这个地址给出的内容不是图片。");
}

void TestUi::pictureChecksNameTheCause()
{
    QFETCH(QString, address);
    QFETCH(QString, reply);
    QFETCH(QString, note);
    FakeServices services;
    // Two replies carry the same HTML body; only the status 404 tells them apart, and each gets
    // its own note.
    const QHash<QString, HttpReply> replies{
        {QStringLiteral("picture"), HttpReply::answered(pngBytes())},
        {QStringLiteral("page"), HttpReply::answered("<html>not found</html>")},
        {QStringLiteral("refused"), HttpReply::failed(HttpFailure::Unreachable)},
        {QStringLiteral("time-out"), HttpReply::failed(HttpFailure::TimedOut)},
        {QStringLiteral("404"), HttpReply::answered("<html>not found</html>", {}, 404)}};
    // The fake HTTP client answers this address with the chosen reply.
    services.httpReplies.insert(address, replies.value(reply));
    SampleWindow window(services, nullptr);
    auto *box = window.findChild<PictureBox *>("图片框1");
    // An earlier note that each case must either replace or clear.
    box->setText(QStringLiteral("an earlier note"));
    bool done = false;
    // With FakeServices the callback runs before fetchPicture returns, so done is checked at once;
    // showFetched returns true only for a picture.
    fetchPicture(services, address, box, [&](const QByteArray &bytes, const QString &why) {
        QCOMPARE(box->showFetched(bytes, why), reply == QLatin1String("picture"));
        done = true;
    });
    QVERIFY(done);
    QCOMPARE(box->hasPicture(), reply == QLatin1String("picture"));
    // The note is used as both text and tooltip, so a failure stays readable after the box is
    // resized.
    QCOMPARE(box->text(), note);
    QCOMPARE(box->toolTip(), note);
}

void TestUi::fakeServicesRecordQuestions()
{
    FakeServices services;
    // A plain message answers Ok. An unqueued Yes/No question answers No and is marked unanswered,
    // which tells a test that an expected answer was never queued.
    QCOMPARE(services.message({"hi"}), int(Ok));
    QCOMPARE(services.message({"sure?", "t", MessageButtons::YesNo}), int(No));
    QVERIFY(services.messages.last().unanswered);
    services.queueAnswer(Yes);
    QCOMPARE(services.message({"sure?", "t", MessageButtons::YesNo}), int(Yes));
    QVERIFY(!services.messages.last().unanswered);
    // A message given no title gets "信息：".
    QCOMPARE(services.messages.first().message.title, QStringLiteral("信息："));
    services.openAddress("http://x/");
    QCOMPARE(services.opened, QStringList{"http://x/"});
    QCOMPARE(resultWord(Yes), QStringLiteral("yes"));
    QCOMPARE(buttonsText(MessageButtons::YesNo), QStringLiteral("Yes,No"));
}

// Each row gives the field, the text typed into it, the value generation reads, and whether the
// field is marked wrong.
void TestUi::sizeFieldsTakeTheNumberTheyMean_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // what generation takes from the field
    QTest::addColumn<bool>("wrong");   // red frame and tooltip

    const QString width = QStringLiteral("编辑框大图尺寸宽");
    const QString offset = QStringLiteral("编辑框_距左");
    QTest::newRow("plain") << width << "120" << "120" << false;
    QTest::newRow("full-width digits") << width << "１２０" << "120" << false;
    QTest::newRow("trailing px") << width << "120px" << "120" << false;
    // Ideographic space, full-width digits and PX, and blanks are all normalised to plain 120.
    QTest::newRow("full-width, PX and blanks") << width << "\u3000１２０ ＰＸ " << "120" << false;
    QTest::newRow("fraction") << width << "12.5" << "12.5" << false;
    QTest::newRow("empty") << width << "" << "" << true;
    QTest::newRow("blanks") << width << "  " << "  " << true;
    QTest::newRow("letters") << width << "abc" << "abc" << true;
    QTest::newRow("Chinese numerals") << width << "九百" << "九百" << true;
    QTest::newRow("number then letters") << width << "120abc" << "120abc" << true;
    QTest::newRow("only px") << width << "px" << "px" << true;
    QTest::newRow("two points") << width << "1.2.3" << "1.2.3" << true;
    // Negative values are wrong for the width but accepted for the offset.
    QTest::newRow("negative width") << width << "-500" << "-500" << true;
    QTest::newRow("negative offset") << offset << "-500" << "-500" << false;
    // A full-width minus sign and digits normalise to -20.
    QTest::newRow("full-width negative offset") << offset << "－２０px" << "-20" << false;
}

void TestUi::sizeFieldsTakeTheNumberTheyMean()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(bool, wrong);

    QWidget form;
    ControlForm named(&form);
    FakeServices services;
    // The two numeric design texts make size fields; the title's text is not a number, so it stays
    // a plain field.
    named.build({{K::Edit, "编辑框大图尺寸宽", {0, 0, 60, 20}, "950"},
                 {K::Edit, "编辑框_距左", {0, 30, 60, 20}, "930"},
                 {K::Edit, "编辑框_标题", {0, 60, 60, 20}, "第一屏"}});
    EffectKit inputs(named, services, &form);
    auto *edit = named.get<QLineEdit>(field);
    // The style before any edit, so the mended field can be compared to it.
    const QString plainStyle = edit->styleSheet();
    QVERIFY(sizeField::isSizeField(edit));
    edit->setText(typed);
    // The field keeps the raw text; only the value read for generation is normalised, and a wrong
    // value is passed through as typed.
    QCOMPARE(controlText(edit), typed); // the field keeps what was typed
    QCOMPARE(inputs.fromControl(QStringLiteral("宽"), field).value(), read);
    QCOMPARE(edit->styleSheet().contains(QStringLiteral("border: 2px solid")), wrong);
    QCOMPARE(edit->toolTip().contains(QStringLiteral("要填写")), wrong);
    QCOMPARE(sizeField::problem(edit).isEmpty(), !wrong);
    if (wrong)
        QVERIFY2(edit->toolTip().contains(field == QLatin1String("编辑框_距左") ? QStringLiteral("930") : QStringLiteral("950")),
                 qPrintable(edit->toolTip()));
    // Mended, the field looks as it did.
    edit->setText(QStringLiteral("300"));
    // Valid text removes the red frame and restores the exact earlier style, not just something
    // similar.
    QCOMPARE(edit->styleSheet(), plainStyle);
    QVERIFY(edit->toolTip().isEmpty());
    // A field whose design text is no number is no size field, and reads as typed.
    auto *title = named.get<QLineEdit>(QStringLiteral("编辑框_标题"));
    QVERIFY(!sizeField::isSizeField(title));
    title->setText(typed);
    // A plain field passes any typed text straight into generation.
    QCOMPARE(inputs.fromControl(QStringLiteral("题"), QStringLiteral("编辑框_标题")).value(), typed);
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
