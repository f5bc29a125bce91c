/*
 * Builds the shop-sign navigation editor. It has a settings group for the sign picture and bar,
 * one row per label (text, address, width and two colours), a read-only strip of boxes previewing
 * the labels, and a colour scratch field whose arrows copy its colour into every row. Edits to a
 * width or the gap re-lay the strip and recompute the total, and edits to a label text are copied
 * into its strip box. On generation the sign values are filled first; labelsCode() then fills one
 * snippet per non-blank label and the joined result goes into the label-group placeholder.
 */
#include "CustomNavigationWindow.h"

#include "gen/ContextSlots.h"
#include "gen/Constants.h"
#include "gen/Numbers.h"
#include "gen/Templates.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

using K = ControlRow::Kind;
// The per-row width and design lists below hold 11 entries and are indexed up to kLabels, so
// kLabels must not exceed 11.
constexpr int kLabels = CustomNavigationWindow::kLabels;
const QString kText = QStringLiteral("编辑框_标签文字%1");
const QString kLink = QStringLiteral("编辑框_导航地址%1"); // two digits: 01 … 11
const QString kWidth = QStringLiteral("编辑框_标签宽%1");
const QString kTextColour = QStringLiteral("编辑框_文字颜色%1");
const QString kBackColour = QStringLiteral("编辑框_导航底色%1");
const QString kStripBox = QStringLiteral("编辑框%1"); // two digits: 01 … 11
const QString kGap = QStringLiteral("编辑框_标签间隔");
const QString kTotal = QStringLiteral("编辑框_标签宽和");
const QString kScratch = QStringLiteral("编辑框_选色器");
constexpr int kStripHeight = 30;
// Far beyond any page, yet safe to add up in an int and to give a widget.
constexpr double kLargest = 32767;

// There are only six texts: value() gives an empty string for rows 7 on, and labelsCode() skips
// blank rows, so by default six labels are generated.
const QStringList kDefaultTexts{"本店首页", "全部商品", "专业版", "标准版", "拓展版", "自己设置"};
const QList<int> kDefaultWidths{80, 120, 80, 80, 80, 100, 60, 50, 40, 80, 150};
// Where the strip's boxes stand until the first layout.
const QList<int> kDesignX{0, 80, 200, 280, 360, 440, 520, 580, 630, 670, 750};
// kDesignX above is the running sum of these widths at gap 0: 0, 0 + 80 = 80, 80 + 120 = 200, and
// so on up to 750.
const QList<int> kDesignWidths{80, 120, 80, 80, 80, 80, 60, 50, 40, 80, 150};

// The value is clamped to [low, 32767] after truncated() so it fits an int and a widget geometry:
// 40000 gives 32767, and -12 with low 0 gives 0.
int clampedWhole(double value, double low) { return int(std::clamp(numbers::truncated(value), low, kLargest)); }

ControlTable stripControls()
{
    // A read-only 950-wide box comes first, then one read-only box per label at its design place,
    // holding its default text.
    ControlTable table{{K::Edit, "编辑框59", {-2, 0, 950, kStripHeight}, {}, ControlRow::ReadOnly}};
    for (int n = 1; n <= kLabels; ++n)
        table.append({K::Edit, numbered(kStripBox, n, 2), {kDesignX[n - 1], 0, kDesignWidths[n - 1], kStripHeight},
                      kDefaultTexts.value(n - 1), ControlRow::ReadOnly});
    return table;
}

