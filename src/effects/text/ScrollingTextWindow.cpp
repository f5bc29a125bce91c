#include "ScrollingTextWindow.h"

#include "DemoStrip.h"
#include "gen/ReplaceAll.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
const QString kContent = QStringLiteral("编辑框_滚动内容");
const QString kPicture = QStringLiteral("编辑框_图片地址");
const QString kAddPicture = QStringLiteral("按钮_加图片");
const QString kAdded = QStringLiteral("编辑框_加图片");
const QString kSnippet = QStringLiteral("编辑框_图片源码");
const QString kFixed = QStringLiteral("单选框_指定");
const QString kWidth = QStringLiteral("编辑框_宽");
const QString kHeight = QStringLiteral("编辑框_高");
const QString kPictureWord = QStringLiteral("图片地址");

// Each direction radio and the hidden label that holds its attribute text; the template supplies
// the closing quote. Right to left writes direction="left", the marquee's own default spelled out.
struct Direction
{
    const char *radio;
    const char *label;
    const char *attribute;
};
constexpr Direction kDirections[] = {
    {"单选框_从右到左", "标签_从右到左", "direction=\"left"},
    {"单选框_从左到右", "标签_从左到右", "direction=\"right"},
    {"单选框_左右来回", "标签_左右来回", "behavior=\"alternate"},
    {"单选框_从下到上", "标签_从下到上", "direction=\"up"},
};

ControlTable controls()
{
    const QString demo = QStringLiteral("画板1"), code = QStringLiteral("分组框1");
    ControlTable table{
        {K::Shape, demo, {30, 10, 500, 48}},
        {K::Label, "透明标签1", {474, 16, 512, 16}, "滚动代码：此演示只演示从右到左文字滚动效果，其他效果根据个人喜好自行设置。", 0, demo},
        {K::Label, {}, {10, 68, 60, 16}, "滚动内容"},
        {K::MultiEdit, kContent, {10, 88, 540, 100}},
        {K::Label, {}, {10, 202, 56, 16}, "图片地址"},
        {K::Edit, kPicture, {68, 198, 392, 24}},
        {K::Button, kAddPicture, {468, 196, 82, 28}, "添加图片", ControlRow::Disabled},
        {K::Label, {}, {10, 230, 540, 16}, "每次只能添加一张图片到滚动内容，可以多次添加。文字和图片可以混合滚动显示。"},
        {K::MultiEdit, kAdded, {10, 250, 540, 64}, {}, ControlRow::Disabled},
        {K::Label, {}, {10, 330, 56, 16}, "文字大小"},
        {K::Edit, "编辑框_文字大小", {68, 326, 50, 24}, "12"},
        {K::Label, {}, {140, 330, 56, 16}, "文字颜色"},
        {K::Edit, "编辑框_文字颜色", {198, 326, 76, 24}, "#000000"},
        {K::ColourPicker, "颜色选择器2", {278, 326, 24, 24}},
        {K::Label, {}, {10, 364, 76, 16}, "滚动区大小："},
        {K::Radio, "单选框_不限", {88, 362, 56, 20}, "不限", ControlRow::Checked},
        {K::Radio, kFixed, {148, 362, 56, 20}, "指定"},
        {K::Label, {}, {214, 364, 16, 16}, "宽"},
        {K::Edit, kWidth, {232, 360, 50, 24}, "200", ControlRow::Disabled},
        {K::Label, {}, {292, 364, 16, 16}, "高"},
        {K::Edit, kHeight, {310, 360, 50, 24}, "15", ControlRow::Disabled},
        {K::Label, {}, {366, 364, 20, 16}, "PX"},
        {K::Group, code, {10, 394, 540, 86}, "滚动代码"},
        {K::Label, {}, {12, 26, 64, 16}, "滚动方式：", 0, code},
        {K::Radio, "单选框_从右到左", {80, 24, 84, 20}, "从右到左", ControlRow::Checked, code},
        {K::Radio, "单选框_从左到右", {168, 24, 84, 20}, "从左到右", 0, code},
        {K::Radio, "单选框_左右来回", {256, 24, 84, 20}, "左右来回", 0, code},
        {K::Radio, "单选框_从下到上", {344, 24, 84, 20}, "从下到上", 0, code},
        {K::Label, {}, {12, 56, 64, 16}, "滚动速度", 0, code},
        {K::Combo, "组合框1", {80, 52, 60, 24}, {}, 0, code, {"1", "2", "3", "4", "5", "6"}, 2},
        {K::Label, {}, {10, 490, 540, 86},
         "滚动内容：填写滚动内容中您可以放文字、单张或者多张图片代码、表格代码、模板代码等等一切您希望滚的文字或代码。"
         "发挥你您的想象力使您的店铺动起来。 \r\n\r\n滚动表格：编辑好表格后直接把表格代码复制到滚动内容。"},
        // Data the generation reads: the picture snippet and the attribute text of each direction.
        {K::Edit, kSnippet, {0, 0, 10, 10}, "<img alt=\"\" src=\"图片地址\" style=\"float:none;margin:0px;\" />", ControlRow::Hidden},
        {K::Edit, "编辑框_轮播方式", {0, 0, 10, 10}, "轮播方式", ControlRow::Hidden},
    };
    for (const Direction &d : kDirections)
        table.append({K::Label, d.label, {0, 0, 10, 10}, d.attribute, ControlRow::Hidden});
    return table + buttonBar({202, 586}, 88, {bar::preview(), {"按钮_清除图片", "清除图片"}, {"按钮3", "清除内容"}, bar::generate()});
}

} // namespace

