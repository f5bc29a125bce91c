#include "DropDownNavigationWindow.h"

#include "DropDownDemo.h"
#include "ui/ColourPicker.h"
#include "ui/PictureBox.h"

#include <QColor>
#include <QGroupBox>
#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
constexpr int kLooks = DropDownNavigationWindow::kLooks;
const QString kImage = QStringLiteral("编辑框_网址%1");
const QString kColour = QStringLiteral("编辑框_背景颜色%1");
const QString kPicker = QStringLiteral("颜色选择器_导航背景颜色%1");
const QString kImageMode = QStringLiteral("单选框_图片背景");
const QString kColourMode = QStringLiteral("单选框_颜色背景");
const QString kPictureCaption = QStringLiteral("（图片背景：高为30px，宽不限，超过部分不显示）");
const QString kShowDemo = QStringLiteral("透明标签_查看演示");
const QString kStopDemo = QStringLiteral("透明标签_停止演示");
const QString kFirstMenuPicker = QStringLiteral("颜色选择器2一级下拉菜单文字颜色");

const QString kSampleHost = QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/");

struct Look
{
    const char *caption; // the caption label
    const char *what;    // what the row styles, after "鼠标移至 " for the mouse-over rows
    bool mouseOver;
    const char *colour;  // the colour field's default
    const char *sample;  // the sample picture's file
};

const QList<Look> kRows{
    {"透明标签导航背景图", "导航背景", false, "#FF5080", "sample-nav-bar.png"},
    {"透明标签鼠标移至导航背景图", "导航背景", true, "#FFA8FF", "sample-nav-hover.png"},
    {"透明标签所有分类背景图", "所有分类背景", false, "#FF5080", "sample-nav-categories.png"},
    {"透明标签鼠标移至所有分类背景图", "所有分类背景", true, "#FFA8FF", "sample-nav-hover.png"},
    {"透明标签一级下拉菜背景图", "一级下拉菜背景", false, "#FFFFFF", "sample-nav-menu.png"},
    {"透明标签鼠标移至下拉菜背景图", "下拉菜背景", true, "#ECECEC", "sample-nav-hover.png"},
    {"透明标签二级下拉菜背景图", "二级下拉菜背景", false, "#FFA8FF", "sample-nav-submenu.png"},
    {"透明标签鼠标移至二级菜背景图", "二级菜背景", true, "#FF00FF", "sample-nav-hover.png"},
};

QString caption(const Look &look, bool colour)
{
    return (look.mouseOver ? QStringLiteral("鼠标移至 ") : QString()) + QString::fromUtf8(look.what) +
           (colour ? QStringLiteral("色") : QStringLiteral("图"));
}

// The four text colours: caption, field, picker (the pickers' numbers differ from the fields').
struct TextColour
{
    const char *caption;
    const char *field;
    const char *picker;
};
const QList<TextColour> kTextColours{
    {"导航文字颜色", "编辑框_颜色1", "颜色选择器1导航文字颜色"},
    {"所有分类文字颜色", "编辑框_颜色2", "颜色选择器3所有分类文字颜色"},
    {"一级下拉菜单文字颜色", "编辑框_颜色3", "颜色选择器2一级下拉菜单文字颜色"},
    {"二级下拉菜单文字颜色", "编辑框_颜色4", "颜色选择器4二级下拉菜单文字颜色"},
};

// The halo round a text colour: dark round light text, light round dark text. With it the text
// reads on any look the owner gives its background, a picture included, and on the window's own
// defaults (white text on the light pink mouse-over looks, or on the white first-level menu once
// "统一当前颜色" copied white into every text colour). A colour the browser cannot read gets the
// dark halo, as the default white text does.
QString halo(const QString &textColour)
{
    const QColor c = QColor::fromString(textColour.trimmed());
    const double luminance = c.isValid() ? 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF() : 1;
    return luminance > 0.45 ? QStringLiteral("#333333") : QStringLiteral("#FFFFFF");
}

ControlTable controls()
{
    const QString mode = QStringLiteral("分组框3"), looks = QStringLiteral("分组框1");
    ControlTable table{
        {K::Picture, "图片框1", {10, 8, 710, 104}},
        {K::Group, mode, {10, 116, 300, 46}},
        {K::Radio, kImageMode, {12, 20, 130, 20}, "使用图片背景", ControlRow::Checked, mode},
        {K::Radio, kColourMode, {156, 20, 130, 20}, "使用颜色背景", 0, mode},
        {K::ClickLabel, kShowDemo, {652, 130, 60, 18}, "查看演示", ControlRow::Hidden},
        {K::ClickLabel, kStopDemo, {652, 130, 60, 18}, "停止演示"},
        {K::Group, looks, {10, 168, 710, 270}, kPictureCaption},
    };
    for (int n = 1; n <= kLooks; ++n) {
        const Look &look = kRows[n - 1];
        const int y = 26 + (n - 1) * 30;
        table += ControlTable{
            {K::Label, look.caption, {10, y + 4, 176, 16}, caption(look, false), 0, looks},
            // The colour field and its picker lie under the picture field, which takes their place
            // in picture mode; each mode shows its own.
            {K::Edit, numbered(kColour, n, 1), {190, y, 90, 24}, look.colour, ControlRow::Hidden, looks},
            {K::ColourPicker, numbered(kPicker, n, 1), {284, y, 24, 24}, {}, ControlRow::Hidden, looks},
            {K::Edit, numbered(kImage, n, 1), {190, y, 500, 24}, kSampleHost + QString::fromUtf8(look.sample), 0, looks},
        };
    }
    for (int i = 0; i < kTextColours.size(); ++i) {
        const TextColour &t = kTextColours[i];
        const int x = 10 + (i % 2) * 360, y = 448 + (i / 2) * 32;
        table += ControlTable{
            {K::Label, {}, {x, y + 4, 140, 16}, t.caption},
            {K::Edit, t.field, {x + 142, y, 80, 24}, "#FFFFFF"},
            {K::ColourPicker, t.picker, {x + 226, y, 24, 24}},
        };
    }
    table.append({K::ClickLabel, "透明标签5", {264, 449, 18, 22}, "↓", 0, {}, {}, -1, "统一当前颜色"});
    table.append({K::Label, "透明标签_安装说明", {10, 516, 530, 40},
                  "代码安装（依次打开）：移到→导航条【编辑】→【显示设置】→空白处右键粘贴，确定保存〖完成〗"});
    return table + buttonBar({552, 520}, 86, {bar::clear(), bar::generate()});
}

} // namespace

