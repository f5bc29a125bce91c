/*
 * Builds the poster carousel window: numbered rows of picture and link fields, an arrow choice, a
 * settings row with a picture-count combo, and the buttons. The combo decides how many rows show
 * and which template is used. The constructor draws the illustration, wires the controls, then
 * selects four pictures and shows that many rows. substitutions() joins the row families' steps,
 * the arrow steps shared with FullscreenCarouselEditor, and the size, reserve, centring and
 * transition fields. imageCheck() tells the image viewer which fields and which caption to use.
 */
#include "PosterCarouselWindow.h"

#include "FullscreenCarouselEditor.h"
#include "PosterSizing.h"
#include "gen/Constants.h"
#include "preview/ImageViewer.h"

#include "ui/drawings/Banners.h"
#include "ui/PictureBox.h"
#include "effects/WindowHost.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
// kClear is the 清除内容 button (按钮3). Both row families name it as their clearing button, and the
// window's clear entry binds it to its question.
const QString kRowsGroup = QStringLiteral("分组框1");
const QString kClear = QStringLiteral("按钮3");
// Each family has kRows fields, but only kDesignCount rows show at start, matching the combo's
// default item "4".
constexpr int kRows = 6;
constexpr int kDesignCount = 4;
// Both follow the count; the pictures are watched, and the check's caption names the row itself.
const NumberedRows kImages = NumberedRows{{K::Edit, "编辑框_图片地址%1", kRows, 1, {45, 35, 325, 24}, {0, 29},
                                           [](int n) { return constants::samplePicture(n); }, 0, kRowsGroup}}
                                 .fills("图片地址%1")
                                 .clearedBy(kClear)
                                 .picture("当前图片：图片地址 编号")
                                 .followsCount(0);
// Links share the pictures' 29 px step, so row n's link sits beside its picture at x 378: row 1 at
// y 35, row 6 at y 180. Every link defaults to the market home address.
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_图片链接%1", kRows, 1, {378, 35, 325, 24}, {0, 29},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("链接地址%1")
                                .shopLink()
                                .clearedBy(kClear)
                                .followsCount(0);
// The rows' numbers stay in sight, greyed beyond the count.
const NumberedRows kNumbers = NumberedRows{{K::Label, "编号%1", kRows, 1, {12, 39, 28, 16}, {0, 29},
                                            [](int n) { return padded(n, 3); }, 0, kRowsGroup}}
                                  .greysBeyondCount(0);
// Background of the two arrow fields while "不显示" is chosen; kWhite restores it for "自定义".
constexpr quint32 kGreyedArrow = 0xECECEC; // 15527148
constexpr quint32 kWhite = 0xFFFFFF;

} // namespace

