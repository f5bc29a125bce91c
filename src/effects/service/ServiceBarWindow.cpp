/*
 * Builds the 950 service-bar form with five scrolling notices, two columns of five contacts, shop
 * links and two colours, and assembles its page code. The notice families and the contacts' ID
 * families go to the design as rows. Names and captured codes do not: contactsCode reads them
 * itself, filling a per-contact snippet for each row whose ID is not blank. groupCode likewise
 * adds the group line only when a group number is given. Leaving an ID box captures a bar-style
 * status into the hidden code box of that row, and typing in or entering a notice echoes its text
 * into a hidden box on the picture.
 */
#include "ServiceBarWindow.h"

#include "ui/drawings/ServiceBars.h"
#include "StatusCapture.h"
#include "gen/ContextSlots.h"
#include "gen/Constants.h"
#include "gen/Templates.h"
#include "platform/Services.h"
#include "ui/PictureBox.h"


namespace {

using K = ControlRow::Kind;
// Rows per notice family and per contact column.
constexpr int kRows = 5;
const QString kNoticeGroup = QStringLiteral("分组框1"), kContactGroup = QStringLiteral("分组框2");
const QString kClearAll = QStringLiteral("按钮1"), kClearIds = QStringLiteral("按钮2");
// In the order of their steps: the links, then the notices, free texts, so that no later step
// can change a word of them.
const NumberedRows kNoticeLinks =
    NumberedRows{{K::Edit, "编辑框_公告链接%1", kRows, 2, {226, 46, 240, 24}, {0, 30}, {}, 0, kNoticeGroup}}
        .fills("公告链址%1", 2)
        .shopLink()
        .clearedBy(kClearAll);
// Notices default to 第N条公告信息 and fill 滚动公告文N; the links above fill 公告链址N.
const NumberedRows kNotices = NumberedRows{{K::Edit, "编辑框_公告%1", kRows, 1, {50, 46, 170, 24}, {0, 30},
                                            [](int n) { return QStringLiteral("第%1条公告信息").arg(n); }, 0, kNoticeGroup}}
                                  .fills("滚动公告文%1", 2)
                                  .clearedBy(kClearAll);
// The echo box lies hidden on the sample picture; its start text matches notice 1's default.
const QString kEcho = QStringLiteral("编辑框_提示地址");
const QString kSampleCentre = QStringLiteral("http://img.alicdn.com/imgextra/i3/2850201314/sample-service-centre.jpg");

using Column = ServiceBarWindow::Column;

// The column at `x`: display names ("客服01" …), messenger IDs (emptied by both clear buttons) and
// the hidden captured codes over the names.
Column column(int x, const QString &names, const QString &ids, const QString &codes, const QString &defaultName)
{
    // Names sit at x with width 80, IDs at x + 86 with width 138, and the hidden codes share the
    // names' place. For the pre-sale column, row 1's default name is 客服%1 with padded(1, 2) put
    // in. No clear button empties names or codes.
    return {
        NumberedRows{{K::Edit, names, kRows, 2, {x, 46, 80, 24}, {0, 30},
                      [defaultName](int n) { return defaultName.arg(padded(n, 2)); }, 0, kContactGroup}},
        NumberedRows{{K::Edit, ids, kRows, 2, {x + 86, 46, 138, 24}, {0, 30}, {}, 0, kContactGroup}}
            .clearedBy(kClearAll)
            .clearedBy(kClearIds),
        NumberedRows{{K::Edit, codes, kRows, 1, {x, 46, 80, 24}, {0, 30}, {}, ControlRow::Hidden, kContactGroup}},
    };
}

// The pre-sale column is at x 10 and the after-sale column at x 250, 240 px further right inside
// the contact group box.
const Column kPreSale = column(10, QStringLiteral("编辑框_售前%1"), QStringLiteral("编辑框_售前旺旺号%1"),
                               QStringLiteral("编辑框_售前链接%1"), QStringLiteral("客服%1"));
const Column kAfterSale = column(250, QStringLiteral("编辑框_售后%1"), QStringLiteral("编辑框_售后旺旺号%1"),
                                 QStringLiteral("编辑框_售后链接%1"), QStringLiteral("售后%1"));

ControlTable columnControls(const Column &c, const QString &heading)
{
    // The heading sits at the names' x and y 24, above the first box at y 46.
    return ControlTable{{K::Label, {}, {c.names.family.first.x(), 24, 230, 18}, heading, 0, kContactGroup}} +
           c.names.controls() + c.ids.controls() + c.codes.controls();
}

ControlTable controls()
{
    const QString picture = QStringLiteral("图片框1"), &notices = kNoticeGroup, links = QStringLiteral("分组框3");
    ControlTable table{
        {K::Picture, picture, {10, 8, 976, 113}},
        {K::Edit, kEcho, {92, 3, 420, 20}, QStringLiteral("第1条公告信息"), ControlRow::Hidden, picture},
        {K::Group, notices, {10, 130, 480, 206}, QStringLiteral("滚动公告信息设置")},
        {K::Label, {}, {10, 24, 36, 18}, QStringLiteral("序号"), 0, notices},
        {K::Label, {}, {50, 24, 170, 18}, QStringLiteral("滚动公告信息文字"), 0, notices},
        {K::Label, {}, {226, 24, 240, 18}, QStringLiteral("公告信息链接"), 0, notices},
        {K::Group, kContactGroup, {500, 130, 486, 206}, QStringLiteral("网店客服设置")},
        {K::Group, links, {10, 344, 480, 112}},
        {K::Label, {}, {10, 20, 96, 18}, QStringLiteral("客服中心图片"), 0, links},
        {K::Edit, QStringLiteral("编辑框_图片中心链接"), {110, 17, 356, 24}, kSampleCentre, 0, links},
        {K::Label, {}, {10, 50, 96, 18}, QStringLiteral("关注我们链接"), 0, links},
        {K::Edit, QStringLiteral("编辑框_关注链接"), {110, 47, 356, 24}, constants::kMakerShop, 0, links},
        {K::Label, {}, {10, 80, 96, 18}, QStringLiteral("旺旺交流群号"), 0, links},
        {K::Edit, QStringLiteral("编辑框_旺旺群"), {110, 77, 356, 24}, {}, 0, links},
        {K::Label, {}, {510, 352, 96, 18}, QStringLiteral("公告条颜色")},
        {K::Edit, QStringLiteral("编辑框_公告条颜色"), {610, 349, 80, 24}, QStringLiteral("#000000")},
        {K::ColourPicker, QStringLiteral("颜色选择器2"), {694, 349, 24, 24}},
        {K::Label, {}, {740, 352, 100, 18}, QStringLiteral("客服区背景颜色")},
        {K::Edit, QStringLiteral("编辑框_客服区背景颜色"), {846, 349, 80, 24}, QStringLiteral("#FFFFFF")},
        {K::ColourPicker, QStringLiteral("颜色选择器1"), {930, 349, 24, 24}},
    };
    // Notice number labels are on the boxes' 30-px pitch, 4 px lower, so label 5 sits at 50 + 4 ×
    // 30 = 170.
    for (int n = 1; n <= kRows; ++n)
        table << ControlRow{K::Label, {}, {14, 50 + (n - 1) * 30, 30, 18}, padded(n, 2), 0, notices};
    table += kNotices.controls() + kNoticeLinks.controls();
    table += columnControls(kPreSale, QStringLiteral("售前客服.显示名        旺旺号"));
    table += columnControls(kAfterSale, QStringLiteral("售后客服.显示名        旺旺号"));
    return table + buttonBar({634, 412}, 88, {bar::preview(), {kClearAll, QStringLiteral("清除内容")},
                                              {kClearIds, QStringLiteral("清除旺旺")}, bar::generate()});
}

// "清除内容" also empties the follow-us link and the group number. Only the ID families join the rows,
// while names and codes stay out and are read by contactsCode.
EffectWindow::Design design()
{
    return {.id = WindowId::ServiceBar,
            .title = QStringLiteral("950客服条制作"),
            .demonstration = Demonstration(30),
            .size = QSize(996, 456),
            .controls = controls(),
            .clears = {{.question = QStringLiteral("是否要清除所有内容？"),
                        .fields = {QStringLiteral("编辑框_关注链接"), QStringLiteral("编辑框_旺旺群")},
                        .button = kClearAll},
                       {.question = QStringLiteral("是否要清除旺旺号？"), .button = kClearIds}},
            .rows = {kNoticeLinks, kNotices, kPreSale.ids, kAfterSale.ids}};
}

} // namespace

