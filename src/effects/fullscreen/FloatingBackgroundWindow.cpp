/*
 * Editor window for a full-page background: a picture address, a colour and four radio modes,
 * where the checked mode picks which style sheet is the template. modes() ties each radio's name
 * to its sheet, and both controls() and templatePath() read it, so the radios and the sheets stay
 * in step. Generation substitutes the colour and the picture into that sheet; two buttons generate
 * the same code.
 */
#include "FloatingBackgroundWindow.h"

#include "gen/Constants.h"
#include "ui/BarRole.h"

#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
const QString kPicture = QStringLiteral("编辑框_背景图片");
const QString kColour = QStringLiteral("编辑框46");

ControlTable controls()
{
    ControlTable table{
        {K::Label, "透明标签1", {12, 10, 300, 18}, "基础版+专业版背景图片代码"},
        {K::Label, {}, {12, 40, 300, 16}, "背景图图片地址（先上传图片到空间）"},
        {K::Edit, kPicture, {12, 60, 600, 24}, samplePictures::address(QStringLiteral("sample-backdrop.jpg"), 1)},
        {K::Button, "按钮_生成代码", {622, 56, 96, 32}, "生成代码"},
    };
    // Captions, xs and widths are parallel to modes() and are indexed by the same k, so all four
    // lists must keep the same length and order.
    const QStringList captions{QStringLiteral("不悬浮固屏幕+不铺平"), QStringLiteral("悬浮固屏幕+铺平"),
                               QStringLiteral("铺平"), QStringLiteral("悬浮固屏幕")};
    const QList<int> xs{12, 172, 322, 412};
    const QList<int> widths{150, 140, 80, 110};
    for (int k = 0; k < captions.size(); ++k)
        table.append({K::Radio, FloatingBackgroundWindow::modes()[k].first, {xs[k], 96, widths[k], 20}, captions[k],
                      k == 3 ? int(ControlRow::Checked) : 0});
    table += ControlTable{
        {K::Label, {}, {12, 134, 60, 16}, "背景颜色"},
        {K::Edit, kColour, {76, 130, 90, 24}, "#e4bf80"},
        {K::ColourPicker, "颜色选择器1", {170, 130, 24, 24}},
        {K::Button, "按钮1", {536, 126, 86, 32}, "清除代码"},
        {K::Button, "按钮2", {632, 126, 86, 32}, "生成代码"},
        {K::Label, "透明标签2", {12, 174, 706, 40},
         "代码安装（依次打开）：移到→导航条【编辑】→【显示设置】→空白处右键粘贴，确定保存〖完成〗"},
        {K::Label, "透明标签3", {12, 222, 706, 16}, "如果不选择铺平，实现全屏建议图片尺寸为：1920*590px"},
        {K::Label, "透明标签4", {12, 246, 706, 16}, "背景显示于页面最低层，如果专业版已经添加背景颜色，须删除才可以显示效果。"},
    };
    return table;
}

} // namespace

const QList<QPair<QString, QString>> &FloatingBackgroundWindow::modes()
{
    // The order here is the caption order in controls(), and the last entry is also
    // templatePath()'s fallback.
    static const QList<QPair<QString, QString>> modes{
        {QStringLiteral("单选框_不悬浮固屏幕不铺平"), QStringLiteral("fullscreen-background/still.css")},
        {QStringLiteral("单选框_悬浮固屏幕加铺平"), QStringLiteral("fullscreen-background/fixed-tiled.css")},
        {QStringLiteral("单选框_铺平"), QStringLiteral("fullscreen-background/tiled.css")},
        {QStringLiteral("单选框_悬浮固屏幕"), QStringLiteral("fullscreen-background/fixed.css")},
    };
    return modes;
}

FloatingBackgroundWindow::FloatingBackgroundWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::FloatingBackground,
                    QSize(730, 276),
                    controls(),
                    {},
                    // "清除代码" empties what the code is made of, after the usual question.
                    {{QStringLiteral("清除代码：清除〖背景图图片地址〗〖背景颜色〗中所有内容。"), QStringLiteral("提示"),
                      {kPicture, kColour}, QStringLiteral("按钮1")}}})
{
    EffectKit &p = kit();
    // Ties the colour picker to the colour field, so a picked colour lands in the field that is
    // substituted.
    p.pairColour(QStringLiteral("颜色选择器1"), kColour);
    // The second "生成代码", beside the colour, generates the same code.
    p.onClick(QStringLiteral("按钮2"), [this] { generate(); });
    markBarRole(form().widget(QStringLiteral("按钮2")), "generate");
}

QString FloatingBackgroundWindow::templatePath() const
{
    // The first checked radio wins; if none is checked, the last mode's sheet (fixed.css) is used,
    // the same mode the window starts with.
    for (const auto &[radio, path] : modes())
        if (form().get<QRadioButton>(radio)->isChecked())
            return path;
    return modes().last().second;
}

SubstitutionList FloatingBackgroundWindow::substitutions() const
{
    const EffectKit &p = kit();
    return {p.fromControl(QStringLiteral("背景颜色"), kColour), p.fromControl(QStringLiteral("背景图片"), kPicture)};
}