ControlTable settingsControls()
{
    const QString g = QStringLiteral("分组框2");
    return {
        {K::Group, g, {5, 38, 950, 56}},
        {K::Label, {}, {8, 24, 56, 16}, "店招图片", 0, g},
        {K::Edit, "编辑框_店招图片", {66, 20, 222, 24}, samplePictures::address(QStringLiteral("sample-sign.jpg"), 1), 0, g},
        {K::Label, {}, {296, 24, 84, 16}, "店招图片尺寸", 0, g},
        {K::Edit, "编辑框_店招图片尺寸宽", {382, 20, 44, 24}, "950", 0, g},
        {K::Label, {}, {430, 24, 12, 16}, "X", 0, g},
        {K::Edit, "编辑框_店招图片尺寸高", {444, 20, 44, 24}, "120", 0, g},
        {K::Label, {}, {492, 24, 20, 16}, "PX", 0, g},
        {K::Label, {}, {520, 24, 56, 16}, "标签间隔", 0, g},
        {K::Edit, kGap, {578, 20, 40, 24}, "0", 0, g},
        {K::Label, {}, {628, 24, 42, 16}, "导航高", 0, g},
        {K::Edit, "编辑框_导航高", {672, 20, 40, 24}, "30", 0, g},
        {K::Label, {}, {716, 24, 20, 16}, "PX", 0, g},
        {K::Label, {}, {744, 24, 70, 16}, "导航背景色", 0, g},
        {K::Edit, "编辑框_导航背景色", {816, 20, 76, 24}, "#000000", 0, g},
        {K::ColourPicker, "颜色选择器_导航背景色", {896, 20, 24, 24}, {}, 0, g},
    };
}

ControlTable labelControls()
{
    const QString g = QStringLiteral("分组框1");
    ControlTable table{
        {K::Group, g, {5, 100, 950, 384}},
        {K::Label, {}, {10, 20, 30, 16}, "序号", 0, g},
        {K::Label, {}, {46, 20, 56, 16}, "标签文字", 0, g},
        {K::Label, {}, {200, 20, 56, 16}, "导航地址", 0, g},
        {K::Label, {}, {556, 20, 42, 16}, "标签宽", 0, g},
        {K::Label, {}, {624, 20, 56, 16}, "字体颜色", 0, g},
        {K::Label, {}, {722, 20, 84, 16}, "导航标签底色", 0, g},
    };
    const QPoint step{0, 28};
    // Each family expands to one row per label, 28 pixels down per row from y 42, so row 11 sits
    // at 42 + 280 = 322, above the totals row at 350. The digit count given here (2 for 序号 and
    // addresses, 1 for the rest) must match the numbered() calls elsewhere, or those lookups name
    // no control.
    table += expand({K::Label, "序号%1", kLabels, 2, {12, 46, 24, 16}, step, [](int n) { return padded(n, 2); }, 0, g});
    table += expand({K::Edit, kText, kLabels, 1, {46, 42, 150, 24}, step,
                     [](int n) { return kDefaultTexts.value(n - 1); }, 0, g});
    table += expand({K::Edit, kLink, kLabels, 2, {200, 42, 350, 24}, step,
                     [](int) { return constants::kMarketHome; }, 0, g});
    table += expand({K::Edit, kWidth, kLabels, 1, {556, 42, 60, 24}, step,
                     [](int n) { return QString::number(kDefaultWidths[n - 1]); }, 0, g});
    table += expand({K::Edit, kTextColour, kLabels, 1, {624, 42, 90, 24}, step,
                     [](int) { return QStringLiteral("#FFFFFF"); }, 0, g});
    table += expand({K::Edit, kBackColour, kLabels, 1, {722, 42, 90, 24}, step,
                     [](int n) { return n == 1 ? QStringLiteral("#800000") : QStringLiteral("#000000"); }, 0, g});
    table += ControlTable{
        {K::Label, {}, {330, 354, 156, 16}, "标签总宽不能大于950px", 0, g},
        {K::Label, {}, {494, 354, 56, 16}, "标签总宽", 0, g},
        {K::Edit, kTotal, {556, 350, 60, 24}, "942", 0, g},
        {K::ClickLabel, "透明标签_统一字体颜色", {660, 350, 18, 22}, "↑", 0, g, {}, -1, "将选色器颜色统一到字体颜色"},
        {K::ClickLabel, "透明标签_统一导航标签底色", {758, 350, 18, 22}, "↑", 0, g, {}, -1, "将选色器颜色统一到导航标签底色"},
    };
    return table;
}

