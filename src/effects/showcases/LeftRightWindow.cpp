#include "LeftRightWindow.h"

#include "ShowcaseFields.h"
#include "VariantSketches.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
const QString kPictures = QStringLiteral("编辑框_图片地址%1");
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kLinks = QStringLiteral("编辑框_商品链接%1");
const QString kPrices = QStringLiteral("编辑框_价格%1");
const QString kMode = QStringLiteral("组合框1");
constexpr int kProducts = 8;

ControlTable controls()
{
    const QString rows = QStringLiteral("分组框1");
    const auto column = [&rows](const QString &pattern, int x, int width, std::function<QString(int)> text) {
        return expand({K::Edit, pattern, kProducts, 1, {x, 32, width, 24}, {0, 31}, std::move(text), 0, rows});
    };
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 960, 150}},
        {K::Group, rows, {10, 168, 960, 292}},
        {K::Label, {}, {12, 10, 900, 16},
         "序号    图片地址（330*350PX）           宝贝标题（25字内）                  商品链接               价格", 0, rows,
         {QStringLiteral("序号01"), numbered(kPictures, 1, 1), numbered(kTitles, 1, 1), numbered(kLinks, 1, 1),
          numbered(kPrices, 1, 1)}},
    };
    table += expand({K::Label, "序号%1", kProducts, 2, {14, 36, 26, 16}, {0, 31}, [](int n) { return padded(n, 2); }, 0, rows});
    table += column(kPictures, 46, 300, [](int n) { return constants::samplePicture(constants::Sample::Item, n); });
    table += column(kTitles, 352, 250, [](int n) { return QStringLiteral("%1装修代码生成").arg(n); });
    table += column(kLinks, 608, 240, [](int) { return constants::kMarketHome; });
    table += column(kPrices, 854, 94, [](int) { return QStringLiteral("218.00"); });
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
                   {WindowId::LeftRightWindow, QSize(980, 514), controls(), familyNames(kLinks, kProducts, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖宝贝标题〗〖商品链接〗〖价格〗中所有内容。"), {},
                      familyNames(kPictures, kProducts, 1) + familyNames(kTitles, kProducts, 1) +
                          familyNames(kLinks, kProducts, 1) + familyNames(kPrices, kProducts, 1)}}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(sketches::leftRight(QSize(960, 150)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, ImageCheckPanel::variantB(),
                                  captionedFields(kPictures, kProducts, QStringLiteral("当前图片：图片地址 序号")));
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
    return steps + p.fromFamily("图片地址%1", kPictures, kProducts) + p.fromFamily("商品链接%1", kLinks, kProducts) +
           p.fromFamily("标题%1", kTitles, kProducts) + p.fromFamily("价格%1", kPrices, kProducts);
}
