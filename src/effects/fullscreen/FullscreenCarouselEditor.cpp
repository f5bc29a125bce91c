#include "FullscreenCarouselEditor.h"

#include "gen/Numbers.h"
#include "gen/Templates.h"
#include "gen/Constants.h"
#include "platform/Services.h"
#include "preview/ImageViewer.h"
#include "preview/ShopPreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
using Editor = FullscreenCarouselEditor;

const QString kCount = QStringLiteral("组合框1");
const QString kCentringPreset = QStringLiteral("组合框_模板居中调节");
const QString kCentringValue = QStringLiteral("编辑框_居中数值");
const QString kTooltip = QStringLiteral("把大图地址复制到小图地址");
constexpr int kRows = 6;
constexpr int kDesignCount = 4;
constexpr int kFirstLabel = 19; // the row labels are 透明标签19 … 透明标签24

// Where the image rows lie in each editor, and what their links start with.
struct RowsLayout
{
    QString group;
    int x0, y0, rowStep;
    QList<int> xs, widths;
    int height;
    QString linkText;
};

RowsLayout rowsLayout(Editor::Variant variant)
{
    if (variant == Editor::Variant::Flagship)
        return {QStringLiteral("分组框2"), 12, 27, 22, {38, 282, 525}, {240, 240, 240}, 20, constants::kMakerShop};
    return {QStringLiteral("分组框1"), 10, 35, 29, {38, 268, 468}, {224, 194, 194}, 24, constants::kMarketHome};
}

// Each row's number, which stays in sight, greyed beyond the count.
NumberedRows rowNumbers(Editor::Variant variant)
{
    const RowsLayout l = rowsLayout(variant);
    return NumberedRows{{K::Label, "透明标签%1", kRows, 1, {l.x0, l.y0 + 1, 24, 16}, {0, l.rowStep},
                         [](int n) { return padded(n - kFirstLabel + 1, 3); }, 0, l.group, kFirstLabel}}
        .greysBeyondCount(0);
}

// The label and the three fields of each image row, row by row; rows beyond the design count
// start hidden.
ControlTable imageRows(Editor::Variant variant)
{
    QList<ControlTable> columns{rowNumbers(variant).controls()};
    for (const NumberedRows &family : Editor::rows(variant))
        columns.append(family.controls());
    ControlTable table;
    for (int k = 0; k < kRows; ++k) {
        for (const ControlTable &column : std::as_const(columns)) {
            ControlRow field = column[k];
            if (k >= kDesignCount && field.kind != K::Label)
                field.flags |= ControlRow::Hidden;
            table.append(field);
        }
    }
    return table;
}

// The arrow row: hide or customise the arrows, their pictures and spacing, and the material link.
ControlTable arrowRow(const QString &group, int y)
{
    return {
        {K::Label, {}, {10, y + 1, 60, 16}, "方向箭头：", 0, group},
        {K::Radio, "单选框1", {72, y, 60, 18}, "不显示", 0, group},
        {K::Radio, "单选框2", {134, y, 60, 18}, "自定义", ControlRow::Checked, group},
        {K::Edit, "编辑框_箭头1", {199, y, 130, 18}, constants::kSampleArrowLeft, 0, group},
        {K::Label, {}, {334, y + 1, 66, 16}, "< 左  右 >", 0, group},
        {K::Edit, "编辑框_箭头2", {403, y, 130, 18}, constants::kSampleArrowRight, 0, group},
        {K::Label, {}, {540, y + 1, 50, 16}, "箭头间隔", 0, group},
        {K::Edit, "编辑框箭头间隔", {592, y, 36, 18}, "960", 0, group},
        {K::Label, {}, {630, y + 1, 18, 16}, "PX", 0, group},
        {K::PictureButton, "超级按钮_箭头素材下载", {650, y - 2, 56, 18}, "箭头素材", 0, group},
    };
}