ControlTable controls()
{
    const QString scratch = QStringLiteral("分组框3");
    ControlTable table = stripControls() + settingsControls() + labelControls();
    table += ControlTable{
        {K::Label, "透明标签_说明", {10, 494, 590, 40},
         "生成的代码放于店招自定义招牌代码中，店招高设置为150px；制作代码时，店招高+导航高不能大于150px，超过150px部分不显示！"},
        {K::Group, scratch, {606, 488, 160, 52}},
        {K::Label, {}, {8, 24, 42, 16}, "选色器", 0, scratch},
        {K::Edit, kScratch, {52, 20, 76, 24}, "#FFFFFF", 0, scratch},
        {K::ColourPicker, "颜色选择器", {130, 20, 24, 24}, {}, 0, scratch},
    };
    // The clear and generate buttons sit in a bar from (782, 500), right of the scratch group,
    // which ends at x 766.
    return table + buttonBar({782, 500}, 88, {{"按钮1", "清除数据"}, {"按钮2", "生成代码"}});
}

} // namespace

// The clear confirmation covers the label texts, the addresses and the sign picture; widths,
// colours and sizes are kept.
CustomNavigationWindow::CustomNavigationWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::CustomNavigation,
                    QSize(960, 548),
                    controls(),
                    familyNames(kLink, kLabels, 2),
                    {{QStringLiteral("清除数据：清除〖店招图片〗〖标签文字〗〖导航地址〗中所有内容。"),
                      {},
                      familyNames(kText, kLabels, 1) + familyNames(kLink, kLabels, 2) +
                          QStringList{QStringLiteral("编辑框_店招图片")},
                      QStringLiteral("按钮1")}},
                    QStringLiteral("按钮2")})
{
    form().get<QLabel>(QStringLiteral("透明标签_说明"))->setWordWrap(true);
    // Each label gets two handlers. Its width re-lays the whole strip, since later boxes move with
    // it, and refreshes the total. Its text is copied into its strip box.
    for (int n = 1; n <= kLabels; ++n) {
        form().get<QLineEdit>(numbered(kStripBox, n, 2))->setAlignment(Qt::AlignCenter);
        kit().onTextChanged(numbered(kWidth, n, 1), [this] {
            layOutStrip();
            showTotal();
        });
        const QString box = numbered(kStripBox, n, 2);
        const QString text = numbered(kText, n, 1);
        kit().onTextChanged(text, [this, box, text] { kit().setText(box, kit().text(text)); });
    }
    // The gap moves the boxes and, as the strip then holds other gaps, changes the total too.
    kit().onTextChanged(kGap, [this] {
        layOutStrip();
        showTotal();
    });
    // Each picker is paired with the edit that shows its colour.
    kit().pairColour(QStringLiteral("颜色选择器_导航背景色"), QStringLiteral("编辑框_导航背景色"));
    kit().pairColour(QStringLiteral("颜色选择器"), kScratch);
    kit().onClick(QStringLiteral("透明标签_统一字体颜色"),
                     [this] { unifyColours(QStringLiteral("统一颜色：将选色器颜色统一到字体颜色。"), kTextColour); });
    kit().onClick(QStringLiteral("透明标签_统一导航标签底色"), [this] {
        unifyColours(QStringLiteral("统一颜色：将选色器颜色统一到导航标签底色。"), kBackColour);
    });
}

QList<CustomNavigationWindow::StripBox> CustomNavigationWindow::stripLayout(const QStringList &widthTexts,
                                                                              const QString &gapText)
{
    // The gap is read once and not clamped, so a negative gap makes boxes overlap.
    const double gap = numbers::leading(gapText);
    QList<StripBox> boxes;
    for (int n = 0; n < widthTexts.size(); ++n) {
        // A box is never narrower than nothing, so a negative width reads back as 0.
        const int width = clampedWhole(numbers::leading(widthTexts[n]), 0);
        // Each box starts after the previous box plus the gap, and the sum is truncated and
        // clamped only after adding. With widths "80", "120", "80" and gap "5", the boxes start at
        // 0, 85 and 210.
        const int x = n == 0 ? 0 : clampedWhole(boxes[n - 1].x + boxes[n - 1].width + gap, -kLargest);
        boxes.append({x, width});
    }
    return boxes;
}

double CustomNavigationWindow::totalWidth(const QStringList &widthTexts, const QString &gapText)
{
    double total = 0;
    for (const QString &width : widthTexts)
        total += numbers::leading(width);
    // Widths are summed as read, negatives and fractions included, and the gap counts once between
    // each pair. The default widths total 920, and a gap of 5 makes it 920 + 10 × 5 = 970. An
    // empty list gives 0, since max() keeps the multiplier from going to -1.
    return total + numbers::leading(gapText) * std::max<qsizetype>(widthTexts.size() - 1, 0);
}

