#include "SideThumbnailsWindow.h"

#include "ThumbnailRows.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "preview/ImageViewer.h"

#include <QComboBox>

#include <cmath>

namespace {

using K = ControlRow::Kind;
const QString kCount = QStringLiteral("组合框1");
const QString kBigWidth = QStringLiteral("编辑框_大图尺寸宽");
const QString kBigHeight = QStringLiteral("编辑框_大图尺寸高");
const QString kThumbWidth = QStringLiteral("编辑框_小图尺寸宽");
const QString kThumbHeight = QStringLiteral("编辑框_小图尺寸高");
const QString kTop = QStringLiteral("编辑框_小图据顶");
const QString kLeft = QStringLiteral("编辑框_小图距左");
const QString kReserved = QStringLiteral("编辑框模板占位");
// The thumbnails are centred in the shop's 950 px column, whatever the big width field holds.
constexpr double kColumn = 950;
constexpr int kRowsTop = 38;

const ThumbnailRows &rows()
{
    static const ThumbnailRows r{.big = QStringLiteral("编辑框_大图地址%1"),
                                 .small = QStringLiteral("编辑框_小图地址%1"),
                                 .links = QStringLiteral("编辑框_链接%1"),
                                 .count = 5,
                                 .nameDigits = 2,
                                 .numberDigits = 3,
                                 .copyLabel = QStringLiteral("透明标签31"),
                                 .bigCaption = QStringLiteral("大图地址"),
                                 .smallCaption = QStringLiteral("小图地址"),
                                 .linkCaption = QStringLiteral("点图片打开链接地址"),
                                 .bigWord = QStringLiteral("带缩大图%1"),
                                 .smallWord = QStringLiteral("带缩小图%1"),
                                 .linkWord = QStringLiteral("带缩链接%1"),
                                 .wordDigits = 1,
                                 .group = QStringLiteral("分组框1"),
                                 .place = {10, kRowsTop, 720, 0},
                                 .linkText = constants::kMarketHome};
    return r;
}

// Rows 1 and 2 always count; rows 3 to 5 follow the count.
QList<NumberedRows> families()
{
    QList<NumberedRows> counted;
    for (const NumberedRows &family : rows().families())
        counted.append(family.family.kind == ControlRow::Kind::Label ? family.greysBeyondCount(2) : family.followsCount(2));
    return counted;
}

double number(const EffectKit &p, const QString &name) { return numbers::leading(p.text(name)); }

// A computed size as text; a division by zero gives no size at all, written as "0".
QString sizeText(double value) { return numbers::text(std::isfinite(value) ? numbers::whole(value) : 0); }

ControlTable controls()
{
    const QString settings = QStringLiteral("分组框2");
    ControlTable table{
        {K::Label, {}, {12, 12, 56, 16}, "图片张数"},
        {K::Combo, kCount, {70, 9, 50, 22}, {}, 0, {}, {"2", "3", "4", "5"}, 2},
        {K::Label, {}, {150, 12, 200, 16}, "大图尺寸：宽950px 高不限"},
    };
    table += rows().controls();
    const int top = kRowsTop + rows().height() + 6;
    table += ControlTable{
        {K::Group, settings, {10, top, 720, 82}, "代码支持：扶持版、标准版、拓展版"},
        {K::Label, {}, {12, 24, 56, 16}, "大图尺寸", 0, settings},
        {K::Edit, kBigWidth, {70, 20, 44, 24}, "950", 0, settings},
        {K::Label, {}, {118, 24, 10, 16}, "X", 0, settings},
        {K::Edit, kBigHeight, {130, 20, 44, 24}, "450", 0, settings},
        {K::Label, {}, {178, 24, 18, 16}, "px", 0, settings},
        {K::Label, {}, {212, 24, 56, 16}, "小图尺寸", 0, settings},
        {K::Edit, kThumbWidth, {270, 20, 44, 24}, "120", 0, settings},
        {K::Label, {}, {318, 24, 10, 16}, "X", 0, settings},
        {K::Edit, kThumbHeight, {330, 20, 44, 24}, "57", 0, settings},
        {K::Label, {}, {378, 24, 18, 16}, "px", 0, settings},
        {K::Label, {}, {412, 24, 98, 16}, "小图位置：距顶", 0, settings},
        {K::Edit, kTop, {512, 20, 44, 24}, "383", 0, settings},
        {K::Label, {}, {562, 24, 28, 16}, "距左", 0, settings},
        {K::Edit, kLeft, {592, 20, 44, 24}, "219", 0, settings},
        {K::Label, {}, {640, 24, 18, 16}, "px", 0, settings},
        {K::Label, {}, {12, 54, 56, 16}, "模板占位", 0, settings},
        {K::Edit, kReserved, {70, 50, 44, 24}, "450", 0, settings},
        {K::Label, {}, {212, 54, 440, 16}, "调整“小图大小”“距顶”“距左”参数 小图可以显示任何大小任何位置", 0, settings},
        // The current picture's address and hint: hidden, kept as controls that scripts read by name.
        {K::Edit, "编辑框_图片浏览地址", {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Edit, "编辑框_提示文字", {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    return table + buttonBar({386, top + 92}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
}

int windowHeight() { return kRowsTop + rows().height() + 6 + 82 + 10 + 32 + 12; }

} // namespace

SideThumbnailsWindow::SideThumbnailsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::SideThumbnails,
                    .title = QStringLiteral("图片轮播（带缩略图）"),
                    .demonstration = Demonstration(9),
                    .size = QSize(740, windowHeight()),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。")}},
                    .rows = families()})
{
    EffectKit &p = kit();
    p.trackImages("编辑框_图片浏览地址", "编辑框_提示文字", imageFields());
    p.copyOnClick(rows().copyLabel, rows().copies(), EffectKit::CopyMode::SetDirectly);
    p.onTextChanged(kBigHeight, [this] { onBigHeightChanged(); });
    p.onTextChanged(kThumbHeight, [this] { placeThumbnailsTop(); });
    p.onTextChanged(kThumbWidth, [this] { onThumbnailWidthChanged(); });
    // A selection counts even when it picks the item already shown (`activated`); a change made by
    // the program counts too.
    auto *count = form().get<QComboBox>(kCount);
    connect(count, &QComboBox::activated, this, &SideThumbnailsWindow::onCountSelected);
    connect(count, &QComboBox::currentIndexChanged, this, &SideThumbnailsWindow::onCountSelected);
    // The window opens with every row in sight before a count is chosen; the rows the count
    // leaves out are greyed until then.
    greyCountedRowsBeyond(imageCount());

    ViewerCheck check = ViewerCheck::centred({970, 500}, "编辑框_图片浏览地址", pictureNames(), "编辑框_提示文字");
    check.caption = ViewerCheck::Caption::PerMatch;
    ImageViewer::attach(p, check);
}

void SideThumbnailsWindow::onBigHeightChanged()
{
    EffectKit &p = kit();
    p.setText(kReserved, p.text(kBigHeight));
    placeThumbnailsTop();
}

// The thumbnails sit 10 px above the big pictures' bottom edge.
void SideThumbnailsWindow::placeThumbnailsTop()
{
    EffectKit &p = kit();
    p.setText(kTop, sizeText(number(p, kBigHeight) - number(p, kThumbHeight) - 10));
}

// The row is centred with 10 px per thumbnail for its gaps, and the thumbnails keep the big
// pictures' shape.
void SideThumbnailsWindow::onThumbnailWidthChanged()
{
    EffectKit &p = kit();
    const double w = numbers::whole(number(p, kThumbWidth));
    p.setText(kLeft, sizeText((kColumn - (w + 10) * imageCount()) / 2));
    p.setText(kThumbHeight, sizeText(number(p, kBigHeight) / (number(p, kBigWidth) / w)));
}

// A chosen count centres the row with 8 px per thumbnail and shows the rows up to it.
void SideThumbnailsWindow::onCountSelected(int index)
{
    EffectKit &p = kit();
    const int n = index + 2;
    const double w = numbers::whole(number(p, kThumbWidth));
    p.setText(kLeft, sizeText((kColumn - (w + 8) * n) / 2));
    showCountedRows(n);
}

int SideThumbnailsWindow::imageCount() const { return form().get<QComboBox>(kCount)->currentIndex() + 2; }

QString SideThumbnailsWindow::templatePath() const
{
    return QStringLiteral("thumbnail-carousel/side-thumbnails/%1.html").arg(imageCount());
}

SubstitutionList SideThumbnailsWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        p.fromControl("带缩大图宽", kBigWidth), p.fromControl("带缩大图高", kBigHeight),
        p.fromControl("带缩小图宽", kThumbWidth), p.fromControl("带缩小图高", kThumbHeight),
        p.fromControl("带缩据顶", kTop), p.fromControl("带缩距左", kLeft),
        p.fromControl("带缩占位", kReserved),
    };
    // Each thumbnail has a dimming cover at a fixed place over it (5 px margins). The shop's style
    // sheet hides the active one (class "hidden"), and the others must not move when it goes.
    const QWidget *thumbWidth = form().widget(kThumbWidth);
    for (int k = 1; k <= 5; ++k)
        steps.append({numbered(QStringLiteral("带缩位%1"), k, 1), [thumbWidth, k] {
                          return numbers::text((k - 1) * (numbers::leading(controlText(thumbWidth)) + 10) + 5);
                      }});
    // Only pictures 1 … N exist in the N-picture template; the addresses go last.
    return steps + rowSteps();
}
