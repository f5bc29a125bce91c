#include "LeftRightWindow.h"

#include "ui/drawings/ShowcaseVariants.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
const QString kMode = QStringLiteral("组合框1");
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kProducts = 8;

// A column of the table: one field per product, all cleared.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {x, 32, width, 24}, {0, 31}, std::move(text), 0, kRowsGroup}}
        .clearedBy();
}

const NumberedRows kPictures =
    column("编辑框_图片地址%1", 46, 300, [](int n) { return constants::samplePicture(constants::Sample::Item, n); })
        .fills("图片地址%1")
        .picture("当前图片：图片地址 序号");
const NumberedRows kTitles =
    column("编辑框_标题%1", 352, 250, [](int n) { return QStringLiteral("%1装修代码生成").arg(n); }).fills("标题%1");
const NumberedRows kLinks =
    column("编辑框_商品链接%1", 608, 240, [](int) { return constants::kMarketHome; }).fills("商品链接%1").shopLink();
const NumberedRows kPrices = column("编辑框_价格%1", 854, 94, [](int) { return QStringLiteral("218.00"); }).fills("价格%1");

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 960, 150}},
        {K::Group, rows, {10, 168, 960, 292}},
        {K::Label, {}, {12, 10, 900, 16},
         "序号    图片地址（330*350PX）           宝贝标题（25字内）                  商品链接               价格", 0, rows,
         {QStringLiteral("序号01"), kPictures.name(1), kTitles.name(1), kLinks.name(1),
          kPrices.name(1)}},
    };
    table += expand({K::Label, "序号%1", kProducts, 2, {14, 36, 26, 16}, {0, 31}, [](int n) { return padded(n, 2); }, 0, rows});
    table += kPictures.controls() + kTitles.controls() + kLinks.controls() + kPrices.controls();
    table += ControlTable{
        {K::Label, {}, {10, 478, 100, 16}, "(文字+边框)颜色"},
        {K::Edit, "编辑框_文字加背景颜色", {112, 474, 70, 24}, "#008000"},
        {K::ColourPicker, "颜色选择器_文字加背景颜色", {186, 474, 24, 24}},
        {K::Label, {}, {224, 478, 56, 16}, "背景颜色"},
        {K::Edit, "编辑框_背景颜色", {282, 474, 70, 24}, "#FFFFFF"},
        {K::ColourPicker, "颜色选择器_背景颜色", {356, 474, 24, 24}},
        {K::Label, {}, {398, 478, 56, 16}, "轮播方式"},
        {K::Combo, kMode, {456, 474, 76, 24}, {}, 0, {}, {"上下", "渐变"}, 0},
    };
    table += buttonBar({618, 470}, 88, {bar::preview(), bar::check(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")},
                                        bar::generate()});
    table += ImageCheckPanel::controls(ImageCheckPanel::variantB(),
                                       {{608, 8, 362, 452}, {330, 350}, "如果不显示图片，请确认图片地址是否正确。"});
    return table;
}

} // namespace

LeftRightWindow::LeftRightWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::LeftRightWindow,
                    .title = QStringLiteral("商品展示轮播（左右窗口）"),
                    .demonstration = Demonstration(33),
                    .size = QSize(980, 514),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖宝贝标题〗〖商品链接〗〖价格〗中所有内容。")}},
                    .rows = {kPictures, kLinks, kTitles, kPrices}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::leftRight(QSize(960, 150)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, ImageCheckPanel::variantB(), checkFields());
    p.pairColour("颜色选择器_文字加背景颜色", "编辑框_文字加背景颜色");
    p.pairColour("颜色选择器_背景颜色", "编辑框_背景颜色");
}

QString LeftRightWindow::templatePath() const
{
    // The fade variant comes from the mended copy of its stored template (left-right-fade.html,
    // kept as it came): there the current thumbnail is marked only by a class of the library's
    // suggest box, which no shop page styles, so every thumbnail looks alike whichever product
    // shows, and the 330 x 350 pictures are squeezed into 90 x 90 thumbnails. In the copy the
    // thumbnails lie under covers, the triggers, and the cover of the product on show is lifted by
    // the marketplace's own "hidden" class; the thumbnails are 85 x 90, the pictures' proportion.
    return form().get<QComboBox>(kMode)->currentIndex() == 1 ? QStringLiteral("showcase/left-right-fade-marker.html")
                                                              : QStringLiteral("showcase/left-right-updown.html");
}

SubstitutionList LeftRightWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        p.fromControl("文字加边框颜色", "编辑框_文字加背景颜色"),
        p.fromControl("背景颜色", "编辑框_背景颜色"),
    };
    return steps + rowSteps();
}
