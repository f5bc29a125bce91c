#include "BlindsWindow.h"

#include "ui/drawings/PictureEffects.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kRowsGroup = QStringLiteral("分组框1");
const QSize kSampleSize(651, 274);
constexpr int kRows = 2;
const NumberedRows kPictures = NumberedRows{{K::Edit, "编辑框_图片%1", kRows, 1, {70, 32, 330, 24}, {0, 30},
                                             [](int n) { return constants::samplePicture(constants::Sample::Slide, n); },
                                             0, kRowsGroup}}
                                   .fills("图片%1")
                                   .clearedBy();
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接%1", kRows, 1, {408, 32, 232, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("链接%1")
                                .shopLink()
                                .clearedBy();

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    ControlTable table{
        {K::Picture, "图片框1", {10, 8, kSampleSize.width(), kSampleSize.height()}},
        {K::Group, rows, {10, 290, 651, 128}},
        {K::Label, {}, {10, 10, 56, 16}, "图片编号", 0, rows},
        {K::Label, {}, {150, 10, 60, 16}, "图片地址", 0, rows},
        {K::Label, {}, {470, 10, 60, 16}, "链接地址", 0, rows},
    };
    table += expand({K::Label, "编号%1", kRows, 3, {18, 36, 40, 16}, {0, 30}, [](int n) { return padded(n, 3); }, 0, rows});
    table += kPictures.controls() + kLinks.controls();
    table += ControlTable{
        {K::Label, {}, {10, 98, 56, 16}, "图片尺寸", 0, rows},
        {K::Edit, "编辑框_图尺寸宽", {70, 94, 50, 24}, "1920", 0, rows},
        {K::Label, {}, {124, 98, 10, 16}, "X", 0, rows},
        {K::Edit, "编辑框_图尺寸高", {138, 94, 50, 24}, "400", 0, rows},
        {K::Label, {}, {192, 98, 20, 16}, "PX", 0, rows},
    };
    return table + buttonBar({413, 428}, 86,
                             {bar::preview(), bar::clear(), {QStringLiteral("按钮2"), QStringLiteral("生成代码")}});
}

} // namespace

BlindsWindow::BlindsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Blinds,
                    .title = QStringLiteral("百页渐变显现效果"),
                    .demonstration = Demonstration(22),
                    .size = QSize(671, 470),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。")}},
                    .generateButton = QStringLiteral("按钮2"),
                    .rows = {kPictures, kLinks}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::blinds(kSampleSize));
}

// The stored template (blinds.html) lays its ten strips of 95 px over the left 950 px of the stage,
// which only works for a 950 px picture: at the default 1920 the stage runs off the column to the
// right and its right half never changes. The variant beside it centres the stage on the module and
// cuts it into ten strips of a tenth of its width each, every strip showing its own tenth of both
// pictures; at 950 px it is the stored effect.
QString BlindsWindow::templatePath() const { return QStringLiteral("picture-animation/blinds-full-width.html"); }

double BlindsWindow::stageWidth() const { return numbers::leading(kit().text(QStringLiteral("编辑框_图尺寸宽"))); }

SubstitutionList BlindsWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        // The stage starts at the module's middle and goes back by half its width; each strip is a
        // tenth of it wide (the slides of a strip need a width of their own in px: the library
        // makes their list 999999 px wide). First, so that no typed text meets these words.
        {QStringLiteral("百页半宽"), [this] { return numbers::text(stageWidth() / 2); }},
        {QStringLiteral("百页条宽"), [this] { return numbers::text(stageWidth() / 10); }},
    };
    return steps + rowSteps() +
           SubstitutionList{p.fromControl(QStringLiteral("尺寸宽"), QStringLiteral("编辑框_图尺寸宽")),
                            p.fromControl(QStringLiteral("尺寸高"), QStringLiteral("编辑框_图尺寸高"))};
}
