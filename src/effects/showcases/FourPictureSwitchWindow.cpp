/*
 * Builds the four-product switching showcase: six families of four fields, each product's fields
 * in a group box of their own with two small preview boxes, four colour rows with pickers, and a
 * button bar. The fields numbered k go into the box at place(k), so the fields numbered 3 and 4
 * swap boxes but keep their numbers and template words. The constructor draws the sample, pairs
 * the pickers with the colour fields and links each picture field to its preview box. It also adds
 * a click handler for the clear button, so a clear that goes through also empties the previews.
 * substitutions() puts the four colour steps before the row steps.
 */
#include "FourPictureSwitchWindow.h"

#include "ui/drawings/Promotions.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"
#include "ui/PicturePreviews.h"

namespace {

using K = ControlRow::Kind;
constexpr int kProducts = 4;
// The product fields lie in one box per product (product() places them), so the families give
// only their names and roles. The template places the products in caption order (fields 1, 2, 4,
// 3); its words carry the fields' numbers. The addresses go first, the free texts last.
NumberedRows fields(const QString &pattern, const QString &word)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1}}.fills(word).clearedBy();
}
const NumberedRows kPicturesA = fields(QStringLiteral("编辑框_切换图A%1"), QStringLiteral("四图切换甲%1"));
const NumberedRows kPicturesB = fields(QStringLiteral("编辑框_切换图B%1"), QStringLiteral("四图切换乙%1"));
const NumberedRows kLinks = fields(QStringLiteral("编辑框_链接%1"), QStringLiteral("四图切换链%1")).shopLink();
const NumberedRows kPrices = fields(QStringLiteral("编辑框_价格%1"), QStringLiteral("四图切换价%1"));
const NumberedRows kTitles = fields(QStringLiteral("编辑框_标题%1"), QStringLiteral("四图切换题%1"));
const NumberedRows kDescriptions = fields(QStringLiteral("编辑框_描述%1"), QStringLiteral("四图切换述%1"));
const QString kBoxesA = QStringLiteral("图片框__切换图A%1");
const QString kBoxesB = QStringLiteral("图片框__切换图B%1");
const QSize kSampleSize(600, 198);

// The place from left to right (and the caption's number) of the fields numbered k.
int place(int k) { return k == 3 ? 4 : k == 4 ? 3 : k; }

// place(3) is 4 and place(4) is 3, so the third box from the left holds the fields numbered 4; 1
// and 2 keep their places.
ControlTable product(int k)
{
    const QString box = QStringLiteral("分组框_宝贝分组%1").arg(k);
    // The place n, not k, sets the box's x, its caption and the default texts and samples: for k =
    // 4, n is 3, the box lies at x 490 and gets sample items 5 and 6.
    const int n = place(k);
    ControlTable table{
        {K::Group, box, {10 + (n - 1) * 240, 218, 232, 318}, QStringLiteral("宝贝%1属性").arg(n)},
    };
    // rows and defaults are read by the same index, so both lists must keep their six entries in
    // the same order.
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("宝贝标题"), kTitles.name(k)},       {QStringLiteral("宝贝价格"), kPrices.name(k)},
        {QStringLiteral("宝贝描述"), kDescriptions.name(k)}, {QStringLiteral("切换图A"), kPicturesA.name(k)},
        {QStringLiteral("切换图B"), kPicturesB.name(k)},     {QStringLiteral("链接地址"), kLinks.name(k)},
    };
    // For place 2 the defaults are 10字内2, 212.00, 本周新品已售出292件, sample items 3 and 4, and the
    // market home.
    const QStringList defaults{QStringLiteral("10字内%1").arg(n), QStringLiteral("21%1.00").arg(n),
                               QStringLiteral("本周新品已售出29%1件").arg(n), constants::samplePicture(constants::Sample::Item, 2 * n - 1),
                               constants::samplePicture(constants::Sample::Item, 2 * n), constants::kMarketHome};
    for (int row = 0; row < rows.size(); ++row) {
        // Rows step 30 px from y 24, so the sixth field sits at y 174 and ends at 198, above the
        // preview captions at 206.
        const int y = 24 + row * 30;
        table.append({K::Label, {}, {8, y + 4, 56, 16}, rows[row].first, 0, box});
        table.append({K::Edit, rows[row].second, {66, y, 158, 24}, defaults[row], 0, box});
    }
    table.append({K::Label, {}, {8, 206, 100, 16}, "切换图A", 0, box});
    table.append({K::Label, {}, {120, 206, 100, 16}, "切换图B", 0, box});
    // The preview boxes are numbered by k, not by place, matching the pairs that the constructor
    // builds from the field numbers.
    table.append({K::Picture, numbered(kBoxesA, k, 1), {8, 224, 100, 86}, {}, 0, box});
    table.append({K::Picture, numbered(kBoxesB, k, 1), {120, 224, 100, 86}, {}, 0, box});
    return table;
}

