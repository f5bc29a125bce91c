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
const QString kBoxes = QStringLiteral("分组框_宝贝分组%1");
const QString kBackground = QStringLiteral("组合框1");
const QString kWrapper = QStringLiteral("编辑框_加背景");
const QString kWrapperWord = QStringLiteral("加白色背景");

// A field of every product, `line` lines down in the product's box.
NumberedRows productField(const QString &pattern, int line, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {40, 24 + line * 28, 116, 24}, {}, std::move(text), 0, kBoxes}};
}
// In the order their steps run.
const NumberedRows kPictures =
    productField("编辑框_图片%1", 3, [](int k) { return constants::samplePicture(constants::Sample::Item, k); })
        .fills("放大图%1")
        .clearedBy();
const NumberedRows kLinks = productField("编辑框_链接%1", 4, {}).fills("放大链%1").shopLink().clearedBy();
const NumberedRows kPrices =
    productField("编辑框_价格%1", 2, [](int k) { return QStringLiteral("16%1.00").arg(k); }).fills("放大价%1").clearedBy();
const NumberedRows kSales =
    productField("编辑框_销量%1", 1, [](int k) { return QStringLiteral("86%1").arg(k); }).fills("放大销%1").clearedBy();
const NumberedRows kTitles =
    productField("编辑框_标题%1", 0, [](int k) { return QStringLiteral("绮绘工坊%1").arg(k); }).fills("放大题%1").clearedBy();
const NumberedRows kPreviews{{K::Picture, "图片框_图片预览%1", kProducts, 1, {162, 26, 73, 73}, {}, {}, 0, kBoxes}};

ControlTable product(int k)
{
    const QString box = numbered(kBoxes, k, 1);
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    ControlTable table{
        {K::Group, box, {10 + column * 246, 10 + row * 180, 240, 172}, QStringLiteral("宝贝%1属性").arg(k)},
    };
    const QList<QPair<QString, const NumberedRows *>> rows{
        {QStringLiteral("标题"), &kTitles}, {QStringLiteral("销量"), &kSales}, {QStringLiteral("价格"), &kPrices},
        {QStringLiteral("图片"), &kPictures}, {QStringLiteral("链接"), &kLinks},
    };
    for (const auto &[caption, family] : rows) {
        const ControlRow field = family->controls()[k - 1];
        table.append({K::Label, {}, {8, field.place.y() + 4, 30, 16}, caption, 0, box});
        table.append(field);
    }
    table.append(kPreviews.controls()[k - 1]);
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

} // namespace

MagnifierWindow::MagnifierWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Magnifier,
                    .title = QStringLiteral("两行8图放大镜特效"),
                    .demonstration = Demonstration(45),
                    .size = QSize(998, 436),
                    .controls = controls(),
                    .rows = {kPictures, kLinks, kPrices, kSales, kTitles}})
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
        previews.append({kPictures.name(k), kPreviews.name(k)});
    auto *pictures = new PicturePreviews(p, previews);
    // The fields empty, and so do the eight preview boxes.
    const QString clear = QStringLiteral("按钮_清除数据");
    p.onClick(clear, [&p, pictures, fields = rowRoles::clearedBy(numberedRows(), clear)] {
        if (p.clearData(QStringLiteral("是否要清除所有内容?"), QStringLiteral("提示"), fields))
            pictures->clearBoxes();
    });
}

bool MagnifierWindow::whiteBackground() const { return form().get<QComboBox>(kBackground)->currentIndex() == 1; }

QString MagnifierWindow::templatePath() const { return QStringLiteral("picture-animation/magnifier.html"); }

SubstitutionList MagnifierWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{p.fromControl(QStringLiteral("放大框色"), QStringLiteral("编辑框_边框背景"))};
    return steps + rowSteps();
}

QString MagnifierWindow::templateText() const
{
    // The wrapper holds none of the effect's words, so wrapping the template before the steps
    // gives the same code as wrapping the finished effect, in one pass of the engine.
    const QString effect = EffectWindow::templateText();
    return whiteBackground() ? replaceAll(kit().text(kWrapper), kWrapperWord, effect) : effect;
}