void CustomNavigationWindow::layOutStrip()
{
    // All widths are read, not just the changed one, since each box's place depends on every width
    // before it.
    QStringList widths;
    for (int n = 1; n <= kLabels; ++n)
        widths << kit().text(numbered(kWidth, n, 1));
    const QList<StripBox> boxes = stripLayout(widths, kit().text(kGap));
    for (int n = 1; n <= kLabels; ++n)
        form().widget(numbered(kStripBox, n, 2))->setGeometry(boxes[n - 1].x, 0, boxes[n - 1].width, kStripHeight);
}

void CustomNavigationWindow::showTotal()
{
    QStringList widths;
    for (int n = 1; n <= kLabels; ++n)
        widths << kit().text(numbered(kWidth, n, 1));
    kit().setText(kTotal, numbers::text(totalWidth(widths, kit().text(kGap))));
}

void CustomNavigationWindow::unifyColours(const QString &question, const QString &fieldPattern)
{
    const int answer =
        kit().services().message({question, QStringLiteral("提示"), MessageButtons::YesNo, MessageIcon::None}, this);
    // Any answer but Yes leaves the fields untouched.
    if (answer != Yes)
        return;
    // The scratch text is copied unchecked, as it stands, into the one-digit family that
    // fieldPattern names.
    const QString colour = kit().text(kScratch);
    for (int n = 1; n <= kLabels; ++n)
        kit().setText(numbered(fieldPattern, n, 1), colour);
}

QString CustomNavigationWindow::templatePath() const { return QStringLiteral("navigation/sign.html"); }

QString CustomNavigationWindow::labelsCode() const
{
    const EffectKit &p = kit();
    // The per-label snippet is loaded once and filled anew for each label.
    const QString snippet = templates::load(QStringLiteral("navigation/sign-label.html"));
    QString code;
    bool first = true;
    for (int n = 1; n <= kLabels; ++n) {
        const QString textField = numbered(kText, n, 1);
        // A row without a label text is left out, and the labels after it close up.
        if (p.text(textField).trimmed().isEmpty())
            continue;
        // The first emitted label gets a left distance of 0 and each later one gets the gap. With
        // rows 1 and 3 filled and row 2 blank, row 3 follows row 1 at one gap. A text of only
        // spaces counts as blank, and all-blank rows give an empty string.
        const QString gap = first ? QStringLiteral("0") : p.text(kGap);
        first = false;
        code += contextSlots::fill(snippet, {
                                                {QStringLiteral("标签左距"), [gap] { return gap; }},
                                                p.fromControl(QStringLiteral("标签宽度"), numbered(kWidth, n, 1)),
                                                p.fromControl(QStringLiteral("导航条高"), QStringLiteral("编辑框_导航高")),
                                                p.fromControl(QStringLiteral("标签字色"), numbered(kTextColour, n, 1)),
                                                p.fromControl(QStringLiteral("标签底色"), numbered(kBackColour, n, 1)),
                                                p.fromControl(QStringLiteral("标签链址"), numbered(kLink, n, 2)),
                                                // The text last, so no later step looks into it.
                                                p.fromControl(QStringLiteral("标签名称"), textField),
                                            });
    }
    return code;
}

SubstitutionList CustomNavigationWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The sign values go in as typed. The label group is built only when its placeholder is
    // filled, from the controls as they are then.
    return {
        p.fromControl(QStringLiteral("店招宽度"), QStringLiteral("编辑框_店招图片尺寸宽")),
        p.fromControl(QStringLiteral("店招高度"), QStringLiteral("编辑框_店招图片尺寸高")),
        p.fromControl(QStringLiteral("导航条高"), QStringLiteral("编辑框_导航高")),
        p.fromControl(QStringLiteral("导航条底色"), QStringLiteral("编辑框_导航背景色")),
        p.fromControl(QStringLiteral("店招图址"), QStringLiteral("编辑框_店招图片")),
        // The labels last: their texts are filled in already and no later step looks into them.
        {QStringLiteral("导航标签组"), [this] { return labelsCode(); }},
    };
}
