/*
 * Builds the window for a still row of three or four products: a sample sketch, four product boxes
 * of picture, link, title and price, the colour fields and the button bar. The 组合框1 index drives
 * everything that differs between the two layouts. switchMode swaps the sample pictures, hides the
 * fourth box and rewrites the size captions, while cellCount reads the same index to pick the
 * template file. substitutions then fills that template from the colour fields and from all four
 * products' fields.
 */
#include "StaticGridsWindow.h"

#include "gen/Constants.h"
#include "platform/Services.h"
#include "ui/PictureBox.h"
#include "ui/PicturePreviews.h"

#include <QComboBox>
#include <QPainter>

namespace {

using K = ControlRow::Kind;
// All four product boxes are always built and filled; the three-cell mode only hides the fourth,
// so every loop here runs to kProducts.
constexpr int kProducts = 4;
const QString kMode = QStringLiteral("组合框1");
const QString kPictures = QStringLiteral("编辑框_图片地址%1");
const QString kLinks = QStringLiteral("编辑框_链接%1");
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kPrices = QStringLiteral("编辑框_价格%1");
const QString kPreviews = QStringLiteral("图片框_图片预览%1");
const QString kSizeLabels = QStringLiteral("透明标签_图片大小%1");
const QString kFourSample = QStringLiteral("图片框4");
const QString kThreeSample = QStringLiteral("图片框3");

// This is the single source of the box names: product() names each group box with it, and
// switchMode finds box 4 by the same call.
QString productBox(int k) { return QStringLiteral("分组框_宝贝分组%1").arg(k); }

// The finished row as a sketch: `cells` products of picture, title and price on the background.
QPixmap sample(QSize size, int cells)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xF4, 0xF1, 0xE2));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cells share the width left after cells + 1 gaps of 12 px: with 600 px and 4 cells that
    // is (600 - 60) / 4 = 135 px, and with 3 cells (600 - 48) / 3 = 184 px.
    const qreal gap = 12, width = (size.width() - gap * (cells + 1)) / cells;
    // The square picture is bounded by the cell width and by the height less 40 px for the bar and
    // the price, so at 140 px high both layouts get 100 px squares.
    const qreal side = qMin(width, size.height() - 40.0);
    for (int k = 0; k < cells; ++k) {
        // This centres each square in its cell: the first of four starts at 12 + 17.5 = 29.5 px,
        // and the first of three at 12 + 42 = 54 px.
        const qreal x = gap + k * (width + gap) + (width - side) / 2;
        const QRectF picture(x, 8, side, side);
        painter.setPen(QColor(0xCC, 0xC2, 0xA0));
        painter.setBrush(QColor(0xE2, 0xDA, 0xC0));
        painter.drawRect(picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xC9, 0xBC, 0x94));
        painter.drawPolygon(QPolygonF{{x + side * 0.1, picture.bottom() - side * 0.1},
                                      {x + side * 0.45, picture.top() + side * 0.4},
                                      {x + side * 0.65, picture.top() + side * 0.65},
                                      {x + side * 0.9, picture.bottom() - side * 0.1}});
        painter.setBrush(QColor(0x9D, 0x81, 0x4F));
        // A short bar stands for the title, and the price below it reads ￥211.00 in the first cell
        // up to ￥214.00 in the fourth, matching the default prices of the edit fields.
        painter.drawRoundedRect(QRectF(x, picture.bottom() + 8, side * 0.8, 6), 2, 2);
        painter.setPen(QColor(0x79, 0x6B, 0x2C));
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPointF(x, picture.bottom() + 30), QStringLiteral("￥%1.00").arg(211 + k));
    }
    return pixmap;
}

ControlTable product(int k)
{
    const QString box = productBox(k);
    // The boxes are 230 px wide at a 238 px step, so they start at x 10, 248, 486 and 724, and the
    // fourth ends at 954 inside the 970-pixel window.
    return {
        {K::Group, box, {10 + (k - 1) * 238, 158, 230, 300}, QStringLiteral("宝贝%1属性").arg(k)},
        {K::Label, {}, {8, 27, 52, 16}, "图片地址", 0, box},
        {K::Edit, numbered(kPictures, k, 1), {62, 24, 160, 22}, constants::samplePicture(constants::Sample::Item, k), 0, box},
        {K::Label, {}, {8, 55, 52, 16}, "链接地址", 0, box},
        {K::Edit, numbered(kLinks, k, 1), {62, 52, 160, 22}, {}, 0, box},
        {K::Label, {}, {8, 83, 52, 16}, "宝贝标题", 0, box},
        {K::Edit, numbered(kTitles, k, 1), {62, 80, 160, 22}, QStringLiteral("精选宝贝 推荐款%1").arg(k), 0, box},
        {K::Label, {}, {8, 111, 52, 16}, "宝贝价格", 0, box},
        {K::Edit, numbered(kPrices, k, 1), {62, 108, 160, 22}, QStringLiteral("21%1.00").arg(k), 0, box},
        {K::Label, numbered(kSizeLabels, k, 1), {8, 138, 214, 16}, "图片大小(220*220px)", 0, box},
        {K::Picture, numbered(kPreviews, k, 1), {50, 160, 130, 130}, {}, 0, box},
    };
}