ControlTable controls()
{
    ControlTable table{{K::Picture, "图片框1", {10, 10, kSampleSize.width(), kSampleSize.height()}}};
    const QList<QPair<QString, QString>> colours{
        {QStringLiteral("模板背景色"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("文字颜色"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("标题背景色"), QStringLiteral("#FF47A6")},
        {QStringLiteral("描述背景色"), QStringLiteral("#FF47A6")},
    };
    // These control names differ from the captions for the two bar colours (标题背景颜色 against 标题背景色);
    // the constructor and substitutions() use these names, so all three lists must agree.
    const QStringList names{QStringLiteral("模板背景色"), QStringLiteral("文字颜色"), QStringLiteral("标题背景颜色"),
                            QStringLiteral("描述背景颜色")};
    for (int i = 0; i < colours.size(); ++i) {
        // The rows lie 36 px apart from y 18, so the fourth sits at y 126.
        const int y = 18 + i * 36;
        table.append({K::Label, {}, {630, y + 4, 76, 16}, colours[i].first});
        table.append({K::Edit, QStringLiteral("编辑框_") + names[i], {710, y, 80, 24}, colours[i].second});
        table.append({K::ColourPicker, QStringLiteral("颜色选择器_") + names[i], {794, y, 24, 24}});
    }
    for (int k = 1; k <= kProducts; ++k)
        table += product(k);
    return table + buttonBar({712, 546}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

} // namespace

FourPictureSwitchWindow::FourPictureSwitchWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::FourPictureSwitch,
                    .title = QStringLiteral("4图商品自动切换轮播"),
                    .demonstration = Demonstration(46),
                    .size = QSize(980, 588),
                    .controls = controls(),
                    .rows = {kPicturesA, kPicturesB, kLinks, kPrices, kTitles, kDescriptions}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::fourSwitch(kSampleSize));
    EffectKit &p = kit();
    for (const QString &name : {QStringLiteral("模板背景色"), QStringLiteral("文字颜色"), QStringLiteral("标题背景颜色"),
                                QStringLiteral("描述背景颜色")})
        p.pairColour(QStringLiteral("颜色选择器_") + name, QStringLiteral("编辑框_") + name);
    // Each product adds its A and its B field with their boxes: eight pairs in all.
    QList<QPair<QString, QString>> previews;
    for (int k = 1; k <= kProducts; ++k) {
        previews.append({kPicturesA.name(k), numbered(kBoxesA, k, 1)});
        previews.append({kPicturesB.name(k), numbered(kBoxesB, k, 1)});
    }
    auto *pictures = new PicturePreviews(p, previews);
    // The fields empty, and so do the eight picture boxes.
    const QStringList cleared = rowRoles::clearedBy(numberedRows(), QStringLiteral("按钮_清除数据"));
    // The boxes are emptied only when clearData returns true, so a clear that does not go through
    // leaves the previews as they were.
    p.onClick(QStringLiteral("按钮_清除数据"), [&p, pictures, cleared] {
        if (p.clearData(QStringLiteral("是否要清除所有内容？"), QStringLiteral("提示"), cleared))
            pictures->clearBoxes();
    });
}

QString FourPictureSwitchWindow::templatePath() const { return QStringLiteral("four-switch/four.html"); }

SubstitutionList FourPictureSwitchWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The colours first, then the products' fields.
    SubstitutionList steps{
        p.fromControl(QStringLiteral("四图切换底色"), QStringLiteral("编辑框_模板背景色")),
        p.fromControl(QStringLiteral("四图切换字色"), QStringLiteral("编辑框_文字颜色")),
        p.fromControl(QStringLiteral("四图切换题底"), QStringLiteral("编辑框_标题背景颜色")),
        p.fromControl(QStringLiteral("四图切换述底"), QStringLiteral("编辑框_描述背景颜色")),
    };
    return steps + rowSteps();
}