ServiceBarWindow::ServiceBarWindow(Services &services, const WindowHost *host)
    : StatusCaptureWindow(services, host, design())
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::serviceBar({976, 113}));
    EffectKit &p = kit();
    // Ten ID boxes in all. Each captured status goes into the hidden code box of the same row, and
    // id and code are copied into the handlers.
    for (const Column &c : {kPreSale, kAfterSale})
        for (int n = 1; n <= kRows; ++n) {
            const QString id = c.ids.name(n), code = c.codes.name(n);
            p.onFocusLost(id, [this, id, code] {
                captureFor(id, StatusCapture::kBarStyle, [this, code](const QString &status) { kit().setText(code, status); });
            });
        }
    // Typing in a notice echoes it and shows the echo box. Entering one only updates the echo
    // text, and nothing here hides the box again.
    for (const QString &notice : kNotices.names()) {
        p.onTextChanged(notice, [this, notice] { echoNotice(notice, true); });
        p.onFocusGained(notice, [this, notice] { echoNotice(notice, false); });
    }
    // Each colour picker is paired with the edit box whose text feeds a colour step.
    p.pairColour(QStringLiteral("颜色选择器2"), QStringLiteral("编辑框_公告条颜色"));
    p.pairColour(QStringLiteral("颜色选择器1"), QStringLiteral("编辑框_客服区背景颜色"));
}

