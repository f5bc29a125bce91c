/*
 * Builds the form of the six-card hover effect: two colour edits with pickers, then one group box
 * per product in two rows of three, each holding five edits and a preview box. The edits come from
 * five numbered families, whose k-th controls product() places in box k beside captions. The
 * constructor ties each picture edit to its preview box and makes the clear button empty the
 * previews as well. substitutions() puts the two colours before the rows' steps.
 */
#include "HoverColourSixWindow.h"

#include "ui/drawings/PictureEffects.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"
#include "ui/PicturePreviews.h"

namespace {

using K = ControlRow::Kind;
constexpr int kProducts = HoverColourSixWindow::kProducts;
const QString kBoxes = QStringLiteral("分组框_宝贝分组%1");
const QSize kSampleSize(872, 160);

// A field of every product, `line` lines down in the product's box.
NumberedRows productField(const QString &pattern, int line, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {66, 24 + line * 28, 136, 24}, {}, std::move(text), 0, kBoxes}};
}
// In the order their steps run: colours and addresses first, the free texts last, so no later step
// looks into a user's text.
const NumberedRows kPictures =
    productField("编辑框_图片%1", 3, [](int k) { return constants::samplePicture(constants::Sample::Item, k); })
        .fills("变色图%1")
        .clearedBy();
// Given no text function, so the link fields open empty.
const NumberedRows kLinks = productField("编辑框_链接%1", 4, {}).fills("变色链%1").shopLink().clearedBy();
const NumberedRows kPrices =
    productField("编辑框_价格%1", 1, [](int k) { return QStringLiteral("6%1.00").arg(k); }).fills("变色价%1").clearedBy();
const NumberedRows kTitles =
    productField("编辑框_标题%1", 0, [](int k) { return QStringLiteral("宝贝标题%1").arg(k); }).fills("变色题%1").clearedBy();
const NumberedRows kDescriptions =
    productField("编辑框_描述%1", 2, [](int k) { return QStringLiteral("绮绘工坊%1").arg(k); }).fills("变色述%1").clearedBy();
const NumberedRows kPreviews{{K::Picture, "图片框_图片预览%1", kProducts, 1, {212, 26, 64, 98}, {}, {}, 0, kBoxes}};

ControlTable product(int k)
{
    const QString box = numbered(kBoxes, k, 1);
    // Three boxes to a row: product 5 gives column 1 and row 1, so its box lies at (10 + 293, 212
    // + 180) = (303, 392).
    const int column = (k - 1) % 3, row = (k - 1) / 3;
    ControlTable table{
        {K::Group, box, {10 + column * 293, 212 + row * 180, 286, 172}, QStringLiteral("宝贝%1属性").arg(k)},
    };
    const QList<QPair<QString, const NumberedRows *>> rows{
        {QStringLiteral("宝贝标题"), &kTitles},       {QStringLiteral("宝贝价格"), &kPrices},
        {QStringLiteral("宝贝描述"), &kDescriptions}, {QStringLiteral("图片地址"), &kPictures},
        {QStringLiteral("链接地址"), &kLinks},
    };
    for (const auto &[caption, family] : rows) {
        // The k-th control of the family is reused as it stands, and its caption is placed 4 px
        // lower than the edit so the 16 px label lines up with the 24 px edit.
        const ControlRow field = family->controls()[k - 1];
        table.append({K::Label, {}, {8, field.place.y() + 4, 56, 16}, caption, 0, box});
        table.append(field);
    }
    // The preview box comes from its own family in the same way, to the right of the five edits.
    table.append(kPreviews.controls()[k - 1]);
    return table;
}

ControlTable controls()
{
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, kSampleSize.width(), kSampleSize.height()}},
        {K::Label, {}, {10, 182, 84, 16}, "标题背景颜色"},
        {K::Edit, "编辑框_标题背景", {96, 178, 80, 24}, "#606060"},
        {K::ColourPicker, "颜色选择器_标题背景颜色", {180, 178, 24, 24}},
        {K::Label, {}, {230, 182, 84, 16}, "价格背景颜色"},
        {K::Edit, "编辑框_价格背景", {316, 178, 80, 24}, "#FF5080"},
        {K::ColourPicker, "颜色选择器_价格背景颜色", {400, 178, 24, 24}},
    };
    for (int k = 1; k <= kProducts; ++k)
        table += product(k);
    return table + buttonBar({624, 574}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

} // namespace

HoverColourSixWindow::HoverColourSixWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::HoverColourSix,
                    .title = QStringLiteral("鼠标滑动变色6图"),
                    .demonstration = Demonstration(44),
                    .size = QSize(892, 616),
                    .controls = controls(),
                    .rows = {kPictures, kLinks, kPrices, kTitles, kDescriptions}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::hoverColours(kSampleSize));
    EffectKit &p = kit();
    p.pairColour(QStringLiteral("颜色选择器_标题背景颜色"), QStringLiteral("编辑框_标题背景"));
    p.pairColour(QStringLiteral("颜色选择器_价格背景颜色"), QStringLiteral("编辑框_价格背景"));
    QList<QPair<QString, QString>> previews;
    for (int k = 1; k <= kProducts; ++k)
        previews.append({kPictures.name(k), kPreviews.name(k)});
    // Each pair links a product's picture address edit with the preview box of the same product.
    auto *pictures = new PicturePreviews(p, previews);
    // The fields empty, and so do the six preview boxes.
    const QString clear = QStringLiteral("按钮_清除数据");
    // Only the families marked clearedBy for this button are emptied, and the preview boxes are
    // cleared only when clearData returns true; otherwise they stay as they were.
    p.onClick(clear, [&p, pictures, fields = rowRoles::clearedBy(numberedRows(), clear)] {
        if (p.clearData(QStringLiteral("是否要清除所有内容？"), QStringLiteral("提示"), fields))
            pictures->clearBoxes();
    });
}

QString HoverColourSixWindow::templatePath() const { return QStringLiteral("picture-animation/hover-colour-six.html"); }

SubstitutionList HoverColourSixWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Colours and addresses first, the free texts last, so no later step looks into a user's text.
    SubstitutionList steps{
        p.fromControl(QStringLiteral("变色题底"), QStringLiteral("编辑框_标题背景")),
        p.fromControl(QStringLiteral("变色价底"), QStringLiteral("编辑框_价格背景")),
    };
    // The two colour steps run before the rows' steps.
    return steps + rowSteps();
}