ControlTable PosterCarouselWindow::controls()
{
    const QString &rows = kRowsGroup;
    const QString arrows = QStringLiteral("分组框2");
    const QString settings = QStringLiteral("分组框3");
    ControlTable table{
        {K::Picture, "图片框1", {0, 0, 740, 193}},
        {K::Label, "标签1", {11, 196, 720, 16},
         "基础版+专业版 2-6图全屏轮播。宽1000px以上不限制，高100px以上不限制，使用系统第一套模板自动居中。"},
        {K::Group, rows, {10, 226, 720, 217}},
        {K::Label, "透明标签_图片框地址", {11, 212, 709, 14}},
        {K::Label, {}, {12, 14, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {160, 14, 60, 16}, "图片地址", 0, rows, {kImages.name(1)}},
        {K::Label, {}, {510, 14, 60, 16}, "图片链接", 0, rows, {kLinks.name(1)}},
    };
    // Row by row, its number before its fields; rows beyond the design count start hidden.
    const ControlTable numbers = kNumbers.controls(), images = kImages.controls(), links = kLinks.controls();
    // For k 4 and 5 (rows 5 and 6) only the picture and link are hidden. The number label stays in
    // the table unhidden, since kNumbers greys rather than hides.
    for (int k = 0; k < kRows; ++k) {
        ControlRow number = numbers[k], image = images[k], link = links[k];
        if (k >= kDesignCount) {
            image.flags |= ControlRow::Hidden;
            link.flags |= ControlRow::Hidden;
        }
        table += ControlTable{number, image, link};
    }
    table += ControlTable{
        {K::Group, arrows, {10, 445, 720, 42}},
        {K::Label, {}, {10, 16, 60, 16}, "方向箭头：", 0, arrows},
        {K::Radio, "单选框1", {72, 15, 60, 18}, "不显示", 0, arrows},
        {K::Radio, "单选框2", {134, 15, 60, 18}, "自定义", ControlRow::Checked, arrows},
        {K::Edit, "编辑框_箭头1", {199, 14, 190, 20}, constants::kSampleArrowLeft, 0, arrows},
        {K::Label, {}, {394, 16, 66, 16}, "< 左  右 >", 0, arrows},
        {K::Edit, "编辑框_箭头2", {462, 14, 190, 20}, constants::kSampleArrowRight, 0, arrows},
        {K::PictureButton, "超级按钮_箭头素材下载", {658, 14, 56, 20}, "箭头素材", 0, arrows},
        {K::Group, settings, {10, 489, 720, 46}},
        {K::Label, {}, {10, 18, 52, 16}, "图片张数", 0, settings},
        {K::Combo, "组合框1", {64, 16, 44, 20}, {}, 0, settings, {"2", "3", "4", "5", "6"}, 2},
        {K::Label, {}, {126, 18, 52, 16}, "大图尺寸", 0, settings},
        {K::Edit, "编辑框大图尺寸1", {180, 16, 40, 20}, "1920", 0, settings},
        {K::Label, {}, {223, 18, 10, 16}, "X", 0, settings},
        {K::Edit, "编辑框大图尺寸2", {234, 16, 36, 20}, "500", 0, settings},
        {K::Label, {}, {272, 18, 18, 16}, "PX", 0, settings},
        {K::Label, {}, {310, 18, 52, 16}, "模板占位", 0, settings},
        {K::Edit, "编辑框模板占位", {364, 16, 36, 20}, "460", 0, settings},
        {K::Label, {}, {402, 18, 18, 16}, "PX", 0, settings},
        {K::Label, {}, {440, 18, 52, 16}, "居中调节", 0, settings},
        {K::Edit, "编辑框居中调节", {494, 16, 36, 20}, "485", 0, settings},
        {K::Label, {}, {532, 18, 18, 16}, "PX", 0, settings},
        {K::Radio, "单选框3", {570, 17, 50, 18}, "fade", ControlRow::Hidden | ControlRow::Checked, settings},
        {K::Radio, "单选框4", {622, 17, 60, 18}, "scrollx", ControlRow::Hidden, settings},
        {K::Edit, "编辑框_轮换", {0, 0, 10, 10}, "fade", ControlRow::Hidden}, // a control: scripts set and read it by name
        // The two notes take the room their wrapped lines need; the window grows by the same.
        {K::Label, "透明标签5", {7, 538, 476, 90},
         "【模板占位】：可以调节与下一模板的间隔，如果浏览出现数字1，适合调整小数值。\n\n"
         "【居中调节】：调节轮播居中位置，软件自动计算为专业版第一套系统模版参数，非第一套系统模版，必须手动调节，"
         "请浏览后自行调节（减小或加大参数）\n\n"},
        {K::Label, "透明标签8", {8, 630, 476, 32}, "以上参数说明，如有不懂，可以自行设置以上参数，多测试几次。浏览后看真实的效果。"},
        {K::Button, "按钮_预览效果", {491, 544, 75, 32}, "预览效果", ControlRow::Disabled},
        {K::Button, "按钮_检查图片", {573, 544, 75, 32}, "预览图片"},
        {K::Button, "按钮3", {654, 544, 75, 32}, "清除内容"},
        {K::Button, "按钮4", {491, 584, 239, 32}, "生成代码"},
    };
    // The last note ends at y 662 (630 + 32), which the window's height of 668 leaves room for.
    return table;
}

PosterCarouselWindow::PosterCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::PosterCarousel,
                    .title = QStringLiteral("全屏轮播（带缩略图/箭头）"),
                    .demonstration = Demonstration(2),
                    .size = QSize(745, 668),
                    .controls = controls(),
                    .clears = {{.question = QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"), .button = kClear}},
                    .generateButton = QStringLiteral("按钮4"),
                    .rows = {kImages, kLinks, kNumbers}})
{
    // The illustration is drawn at the picture box's own size, 740 × 193.
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::carouselIllustration(QSize(740, 193), false));
    // Without a host the arrow link is empty, and wireArrowMaterial then leaves "箭头素材" disabled
    // with a tooltip.
    wire(host ? host->arrowMaterial() : MaterialLink{});
    // Index 2 is the item "4". Qt emits currentIndexChanged only when the index actually changes,
    // so if the combo already holds 2 the handler wired above does not run. That is why
    // showCountedRows is called directly next.
    form().get<QComboBox>(QStringLiteral("组合框1"))->setCurrentIndex(2);
    showCountedRows(kDesignCount);
}