// The settings of both editors: count, sizes, module height, top, thumbnails, border and its
// colour, and the caption of the centring preset. Row `a` above row `b`.
ControlTable settingsRows(const QString &group, int a, int b, int widthFlags, const QString &borderCaption)
{
    return {
        {K::Label, {}, {10, a + 2, 52, 16}, "图片张数", 0, group},
        {K::Combo, "组合框1", {64, a, 44, 20}, {}, 0, group, {"2", "3", "4", "5", "6"}, 2},
        {K::Label, {}, {122, a + 2, 52, 16}, "大图尺寸", 0, group},
        {K::Edit, "编辑框大图尺寸1", {176, a, 40, 20}, "1920", widthFlags, group},
        {K::Label, {}, {219, a + 2, 10, 16}, "X", 0, group},
        {K::Edit, "编辑框大图尺寸2", {230, a, 36, 20}, "500", 0, group},
        {K::Label, {}, {268, a + 2, 18, 16}, "PX", 0, group},
        {K::Label, {}, {298, a + 2, 52, 16}, "模板占位", 0, group},
        {K::Edit, "编辑框模板占位", {352, a, 36, 20}, "490", 0, group},
        {K::Label, {}, {390, a + 2, 18, 16}, "PX", 0, group},
        {K::Label, {}, {418, a + 2, 28, 16}, "距顶", 0, group},
        {K::Edit, "编辑框距顶", {448, a, 36, 20}, "444", 0, group},
        {K::Label, {}, {486, a + 2, 18, 16}, "PX", 0, group},
        {K::Label, {}, {10, b + 2, 90, 16}, "小图（缩略图）", 0, group},
        {K::Label, {}, {100, b + 2, 52, 16}, "小图尺寸", 0, group},
        {K::Edit, "编辑框小图尺寸1", {154, b, 36, 20}, "186", 0, group},
        {K::Label, {}, {193, b + 2, 10, 16}, "X", 0, group},
        {K::Edit, "编辑框小图尺寸2", {204, b, 36, 20}, "48", 0, group},
        {K::Label, {}, {242, b + 2, 18, 16}, "PX", 0, group},
        {K::Label, {}, {286, b + 2, 52, 16}, borderCaption, 0, group},
        {K::Edit, "编辑框边框", {340, b, 30, 20}, "2", 0, group},
        {K::Label, {}, {382, b + 2, 40, 16}, "边框色", 0, group},
        {K::Edit, "编辑框边框色", {424, b, 62, 20}, "#33CCFF", 0, group},
        {K::ColourPicker, "颜色选择器1", {490, b, 22, 20}, {}, 0, group},
        {K::Label, {}, {530, a + 2, 80, 16}, "模板居中调节", 0, group},
    };
}

} // namespace

