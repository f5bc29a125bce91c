#include "HoverColourSixWindow.h"

#include "AnimationSketches.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"
#include "ui/PicturePreviews.h"

namespace {

using K = ControlRow::Kind;
constexpr int kProducts = HoverColourSixWindow::kProducts;
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kPrices = QStringLiteral("编辑框_价格%1");
const QString kDescriptions = QStringLiteral("编辑框_描述%1");
const QString kPictures = QStringLiteral("编辑框_图片%1");
const QString kLinks = QStringLiteral("编辑框_链接%1");
const QString kPreviews = QStringLiteral("图片框_图片预览%1");
const QSize kSampleSize(872, 160);

ControlTable product(int k)
{
    const QString box = QStringLiteral("分组框_宝贝分组%1").arg(k);
    const int column = (k - 1) % 3, row = (k - 1) / 3;
    ControlTable table{
        {K::Group, box, {10 + column * 293, 212 + row * 180, 286, 172}, QStringLiteral("宝贝%1属性").arg(k)},
    };
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("宝贝标题"), numbered(kTitles, k, 1)},       {QStringLiteral("宝贝价格"), numbered(kPrices, k, 1)},
        {QStringLiteral("宝贝描述"), numbered(kDescriptions, k, 1)}, {QStringLiteral("图片地址"), numbered(kPictures, k, 1)},
        {QStringLiteral("链接地址"), numbered(kLinks, k, 1)},
    };
    const QStringList defaults{QStringLiteral("宝贝标题%1").arg(k), QStringLiteral("6%1.00").arg(k),
                               QStringLiteral("绮绘工坊%1").arg(k), constants::samplePicture(constants::Sample::Item, k), QString()};
    for (int i = 0; i < rows.size(); ++i) {
        const int y = 24 + i * 28;
        table.append({K::Label, {}, {8, y + 4, 56, 16}, rows[i].first, 0, box});
        table.append({K::Edit, rows[i].second, {66, y, 136, 24}, defaults[i], 0, box});
    }
    table.append({K::Picture, numbered(kPreviews, k, 1), {212, 26, 64, 98}, {}, 0, box});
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

QStringList productFields()
{
    QStringList names;
    for (int k = 1; k <= kProducts; ++k)
        for (const QString &pattern : {kTitles, kPrices, kDescriptions, kPictures, kLinks})
            names << numbered(pattern, k, 1);
    return names;
}

} // namespace

HoverColourSixWindow::HoverColourSixWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::HoverColourSix, QSize(892, 616), controls(), familyNames(kLinks, kProducts, 1)})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(animationSketches::hoverColours(kSampleSize));
    EffectKit &p = kit();
    p.pairColour(QStringLiteral("颜色选择器_标题背景颜色"), QStringLiteral("编辑框_标题背景"));
    p.pairColour(QStringLiteral("颜色选择器_价格背景颜色"), QStringLiteral("编辑框_价格背景"));
    QList<QPair<QString, QString>> previews;
    for (int k = 1; k <= kProducts; ++k)
        previews.append({numbered(kPictures, k, 1), numbered(kPreviews, k, 1)});
    auto *pictures = new PicturePreviews(p, previews);
    // The fields empty, and so do the six preview boxes.
    p.onClick(QStringLiteral("按钮_清除数据"), [&p, pictures] {
        if (p.clearData(QStringLiteral("是否要清除所有内容？"), QStringLiteral("提示"), productFields()))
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
    steps += p.fromFamily(QStringLiteral("变色图%1"), kPictures, kProducts);
    steps += p.fromFamily(QStringLiteral("变色链%1"), kLinks, kProducts);
    steps += p.fromFamily(QStringLiteral("变色价%1"), kPrices, kProducts);
    steps += p.fromFamily(QStringLiteral("变色题%1"), kTitles, kProducts);
    steps += p.fromFamily(QStringLiteral("变色述%1"), kDescriptions, kProducts);
    return steps;
}
