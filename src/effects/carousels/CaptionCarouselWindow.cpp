/*
 * Builds the settings window for the five-tab caption carousel. controls() lays out one row per
 * tab with picture, link, caption and two colour edits, plus a size group. The constructor wires
 * picture tracking, the colour pickers, a handler that keeps the reserved height in step with the
 * picture height, and a viewer check. substitutions() derives tab widths and cover positions from
 * the picture width before filling the template.
 */
#include "CaptionCarouselWindow.h"

#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "preview/ImageViewer.h"

namespace {

using K = ControlRow::Kind;
const QString kPictures = QStringLiteral("编辑框_大图地址%1");
const QString kLinks = QStringLiteral("编辑框_链接地址%1");
const QString kCaptions = QStringLiteral("编辑框_标题%1");
const QString kTextColours = QStringLiteral("编辑框_文字颜色%1");
const QString kBackColours = QStringLiteral("编辑框_背景颜色%1");
const QString kBigWidth = QStringLiteral("编辑框大图尺寸宽");
const QString kBigHeight = QStringLiteral("编辑框大图尺寸高");
// Holds the module height the constructor keeps equal to the picture height plus kTabRow; the
// defaults agree, 400 + 30 = 430.
const QString kReserved = QStringLiteral("编辑框_模板占位");
const QString kAddress = QStringLiteral("透明标签_图片框地址");
constexpr int kTabs = 5;
constexpr int kTabRow = 30; // the caption row under the pictures

ControlTable controls()
{
    const QString rows = QStringLiteral("分组框1"), sizes = QStringLiteral("分组框2");
    // Indexed by n - 1 for n from 1 to kTabs, so it must hold at least kTabs colours.
    static const QStringList backs{"#80E000", "#FFA8FF", "#D8D800", "#0088FF", "#C06000"};
    ControlTable table{
        {K::Group, rows, {10, 8, 840, 186}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {140, 10, 60, 16}, "图片地址", 0, rows},
        {K::Label, {}, {380, 10, 60, 16}, "链接地址", 0, rows},
        {K::Label, {}, {552, 10, 40, 16}, "标题", 0, rows},
        {K::Label, {}, {630, 10, 60, 16}, "文字颜色", 0, rows},
        {K::Label, {}, {734, 10, 60, 16}, "背景颜色", 0, rows},
    };
    // Picture, link and caption edits carry two-digit numbers, colour edits and pickers one digit;
    // names(..., 2) and numbered(..., n, 1) in the constructor rely on this split.
    table += expand({K::Label, "编号%1", kTabs, 2, {12, 36, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }, 0, rows});
    table += expand({K::Edit, kPictures, kTabs, 2, {40, 32, 260, 24}, {0, 30}, [](int n) { return constants::samplePicture(constants::Sample::Slide, n); }, 0, rows});
    table += expand({K::Edit, kLinks, kTabs, 2, {306, 32, 200, 24}, {0, 30}, [](int) { return constants::kMakerShop; }, 0, rows});
    table += expand({K::Edit, kCaptions, kTabs, 2, {512, 32, 110, 24}, {0, 30},
                     [](int n) { return QStringLiteral("修改标题%1").arg(n); }, 0, rows});
    table += expand({K::Edit, kTextColours, kTabs, 1, {628, 32, 70, 24}, {0, 30}, [](int) { return QStringLiteral("#FFFFFF"); }, 0, rows});
    table += expand({K::ColourPicker, "颜色选择器_文字颜色%1", kTabs, 1, {702, 32, 24, 24}, {0, 30}, {}, 0, rows});
    table += expand({K::Edit, kBackColours, kTabs, 1, {732, 32, 70, 24}, {0, 30}, [](int n) { return backs[n - 1]; }, 0, rows});
    table += expand({K::ColourPicker, "颜色选择器_背景颜色%1", kTabs, 1, {806, 32, 24, 24}, {0, 30}, {}, 0, rows});
    table += ControlTable{
        {K::Group, sizes, {10, 200, 840, 52}},
        {K::Label, {}, {12, 20, 56, 16}, "大图尺寸", 0, sizes},
        {K::Edit, kBigWidth, {70, 16, 44, 24}, "950", 0, sizes},
        {K::Label, {}, {118, 20, 10, 16}, "X", 0, sizes},
        {K::Edit, kBigHeight, {130, 16, 44, 24}, "400", 0, sizes},
        {K::Label, {}, {178, 20, 20, 16}, "PX", 0, sizes},
        {K::Label, {}, {230, 20, 56, 16}, "模板占位", 0, sizes},
        {K::Edit, kReserved, {288, 16, 44, 24}, "430", 0, sizes},
        {K::Label, kAddress, {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    return table + buttonBar({506, 262}, 86, {bar::preview(), bar::check(QStringLiteral("检查图片")), bar::clear(),
                                              {"按钮2", "生成代码"}});
}

QStringList names(const QString &pattern, int digits) { return familyNames(pattern, kTabs, digits); }

} // namespace

// The trailing name matches the generate button given in controls().
CaptionCarouselWindow::CaptionCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::CaptionCarousel, QSize(860, 306), controls(), names(kLinks, 2),
                    // Pictures, links and captions; sizes and colours stay.
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗〖标题〗中所有内容。"), {},
                      names(kPictures, 2) + names(kLinks, 2) + names(kCaptions, 2)}},
                    QStringLiteral("按钮2")})
{
    EffectKit &p = kit();
    // No hint edit exists in this window, so each picture gets an empty hint and trackImages gets
    // an empty hint name.
    QList<EffectKit::ImageField> pictures;
    for (const QString &name : names(kPictures, 2))
        pictures.append({name, {}});
    p.trackImages(kAddress, {}, pictures);
    for (int n = 1; n <= kTabs; ++n) {
        p.pairColour(numbered(QStringLiteral("颜色选择器_文字颜色%1"), n, 1), numbered(kTextColours, n, 1));
        p.pairColour(numbered(QStringLiteral("颜色选择器_背景颜色%1"), n, 1), numbered(kBackColours, n, 1));
    }
    // The module reserves the pictures' height and the caption row's.
    p.onTextChanged(kBigHeight, [&p] {
        p.setText(kReserved, numbers::text(numbers::leading(p.text(kBigHeight)) + kTabRow));
    });

    // The label and caption are turned off below for the same reason: the window has no hint edit.
    // The viewer is sized from the size edits, with kTabRow passed along with the height.
    ViewerCheck check = ViewerCheck::centred({}, kAddress, names(kPictures, 2), {});
    check.width = ViewerCheck::Length::fromField(kBigWidth);
    check.height = ViewerCheck::Length::fromField(kBigHeight, kTabRow);
    check.browser = QSize(1000, 700);
    check.label = ViewerCheck::Label::Hidden;
    check.caption = ViewerCheck::Caption::None;
    ImageViewer::attach(p, check);
}

