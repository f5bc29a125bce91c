/*
 * Builds the single-picture poster window from a fixed control table. Its two arrow labels step
 * the centring field by one, and its clear button empties the picture and link. On generation the
 * poster template is filled from the controls plus one derived value, a left shift of half the
 * poster's width.
 */
#include "SinglePosterWindow.h"

#include "PosterHints.h"
#include "PosterSizing.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"

namespace {

using K = ControlRow::Kind;
// These three names are shared by the table, the handlers and the substitutions.
const QString kPicture = QStringLiteral("编辑框_图片地址");
const QString kLink = QStringLiteral("编辑框_链接地址");
const QString kCentring = QStringLiteral("编辑框_居中调节");

ControlTable controls()
{
    const QString poster = QStringLiteral("分组框1");
    // The hidden 编辑框_分组 row carries "a0" into the 代码分组 placeholder without being shown.
    ControlTable table{
        {K::Group, poster, {10, 8, 740, 126}, "旺铺专业版"},
        {K::Label, {}, {12, 28, 130, 16}, "全屏海报图片地址", 0, poster},
        {K::Edit, kPicture, {146, 24, 582, 24}, constants::samplePicture(1), 0, poster},
        {K::Label, {}, {12, 58, 130, 16}, "点击海报打开的网址", 0, poster},
        {K::Edit, kLink, {146, 54, 582, 24}, constants::kMarketHome, 0, poster},
        {K::Label, {}, {12, 92, 30, 16}, "尺寸", 0, poster},
        {K::Edit, "编辑框大图尺寸宽", {46, 88, 48, 24}, "1920", 0, poster},
        {K::Label, {}, {98, 92, 10, 16}, "X", 0, poster},
        {K::Edit, "编辑框大图尺寸高", {112, 88, 48, 24}, "500", 0, poster},
        {K::Label, {}, {164, 92, 20, 16}, "PX", 0, poster},
        {K::Label, {}, {208, 92, 56, 16}, "模板占位", 0, poster},
        {K::Edit, "编辑框_模板占位", {268, 88, 48, 24}, "500", 0, poster},
        {K::Label, {}, {320, 92, 20, 16}, "PX", 0, poster},
        {K::Label, {}, {364, 92, 56, 16}, "居中调节", 0, poster},
        {K::ClickLabel, "透明标签5", {424, 90, 16, 20}, "←", 0, poster},
        {K::Edit, kCentring, {442, 88, 40, 24}, "50", 0, poster},
        {K::ClickLabel, "透明标签1", {486, 90, 16, 20}, "→", 0, poster},
        {K::Edit, "编辑框_分组", {0, 0, 10, 10}, "a0", ControlRow::Hidden},
        {K::Label, "透明标签_提示", {12, 144, 470, 150}, posterHints::reservedAndStepping()},
    };
    // The preview, generate and clear buttons go in a bar starting at (498, 302), below the hint,
    // which ends at y 294.
    return table + buttonBar({498, 302}, 86,
                             {bar::preview(), bar::generate(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")}});
}

} // namespace

SinglePosterWindow::SinglePosterWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host, {WindowId::SinglePoster, QSize(760, 346), controls(), {kLink}})
{
    EffectKit &p = kit();
    // With the default "50", a click on ← writes "49" and a click on → writes "51"; a non-number
    // counts as 0 first.
    posterSizing::stepOnClick(p, QStringLiteral("透明标签5"), kCentring, -1);
    posterSizing::stepOnClick(p, QStringLiteral("透明标签1"), kCentring, +1);
    // Clearing asks nothing here: the picture and the link go at once.
    p.onClick(QStringLiteral("按钮_清除数据"), [&p] {
        // Only these two go: the sizes, reserved height and centring keep their values, and no
        // undo step is pushed.
        p.setText(kPicture, QString());
        p.setText(kLink, QString());
    });
}

QString SinglePosterWindow::templatePath() const { return QStringLiteral("fullscreen-poster/single.html"); }

SubstitutionList SinglePosterWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The centring box stands where the poster's middle goes and starts half the poster's width
    // to the left of it, so nothing of it reaches past the poster's right edge and widens the page.
    const QWidget *width = form().widget(QStringLiteral("编辑框大图尺寸宽"));
    return {
        {QStringLiteral("海报左移"), [width] { return numbers::text(-numbers::leading(controlText(width)) / 2); }},
        p.fromControl(QStringLiteral("海报宽度"), QStringLiteral("编辑框大图尺寸宽")),
        p.fromControl(QStringLiteral("海报高度"), QStringLiteral("编辑框大图尺寸高")),
        p.fromControl(QStringLiteral("模板占位"), QStringLiteral("编辑框_模板占位")),
        p.fromControl(QStringLiteral("居中调节"), kCentring),
        p.fromControl(QStringLiteral("代码分组"), QStringLiteral("编辑框_分组")),
        p.fromControl(QStringLiteral("海报图片"), kPicture),
        p.fromControl(QStringLiteral("海报链接"), kLink),
    };
}