ScrollingTextWindow::ScrollingTextWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::ScrollingText, QSize(560, 628), controls(), {},
                    {{QStringLiteral("是否要清除滚动内容？"), {}, {kContent, kAdded}, QStringLiteral("按钮3")}}})
{
    EffectKit &p = kit();
    // The strip is a framed white panel that clips its label.
    form().widget(QStringLiteral("画板1"))->setStyleSheet(QStringLiteral("QFrame#画板1 { background: #FFFFFF; border: 1px solid #A9B8C8; }"));
    m_strip = new DemoStrip(this, form().get<QLabel>(QStringLiteral("透明标签1")), -500, 530);
    // Any edit of the address, even one that empties it, allows one more picture.
    p.onTextChanged(kPicture, [this] { form().widget(kAddPicture)->setEnabled(true); });
    p.onClick(kAddPicture, [this] { addPicture(); });
    p.onClick(QStringLiteral("按钮_清除图片"), [&p] { p.setText(kAdded, QString()); });
    p.pairColour(QStringLiteral("颜色选择器2"), QStringLiteral("编辑框_文字颜色"));
    connect(form().get<QRadioButton>(kFixed), &QRadioButton::toggled, this, [this](bool fixed) {
        form().widget(kWidth)->setEnabled(fixed);
        form().widget(kHeight)->setEnabled(fixed);
    });
}

void ScrollingTextWindow::addPicture()
{
    EffectKit &p = kit();
    // The address goes into this picture's snippet only: pictures added before keep theirs, even
    // when an address holds the snippet's own word.
    p.setText(kAdded, p.text(kAdded) + replaceAll(p.text(kSnippet), kPictureWord, p.text(kPicture)));
    // Emptying the address is an edit, which enables the button, so it is disabled afterwards.
    p.setText(kPicture, QString());
    form().widget(kAddPicture)->setEnabled(false);
}

bool ScrollingTextWindow::fixedSize() const { return form().get<QRadioButton>(kFixed)->isChecked(); }

QString ScrollingTextWindow::templatePath() const
{
    return fixedSize() ? QStringLiteral("scrolling-text/fixed-size.html") : QStringLiteral("scrolling-text/unlimited.html");
}

QString ScrollingTextWindow::directionAttribute() const
{
    for (const Direction &d : kDirections)
        if (form().get<QRadioButton>(QString::fromUtf8(d.radio))->isChecked())
            return kit().text(QString::fromUtf8(d.label));
    return {};
}

SubstitutionList ScrollingTextWindow::substitutions() const
{
    const EffectKit &p = kit();
    return {
        {QStringLiteral("滚动方式"), [this] { return directionAttribute(); }},
        p.fromControl(QStringLiteral("滚动速度"), QStringLiteral("组合框1")),
        p.fromControl(QStringLiteral("文字大小"), QStringLiteral("编辑框_文字大小")),
        p.fromControl(QStringLiteral("颜色"), QStringLiteral("编辑框_文字颜色")),
        p.fromControl(QStringLiteral("滚动区宽"), kWidth),
        p.fromControl(QStringLiteral("滚动区高"), kHeight),
        // The shop owner's content goes in last, so no later step can change a word of it
        // ("颜色" is as likely in a notice as in a template).
        {QStringLiteral("滚动内容加入图片"), [this]() -> QString { return kit().text(kContent) + kit().text(kAdded); }},
    };
}
