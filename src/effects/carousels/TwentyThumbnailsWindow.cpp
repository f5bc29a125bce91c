/*
 * Editor window for twenty pictures with a link each, split into two group boxes of ten rows side
 * by side: rows 1 to 10 at the left, 11 to 20 at the right. A hidden label receives the address of
 * the picture being looked at; the viewer check reads it and opens at the screen's right edge.
 * Substitutions map the picture and link families to two-digit template words.
 */
#include "TwentyThumbnailsWindow.h"

#include "gen/Constants.h"
#include "preview/ImageViewer.h"

namespace {

using K = ControlRow::Kind;
const QString kPictures = QStringLiteral("编辑框_图片%1");
const QString kLinks = QStringLiteral("编辑框_链接%1");
const QString kAddress = QStringLiteral("透明标签_同步地址");
constexpr int kPictureCount = 20;
// Each group is 34 + 30 × 9 + 24 + 10 = 338 px tall.
constexpr int kPerGroup = 10;

// Rows first to first + 9 in a group of their own.
ControlTable group(const QString &name, int left, int first)
{
    ControlTable table{
        {K::Group, name, {left, 8, 480, 34 + 30 * (kPerGroup - 1) + 24 + 10}},
        {K::Label, {}, {8, 10, 30, 16}, "编号", 0, name},
        {K::Label, {}, {100, 10, 130, 16}, "图片地址（420*615）", 0, name},
        {K::Label, {}, {340, 10, 60, 16}, "链接地址", 0, name},
    };
    // `first` carries into each family, so the right group's numbers and fields continue from 11
    // instead of restarting at 1.
    table += expand({K::Label, "编号%1", kPerGroup, 2, {12, 36, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }, 0,
                     name, first});
    table += expand({K::Edit, kPictures, kPerGroup, 2, {40, 32, 250, 24}, {0, 30},
                     [](int n) { return constants::samplePicture(constants::Sample::Portrait, n); }, 0, name, first});
    // Every link starts with the same address, whatever its row.
    table += expand({K::Edit, kLinks, kPerGroup, 2, {296, 32, 174, 24}, {0, 30}, [](int) { return constants::kMakerShop; },
                     0, name, first});
    return table;
}

ControlTable controls()
{
    // The second group starts at x 500: the first one's 10 px left, its 480 px width and a 10 px
    // gap.
    ControlTable table = group(QStringLiteral("分组框1"), 10, 1) + group(QStringLiteral("分组框2"), 500, 11);
    table.append({K::Label, kAddress, {0, 0, 10, 10}, {}, ControlRow::Hidden});
    // The bar's y of 354 is 8 px below the groups' bottom edge (8 + 338 = 346); the window's 398
    // px height is 354 + 32 + 12.
    return table + buttonBar({636, 354}, 86, {bar::preview(), {"按钮_预览图片", "预览图片"}, bar::clear(), bar::generate()});
}

// All twenty names of a family, with two-digit numbers; used for the cleared fields, the tracked
// pictures and the viewer.
QStringList names(const QString &pattern) { return familyNames(pattern, kPictureCount, 2); }

} // namespace

TwentyThumbnailsWindow::TwentyThumbnailsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::TwentyThumbnails, QSize(990, 398), controls(), names(kLinks),
                    {{QStringLiteral("是否要清除所有内容？"), QStringLiteral("提示"), names(kPictures) + names(kLinks)}}})
{
    EffectKit &p = kit();
    QList<EffectKit::ImageField> pictures;
    // The pictures have no hint, matching the empty hint holder passed to trackImages.
    for (const QString &name : names(kPictures))
        pictures.append({name, {}});
    p.trackImages(kAddress, {}, pictures);

    // A narrow viewer at the screen's right edge leaves the window beside it in view.
    ViewerCheck check = ViewerCheck::rightEdge({420, 633}, kAddress, names(kPictures));
    check.button = QStringLiteral("按钮_预览图片");
    check.browser = QSize(500, 700);
    check.label = ViewerCheck::Label::Hidden;
    check.alsoWhitened = names(kLinks);
    ImageViewer::attach(p, check);
}

QString TwentyThumbnailsWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/twenty.html"); }

SubstitutionList TwentyThumbnailsWindow::substitutions() const
{
    // Two-digit words, so that no word is the beginning of another (二十图01 … 二十图20).
    const EffectKit &p = kit();
    return p.fromFamily("二十图%1", kPictures, kPictureCount, 2, 2) + p.fromFamily("二十链%1", kLinks, kPictureCount, 2, 2);
}