void ServiceBarWindow::echoNotice(const QString &notice, bool show)
{
    // The echo text is taken from the notice every time, so it follows the latest edit.
    kit().setText(kEcho, kit().text(notice));
    if (show)
        form().widget(kEcho)->show();
}

QString ServiceBarWindow::templatePath() const { return QStringLiteral("service-bar/950.html"); }

QString ServiceBarWindow::contactsCode(const Column &column) const
{
    const EffectKit &p = kit();
    // The snippet is loaded once per call and filled again for each kept row. For example, with
    // IDs only in rows 1 and 3, the code holds two filled snippets, row 3's straight after row
    // 1's.
    const QString snippet = templates::load(QStringLiteral("service-bar/950-contact.html"));
    QString code;
    for (int n = 1; n <= kRows; ++n) {
        // A contact without a messenger ID has no status to show: the row is left out, and the
        // contacts after it close up, so the bar shows no name without its icon.
        if (p.text(column.ids.name(n)).trimmed().isEmpty())
            continue;
        code += contextSlots::fill(snippet, {
                                            p.fromControl(QStringLiteral("联系人状态码"), column.codes.name(n)),
                                                // The name last, so no later step looks into it.
                                            p.fromControl(QStringLiteral("联系人显示名"), column.names.name(n)),
                                        });
    }
    return code;
}

QString ServiceBarWindow::groupCode() const
{
    // Without a group number the line would read "旺旺群：" and nothing: it is left out.
    if (kit().text(QStringLiteral("编辑框_旺旺群")).trimmed().isEmpty())
        return {};
    // The group line is filled only from the 编辑框_旺旺群 box, with the word 旺旺群号码.
    return contextSlots::fill(templates::load(QStringLiteral("service-bar/950-group.html")),
                              {kit().fromControl(QStringLiteral("旺旺群号码"), QStringLiteral("编辑框_旺旺群"))});
}

SubstitutionList ServiceBarWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        p.fromControl(QStringLiteral("公告条色值"), QStringLiteral("编辑框_公告条颜色")),
        p.fromControl(QStringLiteral("客服区底色"), QStringLiteral("编辑框_客服区背景颜色")),
        p.fromControl(QStringLiteral("客服中心图址"), QStringLiteral("编辑框_图片中心链接")),
        p.fromControl(QStringLiteral("关注我们链址"), QStringLiteral("编辑框_关注链接")),
    };
    // The notice links and the notices; free texts go in last, so no later step can change a word
    // of them; the contacts and the group line come filled in already.
    steps += rowSteps();
    // The contact groups and the group line come after the row steps. Their lambdas capture this
    // and build the code only when the step runs, so they read the fields as they are at
    // generation time.
    steps << SubstitutionStep{QStringLiteral("售前客服行组"), [this] { return contactsCode(kPreSale); }}
          << SubstitutionStep{QStringLiteral("售后客服行组"), [this] { return contactsCode(kAfterSale); }}
          << SubstitutionStep{QStringLiteral("旺旺交流群行"), [this] { return groupCode(); }};
    return steps;
}
