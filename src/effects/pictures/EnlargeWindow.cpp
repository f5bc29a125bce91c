/*
 * Builds the form of the enlarge effect: four rows each holding a small-picture address, an
 * enlarged-picture address, a link and the enlarged frame's width and height, then a background
 * colour, ten group radio buttons and two hidden holders for the current picture. The constructor
 * draws the sample, ties the holders to the picture fields and attaches the image viewer check
 * that reads them. substitutions() turns the rows' sizes into frame positions through layout() and
 * puts those numbers ahead of the colour and the rows' own steps. templatePath() picks the file of
 * the checked group.
 */
#include "EnlargeWindow.h"

#include "ui/drawings/PictureEffects.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "preview/ImageViewer.h"

#include <QPushButton>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace {

using K = ControlRow::Kind;
// The hidden label and edit built from these two names at the end of controls() are the same ones
// that trackImages and the viewer check use, so renaming one side alone breaks the link.
const QString kAddressHolder = QStringLiteral("透明标签_同步地址");
const QString kHintHolder = QStringLiteral("编辑框_当前图片提示");
const QString kGroupsBox = QStringLiteral("分组框2");
const QSize kSampleSize(712, 176);
constexpr int kRows = EnlargeWindow::kRows;

// The rows' families, in the order their steps run: the sizes first, then the addresses.
const NumberedRows kWidths =
    NumberedRows{{K::Edit, "编辑框_扩大宽%1", kRows, 1, {592, 216, 56, 24}, {0, 30},
                  [](int n) { return n == 2 || n == 3 ? QStringLiteral("750") : QStringLiteral("500"); }}}
        .fills("无限宽%1");
const NumberedRows kHeights = NumberedRows{{K::Edit, "编辑框_扩大高%1", kRows, 1, {666, 216, 56, 24}, {0, 30},
                                            [](int) { return QStringLiteral("310"); }}}
                                  .fills("无限高%1");
const NumberedRows kSmall = NumberedRows{{K::Edit, "编辑框_小图地址%1", kRows, 1, {44, 216, 176, 24}, {0, 30},
                                          [](int n) { return constants::samplePicture(constants::Sample::Item, n); }}}
                                .fills("无限小图%1")
                                .clearedBy()
                                .picture("当前图片：小图地址 编号");
const NumberedRows kLarge =
    NumberedRows{{K::Edit, "编辑框_扩大图地址%1", kRows, 1, {226, 216, 176, 24}, {0, 30},
                  [](int n) { return constants::samplePicture(constants::Sample::Item, n + 4); }}}
        .fills("无限扩图%1")
        .clearedBy()
        .picture("当前图片：扩大图地址 编号");
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接地址%1", kRows, 1, {408, 216, 176, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }}}
                                .fills("无限链接%1")
                                .shopLink()
                                .clearedBy();
// Ten radio buttons 70 px apart inside the groups box, captioned 第1组 to 第10组; group() reads which
// one is checked.
const NumberedRows kGroup = NumberedRows{{K::Radio, "单选框_第%1组", EnlargeWindow::kGroups, 1, {12, 22, 64, 20}, {70, 0},
                                          [](int n) { return QStringLiteral("第%1组").arg(n); }, 0, kGroupsBox}};

// The module of the templates: four cells of 217 px, 20 px apart, in a box with 11 px padding that
// is 950 px wide; an enlarged picture sits in a frame with 5 px padding and may be at most as wide
// as the column allows.
constexpr double kModuleWidth = 950;
constexpr double kPadding = 11;
constexpr double kCell = 217;
constexpr double kGap = 20;
constexpr double kFrame = 5;
// Capping the picture at 940 keeps each frame, picture plus 2 × 5 px, at most 950 wide, so the
// horizontal clamp in layout() never gets a lower bound above its upper one.
constexpr double kWidest = kModuleWidth - 2 * kFrame; // the templates' max-width of the picture

