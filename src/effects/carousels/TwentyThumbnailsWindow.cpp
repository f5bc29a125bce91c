#include "TwentyThumbnailsWindow.h"

#include "gen/Constants.h"
#include "preview/ImageViewer.h"

namespace {

using K = ControlRow::Kind;
const QString kAddress = QStringLiteral("透明标签_同步地址");
constexpr int kPerGroup = 10;

// Rows 1 … 10 stand in the left group, rows 11 … 20 in the right one; each half is a family of its
// own with the same roles.
NumberedRows pictures(const QString &group, int first)
{
    return NumberedRows{{K::Edit, "编辑框_图片%1", kPerGroup, 2, {40, 32, 250, 24}, {0, 30},
                         [](int n) { return constants::samplePicture(constants::Sample::Portrait, n); }, 0, group, first}}
        .fills("二十图%1", 2)
        .clearedBy()
        .picture();
}

NumberedRows links(const QString &group, int first)
{
    return NumberedRows{{K::Edit, "编辑框_链接%1", kPerGroup, 2, {296, 32, 174, 24}, {0, 30},
                         [](int) { return constants::kMakerShop; }, 0, group, first}}
        .fills("二十链%1", 2)
        .shopLink()
        .clearedBy();
}

const QString kLeft = QStringLiteral("分组框1"), kRight = QStringLiteral("分组框2");
// Two-digit words, so that no word is the beginning of another (二十图01 … 二十图20).
const QList<NumberedRows> kRows{pictures(kLeft, 1), pictures(kRight, 11), links(kLeft, 1), links(kRight, 11)};

// Rows first to first + 9 in a group of their own.
ControlTable group(const QString &name, int left, int first)
{
    ControlTable table{
        {K::Group, name, {left, 8, 480, 34 + 30 * (kPerGroup - 1) + 24 + 10}},
        {K::Label, {}, {8, 10, 30, 16}, "编号", 0, name},
        {K::Label, {}, {100, 10, 130, 16}, "图片地址（420*615）", 0, name},
        {K::Label, {}, {340, 10, 60, 16}, "链接地址", 0, name},
    };
    table += expand({K::Label, "编号%1", kPerGroup, 2, {12, 36, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }, 0,
                     name, first});
    return table + pictures(name, first).controls() + links(name, first).controls();
}

ControlTable controls()
{
    ControlTable table = group(kLeft, 10, 1) + group(kRight, 500, 11);
    table.append({K::Label, kAddress, {0, 0, 10, 10}, {}, ControlRow::Hidden}); // a control: scripts read it by name
    return table + buttonBar({636, 354}, 86, {bar::preview(), {"按钮_预览图片", "预览图片"}, bar::clear(), bar::generate()});
}

} // namespace

TwentyThumbnailsWindow::TwentyThumbnailsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::TwentyThumbnails,
                    .title = QStringLiteral("20小图轮播大图左侧展示"),
                    .demonstration = Demonstration(48),
                    .size = QSize(990, 398),
                    .controls = controls(),
                    .clears = {{QStringLiteral("是否要清除所有内容？"), QStringLiteral("提示")}},
                    .rows = kRows})
{
    EffectKit &p = kit();
    p.trackImages(kAddress, {}, imageFields());

    // A narrow viewer at the screen's right edge leaves the window beside it in view.
    ViewerCheck check = ViewerCheck::rightEdge({420, 633}, kAddress, pictureNames());
    check.button = QStringLiteral("按钮_预览图片");
    check.browser = QSize(500, 700);
    check.label = ViewerCheck::Label::Hidden;
    check.alsoWhitened = rowRoles::linkFields(kRows);
    ImageViewer::attach(p, check);
}

QString TwentyThumbnailsWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/twenty.html"); }

SubstitutionList TwentyThumbnailsWindow::substitutions() const
{
    return rowSteps();
}
