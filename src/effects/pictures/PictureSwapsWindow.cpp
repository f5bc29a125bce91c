/*
 * Builds the form of the nine-picture swap effect: up to nine rows of two pictures, a link, a
 * price and a sales figure in a rows box, a combo choosing three rows of nine or one row of three,
 * three group radios, a background colour and an image check panel over the sample. applyLayout()
 * runs once in the constructor and again on every change of the combo. It sizes the rows box,
 * shows the rows the layout needs, swaps the two notes and hides the group radios in the one-row
 * layout. templatePath() then picks the one-row file, or the nine-picture file of the checked
 * group.
 */
#include "PictureSwapsWindow.h"

#include "ui/drawings/PictureSwaps.h"
#include "gen/Constants.h"
#include "platform/Services.h"
#include "ui/ImageCheckPanel.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using K = ControlRow::Kind;
const QString kCount = QStringLiteral("组合框1");
const QString kRows = QStringLiteral("分组框1");
const QString kNineNote = QStringLiteral("透明标签12");
const QString kOneRowNote = QStringLiteral("透明标签16");
constexpr int kCells = 9;
constexpr int kGroups = 3;
constexpr int kRowStep = 34;
// The rows box shows all nine rows, or rows 1 to 3.
constexpr int kNineHeight = 336;
constexpr int kThreeHeight = 134;

// The rows of the cells, each a column of the rows box; every row shows with the layout's count.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    // followsCount(0) joins every column to the row count that applyLayout() passes to
    // showCountedRows.
    return NumberedRows{{K::Edit, pattern, kCells, 2, {x, 32, width, 24}, {0, kRowStep}, std::move(text), 0, kRows}}
        .followsCount(0);
}
const NumberedRows kNumbers = NumberedRows{{K::Label, "序号%1", kCells, 3, {10, 36, 30, 16}, {0, kRowStep},
                                            [](int n) { return padded(n, 3); }, 0, kRows}}
                                  .followsCount(0);
const NumberedRows kFirst =
    column("编辑框_图片A%1", 44, 170, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n); })
        .fills("图片A%1", 2)
        .clearedBy()
        .picture("当前图片：图片A 序号", 3);
const NumberedRows kSecond =
    column("编辑框_图片B%1", 220, 170, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n + 10); })
        .fills("图片B%1", 2)
        .clearedBy()
        .picture("当前图片：图片B 序号", 3);
const NumberedRows kLinks =
    column("编辑框_链接%1", 396, 130, [](int) { return constants::kMarketHome; }).fills("链接%1", 2).shopLink().clearedBy();
const NumberedRows kPrices =
    column("编辑框_价格%1", 532, 44, [](int) { return QStringLiteral("100"); }).fills("价格%1", 2).clearedBy();
const NumberedRows kSales =
    column("编辑框_销量%1", 582, 46, [](int) { return QStringLiteral("100"); }).fills("销量%1", 2).clearedBy();
// Three radios 66 px apart from x = 640, captioned 第1组 to 第3组.
const NumberedRows kGroup = NumberedRows{{K::Radio, "单选框%1组", kGroups, 1, {640, 42, 62, 20}, {66, 0},
                                          [](int n) { return QStringLiteral("第%1组").arg(n); }}};

ImageCheckPanel::Options panelOptions()
{
    // controls() and the constructor both build from this, so the panel's controls and the panel
    // share one set of options.
    ImageCheckPanel::Options options = ImageCheckPanel::variantA();
    options.pictureBox = QStringLiteral("图片框1");
    options.shownOnFocus = QStringList{options.frame};
    options.fetchFirst = true;
    options.resetCaption = std::nullopt;
    return options;
}