ControlTable controls()
{
    ControlTable table{
        {K::Picture, kFourSample, {10, 10, 600, 140}},
        {K::Picture, kThreeSample, {10, 10, 600, 140}, {}, ControlRow::Hidden},
        {K::Label, {}, {626, 14, 56, 16}, "图片张数"},
        {K::Combo, kMode, {686, 10, 110, 22}, {}, 0, {}, {"四个四图", "三格三图"}, 0},
        {K::Label, {}, {626, 44, 70, 16}, "模板背景色"},
        {K::Edit, "编辑框_模板背景色", {698, 40, 80, 22}, "#F4F1E2"},
        {K::ColourPicker, "颜色选择器_模板背景色", {782, 40, 24, 22}},
        {K::Label, {}, {626, 74, 70, 16}, "标题颜色"},
        {K::Edit, "编辑框_文字颜色", {698, 70, 80, 22}, "#9D814F"},
        {K::ColourPicker, "颜色选择器_文字颜色", {782, 70, 24, 22}},
        {K::Label, {}, {626, 104, 320, 36}, "三格三图 图片大小（310*310）\n四格四图 图片大小（220*220）"},
    };
    for (int k = 1; k <= kProducts; ++k)
        table += product(k);
    // The buttons sit at y 470, below the product boxes, which end at 158 + 300 = 458.
    return table + buttonBar({708, 470}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

QStringList productFields()
{
    // The list runs all pictures first, then links, titles and prices; it is the set of fields the
    // clear entry empties.
    QStringList names;
    for (const QString &pattern : {kPictures, kLinks, kTitles, kPrices})
        names += familyNames(pattern, kProducts, 1);
    return names;
}

} // namespace

StaticGridsWindow::StaticGridsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::StaticGrids, QSize(970, 514), controls(), familyNames(kLinks, kProducts, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗〖宝贝标题〗〖宝贝价格〗中所有内容。"), {},
                      productFields()}}})
{
    // Both samples are drawn once here, and a mode switch only shows one and hides the other. The
    // table starts with the three-cell sample hidden, which matches the combo's initial index 0.
    form().get<QLabel>(kFourSample)->setPixmap(sample({600, 140}, 4));
    form().get<QLabel>(kThreeSample)->setPixmap(sample({600, 140}, 3));
    EffectKit &p = kit();
    connect(form().get<QComboBox>(kMode), &QComboBox::currentIndexChanged, this, [this](int item) { switchMode(item); });
    p.pairColour(QStringLiteral("颜色选择器_模板背景色"), QStringLiteral("编辑框_模板背景色"));
    p.pairColour(QStringLiteral("颜色选择器_文字颜色"), QStringLiteral("编辑框_文字颜色"));
    QList<QPair<QString, QString>> previews;
    for (int k = 1; k <= kProducts; ++k)
        previews.append({numbered(kPictures, k, 1), numbered(kPreviews, k, 1)});
    // Links each picture address field to the preview box with the same number.
    new PicturePreviews(p, previews);
}

void StaticGridsWindow::switchMode(int item)
{
    // Only index 1 (三格三图) is the three-cell mode; any other index gives the four-cell layout, as
    // cellCount also treats it.
    const bool three = item == 1;
    form().widget(kThreeSample)->setVisible(three);
    form().widget(kFourSample)->setVisible(!three);
    form().widget(productBox(4))->setVisible(!three);
    for (int k = 1; k <= kProducts; ++k)
        kit().setText(numbered(kSizeLabels, k, 1),
                         three ? QStringLiteral("图片大小(310*310px)") : QStringLiteral("图片大小(220*220px)"));
}

int StaticGridsWindow::cellCount() const { return form().get<QComboBox>(kMode)->currentIndex() == 1 ? 3 : 4; }

QString StaticGridsWindow::templatePath() const
{
    // Three cells: a mended copy of the given template (static-grid/three-shop.html). The given
    // frame is fixed at 390 pixels, while the cells it holds (310-pixel pictures, the title and
    // price rows, the third cell's 8-pixel padding above and below) come to about 407 in a
    // floated table, so the products reached 17 pixels over the module below. In the copy the
    // frame's heights are minimums and the Slide box holds its floated table, so the module is
    // as tall as its products.
    return cellCount() == 3 ? QStringLiteral("static-grid/three-shop.html") : QStringLiteral("static-grid/four.html");
}

SubstitutionList StaticGridsWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{p.fromControl(QStringLiteral("背景颜色"), QStringLiteral("编辑框_模板背景色")),
                           p.fromControl(QStringLiteral("标题颜色"), QStringLiteral("编辑框_文字颜色"))};
    // Product 4 has no words in the three-cell template, so its steps change nothing there.
    steps += p.fromFamily(QStringLiteral("商品链接%1"), kLinks, kProducts);
    steps += p.fromFamily(QStringLiteral("图片地址%1"), kPictures, kProducts);
    steps += p.fromFamily(QStringLiteral("标题%1"), kTitles, kProducts);
    steps += p.fromFamily(QStringLiteral("价格%1"), kPrices, kProducts);
    return steps;
}
