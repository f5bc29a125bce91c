/*
 * Builds the vertical-backgrounds window from a fixed table of picture, height, centring and
 * reserved-height fields. Arrow labels step the centring by one, and a clear button asks before
 * emptying both pictures. On generation, six placeholders are filled from the controls. Nothing
 * here couples the reserved height to the picture heights, so each is edited by hand.
 */
#include "VerticalBackgroundsWindow.h"

#include "PosterSizing.h"

namespace {

using K = ControlRow::Kind;
const QString kFront = QStringLiteral("编辑框_前图");
const QString kBack = QStringLiteral("编辑框_底图");
const QString kCentring = QStringLiteral("编辑框_居中调节");
// The shared prefix of the two sample picture addresses that fill the picture fields at first.
const QString kSampleHost = QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/");

ControlTable controls()
{
    const QString box = QStringLiteral("分组框1");
    // The front and back hints give 1920 px widths. The default heights pair the 500 px front with
    // a 650 px visible back, and the reserved height starts at that same 650.
    ControlTable table{
        {K::Group, box, {10, 8, 740, 196}, "多图背景纵向切换"},
        {K::Label, {}, {12, 26, 716, 16}, "前图（移动）宽1920px*高不限    建议尺寸：宽1920px*高500px", 0, box},
        {K::Edit, kFront, {12, 46, 716, 24}, kSampleHost + QStringLiteral("sample-front-1920x500.png"), 0, box},
        {K::Label, {}, {12, 80, 716, 16}, "底图（不动）宽1920px*高不限   建议尺寸：宽1920px*高1000px", 0, box},
        {K::Edit, kBack, {12, 100, 716, 24}, kSampleHost + QStringLiteral("sample-back-1920x1000.jpg"), 0, box},
        {K::Label, {}, {12, 142, 44, 16}, "前图高", 0, box},
        {K::Edit, "编辑框_前图高", {60, 138, 48, 24}, "500", 0, box},
        {K::Label, {}, {112, 142, 20, 16}, "PX", 0, box},
        {K::Label, {}, {148, 142, 96, 16}, "底图可视区域高", 0, box},
        {K::Edit, "编辑框_底图可视区域高", {248, 138, 48, 24}, "650", 0, box},
        {K::Label, {}, {300, 142, 20, 16}, "PX", 0, box},
        {K::Label, {}, {336, 142, 56, 16}, "居中调节", 0, box},
        {K::ClickLabel, "透明标签5", {396, 140, 16, 20}, "←", 0, box},
        {K::Edit, kCentring, {414, 138, 40, 24}, "50", 0, box},
        {K::ClickLabel, "透明标签1", {458, 140, 16, 20}, "→", 0, box},
        {K::Label, {}, {492, 142, 56, 16}, "模板占位", 0, box},
        {K::Edit, "编辑框_模板占位", {552, 138, 48, 24}, "650", 0, box},
        {K::Label, {}, {604, 142, 20, 16}, "PX", 0, box},
        // Shown by the basic-layout catalogue button only.
        {K::Label, "透明标签3", {12, 214, 440, 16}, "基础版代码安装：店铺装修→750自定义内容区", ControlRow::Hidden},
    };
    // Preview, clear and generate sit in a bar from (498, 240), just below the hidden installation
    // note, which ends at y 230.
    return table + buttonBar({498, 240}, 86,
                             {bar::preview(), {QStringLiteral("按钮_清除数据1"), QStringLiteral("清除内容")},
                              {QStringLiteral("按钮_生成代码1"), QStringLiteral("生成代码")}});
}

} // namespace

// Unlike the single poster, clearing here goes through a confirmation, given as the question, its
// 提示 title, the two picture fields and the button that triggers it.
VerticalBackgroundsWindow::VerticalBackgroundsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::VerticalBackgrounds,
                    QSize(760, 284),
                    controls(),
                    {},
                    {{QStringLiteral("清除数据：清除前图和底图内容？"), QStringLiteral("提示"), {kFront, kBack},
                      QStringLiteral("按钮_清除数据1")}},
                    QStringLiteral("按钮_生成代码1")})
{
    // The arrows step the centring value as they do in the single-picture poster.
    posterSizing::stepOnClick(kit(), QStringLiteral("透明标签5"), kCentring, -1);
    posterSizing::stepOnClick(kit(), QStringLiteral("透明标签1"), kCentring, +1);
}

QString VerticalBackgroundsWindow::templatePath() const { return QStringLiteral("fullscreen-background/vertical.html"); }

// Only each control's text is passed; the centring goes as typed, so "50" by default.
SubstitutionList VerticalBackgroundsWindow::substitutions() const
{
    const EffectKit &p = kit();
    return {
        p.fromControl(QStringLiteral("前图高度"), QStringLiteral("编辑框_前图高")),
        p.fromControl(QStringLiteral("底图可视高"), QStringLiteral("编辑框_底图可视区域高")),
        p.fromControl(QStringLiteral("模板占位"), QStringLiteral("编辑框_模板占位")),
        p.fromControl(QStringLiteral("居中调节"), kCentring),
        p.fromControl(QStringLiteral("前图图片"), kFront),
        p.fromControl(QStringLiteral("底图图片"), kBack),
    };
}
