#include "BottomThumbnailsWindow.h"

#include "ThumbnailRows.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "preview/ImageViewer.h"

#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
const QString kBigHeight = QStringLiteral("编辑框大图尺寸高");
const QString kThumbHeight = QStringLiteral("编辑框小图尺寸高");
const QString kSlideUpDown = QStringLiteral("单选框上下");

const ThumbnailRows &rows()
{
    static const ThumbnailRows r{QStringLiteral("编辑框_大图地址%1"), QStringLiteral("编辑框_小图地址%1"),
                                 QStringLiteral("编辑框_链接地址%1"), 5, 2, 3, QStringLiteral("透明标签31"),
                                 QStringLiteral("大图地址"), QStringLiteral("小图地址"), QStringLiteral("点图片打开链接地址")};
    return r;
}

ControlTable controls()
{
    const QString settings = QStringLiteral("分组框2");
    ControlTable table = rows().controls(QStringLiteral("分组框1"), {10, 8, 720, 0}, constants::kMarketHome);
    const int top = 8 + rows().height() + 6;
    table += ControlTable{
        {K::Group, settings, {10, top, 720, 52}},
        {K::Label, {}, {12, 20, 66, 16}, "轮播效果：", 0, settings},
        {K::Radio, kSlideUpDown, {80, 18, 56, 20}, "上下", 0, settings},
        {K::Radio, "单选框渐变", {140, 18, 56, 20}, "渐变", ControlRow::Checked, settings},
        {K::Label, {}, {222, 20, 56, 16}, "大图尺寸", 0, settings},
        {K::Edit, "编辑框大图尺寸宽", {280, 16, 44, 24}, "950", 0, settings},
        {K::Label, {}, {328, 20, 10, 16}, "X", 0, settings},
        {K::Edit, kBigHeight, {340, 16, 44, 24}, "420", 0, settings},
        {K::Label, {}, {388, 20, 20, 16}, "PX", 0, settings},
        {K::Label, {}, {440, 20, 56, 16}, "小图尺寸", 0, settings},
        {K::Edit, "编辑框小图尺寸宽", {498, 16, 44, 24}, "188", 0, settings},
        {K::Label, {}, {546, 20, 10, 16}, "X", 0, settings},
        {K::Edit, kThumbHeight, {558, 16, 44, 24}, "84", 0, settings},
        {K::Label, {}, {606, 20, 20, 16}, "PX", 0, settings},
        {K::Label, "透明标签_图片框地址", {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Edit, "编辑框_提示文字", {0, 0, 10, 10}, "请点击要检查的图片", ControlRow::Hidden},
    };
    return table + buttonBar({386, top + 62}, 86, {bar::preview(), bar::check(), bar::clear(), {"按钮2", "生成代码"}});
}

int windowHeight() { return 8 + rows().height() + 6 + 52 + 10 + 32 + 12; }

} // namespace

BottomThumbnailsWindow::BottomThumbnailsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::BottomThumbnails, QSize(740, windowHeight()), controls(), rows().linkNames(),
                    {{QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。"), QStringLiteral("提示"),
                      rows().bigNames() + rows().smallNames() + rows().linkNames()}},
                    QStringLiteral("按钮2")})
{
    EffectKit &p = kit();
    p.trackImages("透明标签_图片框地址", "编辑框_提示文字", rows().imageFields());
    p.copyOnClick(rows().copyLabel, rows().copies(), EffectKit::CopyMode::EmptyFirst);
    // The thumbnails keep a fifth of the big pictures' height.
    p.onTextChanged(kBigHeight, [&p] {
        p.setText(kThumbHeight, numbers::text(numbers::whole(numbers::leading(p.text(kBigHeight)) / 5)));
    });

    // The viewer takes the big pictures' size; its caption sits half its width from the top and
    // names the field only when one holds the address.
    ViewerCheck check = ViewerCheck::centred({}, "透明标签_图片框地址", rows().bigNames() + rows().smallNames(),
                                             "编辑框_提示文字");
    check.width = ViewerCheck::Length::fromField("编辑框大图尺寸宽");
    check.height = ViewerCheck::Length::fromField(kBigHeight);
    check.label = ViewerCheck::Label::TopAtHalfWidth;
    check.caption = ViewerCheck::Caption::PerMatch;
    ImageViewer::attach(p, check);
}

QString BottomThumbnailsWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/bottom-thumbnails.html"); }

SubstitutionList BottomThumbnailsWindow::substitutions() const
{
    const EffectKit &p = kit();
    const QRadioButton *upDown = form().get<QRadioButton>(kSlideUpDown);
    SubstitutionList steps{
        // 上下 slides the pictures vertically; 渐变 fades one into the next.
        {QStringLiteral("底缩换法"), [upDown] { return upDown->isChecked() ? QStringLiteral("scrolly") : QStringLiteral("fade"); }},
        p.fromControl("底缩大图宽", "编辑框大图尺寸宽"),
        p.fromControl("底缩大图高", kBigHeight),
        p.fromControl("底缩小图宽", "编辑框小图尺寸宽"),
        p.fromControl("底缩小图高", kThumbHeight),
    };
    // Each thumbnail has a dimming cover at a fixed place over it (1 px margins). The shop's style
    // sheet hides the active one (class "hidden"), and the others must not move when it goes.
    const QWidget *thumbWidth = form().widget("编辑框小图尺寸宽");
    for (int k = 1; k <= 5; ++k)
        steps.append({numbered(QStringLiteral("底缩位%1"), k, 1), [thumbWidth, k] {
                          return numbers::text((k - 1) * (numbers::leading(controlText(thumbWidth)) + 2) + 1);
                      }});
    // The addresses last, so that no later step looks into what a user typed.
    return steps + p.fromFamily("底缩大图%1", rows().big, 5, 2, 2) + p.fromFamily("底缩小图%1", rows().small, 5, 2, 2) +
           p.fromFamily("底缩链接%1", rows().links, 5, 2, 2);
}
