#include "HotSellersWindow.h"

#include "ui/drawings/Showcases.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"
#include "effects/WindowHost.h"

namespace {

using K = ControlRow::Kind;
const QString kHeading = QStringLiteral("标签_表头");
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kProducts = 8;

// Each column is a family of eight fields, one row per product, all cleared.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    return NumberedRows{{K::Edit, pattern, kProducts, 1, {x, 32, width, 24}, {0, 31}, std::move(text), 0, kRowsGroup}}
        .clearedBy();
}

const NumberedRows kPictures =
    column("编辑框_图片A%1", 46, 284, [](int n) { return constants::samplePicture(constants::Sample::Item, 2 - n % 2); })
        .fills("图片%1")
        .picture("当前图片：图片地址 序号");
const NumberedRows kLinks =
    column("编辑框_链接A%1", 336, 200, [](int) { return constants::kMarketHome; }).fills("链接%1").shopLink();
const NumberedRows kTitles =
    column("编辑框_标题A%1", 542, 148, [](int n) { return QStringLiteral("%1修改标题").arg(n); }).fills("标题%1");
const NumberedRows kPrices = column("编辑框_价格%1", 696, 100, [](int) { return QStringLiteral("88.00"); }).fills("价格%1");
const NumberedRows kFavourites =
    column("编辑框_收藏%1", 802, 58, [](int) { return QStringLiteral("188"); }).fills("收藏%1");
const NumberedRows kSales = column("编辑框_销量%1", 866, 60, [](int) { return QStringLiteral("66"); }).fills("销量%1");

// The frame shows with the focus on the check button; the caption and the hint only once a field
// matched, and the picture box goes again with the frame.
ImageCheckPanel::Options panelOptions()
{
    ImageCheckPanel::Options options = ImageCheckPanel::variantA();
    options.shownOnFocus = QStringList{options.frame, options.pictureBox};
    options.showFrameOnCheck = false;
    options.shownOnMatch = QStringList{QStringLiteral("透明标签_图片提示"), options.captionLabel};
    options.hiddenOnReset = QStringList{options.pictureBox, QStringLiteral("透明标签_图片提示")};
    return options;
}

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 960, 150}},
        {K::Group, rows, {10, 168, 960, 292}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows, {QStringLiteral("编号01")}},
        {K::Label, kHeading, {46, 10, 900, 16},
         "图片地址（310*310）          商品链接                  商品标题          商品价格  收藏   销量", 0, rows,
         {kPictures.name(1), kLinks.name(1), kTitles.name(1), kPrices.name(1),
          kFavourites.name(1), kSales.name(1)}},
    };
    table += expand({K::Label, "编号%1", kProducts, 2, {14, 36, 26, 16}, {0, 31}, [](int n) { return padded(n, 2); }, 0, rows});
    for (const NumberedRows &family : {kPictures, kLinks, kTitles, kPrices, kFavourites, kSales})
        table += family.controls();
    table += ControlTable{
        {K::Button, "按钮_生成代码", {892, 470, 78, 32}, "生成代码"},
    };
    table += buttonBar({634, 470}, 86, {bar::preview(), bar::check(), bar::clear()});
    table += ImageCheckPanel::controls(panelOptions(), {{610, 8, 362, 452}, {330, 330}, "如果不显示图片，请确认图片地址是否正确。"});
    return table;
}

} // namespace

HotSellersWindow::HotSellersWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::HotSellers,
                    .title = QStringLiteral("商品展示轮播（8款热销）"),
                    .demonstration = Demonstration(31),
                    .size = QSize(980, 514),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖商品链接〗〖商品标题〗〖商品价格〗〖收藏〗〖销量〗中所有内容。")}},
                    .rows = {kPictures, kLinks, kPrices, kSales, kFavourites, kTitles}}),
      m_host(host)
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::hotSellers(QSize(960, 150)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());
}

QString HotSellersWindow::templatePath() const
{
    // The mended copy of the stored template (hot8.html, kept as it came): there the previous and
    // next buttons are empty 26 x 110 boxes holding one full-width blank, so a shop page shows
    // nothing to click; and the current thumbnail is marked only by a class no shop page styles,
    // so the eight thumbnails look alike whichever product shows. The copy draws the buttons as
    // grey bars with an arrow sign, and lays the thumbnails under covers, the triggers, whose
    // current one is lifted by the marketplace's own "hidden" class. The stored link box writes
    // the product address out as its text, which a customer reads as a raw address in a field on
    // the showcase; the copy's box keeps the link and says where it leads instead. All else is the
    // same.
    return QStringLiteral("showcase/hot8-shop.html");
}

SubstitutionList HotSellersWindow::substitutions() const
{
    const WindowHost *host = m_host;
    SubstitutionList steps{{QStringLiteral("商品链接"), [host] { return host ? host->shopAddress() : QString(); }}};
    return steps + rowSteps();
}