DropDownNavigationWindow::DropDownNavigationWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::DropDownNavigation,
                    QSize(730, 566),
                    controls(),
                    {},
                    {{QStringLiteral("清除数据：清除〖背景图片〗中所有内容。"), QStringLiteral("提示"),
                      familyNames(kImage, kLooks, 1)}}})
{
    form().get<QLabel>(QStringLiteral("透明标签_安装说明"))->setWordWrap(true);
    m_demo = new DropDownDemo(form().get<PictureBox>(QStringLiteral("图片框1")));
    for (int n = 1; n <= kLooks; ++n) {
        const QString field = numbered(kColour, n, 1), picker = numbered(kPicker, n, 1);
        kit().pairColour(picker, field);
    }
    for (const TextColour &t : kTextColours) {
        const QString field = QString::fromUtf8(t.field), picker = QString::fromUtf8(t.picker);
        kit().pairColour(picker, field);
    }
    kit().onClick(QStringLiteral("透明标签5"), [this] {
        const QString first = kit().text(QStringLiteral("编辑框_颜色1"));
        for (const QString &field : {QStringLiteral("编辑框_颜色2"), QStringLiteral("编辑框_颜色3"), QStringLiteral("编辑框_颜色4")})
            kit().setText(field, first);
    });
    kit().onClick(kColourMode, [this] { showMode(true); });
    kit().onClick(kImageMode, [this] { showMode(false); });
    kit().onClick(kStopDemo, [this] { showDemo(false); });
    kit().onClick(kShowDemo, [this] { showDemo(true); });
}

bool DropDownNavigationWindow::colourMode() const { return form().get<QRadioButton>(kColourMode)->isChecked(); }

void DropDownNavigationWindow::showMode(bool colour)
{
    for (int n = 1; n <= kLooks; ++n) {
        form().widget(numbered(kImage, n, 1))->setVisible(!colour);
        form().widget(numbered(kColour, n, 1))->setVisible(colour);
        form().widget(numbered(kPicker, n, 1))->setVisible(colour);
        setControlText(form().widget(QString::fromUtf8(kRows[n - 1].caption)), caption(kRows[n - 1], colour));
    }
    // The group's caption speaks of the pictures only: it goes with the picture mode.
    form().get<QGroupBox>(QStringLiteral("分组框1"))->setTitle(colour ? QString() : kPictureCaption);
    // Menus on colours read best in dark grey: the picker takes it and hands it to its field. The
    // picture mode leaves the colour as it is.
    if (colour)
        form().get<ColourPicker>(kFirstMenuPicker)->pick(colour::value(0x60, 0x60, 0x60));
}

void DropDownNavigationWindow::showDemo(bool shown)
{
    form().widget(QStringLiteral("图片框1"))->setVisible(shown);
    form().widget(kStopDemo)->setVisible(shown);
    form().widget(kShowDemo)->setVisible(!shown);
}

QString DropDownNavigationWindow::templatePath() const
{
    return colourMode() ? QStringLiteral("navigation/drop-down-colour.html")
                        : QStringLiteral("navigation/drop-down-image.html");
}

SubstitutionList DropDownNavigationWindow::substitutions() const
{
    const EffectKit &p = kit();
    static const QStringList colourWords{"导航底色值", "导航移上色", "分类底色值", "分类移上色",
                                         "一级菜底色", "一级菜移上色", "二级菜底色", "二级菜移上色"};
    static const QStringList imageWords{"导航背景图址", "导航移上图址", "分类背景图址", "分类移上图址",
                                        "一级菜背景图址", "一级菜移上图址", "二级菜背景图址", "二级菜移上图址"};
    static const QStringList textWords{"导航字颜色", "分类字颜色", "一级菜字色", "二级菜字色"};
    static const QStringList haloWords{"导航字描边", "分类字描边", "一级菜字描边", "二级菜字描边"};
    SubstitutionList steps;
    // The halos first: they are ours, and no typed text is looked into by them.
    for (int i = 0; i < kTextColours.size(); ++i) {
        const QString field = QString::fromUtf8(kTextColours[i].field);
        steps.append({haloWords[i], [this, field] { return halo(kit().text(field)); }});
    }
    const bool colour = colourMode();
    for (int n = 1; n <= kLooks; ++n)
        steps.append(colour ? p.fromControl(colourWords[n - 1], numbered(kColour, n, 1))
                            : p.fromControl(imageWords[n - 1], numbered(kImage, n, 1)));
    for (int i = 0; i < kTextColours.size(); ++i)
        steps.append(p.fromControl(textWords[i], QString::fromUtf8(kTextColours[i].field)));
    return steps;
}