int PosterCarouselWindow::imageCount() const
{
    // Items run "2" … "6", so the count is the index plus 2: index 0 gives 2 and index 4 gives 6.
    return form().get<QComboBox>(QStringLiteral("组合框1"))->currentIndex() + 2;
}

// The module keeps "模板占位" free for the poster, which the height rule makes 40 px less than the
// poster's own; the poster then reached 40 px into the module below. The module reserves at least
// the poster's height, so the field only adds space below it.
QString PosterCarouselWindow::templatePath() const
{
    // One template per count; four pictures read fullscreen-carousel/poster/4.html.
    return QStringLiteral("fullscreen-carousel/poster/%1.html").arg(imageCount());
}

SubstitutionList PosterCarouselWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Row steps come first, then the arrow steps, then the fixed fields.
    SubstitutionList steps = rowSteps();
    steps += FullscreenCarouselEditor::arrowSteps(p);
    // 轮换效果 comes from the hidden 编辑框_轮换, which holds "fade" unless a script sets it, and not from
    // the hidden fade and scrollx radios.
    steps += SubstitutionList{
        p.fromControl("轮换效果", "编辑框_轮换"),      p.fromControl("大图尺寸1", "编辑框大图尺寸1"),
        p.fromControl("大图尺寸2", "编辑框大图尺寸2"), p.fromControl("模板占位", "编辑框模板占位"),
        p.fromControl("居中调节", "编辑框居中调节"),
    };
    return steps;
}

ViewerCheck PosterCarouselWindow::imageCheck()
{
    // Full-width check over the picture family's names, with the tracking caption as its label.
    ViewerCheck check = ViewerCheck::fullWidth(QStringLiteral("透明标签_图片框地址"), kImages.names());
    // This window has no hint holder: the caption names the matching row itself.
    for (const EffectKit::ImageField &field : rowRoles::imageFields({kImages}))
        check.hints.append(field.hint);
    return check;
}

void PosterCarouselWindow::wire(const MaterialLink &arrows)
{
    EffectKit &p = kit();
    // Index n shows n+2 rows, the same count imageCount() reports.
    connect(form().get<QComboBox>(QStringLiteral("组合框1")), &QComboBox::currentIndexChanged, this,
            [this](int index) { showCountedRows(index + 2); });

    // Both arrow fields get the same colour, applied to the widgets found by their names.
    auto paintArrows = [this](quint32 colour) {
        for (const char *name : {"编辑框_箭头1", "编辑框_箭头2"})
            setControlBackground(form().widget(QString::fromUtf8(name)), colour);
    };
    // "不显示" greys both arrow fields and "自定义" makes them white again. Nothing paints them at
    // construction.
    p.onClick("单选框1", [paintArrows] { paintArrows(kGreyedArrow); });
    p.onClick("单选框2", [paintArrows] { paintArrows(kWhite); });

    // Same rules as the other poster windows: width 1920 keeps centring 485, and height 500 keeps
    // a reserve of 460.
    posterSizing::coupleCentring(p, QStringLiteral("编辑框大图尺寸1"), QStringLiteral("编辑框居中调节"));
    posterSizing::coupleHeight(p, QStringLiteral("编辑框大图尺寸2"), QStringLiteral("编辑框模板占位"), 40);

    FullscreenCarouselEditor::wireArrowMaterial(p, arrows);

    // The hint holder is left empty because the caption itself names the matching row.
    p.trackImages(QStringLiteral("透明标签_图片框地址"), QString(), imageFields());
    ImageViewer::attach(p, imageCheck());
}