ControlTable Editor::flagshipControls(const QString &page)
{
    const QString rows = QStringLiteral("分组框2");
    const QString settings = QStringLiteral("分组框4");
    ControlTable table{
        {K::Picture, "图片框2图", {-1, 23, 791, 180}, {}, 0, page},
        {K::Edit, "编辑框_图片浏览地址", {8, 203, 774, 16}, {}, ControlRow::ReadOnly, page},
        // The settings group is drawn beneath the rows group, whose arrow row overlaps its top.
        {K::Group, settings, {8, 370, 775, 81}, {}, 0, page},
        {K::Group, rows, {8, 213, 775, 186}, {}, 0, page},
        {K::Label, {}, {10, 9, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {121, 9, 60, 16}, "大图地址", 0, rows},
        {K::ClickLabel, "透明标签31", {258, 9, 40, 16}, "＞＞＞", 0, rows, {}, -1, kTooltip},
        {K::Label, {}, {378, 9, 60, 16}, "小图地址", 0, rows},
        {K::Label, {}, {586, 9, 120, 16}, "点图片打开链接地址", 0, rows},
    };
    table += imageRows(Variant::Flagship);
    table += arrowRow(rows, 161);
    // The two settings rows, below the overlap; the flagship's width is fixed.
    const int a = 36, b = 58;
    table += settingsRows(settings, a, b, ControlRow::Disabled, QStringLiteral("边框"));
    table += ControlTable{
        {K::Combo, kCentringPreset, {530, b - 2, 84, 20}, {}, 0, settings, {"默认居中", "基础版居中"}, 0},
        {K::ClickLabel, "透明标签_箭头减去一", {621, b, 14, 18}, "←", 0, settings},
        {K::Edit, kCentringValue, {636, b, 20, 18}, "50", 0, settings},
        {K::ClickLabel, "透明标签_箭头家一", {658, b, 14, 18}, "→", 0, settings},
        {K::Label, "透明标签40", {11, 455, 430, 16}, "备注：所有“小图参数”设置空白，为隐藏小图。隐藏小图请把边框设置为“0”", 0, page},
        {K::Label, "透明标签5", {47, 472, 390, 16}, "参数“模板占位”调节与下一模块之间间隔。", 0, page},
        {K::Button, "按钮_预览效果", {451, 454, 80, 29}, "预览效果", 0, page},
        {K::Button, "按钮_检查图片", {535, 454, 80, 29}, "预览图片", 0, page},
        {K::Button, "按钮_清除数据", {619, 454, 80, 29}, "清除数据", 0, page},
        {K::Button, "按钮_生成代码", {703, 454, 80, 29}, "生成代码", 0, page},
        {K::Edit, "编辑框_提示文字", {0, 0, 10, 10}, {}, ControlRow::Hidden, page}, // a control: scripts read it by name
    };
    return table;
}

ControlTable Editor::twinControls()
{
    const QString rows = QStringLiteral("分组框1");
    const QString settings = QStringLiteral("分组框2");
    ControlTable table{
        {K::Picture, "图片框2图", {0, 0, 745, 196}},
        // One pixel higher and two taller than its design place, so its line of text is not cut off.
        {K::Edit, "编辑框_图片浏览地址", {10, 200, 718, 14}, {}, ControlRow::ReadOnly},
        {K::Group, settings, {9, 444, 720, 94}},
        {K::Group, rows, {9, 215, 720, 250}},
        {K::Label, {}, {10, 14, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {120, 14, 60, 16}, "大图地址", 0, rows},
        {K::ClickLabel, "透明标签31", {232, 14, 40, 16}, "＞＞＞", 0, rows, {}, -1, kTooltip},
        {K::Label, {}, {340, 14, 60, 16}, "小图地址", 0, rows},
        {K::Label, {}, {520, 14, 120, 16}, "点图片打开链接地址", 0, rows},
    };
    ControlTable imageTable = imageRows(Variant::Twin);
    // Row 6 lies one pixel lower than the even step.
    for (ControlRow &c : imageTable)
        if (c.name.endsWith(QLatin1String("06")) || c.name == QStringLiteral("透明标签24"))
            c.place.translate(0, 1);
    table += imageTable;
    table += arrowRow(rows, 216);
    const int b = 60;
    table += settingsRows(settings, 30, b, 0, QStringLiteral("小图边框"));
    table += ControlTable{
        {K::Combo, kCentringPreset, {530, b - 2, 100, 20}, {}, 0, settings, {"默认居中", "基础版居中"}, 0},
        // Four pixels further left and nine wider than its design place, so its first line, which ends
        // in "为“0”", is not broken before those last three characters.
        {K::Label, "透明标签30", {8, 545, 429, 60},
         "备注：所有“小图参数”设置空白，为隐藏小图。隐藏小图请把边框设置为“0”\n\n      参数“模板占位”调节与下一模块之间间隔。"},
        {K::Button, "按钮_预览效果", {438, 547, 70, 40}, "预览效果"},
        {K::Button, "按钮_检查图片", {511, 547, 70, 40}, "预览图片"},
        {K::Button, "按钮_清除数据", {585, 547, 70, 40}, "清除数据"},
        {K::Button, "按钮_生成代码", {659, 547, 70, 40}, "生成代码"},
        {K::Edit, "编辑框_提示文字", {0, 0, 10, 10}, {}, ControlRow::Hidden}, // a control: scripts read it by name
    };
    return table;
}

Editor::FullscreenCarouselEditor(EffectKit &page, Variant variant, const MaterialLink &arrows)
    : QObject(&page), m_kit(page), m_variant(variant), m_arrows(arrows), m_rows(rows(variant) << rowNumbers(variant))
{
    wire();
}

QList<NumberedRows> Editor::rows(Variant variant)
{
    const RowsLayout l = rowsLayout(variant);
    const auto column = [&l](const QString &pattern, int k, std::function<QString(int)> text) {
        return Family{K::Edit, pattern, kRows, 2, {l.xs[k], l.y0, l.widths[k], l.height}, {0, l.rowStep}, text, 0, l.group};
    };
    // Every row follows the count; the big pictures and the thumbnails are watched.
    return {
        NumberedRows{column(QStringLiteral("编辑框_大图地址%1"), 0, [](int n) { return constants::samplePicture(n); })}
            .fills(QStringLiteral("大图地址%1"))
            .clearedBy()
            .picture(QStringLiteral("当前图片：大图地址 编号"), 3)
            .followsCount(0),
        NumberedRows{column(QStringLiteral("编辑框_小图地址%1"), 1, {})}
            .fills(QStringLiteral("小图地址%1"))
            .clearedBy()
            .picture(QStringLiteral("当前图片：小图地址 编号"), 3)
            .followsCount(0),
        NumberedRows{column(QStringLiteral("编辑框_链接%1"), 2, [text = l.linkText](int) { return text; })}
            .fills(QStringLiteral("链接地址%1"))
            .shopLink()
            .clearedBy()
            .followsCount(0),
    };
}

QStringList Editor::clearedFields() { return rowRoles::clearedBy(rows(Variant::Twin), QStringLiteral("按钮_清除数据")); }

QString Editor::clearQuestion() { return QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。"); }

int Editor::imageCount() const { return m_kit.form().get<QComboBox>(kCount)->currentIndex() + 2; }

// The stored templates (N.html) do not work as they should on a shop page, so the windows use the
// variants beside them (N-marker.html):
// - The stored code never marks the current thumbnail: the library only moves its "ks-active"
//   class between the thumbnails, which no sheet of the shop draws. The variants carry in each
//   picture's panel an invisible copy of the thumbnail strip in which only that picture's place
//   is drawn, as a frame around its thumbnail; the frame slides in with the picture. And every
//   thumbnail lies under a dimming cover, which the carousel takes as the thumbnail's trigger and
//   gives the shop's "hidden" class while its picture shows: the current thumbnail is the bright one.
// - The stored centring box starts at the column's middle and is as wide as the pictures, so it
//   reaches half a picture past the window's right edge and the page grows that much wider. The
//   variants let it end at the column's middle instead, and move the pictures back by its width:
//   they lie where the stored code puts them, with the same percentage from the centring field.
// - The outer tabs' list of triggers is empty, so the library fills it with a number of its own;
//   the variants give it its one (hidden) trigger.
QString Editor::templatePath() const
{
    const QString folder = m_variant == Variant::Flagship ? QStringLiteral("flagship") : QStringLiteral("twin");
    return QStringLiteral("fullscreen-carousel/%1/%2-marker.html").arg(folder).arg(imageCount());
}

QString Editor::centring() const
{
    if (m_variant == Variant::Twin)
        return m_kit.form().get<QComboBox>(kCentringPreset)->currentIndex() == 1 ? QStringLiteral("-55")
                                                                                   : QStringLiteral("-50");
    return u'-' + m_kit.text(kCentringValue);
}

SubstitutionList Editor::substitutions() const
{
    const EffectKit &p = m_kit;
    SubstitutionList steps{{"模板居中调节", [this] { return centring(); }}};
    steps += rowRoles::steps(p, m_rows);
    steps += arrowSteps(p);
    steps += SubstitutionList{
        p.fromControl("箭头间隔", "编辑框箭头间隔"),    p.fromControl("大图尺寸1", "编辑框大图尺寸1"),
        p.fromControl("大图尺寸2", "编辑框大图尺寸2"),  p.fromControl("模板占位", "编辑框模板占位"),
        p.fromControl("小图宽", "编辑框小图尺寸1"),     p.fromControl("小图高", "编辑框小图尺寸2"),
        p.fromControl("距顶", "编辑框距顶"),            p.fromControl("边框", "编辑框边框"),
        p.fromControl("biankuangse", "编辑框边框色"),
    };
    return steps;
}

void Editor::wire()
{
    EffectKit &p = m_kit;
    ControlForm &form = p.form();

    connect(form.get<QComboBox>(kCount), &QComboBox::currentIndexChanged, this,
            [&p, rows = m_rows](int index) { rowRoles::showCounted(p, rows, index + 2); });
    rowRoles::showCounted(p, m_rows, imageCount());

    if (m_variant == Variant::Flagship) {
        connect(form.get<QComboBox>(kCentringPreset), &QComboBox::currentIndexChanged, this,
                [&p](int index) { p.setText(kCentringValue, index == 1 ? QStringLiteral("55") : QStringLiteral("50")); });
        p.onClick("透明标签_箭头家一", [this] { stepCentring(-1); });
        p.onClick("透明标签_箭头减去一", [this] { stepCentring(+1); });
    }

    p.onTextChanged("编辑框小图尺寸2", [this] { onThumbnailHeightChanged(); });
    p.onTextChanged("编辑框大图尺寸2", [this] { onImageHeightChanged(); });

    auto arrowsEnabled = [&form](bool enabled) {
        for (const char *name : {"编辑框_箭头1", "编辑框_箭头2", "编辑框箭头间隔"})
            form.widget(QString::fromUtf8(name))->setEnabled(enabled);
    };
    p.onClick("单选框1", [arrowsEnabled] { arrowsEnabled(false); });
    p.onClick("单选框2", [arrowsEnabled] { arrowsEnabled(true); });

    wireArrowMaterial(p, m_arrows);

    // "＞＞＞" copies each big picture's address to its thumbnail.
    QList<QPair<QString, QString>> copies;
    for (int row = 1; row <= kRows; ++row)
        copies.append({m_rows[0].name(row), m_rows[1].name(row)});
    p.copyOnClick("透明标签31", copies, EffectKit::CopyMode::EmptyFirst);
    p.trackImages("编辑框_图片浏览地址", "编辑框_提示文字", rowRoles::imageFields(m_rows));
    p.pairColour("颜色选择器1", "编辑框边框色");

    p.onClick("按钮_预览效果", [&p] { shopPreview::previewGeneratedCode(p); });
    ImageViewer::attach(p, imageCheck());
    p.onClick("按钮_清除数据", [&p] { p.clearData(clearQuestion(), QString(), clearedFields()); });
    // On the main window's page the editor is the effect and says how its code is made; the twin
    // window does that itself, from the editor's template and steps.
    if (m_variant == Variant::Flagship) {
        p.setRecipe([this] { return EffectKit::Recipe{templates::load(templatePath()), substitutions()}; });
        p.onClick("按钮_生成代码", [&p] { p.generate(); });
    }
}

ViewerCheck Editor::imageCheck()
{
    ViewerCheck check =
        ViewerCheck::fullWidth(QStringLiteral("编辑框_图片浏览地址"), rowRoles::pictureNames(rows(Variant::Twin)));
    check.hintHolder = QStringLiteral("编辑框_提示文字");
    return check;
}

SubstitutionList Editor::arrowSteps(const EffectKit &page)
{
    SubstitutionList steps;
    // Hidden arrows get the transparent picture first, so the custom pictures find nothing.
    if (page.form().get<QRadioButton>(QStringLiteral("单选框1"))->isChecked()) {
        auto transparent = [] { return constants::kSpaceball; };
        steps += SubstitutionList{{"箭头1", transparent}, {"箭头2", transparent}};
    }
    steps += SubstitutionList{page.fromControl("箭头1", "编辑框_箭头1"), page.fromControl("箭头2", "编辑框_箭头2")};
    return steps;
}

void Editor::wireArrowMaterial(EffectKit &page, const MaterialLink &arrows)
{
    const QString button = QStringLiteral("超级按钮_箭头素材下载");
    const QString what = QStringLiteral("箭头素材");
    materials::enableButton(page.form().widget(button), arrows, what, materials::kArrowsKey);
    page.onClick(button, [&page, arrows, what] {
        materials::offer(page.services(), page.window(), arrows, QStringLiteral("下载箭头素材"), what);
    });
}

void Editor::stepCentring(int delta)
{
    const double value = numbers::truncated(numbers::leading(m_kit.text(kCentringValue)));
    m_kit.setText(kCentringValue, numbers::text(value + delta));
}

void Editor::onThumbnailHeightChanged()
{
    const double thumbnail = numbers::leading(m_kit.text("编辑框小图尺寸2"));
    m_kit.setText("编辑框距顶", numbers::text(492 - thumbnail));
}

void Editor::onImageHeightChanged()
{
    const QString heightText = m_kit.text("编辑框大图尺寸2");
    m_kit.setText("编辑框小图尺寸2", heightText.left(heightText.size() - 1));
    const double height = numbers::leading(heightText);
    const double thumbnail = numbers::leading(m_kit.text("编辑框小图尺寸2"));
    m_kit.setText("编辑框距顶", numbers::text(height - thumbnail - 8));
    m_kit.setText("编辑框模板占位", numbers::text(height - 10));
}