ControlTable controls()
{
    ControlTable table{
        {K::PictureButton, "超级按钮1", {10, 8, kSampleSize.width(), kSampleSize.height()}},
        {K::Label, {}, {10, 194, 30, 16}, "编号"},
        {K::Label, {}, {60, 194, 160, 16}, "小图地址（217*217px）"},
        {K::Label, {}, {240, 194, 160, 16}, "扩大图地址（尺寸任意）"},
        {K::Label, {}, {422, 194, 150, 16}, "点图片打开链接地址"},
        {K::Label, {}, {598, 194, 120, 16}, "扩大图尺寸（px）"},
    };
    // One numbering label per row, 30 px apart from y = 220, the same step as the edits, so each
    // label lines up with its row.
    table += expand({K::Label, "编号%1", kRows, 2, {14, 220, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }});
    table += kSmall.controls() + kLarge.controls() + kLinks.controls() + kWidths.controls();
    // A plain "X" label per row between the width and height edits, at the same 30 px step.
    for (int k = 0; k < kRows; ++k)
        table.append({K::Label, {}, {652, 220 + k * 30, 10, 16}, QStringLiteral("X")});
    table += kHeights.controls();
    table += ControlTable{
        {K::Label, {}, {10, 342, 56, 16}, "背景颜色"},
        {K::Edit, "编辑框边框色", {70, 338, 80, 24}, "#FFFFFF"},
        {K::ColourPicker, "颜色选择器_背景色", {154, 338, 24, 24}},
        {K::Group, kGroupsBox, {10, 370, 712, 52}, "代码分组"},
    };
    // The first radio starts checked, so group() finds a checked button as soon as the window
    // opens.
    ControlTable groups = kGroup.controls();
    groups.first().flags = ControlRow::Checked;
    table += groups;
    table += ControlTable{
        {K::Label, {}, {10, 430, 712, 16}, "注意：同一个页面，不能有相同的分组，否则重复的分组会失去扩大功能。"},
        {K::Label, {}, {10, 450, 712, 16}, "调整扩大图片尺寸数值，可以对单个扩大尺寸进行调节，会产生不规则性扩大效果。"},
        // The current picture's address and hint: hidden, kept as controls that scripts read by name.
        {K::Label, kAddressHolder, {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Edit, kHintHolder, {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    return table + buttonBar({386, 478}, 86,
                             {bar::preview(), bar::check(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")},
                              bar::generate()});
}

} // namespace

EnlargeWindow::EnlargeWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Enlarge,
                    .title = QStringLiteral("自定义无限扩大特效"),
                    .demonstration = Demonstration(23),
                    .size = QSize(732, 520),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖小图地址〖扩大图地址〗〗〖链接地址〗中所有内容。")}},
                    .rows = {kWidths, kHeights, kSmall, kLarge, kLinks}})
{
    auto *sample = form().get<QPushButton>(QStringLiteral("超级按钮1"));
    sample->setIcon(QIcon(drawings::enlarge(kSampleSize)));
    sample->setIconSize(kSampleSize);
    EffectKit &p = kit();
    // Fills the hidden address and hint holders from the picture fields; the viewer check below
    // reads those same two holders.
    p.trackImages(kAddressHolder, kHintHolder, imageFields());
    p.pairColour(QStringLiteral("颜色选择器_背景色"), QStringLiteral("编辑框边框色"));
    // A 500 × 500 viewer at the top edge of the screen, left where it is; the caption below the
    // picture, once after the comparison.
    ViewerCheck check;
    check.button = QStringLiteral("按钮_检查图片");
    check.width = ViewerCheck::Length::pixels(500);
    check.height = ViewerCheck::Length::pixels(500);
    check.left = ViewerCheck::Left::Unchanged;
    check.labelTop = 400;
    check.addressHolder = kAddressHolder;
    check.fields = pictureNames();
    check.caption = ViewerCheck::Caption::After;
    check.hintHolder = kHintHolder;
    ImageViewer::attach(p, check);
}

int EnlargeWindow::group() const { return checkedNumber(form(), kGroup.names()); }

QString EnlargeWindow::templatePath() const
{
    // One template per group, group-1.html to group-10.html, which is how each group gets class
    // names of its own.
    return QStringLiteral("picture-animation/enlarge/group-%1.html").arg(group());
}

// Rebuilt on every call from the width and height edits, so it always matches their texts as they
// are now.
EnlargeWindow::Layout EnlargeWindow::layout() const
{
    const EffectKit &p = kit();
    QList<QSizeF> frames;
    double tallest = kCell + 2 * kPadding;
    for (int n = 1; n <= kRows; ++n) {
        // A negative width becomes 0 and one over 940 becomes 940; heights have only the lower
        // bound, so a tall frame makes the whole module taller instead of being cut.
        const double width = std::clamp(numbers::leading(p.text(kWidths.name(n))), 0.0, kWidest);
        const double height = std::max(numbers::leading(p.text(kHeights.name(n))), 0.0);
        frames.append(QSizeF(width + 2 * kFrame, height + 2 * kFrame));
        tallest = std::max(tallest, frames.last().height());
    }
    Layout l;
    // The box is at least one cell tall: with every frame 239 px or less, tallest stays 217 + 22 =
    // 239, contentHeight is 217 and cellsTop is 0.
    l.contentHeight = tallest - 2 * kPadding;
    // With the default sizes 500, 750, 750 and 500 by 310, the frames are 510 or 760 wide and 320
    // tall, tallest is 320, contentHeight 298, cellsTop floor(81 / 2) = 40, and the cells' middle
    // lies at 11 + 40 + 108.5 = 159.5.
    l.cellsTop = std::floor((l.contentHeight - kCell) / 2);
    const double middle = kPadding + l.cellsTop + kCell / 2;
    for (int n = 1; n <= kRows; ++n) {
        const QSizeF frame = frames[n - 1];
        const double centre = kPadding + (n - 1) * (kCell + kGap) + kCell / 2;
        // Each frame is centred on its cell, then pushed back inside the module; the bounds stay
        // ordered because no frame is wider than 950 and tallest is at least every frame's height.
        // Defaults: cell 1 (centre 119.5) gives round(−135.5) = −136, clamped to 0; cell 3 gives
        // 214, clamped to 950 − 760 = 190; cell 4 gives 576, clamped to 440; every y rounds to −1
        // or 0 and clamps to 0.
        l.frames.append(QPointF(std::clamp(std::round(centre - frame.width() / 2), 0.0, kModuleWidth - frame.width()),
                                std::clamp(std::round(middle - frame.height() / 2), 0.0, tallest - frame.height())));
    }
    return l;
}

SubstitutionList EnlargeWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The layout first: its words are numbers that no later value holds.
    SubstitutionList steps{
        {QStringLiteral("无限框高"), [this] { return numbers::text(layout().contentHeight); }},
        {QStringLiteral("无限行距"), [this] { return numbers::text(layout().cellsTop); }},
    };
    // Each step captures only this and n and calls layout() when it runs, so the positions come
    // from the edits' texts at that moment, not from when the list was built.
    for (int n = 1; n <= kRows; ++n) {
        steps.append({QStringLiteral("无限左%1").arg(n), [this, n] { return numbers::text(layout().frames[n - 1].x()); }});
        steps.append({QStringLiteral("无限顶%1").arg(n), [this, n] { return numbers::text(layout().frames[n - 1].y()); }});
    }
    // The background colour comes from the edit that the picker was paired with in the
    // constructor.
    steps.append(p.fromControl(QStringLiteral("无限底色"), QStringLiteral("编辑框边框色")));
    return steps + rowSteps();
}
