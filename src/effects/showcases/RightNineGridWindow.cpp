#include "RightNineGridWindow.h"

#include "ui/drawings/ShowcaseVariants.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kProducts = 9;

// A column of the table: one field per product, all cleared.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {x, 32, width, 24}, {0, 31}, std::move(text), 0, kRowsGroup}}
        .clearedBy();
}

const NumberedRows kPictures =
    column("编辑框_图片地址%1", 46, 340, [](int n) { return constants::samplePicture(constants::Sample::Item, n); })
        .fills("图片地址%1")
        .picture("当前图片：图片地址 编号");
const NumberedRows kLinks =
    column("编辑框_链接地址%1", 392, 260, [](int) { return constants::kMarketHome; }).fills("链接地址%1").shopLink();
const NumberedRows kTitles = column("编辑框_标题%1", 658, 190, [](int) { return QStringLiteral("输入标题"); }).fills("标题%1");
const NumberedRows kPrices = column("编辑框_价格%1", 854, 94, [](int) { return QStringLiteral("128.00"); }).fills("价格%1");

ControlTable controls()
{
    const QString &rows = kRowsGroup, style = QStringLiteral("分组框2");
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 960, 150}},
        {K::Group, rows, {10, 168, 960, 318}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows, {QStringLiteral("编号01")}},
        {K::Label, {}, {46, 10, 160, 16}, "图片地址（420*420）", 0, rows, {kPictures.name(1)}},
        {K::Label, {}, {392, 10, 80, 16}, "链接地址", 0, rows, {kLinks.name(1)}},
        {K::Label, {}, {658, 10, 60, 16}, "标题", 0, rows, {kTitles.name(1)}},
        {K::Label, {}, {854, 10, 60, 16}, "价格", 0, rows, {kPrices.name(1)}},
    };
    table += expand({K::Label, "编号%1", kProducts, 2, {14, 36, 26, 16}, {0, 31}, [](int n) { return padded(n, 2); }, 0, rows});
    table += kPictures.controls() + kLinks.controls() + kTitles.controls() + kPrices.controls();
    table += ControlTable{
        {K::Group, style, {10, 492, 960, 52}},
        {K::Label, {}, {12, 22, 56, 16}, "边框大小", 0, style},
        {K::Edit, "编辑框_边框大小", {70, 18, 40, 24}, "3", 0, style},
        {K::Label, {}, {132, 22, 42, 16}, "背景色", 0, style},
        {K::Edit, "编辑框_背景色", {176, 18, 70, 24}, "#FFFFFF", 0, style},
        {K::ColourPicker, "颜色选择器_背景色", {250, 18, 24, 24}, {}, 0, style},
        {K::Label, {}, {296, 22, 42, 16}, "边框色", 0, style},
        {K::Edit, "编辑框_边框色", {340, 18, 70, 24}, "#ECECEC", 0, style},
        {K::ColourPicker, "颜色选择器_边框色", {414, 18, 24, 24}, {}, 0, style},
    };
    table += buttonBar({606, 14}, 88,
                       {bar::preview(), bar::check(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")},
                        {QStringLiteral("按钮_生成代码1"), QStringLiteral("生成代码")}},
                       QSize(80, 32), style);
    table += ImageCheckPanel::controls(ImageCheckPanel::variantB(),
                                       {{608, 8, 362, 476}, {340, 340}, "如果不显示图片，请确认图片地址是否正确。"});
    return table;
}

} // namespace

RightNineGridWindow::RightNineGridWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::RightNineGrid,
                    .title = QStringLiteral("商品展示轮播（右9格子）"),
                    .demonstration = Demonstration(35),
                    .size = QSize(980, 554),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗〖标题〗〖价格〗中所有内容。"), QStringLiteral("提示")}},
                    .generateButton = QStringLiteral("按钮_生成代码1"),
                    .rows = {kPictures, kLinks, kTitles, kPrices}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::rightNineGrid(QSize(960, 150)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, ImageCheckPanel::variantB(), checkFields());
    p.pairColour("颜色选择器_背景色", "编辑框_背景色");
    p.pairColour("颜色选择器_边框色", "编辑框_边框色");
}

// The stored code marks the current thumbnail with a class that no shop style draws, and reserves
// 525 px for a box of 522 px plus two borders, which then hangs over the next module. The mended
// code beside it is the one generated: a cover over every thumbnail but the current one (the
// shop's "hidden" lifts it), each cover linking to its product as its thumbnail does; and the
// one-page shell around the carousel stays in the flow (no fade), so the module is as tall as
// the carousel with its borders.
QString RightNineGridWindow::templatePath() const { return QStringLiteral("showcase/right-nine-grid-mended.html"); }

SubstitutionList RightNineGridWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        p.fromControl("边框颜色", "编辑框_边框色"),
        p.fromControl("边框大小", "编辑框_边框大小"),
        p.fromControl("背景颜色", "编辑框_背景色"),
    };
    return steps + rowSteps();
}
