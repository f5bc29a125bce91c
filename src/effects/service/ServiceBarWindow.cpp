#include "ServiceBarWindow.h"

#include "ServiceSketches.h"
#include "StatusCapture.h"
#include "gen/ContextSlots.h"
#include "gen/Constants.h"
#include "gen/Templates.h"
#include "platform/Services.h"
#include "ui/PictureBox.h"


namespace {

using K = ControlRow::Kind;
constexpr int kRows = 5;
const QString kNotices = QStringLiteral("编辑框_公告%1");
const QString kNoticeLinks = QStringLiteral("编辑框_公告链接%1");
const QString kEcho = QStringLiteral("编辑框_提示地址");
const QString kSampleCentre = QStringLiteral("http://img.alicdn.com/imgextra/i3/2850201314/sample-service-centre.jpg");

using Column = ServiceBarWindow::Column;
const Column kPreSale{QStringLiteral("编辑框_售前%1"), QStringLiteral("编辑框_售前旺旺号%1"), QStringLiteral("编辑框_售前链接%1"),
                      QStringLiteral("客服%1")};
const Column kAfterSale{QStringLiteral("编辑框_售后%1"), QStringLiteral("编辑框_售后旺旺号%1"), QStringLiteral("编辑框_售后链接%1"),
                        QStringLiteral("售后%1")};

QStringList ids() { return familyNames(kPreSale.ids, kRows, 2) + familyNames(kAfterSale.ids, kRows, 2); }

ControlTable column(const Column &c, int x, const QString &heading)
{
    const QString box = QStringLiteral("分组框2");
    ControlTable table{{K::Label, {}, {x, 24, 230, 18}, heading, 0, box}};
    table += expand({K::Edit, c.names, kRows, 2, {x, 46, 80, 24}, {0, 30},
                     [&c](int n) { return c.defaultName.arg(padded(n, 2)); }, 0, box});
    table += expand({K::Edit, c.ids, kRows, 2, {x + 86, 46, 138, 24}, {0, 30}, {}, 0, box});
    table += expand({K::Edit, c.codes, kRows, 1, {x, 46, 80, 24}, {0, 30}, {}, ControlRow::Hidden, box});
    return table;
}

ControlTable controls()
{
    const QString picture = QStringLiteral("图片框1"), notices = QStringLiteral("分组框1"), links = QStringLiteral("分组框3");
    ControlTable table{
        {K::Picture, picture, {10, 8, 976, 113}},
        {K::Edit, kEcho, {92, 3, 420, 20}, QStringLiteral("第1条公告信息"), ControlRow::Hidden, picture},
        {K::Group, notices, {10, 130, 480, 206}, QStringLiteral("滚动公告信息设置")},
        {K::Label, {}, {10, 24, 36, 18}, QStringLiteral("序号"), 0, notices},
        {K::Label, {}, {50, 24, 170, 18}, QStringLiteral("滚动公告信息文字"), 0, notices},
        {K::Label, {}, {226, 24, 240, 18}, QStringLiteral("公告信息链接"), 0, notices},
        {K::Group, QStringLiteral("分组框2"), {500, 130, 486, 206}, QStringLiteral("网店客服设置")},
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
    for (int n = 1; n <= kRows; ++n)
        table << ControlRow{K::Label, {}, {14, 50 + (n - 1) * 30, 30, 18}, padded(n, 2), 0, notices};
    table += expand({K::Edit, kNotices, kRows, 1, {50, 46, 170, 24}, {0, 30},
                     [](int n) { return QStringLiteral("第%1条公告信息").arg(n); }, 0, notices});
    table += expand({K::Edit, kNoticeLinks, kRows, 2, {226, 46, 240, 24}, {0, 30}, {}, 0, notices});
    table += column(kPreSale, 10, QStringLiteral("售前客服.显示名        旺旺号"));
    table += column(kAfterSale, 250, QStringLiteral("售后客服.显示名        旺旺号"));
    return table + buttonBar({634, 412}, 88, {bar::preview(), {QStringLiteral("按钮1"), QStringLiteral("清除内容")},
                                              {QStringLiteral("按钮2"), QStringLiteral("清除旺旺")}, bar::generate()});
}

EffectWindow::Design design()
{
    const QStringList everything = familyNames(kNotices, kRows, 1) + familyNames(kNoticeLinks, kRows, 2) + ids()
                                   + QStringList{QStringLiteral("编辑框_关注链接"), QStringLiteral("编辑框_旺旺群")};
    return {WindowId::ServiceBar, QSize(996, 456), controls(), familyNames(kNoticeLinks, kRows, 2),
            {{QStringLiteral("是否要清除所有内容？"), {}, everything, QStringLiteral("按钮1")},
             {QStringLiteral("是否要清除旺旺号？"), {}, ids(), QStringLiteral("按钮2")}}};
}

} // namespace

ServiceBarWindow::ServiceBarWindow(Services &services, const WindowHost *host)
    : StatusCaptureWindow(services, host, design())
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(servicesketch::bar({976, 113}));
    EffectKit &p = kit();
    for (const Column &c : {kPreSale, kAfterSale})
        for (int n = 1; n <= kRows; ++n) {
            const QString id = numbered(c.ids, n, 2), code = numbered(c.codes, n, 1);
            p.onFocusLost(id, [this, id, code] {
                captureFor(id, StatusCapture::kBarStyle, [this, code](const QString &status) { kit().setText(code, status); });
            });
        }
    for (const QString &notice : familyNames(kNotices, kRows, 1)) {
        p.onTextChanged(notice, [this, notice] { echoNotice(notice, true); });
        p.onFocusGained(notice, [this, notice] { echoNotice(notice, false); });
    }
    p.pairColour(QStringLiteral("颜色选择器2"), QStringLiteral("编辑框_公告条颜色"));
    p.pairColour(QStringLiteral("颜色选择器1"), QStringLiteral("编辑框_客服区背景颜色"));
}