QString CaptionCarouselWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/caption-tabs.html"); }

SubstitutionList CaptionCarouselWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Five tabs share the width; the last takes what the division leaves, so the row is exactly
    // as wide as the pictures.
    const QWidget *width = form().widget(kBigWidth);
    // For example, a width of 953 gives tab() = 190 and a last tab of 953 − 4 × 190 = 193. The
    // covers then sit at 0, 190, 380, 570 and 760.
    const auto tab = [width] { return numbers::truncated(numbers::leading(controlText(width)) / kTabs); };
    SubstitutionList steps{
        p.fromControl("彩题占位", kReserved),
        {QStringLiteral("彩题末格宽"),
         [width, tab] { return numbers::text(numbers::leading(controlText(width)) - (kTabs - 1) * tab()); }},
        {QStringLiteral("彩题格宽"), [tab] { return numbers::text(tab()); }},
        p.fromControl("彩题宽", kBigWidth),
        p.fromControl("彩题高", kBigHeight),
    };
    // Each tab has a dimming cover at a fixed place over it. The shop's style sheet hides the
    // active one (class "hidden"), and the others must not move when it goes.
    for (int k = 1; k <= kTabs; ++k)
        steps.append({numbered(QStringLiteral("彩题位%1"), k, 1), [tab, k] { return numbers::text((k - 1) * tab()); }});
    // The colour families come before the free texts, as the comment below requires.
    steps += p.fromFamily("彩题字色%1", kTextColours, kTabs);
    steps += p.fromFamily("彩题底色%1", kBackColours, kTabs);
    // The free texts last, so that no later step looks into what a user typed.
    return steps + p.fromFamily("彩题图%1", kPictures, kTabs, 2) + p.fromFamily("彩题链%1", kLinks, kTabs, 2) +
           p.fromFamily("彩题字%1", kCaptions, kTabs, 2);
}
