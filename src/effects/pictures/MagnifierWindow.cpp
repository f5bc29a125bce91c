#include "MagnifierWindow.h"

#include "gen/Constants.h"
#include "gen/ReplaceAll.h"
#include "gen/Templates.h"
#include "ui/CodeBox.h"
#include "ui/PicturePreviews.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
constexpr int kProducts = MagnifierWindow::kProducts;
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kSales = QStringLiteral("编辑框_销量%1");
const QString kPrices = QStringLiteral("编辑框_价格%1");
const QString kPictures = QStringLiteral("编辑框_图片%1");
const QString kLinks = QStringLiteral("编辑框_链接%1");
const QString kPreviews = QStringLiteral("图片框_图片预览%1");
const QString kBackground = QStringLiteral("组合框1");
const QString kWrapper = QStringLiteral("编辑框_加背景");
const QString kWrapperWord = QStringLiteral("加白色背景");

ControlTable product(int k)
{
    const QString box = QStringLiteral("分组框_宝贝分组%1").arg(k);
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    ControlTable table{
        {K::Group, box, {10 + column * 246, 10 + row * 180, 240, 172}, QStringLiteral("宝贝%1属性").arg(k)},
    };
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("标题"), numbered(kTitles, k, 1)}, {QStringLiteral("销量"), numbered(kSales, k, 1)},
        {QStringLiteral("价格"), numbered(kPrices, k, 1)}, {QStringLiteral("图片"), numbered(kPictures, k, 1)},
        {QStringLiteral("链接"), numbered(kLinks, k, 1)},
    };
    const QStringList defaults{QStringLiteral("绮绘工坊%1").arg(k), QStringLiteral("86%1").arg(k),
                               QStringLiteral("16%1.00").arg(k), constants::samplePicture(constants::Sample::Item, k), QString()};
    for (int i = 0; i < rows.size(); ++i) {
        const int y = 24 + i * 28;
        table.append({K::Label, {}, {8, y + 4, 30, 16}, rows[i].first, 0, box});
        table.append({K::Edit, rows[i].second, {40, y, 116, 24}, defaults[i], 0, box});
    }
    table.append({K::Picture, numbered(kPreviews, k, 1), {162, 26, 73, 73}, {}, 0, box});
    return table;
}

ControlTable controls()
{
    ControlTable table;
    for (int k = 1; k <= kProducts; ++k)
        table += product(k);
    const QString looks = QStringLiteral("分组框1");
    table += ControlTable{
        {K::Group, looks, {10, 370, 420, 56}},
        {K::Label, {}, {10, 22, 56, 16}, "背景设置", 0, looks},
        {K::Combo, kBackground, {68, 18, 100, 24}, {}, 0, looks, {"透明背景", "白色背景"}, 0},
        {K::Label, {}, {190, 22, 56, 16}, "边框颜色", 0, looks},
        {K::Edit, "编辑框_边框背景", {248, 18, 80, 24}, "#C0C0C0", 0, looks},
        {K::ColourPicker, "颜色选择器_边框背景颜色", {332, 18, 24, 24}, {}, 0, looks},
    };
    return table + buttonBar({736, 384}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

QStringList productFields()
{
    QStringList names;
    for (int k = 1; k <= kProducts; ++k)
        for (const QString &pattern : {kTitles, kPrices, kSales, kPictures, kLinks})
            names << numbered(pattern, k, 1);
    return names;
}

} // namespace

MagnifierWindow::MagnifierWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::Magnifier, QSize(998, 436), controls(), familyNames(kLinks, kProducts, 1)})
{
    EffectKit &p = kit();
    // A hidden box that keeps the wrapper's CRLF line ends exactly, as the code box does. It holds
    // the mended copy of the stored wrapper (white-background.html, kept as it came): the stored
    // table keeps the browser's default cell spacing and padding, 3 pixels on each side, which
    // make the 950-pixel effect 956 wide and push it out of the shop's 950 column. The copy is the
    // same table without them.
    auto *wrapper = new CodeBox(this);
    form().add(kWrapper, wrapper);
    wrapper->setText(templates::load(QStringLiteral("picture-animation/white-background-shop.html")));
    p.pairColour(QStringLiteral("颜色选择器_边框背景颜色"), QStringLiteral("编辑框_边框背景"));
    QList<QPair<QString, QString>> previews;
    for (int k = 1; k <= kProducts; ++k)
        previews.append({numbered(kPictures, k, 1), numbered(kPreviews, k, 1)});
    auto *pictures = new PicturePreviews(p, previews);
    // The fields empty, and so do the eight preview boxes.
    p.onClick(QStringLiteral("按钮_清除数据"), [&p, pictures] {
        if (p.clearData(QStringLiteral("是否要清除所有内容?"), QStringLiteral("提示"), productFields()))
            pictures->clearBoxes();
    });
}

bool MagnifierWindow::whiteBackground() const { return form().get<QComboBox>(kBackground)->currentIndex() == 1; }

QString MagnifierWindow::templatePath() const { return QStringLiteral("picture-animation/magnifier.html"); }

SubstitutionList MagnifierWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{p.fromControl(QStringLiteral("放大框色"), QStringLiteral("编辑框_边框背景"))};
    steps += p.fromFamily(QStringLiteral("放大图%1"), kPictures, kProducts);
    steps += p.fromFamily(QStringLiteral("放大链%1"), kLinks, kProducts);
    steps += p.fromFamily(QStringLiteral("放大价%1"), kPrices, kProducts);
    steps += p.fromFamily(QStringLiteral("放大销%1"), kSales, kProducts);
    steps += p.fromFamily(QStringLiteral("放大题%1"), kTitles, kProducts);
    return steps;
}

void MagnifierWindow::generate()
{
    // The wrapper holds none of the effect's words, so wrapping the template before the steps
    // gives the same code as wrapping the finished effect, in one pass of the engine.
    const QString effect = templates::load(templatePath());
    const QString code = whiteBackground() ? replaceAll(kit().text(kWrapper), kWrapperWord, effect) : effect;
    kit().generate(code, substitutions());
}
