#include "ArrowCarouselWindow.h"

#include "gen/Constants.h"
#include "preview/ImageViewer.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
const QString kCount = QStringLiteral("组合框1");
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kRows = 8;
// Rows 1 and 2 always show; rows 3 … 8 follow the count, keeping their texts.
const NumberedRows kPictures =
    NumberedRows{{K::Edit, "编辑框_图片地址%1", kRows, 1, {46, 30, 320, 24}, {0, 28},
                  [](int n) { return constants::samplePicture(constants::Sample::Photo, n); }, 0, kRowsGroup}}
        .fills("图片地址%1")
        .clearedBy()
        .picture("当前图片：图片地址 编号")
        .followsCount(2);
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接地址%1", kRows, 1, {374, 30, 316, 24}, {0, 28},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("链接地址%1")
                                .shopLink()
                                .clearedBy()
                                .followsCount(2);
// The rows' numbers stay in sight, greyed beyond the count.
const NumberedRows kNumbers = NumberedRows{{K::Label, "编号%1", kRows, 2, {14, 34, 26, 16}, {0, 28},
                                            [](int n) { return padded(n, 2); }, 0, kRowsGroup}}
                                  .greysBeyondCount(2);

ControlTable controls()
{
    const QString &rows = kRowsGroup, arrows = QStringLiteral("分组框2");
    ControlTable table{
        {K::Label, {}, {12, 14, 52, 16}, "图片张数"},
        {K::Combo, kCount, {66, 11, 50, 22}, {}, 0, {}, {"2", "3", "4", "5", "6", "7", "8"}, 6},
        {K::Group, rows, {10, 40, 700, 262}},
        {K::Label, {}, {10, 8, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {140, 8, 160, 16}, "图片地址（850*460px）", 0, rows},
        {K::Label, {}, {500, 8, 60, 16}, "链接地址", 0, rows},
    };
    table += kNumbers.controls() + kPictures.controls() + kLinks.controls();
    table += ControlTable{
        {K::Group, arrows, {10, 308, 700, 72}},
        {K::Label, {}, {10, 14, 66, 16}, "箭头图片：", 0, arrows},
        {K::Edit, "编辑框箭头1", {78, 10, 250, 24}, constants::kSampleArrowLeftGif, 0, arrows},
        {K::Label, {}, {334, 14, 56, 16}, "< 左 右 >", 0, arrows},
        {K::Edit, "编辑框箭头2", {394, 10, 250, 24}, constants::kSampleArrowRightGif, 0, arrows},
        {K::Label, {}, {10, 44, 28, 16}, "距顶", 0, arrows},
        {K::Edit, "编辑框箭头间隔", {40, 40, 44, 24}, "130", 0, arrows},
        {K::Label, {}, {86, 44, 18, 16}, "PX", 0, arrows},
        {K::Label, {}, {130, 44, 40, 16}, "边框色", 0, arrows},
        {K::Edit, "编辑框_边框色", {172, 40, 70, 24}, "#FFFFFF", 0, arrows},
        {K::ColourPicker, "颜色选择器_边框色", {246, 40, 24, 24}, {}, 0, arrows},
        // The current picture's address and hint: hidden, kept as controls that scripts read by name.
        {K::Label, "透明标签_同步地址", {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Edit, "编辑框_当前图片提示", {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    return table + buttonBar({368, 390}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
}

} // namespace

ArrowCarouselWindow::ArrowCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::ArrowCarousel,
                    .title = QStringLiteral("图片轮播（方向箭头）"),
                    .demonstration = Demonstration(38),
                    .size = QSize(720, 434),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。")}},
                    .rows = {kPictures, kLinks, kNumbers}})
{
    EffectKit &p = kit();
    connect(form().get<QComboBox>(kCount), &QComboBox::currentIndexChanged, this,
            [this](int index) { showCountedRows(index + 2); });
    p.trackImages("透明标签_同步地址", "编辑框_当前图片提示", imageFields());
    p.pairColour("颜色选择器_边框色", "编辑框_边框色");
    ImageViewer::attach(p, ViewerCheck::centred({850, 500}, "透明标签_同步地址", pictureNames(), "编辑框_当前图片提示"));
}

QString ArrowCarouselWindow::templatePath() const
{
    // The stored code names a navigation list it does not hold, so the widget library appends a
    // list of numbers of its own under the carousel; it also leaves the pictures without a size.
    // The mended code beside each stored variant is the one generated: no trigger list, pictures
    // at the 850 x 460 the fields promise, arrows at their own size within their 45 px boxes.
    return QStringLiteral("picture-carousel/arrows/%1-mended.html").arg(imageCount());
}

int ArrowCarouselWindow::imageCount() const { return form().get<QComboBox>(kCount)->currentIndex() + 2; }

SubstitutionList ArrowCarouselWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{p.fromControl("据顶", "编辑框箭头间隔"), p.fromControl("箭头1", "编辑框箭头1"),
                           p.fromControl("箭头2", "编辑框箭头2")};
    // Only items 1 … N exist in the N-picture template, so rows above N change nothing.
    return steps + rowSteps();
}
