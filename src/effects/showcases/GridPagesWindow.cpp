#include "GridPagesWindow.h"

#include "ui/drawings/Showcases.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
constexpr int kGroups = 5;
constexpr int kPictures = 8;

const QString kClearAll = QStringLiteral("按钮_清除全部");
// The pictures and the links of a group (编辑框_2组1图 …, 编辑框_2组链接1 …) and the tabs' titles,
// all emptied by "清除全部分组内容". The cells of the group boxes place them (group(), controls()).
// The picture check names each picture by its group and number ("当前图片：第2组3图").
NumberedRows pictures(int group)
{
    return NumberedRows{{K::Edit, QStringLiteral("编辑框_%1组").arg(group) + "%1图", kPictures, 1}}
        .fills(QStringLiteral("第%1组图").arg(group) + "%1")
        .clearedBy(kClearAll)
        .picture([group](int m) { return QStringLiteral("当前图片：第%1组%2图").arg(group).arg(m); });
}
NumberedRows links(int group)
{
    return NumberedRows{{K::Edit, QStringLiteral("编辑框_%1组链接").arg(group) + "%1", kPictures, 1}}
        .fills(QStringLiteral("第%1组链接").arg(group) + "%1")
        .clearedBy(kClearAll);
}
const NumberedRows kTitles = NumberedRows{{K::Edit, "编辑框_标题%1", kGroups, 1}}.fills("代码生成器%1").clearedBy(kClearAll);
// Every group's pictures, then every group's links, then the titles: the order of the words.
QList<NumberedRows> families()
{
    QList<NumberedRows> all;
    for (int n = 1; n <= kGroups; ++n)
        all.append(pictures(n));
    for (int n = 1; n <= kGroups; ++n)
        all.append(links(n));
    return all << kTitles;
}
QString picture(int group, int m) { return pictures(group).name(m); }
QString link(int group, int m) { return links(group).name(m); }
QString groupBox(int group) { return QStringLiteral("分组框_第%1组").arg(group); }
QString radio(int group) { return QStringLiteral("单选框_第%1组").arg(group); }
QString title(int tab) { return kTitles.name(tab); }
QString tabColour(int tab) { return QStringLiteral("编辑框_颜色%1").arg(tab); }

ImageCheckPanel::Options panelOptions()
{
    ImageCheckPanel::Options options = ImageCheckPanel::variantA();
    // The address stays after a check, so the next check shows the same picture again.
    options.keepAddressOnReset = true;
    options.resetCaption = QStringLiteral("请选择要检查的图片");
    return options;
}

// One group box per group, all in the same place; eight small boxes of a picture and its link,
// four to a row like the pictures on the tab page.
ControlTable group(int n)
{
    const QString box = groupBox(n);
    ControlTable table{
        {K::Group, box, {10, 292, 940, 204}, QStringLiteral("第%1组").arg(n)},
        {K::Label, {}, {10, 18, 160, 16}, "图片大小：220*220px", 0, box},
    };
    for (int m = 1; m <= kPictures; ++m) {
        const QString cell = QStringLiteral("分组框_第%1组_%2").arg(n).arg(m);
        const int x = 10 + (m - 1) % 4 * 232, y = 40 + (m - 1) / 4 * 80;
        const QString defaultLink = n == 1 && m == 1 ? constants::kMarketHome : QString();
        table += ControlTable{
            {K::Group, cell, {x, y, 224, 74}, QString::number(m), 0, box},
            {K::Label, {}, {8, 20, 28, 16}, "图片", 0, cell},
            {K::Edit, picture(n, m), {38, 17, 178, 22}, constants::samplePicture(constants::Sample::Item, (n - 1) * kPictures + m), 0, cell},
            {K::Label, {}, {8, 46, 28, 16}, "链接", 0, cell},
            {K::Edit, link(n, m), {38, 43, 178, 22}, defaultLink, 0, cell},
        };
    }
    return table;
}

