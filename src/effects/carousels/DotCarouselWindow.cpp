/*
 * Builds the settings window shared by the square-dot and round-dot picture carousels. Three
 * numbered rows of picture and link edits come from NumberedRows definitions, which EffectWindow
 * also receives as rows. The only per-variant state is m_dots, which picks the window identity and
 * the template. substitutions() puts the size and dot-position steps before the row steps.
 */
#include "DotCarouselWindow.h"

#include "gen/Constants.h"

namespace {

using K = ControlRow::Kind;
const QString kRowsGroup = QStringLiteral("分组框1");
// Shared by the picture rows, the link rows and the number labels; all three must keep the same
// count.
constexpr int kSlides = 3;
const NumberedRows kPictures = NumberedRows{{K::Edit, "编辑框_图片地址%1", kSlides, 1, {46, 32, 260, 24}, {0, 30},
                                             [](int n) { return constants::samplePicture(constants::Sample::Slide, n); },
                                             0, kRowsGroup}}
                                   .fills("图片地址%1")
                                   .clearedBy();
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接地址%1", kSlides, 1, {314, 32, 256, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("链接地址%1")
                                .shopLink()
                                .clearedBy();

ControlTable controls()
{
    const QString &rows = kRowsGroup, sizes = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, rows, {10, 10, 580, 128}},
        {K::Label, {}, {10, 10, 30, 16}, "序号", 0, rows},
        {K::Label, {}, {150, 10, 60, 16}, "图片地址", 0, rows},
        {K::Label, {}, {400, 10, 90, 16}, "商品链接地址", 0, rows},
    };
    // The number labels are built with expand rather than NumberedRows, so they are not part of
    // .rows and add no steps to rowSteps().
    table += expand({K::Label, "序号%1", kSlides, 2, {14, 36, 26, 16}, {0, 30},
                     [](int n) { return padded(n, 2); }, 0, rows});
    table += kPictures.controls() + kLinks.controls();
    table += ControlTable{
        {K::Group, sizes, {10, 146, 580, 74}, "图片尺寸"},
        {K::Edit, "编辑框大图尺寸宽", {12, 22, 40, 22}, "950", 0, sizes},
        {K::Label, {}, {55, 25, 10, 16}, "X", 0, sizes},
        {K::Edit, "编辑框大图尺寸高", {66, 22, 40, 22}, "450", 0, sizes},
        {K::Label, {}, {108, 25, 18, 16}, "PX", 0, sizes},
        {K::Label, {}, {150, 25, 90, 16}, "导航圆点距左距", 0, sizes},
        {K::Edit, "编辑框_圆点左", {242, 22, 40, 22}, "435", 0, sizes},
        {K::Label, {}, {284, 25, 18, 16}, "PX", 0, sizes},
        {K::Label, {}, {320, 25, 28, 16}, "距顶", 0, sizes},
        {K::Edit, "编辑框_圆点顶", {350, 22, 40, 22}, "420", 0, sizes},
        {K::Label, {}, {392, 25, 18, 16}, "PX", 0, sizes},
        {K::Label, {}, {12, 50, 400, 16}, "宽可以制作190-950px，高50px以上不限。", 0, sizes},
    };
    // This variant's bar has no check button, and no image tracking or viewer is attached.
    return table + buttonBar({330, 230}, 88, {bar::preview(), bar::clear(), bar::generate()});
}

} // namespace

// The dot style chooses the id, title and demonstration; the size, controls, clear action and rows
// are the same for both styles.
DotCarouselWindow::DotCarouselWindow(Services &services, const WindowHost *host, Dots dots)
    : EffectWindow(services, host,
                   {.id = dots == Dots::Square ? WindowId::SquareDots : WindowId::RoundDots,
                    .title = dots == Dots::Square ? QStringLiteral("图片轮播（方点导航）") : QStringLiteral("图片轮播（圆点导航）"),
                    .demonstration = Demonstration(dots == Dots::Square ? 28 : 27),
                    .size = QSize(600, 274),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗〖标题〗〖价格〗中所有内容。"),
                                QStringLiteral("提示")}},
                    .rows = {kPictures, kLinks}}),
      m_dots(dots)
{
}

QString DotCarouselWindow::templatePath() const
{
    // The stored square-dot code paints its squares from a sprite on a picture host and keeps the
    // active square's cover visible (its inline "display: inline" beats the shop's "hidden"), so
    // the mended code beside it is the one generated: squares drawn by inline styles, covers
    // placed one by one so that hiding one moves no other.
    return m_dots == Dots::Square ? QStringLiteral("picture-carousel/square-dots-mended.html")
                                  : QStringLiteral("picture-carousel/round-dots.html");
}

SubstitutionList DotCarouselWindow::substitutions() const
{
    const EffectKit &p = kit();
    // "尺寸宽" goes before "宽", whose word is its last character.
    SubstitutionList steps{
        p.fromControl("尺寸宽", "编辑框大图尺寸宽"), p.fromControl("尺寸高", "编辑框大图尺寸高"),
        p.fromControl("宽", "编辑框大图尺寸宽"),     p.fromControl("圆点左", "编辑框_圆点左"),
        p.fromControl("圆点顶", "编辑框_圆点顶"),
    };
    // The row steps come after the fixed steps, so the typed addresses are filled in last.
    return steps + rowSteps();
}