void ServiceBarWindow::echoNotice(const QString &notice, bool show)
{
    kit().setText(kEcho, kit().text(notice));
    if (show)
        form().widget(kEcho)->show();
}

QString ServiceBarWindow::templatePath() const { return QStringLiteral("service-bar/950.html"); }

QString ServiceBarWindow::contactsCode(const Column &column) const
{
    const EffectKit &p = kit();
    const QString snippet = templates::load(QStringLiteral("service-bar/950-contact.html"));
    QString code;
    for (int n = 1; n <= kRows; ++n) {
        // A contact without a messenger ID has no status to show: the row is left out, and the
        // contacts after it close up, so the bar shows no name without its icon.
        if (p.text(numbered(column.ids, n, 2)).trimmed().isEmpty())
            continue;
        code += contextSlots::fill(snippet, {
                                            p.fromControl(QStringLiteral("联系人状态码"), numbered(column.codes, n, 1)),
                                                // The name last, so no later step looks into it.
                                            p.fromControl(QStringLiteral("联系人显示名"), numbered(column.names, n, 2)),
                                        });
    }
    return code;
}

QString ServiceBarWindow::groupCode() const
{
    // Without a group number the line would read "旺旺群：" and nothing: it is left out.
    if (kit().text(QStringLiteral("编辑框_旺旺群")).trimmed().isEmpty())
        return {};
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
    steps += p.fromFamily(QStringLiteral("公告链址%1"), kNoticeLinks, kRows, 2, 2);
    // Free texts go in last, so no later step can change a word of them; the contacts and the
    // group line come filled in already.
    steps += p.fromFamily(QStringLiteral("滚动公告文%1"), kNotices, kRows, 1, 2);
    steps << SubstitutionStep{QStringLiteral("售前客服行组"), [this] { return contactsCode(kPreSale); }}
          << SubstitutionStep{QStringLiteral("售后客服行组"), [this] { return contactsCode(kAfterSale); }}
          << SubstitutionStep{QStringLiteral("旺旺交流群行"), [this] { return groupCode(); }};
    return steps;
}
