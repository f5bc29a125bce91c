/*
 * Builds the LED-style notice window: a board picture with a scrolling demo label whose ends are
 * covered by two frame pictures, the fields for notice text, background picture, link, colour and
 * size, and the button bar. A DemoStrip moves the label across the board while the window is
 * shown. substitutions copies the fields into the words of one fixed template, with the notice
 * text last.
 */
#include "LedNoticeWindow.h"

#include "DemoStrip.h"
#include "gen/Constants.h"
#include "ui/drawings/Banners.h"
#include "ui/PictureBox.h"

#include <QLabel>

namespace {

using K = ControlRow::Kind;
const QString kNotice = QStringLiteral("编辑框_滚动内容");
const QString kLink = QStringLiteral("编辑框_链接地址");
// This text is used twice, as the demo label's text and as the notice field's default, so the demo
// shows the text the notice starts with.
const QString kDemoText = QStringLiteral("特效代码：仿LED显示屏滚动公告特效.背景图片和文字颜色可以更改。");

ControlTable controls()
{
    // The demo label and both frame pictures are placed inside the board, so their positions, and
    // the strip's, count from the board's left edge.
    const QString board = QStringLiteral("图片框1"), fields = QStringLiteral("分组框2");
    ControlTable table{
        // The notice runs under the two frame pictures, which cover the board's ends.
        {K::Picture, board, {10, 10, 950, 80}},
        {K::Label, "透明标签1", {893, 20, 979, 40}, kDemoText, 0, board},
        {K::Picture, "图片框2", {0, 0, 50, 80}, {}, 0, board},
        {K::Picture, "图片框3", {926, 0, 24, 80}, {}, 0, board},
        {K::Group, fields, {10, 100, 950, 150}},
        {K::Label, {}, {12, 28, 56, 16}, "滚动内容", 0, fields},
        {K::Edit, kNotice, {72, 24, 620, 24}, kDemoText, 0, fields},
        {K::Label, {}, {12, 58, 56, 16}, "背景图片", 0, fields},
        {K::Edit, "编辑框_图片地址", {72, 54, 620, 24}, constants::kSampleLedBoard, 0, fields},
        {K::Label, {}, {12, 88, 56, 16}, "链接地址", 0, fields},
        {K::Edit, kLink, {72, 84, 620, 24}, constants::kMarketHome, 0, fields},
        {K::Label, {}, {12, 118, 56, 16}, "文字颜色", 0, fields},
        {K::Edit, "编辑框_文字颜色", {72, 114, 76, 24}, "#FF0000", 0, fields},
        {K::ColourPicker, "颜色选择器2", {152, 114, 24, 24}, {}, 0, fields},
        {K::Label, {}, {200, 118, 56, 16}, "文字大小", 0, fields},
        {K::Edit, "编辑框_文字大小", {260, 114, 50, 24}, "40", 0, fields},
    };
    // The clear button is named 按钮3, the name the constructor's clear entry refers to.
    return table + buttonBar({696, 262}, 88, {bar::preview(), {"按钮3", "清除内容"}, bar::generate()});
}

} // namespace

LedNoticeWindow::LedNoticeWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::LedNotice, QStringLiteral("仿LED显示屏滚动公告特效"), Demonstration(43),
                    QSize(970, 306), controls(), {kLink},
                    {{QStringLiteral("是否要清除滚动内容？"), {}, {kNotice, kLink}, QStringLiteral("按钮3")}}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::ledBoard({950, 80}));
    form().get<PictureBox>(QStringLiteral("图片框2"))->setPixmap(drawings::ledFrame({50, 80}, true));
    // The right frame, at x 926 and 24 px wide, ends exactly at the board's 950-pixel edge.
    form().get<PictureBox>(QStringLiteral("图片框3"))->setPixmap(drawings::ledFrame({24, 80}, false));
    // Red bold display type, like the lit dots of a board; the style sheet wins over the skin's.
    auto *label = form().get<QLabel>(QStringLiteral("透明标签1"));
    label->setStyleSheet(QStringLiteral("color: #FF2A1A; background: transparent; font-weight: bold; font-size: 28px; "
                                        "font-family: SimHei, 'Microsoft YaHei', 'WenQuanYi Micro Hei', 'Noto Sans CJK SC';"));
    // The label starts at x 893 and steps left 1 px per tick. Once it is at or past -893 it jumps
    // to 950, the board's right edge, so a full pass takes 1843 ticks, about 18 s at 10 ms a tick.
    m_strip = new DemoStrip(this, label, -893, 950);
    kit().pairColour(QStringLiteral("颜色选择器2"), QStringLiteral("编辑框_文字颜色"));
}

QString LedNoticeWindow::templatePath() const { return QStringLiteral("led-notice/notice.html"); }

SubstitutionList LedNoticeWindow::substitutions() const
{
    const EffectKit &p = kit();
    return {
        p.fromControl(QStringLiteral("公告背景图址"), QStringLiteral("编辑框_图片地址")),
        p.fromControl(QStringLiteral("公告链接网址"), kLink),
        p.fromControl(QStringLiteral("公告文字字号"), QStringLiteral("编辑框_文字大小")),
        p.fromControl(QStringLiteral("公告文字色值"), QStringLiteral("编辑框_文字颜色")),
        // The notice goes in last, so no later step can change a word of it.
        p.fromControl(QStringLiteral("公告滚动文字"), kNotice),
    };
}