ControlTable controls()
{
    ControlTable table{
        {K::PictureButton, "超级按钮1", {10, 10, 328, 500}},
        {K::Label, {}, {350, 12, 320, 20}, "三排三格（9图）商品屏示换图特效代码"},
        {K::Label, {}, {350, 44, 64, 16}, "图片张数："},
        {K::Combo, kCount, {416, 41, 80, 22}, {}, 0, {}, {"3排9张", "1排3张"}, 0},
        {K::Label, {}, {510, 44, 120, 16}, "图片大小：310*460"},
    };
    ControlTable groups = kGroup.controls();
    // The first group starts checked, so group() finds a checked button from the start.
    groups.first().flags = ControlRow::Checked;
    table += groups;
    table += ControlTable{
        {K::Group, kRows, {350, 70, 640, kNineHeight}},
        {K::Label,
         "标签_表头",
         {8, 10, 624, 16},
         "序号       图片A                图片B                  商品链接            价格     销售量",
         0,
         kRows,
         {kNumbers.name(1), kFirst.name(1), kSecond.name(1), kLinks.name(1), kPrices.name(1), kSales.name(1)}},
    };
    for (const NumberedRows &rows : {kNumbers, kFirst, kSecond, kLinks, kPrices, kSales})
        table += rows.controls();
    // The two notes share one place; applyLayout() shows one of them and hides the other, and the
    // one-row note starts hidden to match the nine-picture start.
    table += ControlTable{
        {K::Label, {}, {350, 418, 56, 16}, "背景颜色"},
        {K::Edit, "编辑框_颜色", {408, 414, 80, 24}, "#FFBE7D"},
        {K::ColourPicker, "颜色选择器1", {492, 414, 24, 24}},
        {K::Label,
         kNineNote,
         {350, 446, 640, 34},
         "注意：同一页面不能有相同的编组，否则会失去效果，假如，你已经在同一页面添加了第1组模\r\n      "
         "板如果想添加第二个模板效果，必须要从第2组模板里生成代码，以此类推。"},
        {K::Label,
         kOneRowNote,
         {350, 446, 640, 16},
         "注意：一排3张图 同一页面只能使用一个编组。否则第二和以后的编组会失去效果。",
         ControlRow::Hidden},
    };
    table += buttonBar({648, 490}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
    // The frame lies over the sample picture and shows the picture at the size
    // the cells take.
    ImageCheckPanel::Layout layout{
        {6, 6, 336, 516}, {310, 460}, QStringLiteral("如果不显示图片，请确认图片地址是否正确")};
    layout.initialCaption = QStringLiteral("请选择要查看的图片地址");
    layout.closeButton.clear();
    table += ImageCheckPanel::controls(panelOptions(), layout);
    return table;
}

} // namespace

PictureSwapsWindow::PictureSwapsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::PictureSwaps,
                    .title = QStringLiteral("3图/9图/正反/变色/换图特效"),
                    .demonstration = Demonstration(21),
                    .size = QSize(1000, 530),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片A〗〖图片B〗〖商品链接〗〖价格〗〖销量〗中所有内容。")}},
                    .rows = {kNumbers, kFirst, kSecond, kLinks, kPrices, kSales}})
{
    auto *sample = form().get<QPushButton>(QStringLiteral("超级按钮1"));
    sample->setIcon(QIcon(drawings::nineCells(QSize(310, 480))));
    sample->setIconSize(QSize(310, 480));
    EffectKit &p = kit();
    // The sample button opens constants::kMakerShop through the services passed to the window.
    p.onClick(QStringLiteral("超级按钮1"), [&services] { services.openAddress(constants::kMakerShop); });
    p.pairColour(QStringLiteral("颜色选择器1"), QStringLiteral("编辑框_颜色"));

    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());
    // The tooltip asks the user to click a picture address before pressing the check button.
    form()
        .widget(QStringLiteral("按钮_检查图片"))
        ->setToolTip(QStringLiteral("亲！您先点一下图片地址再来点我才能看到图片哦！"));

    // The window opens in the nine-picture layout.
    auto *count = form().get<QComboBox>(kCount);
    // The combo already stands at index 0 from its control row, so setCurrentIndex(0) emits no
    // currentIndexChanged; the explicit applyLayout() call below is what lays out the window at
    // start.
    connect(count, &QComboBox::currentIndexChanged, this, &PictureSwapsWindow::applyLayout);
    count->setCurrentIndex(0);
    applyLayout();
}

// Index 1 is the "1排3张" entry, the one-row layout.
bool PictureSwapsWindow::oneRow() const { return form().get<QComboBox>(kCount)->currentIndex() == 1; }

int PictureSwapsWindow::group() const { return checkedNumber(form(), kGroup.names()); }

void PictureSwapsWindow::applyLayout()
{
    const bool one = oneRow();
    QWidget *rows = form().widget(kRows);
    // Only the height changes: 134 in the one-row layout, 336 otherwise.
    rows->resize(rows->width(), one ? kThreeHeight : kNineHeight);
    // Rows 4 to 9 go with the box's lower part; hidden, they keep their texts and
    // take no focus.
    showCountedRows(one ? 3 : kCells);
    form().widget(kNineNote)->setVisible(!one);
    form().widget(kOneRowNote)->setVisible(one);
    // The groups matter only in the nine-picture layout; templatePath() ignores them in the
    // one-row one.
    for (const QString &group : kGroup.names())
        form().widget(group)->setVisible(!one);
}

QString PictureSwapsWindow::templatePath() const
{
    // The one-row template takes no group number, so any checked group gives the same file there.
    return oneRow() ? QStringLiteral("picture-swap/one-row.html")
                    : QStringLiteral("picture-swap/nine/group-%1.html").arg(group());
}

SubstitutionList PictureSwapsWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The colour first: its word is common enough to be part of an address typed
    // below.
    SubstitutionList steps{p.fromControl(QStringLiteral("颜色"), QStringLiteral("编辑框_颜色"))};
    // The rows' steps come from the families handed over as .rows and run after the colour.
    return steps + rowSteps();
}