ControlTable controls()
{
    const QString selector = QStringLiteral("分组框1"), style = QStringLiteral("分组框2");
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 560, 250}},
        {K::Group, selector, {580, 8, 370, 58}},
        {K::Label, "透明标签_当前分组", {10, 36, 200, 16}, "当前编辑第1组", 0, selector},
        {K::Group, style, {580, 72, 370, 192}, "根据网店风格，自行设置"},
        {K::Label, {}, {10, 23, 40, 16}, "边框色", 0, style},
        {K::Edit, "编辑框_边框色", {52, 20, 70, 22}, "#80C2FF", 0, style},
        {K::ColourPicker, "颜色选择器_边框色", {126, 20, 22, 22}, {}, 0, style},
        {K::Label, {}, {170, 23, 40, 16}, "背景色", 0, style},
        {K::Edit, "编辑框_背景色", {212, 20, 70, 22}, "#FFFFFF", 0, style},
        {K::ColourPicker, "颜色选择器_背景颜色", {286, 20, 22, 22}, {}, 0, style},
        {K::Check, "选择框2", {584, 268, 200, 20}, "渐变轮播（默认左右）"},
    };
    for (int n = 1; n <= kGroups; ++n)
        table.append({K::Radio, radio(n), {10 + (n - 1) * 68, 12, 62, 18}, QStringLiteral("第%1组").arg(n),
                      n == 1 ? int(ControlRow::Checked) : 0, selector});
    // A row per tab: its caption and the colour of its head.
    for (int tab = 1; tab <= kGroups; ++tab) {
        const int y = 20 + tab * 28;
        table += ControlTable{
            {K::Label, {}, {10, y + 3, 60, 16}, QStringLiteral("分类标题%1").arg(tab), 0, style},
            {K::Edit, title(tab), {72, y, 150, 22}, constants::kMakerContact + QStringLiteral("-标题%1").arg(tab), 0, style},
            {K::Edit, tabColour(tab), {230, y, 70, 22}, tab == 1 ? QStringLiteral("#0088FF") : QStringLiteral("#80C2FF"), 0, style},
            {K::ColourPicker, QStringLiteral("颜色选择器_分类颜色%1").arg(tab), {304, y, 22, 22}, {}, 0, style},
        };
    }
    for (int n = 1; n <= kGroups; ++n)
        table += group(n);
    table += ControlTable{
        {K::Button, "按钮_预览效果", {466, 506, 80, 32}, "预览效果", ControlRow::Disabled},
        {K::Button, "按钮_检查图片", {552, 506, 80, 32}, "预览图片"},
        {K::Button, "按钮_清除当前", {638, 506, 110, 32}, "清除当前分组内容"},
        {K::Button, "按钮_清除全部", {754, 506, 110, 32}, "清除全部分组内容"},
        {K::Button, "按钮2", {870, 506, 80, 32}, "生成代码"},
    };
    table += ImageCheckPanel::controls(panelOptions(), {{580, 8, 370, 280}, {220, 220}, "如果不显示图片，请检查图片地址。"});
    return table;
}

} // namespace

GridPagesWindow::GridPagesWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::GridPages,
                    .title = QStringLiteral("商品展示轮播（分页格子）"),
                    .demonstration = Demonstration(32),
                    .size = QSize(960, 548),
                    .controls = controls(),
                    .generateButton = QStringLiteral("按钮2"),
                    .rows = families()})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::gridPages(QSize(560, 250)));
    EffectKit &p = kit();
    for (int n = 1; n <= kGroups; ++n) {
        // The groups lie on top of each other: each must cover the ones behind it, caption included.
        form().widget(groupBox(n))->setStyleSheet(QStringLiteral("#%1 { background-color: palette(window); }").arg(groupBox(n)));
        connect(form().get<QRadioButton>(radio(n)), &QRadioButton::toggled, this, [this, n](bool selected) {
            if (selected)
                bringToFront(n);
        });
    }
    bringToFront(currentGroup());
    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());

    p.pairColour("颜色选择器_边框色", "编辑框_边框色");
    p.pairColour("颜色选择器_背景颜色", "编辑框_背景色");
    for (int tab = 1; tab <= kGroups; ++tab)
        p.pairColour(QStringLiteral("颜色选择器_分类颜色%1").arg(tab), tabColour(tab));

    p.onClick("按钮_清除当前", [this] {
        const int group = currentGroup();
        kit().clearData(QStringLiteral("清除数据：是否要清除当前分组内容？"), QString(),
                           pictures(group).names() + links(group).names());
    });
    p.onClick(kClearAll, [&p, fields = rowRoles::clearedBy(numberedRows(), kClearAll)] {
        p.clearData(QStringLiteral("清除数据：是否要清除全部分组内容？"), QString(), fields);
    });
}

int GridPagesWindow::currentGroup() const
{
    QStringList radios;
    for (int n = 1; n <= kGroups; ++n)
        radios << radio(n);
    return checkedNumber(form(), radios);
}

QString GridPagesWindow::templatePath() const
{
    // The stored fade code marks the third tab head, which the tabs never start on, and marks it
    // with a class that no shop style draws, so the mended code beside it is the one generated:
    // the heads lie under covers, and the shop's "hidden" lifts the cover of the tab on show.
    return form().get<QCheckBox>(QStringLiteral("选择框2"))->isChecked() ? QStringLiteral("showcase/grid-pages-fade-mended.html")
                                                                        : QStringLiteral("showcase/grid-pages-slide.html");
}

void GridPagesWindow::bringToFront(int group)
{
    form().widget(groupBox(group))->raise();
    kit().setText(QStringLiteral("透明标签_当前分组"), QStringLiteral("当前编辑第%1组").arg(group));
}

SubstitutionList GridPagesWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{p.fromControl("背景颜色", "编辑框_背景色")};
    for (int tab = 1; tab <= kGroups; ++tab)
        steps.append(p.fromControl(QStringLiteral("颜色%1").arg(tab), tabColour(tab)));
    steps.append(p.fromControl("边框色", "编辑框_边框色"));
    return steps + rowSteps();
}
