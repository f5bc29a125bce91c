#include "PromotionWindow.h"

#include "ui/drawings/Promotions.h"
#include "gen/Constants.h"
#include "ui/ColourPicker.h"
#include "ui/PictureBox.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
constexpr int kProducts = 3;
const QString kRowsGroup = QStringLiteral("分组框1");

// A column of the table: one field per product, all cleared.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {x, 34, width, 24}, {0, 32}, std::move(text), 0, kRowsGroup}}
        .clearedBy();
}

const NumberedRows kPictures =
    column("编辑框_图片地址%1", 46, 200, [](int n) { return constants::samplePicture(constants::Sample::Item, n); })
        .fills("图片地址%1");
const NumberedRows kLinks =
    column("编辑框_链接地址%1", 252, 150, [](int) { return constants::kMarketHome; }).fills("链接地址%1").shopLink();
const NumberedRows kTitles =
    column("编辑框_标题%1", 408, 110, [](int n) { return QStringLiteral("标题%1").arg(n); }).fills("小图标题%1");
const NumberedRows kRegular = column("编辑框_原价%1", 524, 50, [](int n) { return QString::number(320 + n); }).fills("原价%1");
const NumberedRows kCurrent = column("编辑框_现价%1", 580, 50, [](int n) { return QString::number(220 + n); }).fills("现价%1");
// Reason M of every product (编辑框_宝贝N理由M). Their words go product by product, so their
// steps are listed apart.
NumberedRows reasons(int m)
{
    return column(QStringLiteral("编辑框_宝贝%1理由") + QString::number(m), 636 + (m - 1) * 100, 94,
                  [m](int n) { return QStringLiteral("宝贝%1理由%2").arg(n).arg(m); });
}
const NumberedRows kReasons[] = {reasons(1), reasons(2), reasons(3)};
const QString kStyle = QStringLiteral("组合框_风格");
const QString kTitleColour = QStringLiteral("编辑框_小图标题颜色");
const QString kTitlePicker = QStringLiteral("颜色选择器_小图标题颜色");
const QString kStyleOneSample = QStringLiteral("图片框1");
const QString kStyleTwoSample = QStringLiteral("图片框2");
const QSize kSampleSize(600, 210);

struct StyleLook
{
    QString titleColour;
    quint32 pickerValue; // 0x00BBGGRR
};
const StyleLook kLooks[] = {{QStringLiteral("#606060"), 0x00606060}, {QStringLiteral("#FF0000"), 0x000000FF}};

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    const QRect sample(10, 10, kSampleSize.width(), kSampleSize.height());
    ControlTable table{
        {K::Picture, kStyleOneSample, sample},
        {K::Picture, kStyleTwoSample, sample, {}, ControlRow::Hidden},
        {K::Label, {}, {630, 18, 90, 16}, "风格选择"},
        {K::Combo, kStyle, {724, 14, 110, 24}, {}, 0, {}, {"风格一", "风格二"}, 0},
        {K::Label, {}, {630, 54, 90, 16}, "背景颜色"},
        {K::Edit, "编辑框_背景颜色", {724, 50, 80, 24}, "#FFFFFF"},
        {K::ColourPicker, "颜色选择器_背景颜色", {808, 50, 24, 24}},
        {K::Label, {}, {630, 90, 90, 16}, "小图标题颜色:"},
        {K::Edit, kTitleColour, {724, 86, 80, 24}, kLooks[0].titleColour},
        {K::ColourPicker, kTitlePicker, {808, 86, 24, 24}},
        {K::Group, rows, {10, 228, 940, 138}},
        {K::Label, {}, {10, 12, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {46, 12, 200, 16}, "图片地址（318*318）", 0, rows},
        {K::Label, {}, {252, 12, 150, 16}, "链接地址", 0, rows},
        {K::Label, {}, {408, 12, 110, 16}, "标题", 0, rows},
        {K::Label, {}, {524, 12, 50, 16}, "原价", 0, rows},
        {K::Label, {}, {580, 12, 50, 16}, "现价", 0, rows},
    };
    for (int m = 1; m <= 3; ++m)
        table.append({K::Label, {}, {636 + (m - 1) * 100, 12, 94, 16}, QStringLiteral("推荐理由%1").arg(m), 0, rows});
    table += expand({K::Label, "编号%1", kProducts, 2, {14, 38, 26, 16}, {0, 32}, [](int n) { return padded(n, 2); }, 0, rows});
    table += kPictures.controls() + kLinks.controls() + kTitles.controls() + kRegular.controls() + kCurrent.controls();
    for (const NumberedRows &reason : kReasons)
        table += reason.controls();
    return table + buttonBar({698, 376}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

} // namespace

PromotionWindow::PromotionWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Promotion,
                    .title = QStringLiteral("商品展示轮播（活动促销）"),
                    .demonstration = Demonstration(42),
                    .size = QSize(960, 418),
                    .controls = controls(),
                    .clears = {{QStringLiteral("是否要清除所有内容？")}},
                    .rows = {kPictures, kLinks, kRegular, kCurrent, kTitles, kReasons[0], kReasons[1], kReasons[2]}})
{
    form().get<PictureBox>(kStyleOneSample)->setPixmap(drawings::promotion(kSampleSize, 1));
    form().get<PictureBox>(kStyleTwoSample)->setPixmap(drawings::promotion(kSampleSize, 2));
    EffectKit &p = kit();
    p.pairColour(QStringLiteral("颜色选择器_背景颜色"), QStringLiteral("编辑框_背景颜色"));
    p.pairColour(kTitlePicker, kTitleColour);
    connect(form().get<QComboBox>(kStyle), &QComboBox::currentIndexChanged, this, [this](int item) { chooseStyle(item); });
}

void PromotionWindow::chooseStyle(int item)
{
    const bool two = item == 1;
    const StyleLook &look = kLooks[two ? 1 : 0];
    kit().setText(kTitleColour, look.titleColour);
    form().get<ColourPicker>(kTitlePicker)->display(look.pickerValue);
    form().widget(kStyleTwoSample)->setVisible(two);
    form().widget(kStyleOneSample)->setVisible(!two);
}

int PromotionWindow::style() const { return form().get<QComboBox>(kStyle)->currentIndex() == 1 ? 2 : 1; }

QString PromotionWindow::templatePath() const
{
    // Style one is generated from the mended copy of its stored template (style1.html, kept as it
    // came): the stored table keeps the browser's default cell spacing and padding, which make the
    // 950-pixel carousel 956 wide in a 950 column, and every slide draws the bar beside its picture
    // at the first card, so the bar never points at the card being shown; and its list of cards
    // keeps a browser's default left indent unless the page resets it, which pushes the cards 40
    // pixels out of the module. The copy has a table without spacing or padding, a card list
    // without the indent, and each slide's bar beside its own card.
    return style() == 2 ? QStringLiteral("promotion/style2.html") : QStringLiteral("promotion/style1-shop.html");
}

SubstitutionList PromotionWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Both styles carry the same words. The colours go first and the free texts last, so that a
    // reason such as "原价199元" or a title naming a "背景颜色" reaches the code as it was typed.
    SubstitutionList steps{p.fromControl(QStringLiteral("背景颜色"), QStringLiteral("编辑框_背景颜色")),
                           p.fromControl(QStringLiteral("小图标题颜色"), kTitleColour)};
    steps += rowSteps();
    for (int n = 1; n <= kProducts; ++n)
        for (int m = 1; m <= 3; ++m)
            steps.append(p.fromControl(QStringLiteral("宝贝%1理由%2").arg(n).arg(m), kReasons[m - 1].name(n)));
    return steps;
}
