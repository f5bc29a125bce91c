#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// One row of a window's control table: what the form builder creates, where, with which design
// text. Places are relative to the parent (a group box, a tab page, a shape box or the window).
struct ControlRow
{
    enum class Kind {
        Edit,         // QLineEdit
        MultiEdit,    // QPlainTextEdit
        Button,       // QPushButton
        PictureButton,
        Label,        // QLabel
        ClickLabel,   // QLabel that reports clicks
        Combo,        // QComboBox (drop-down list, not editable)
        Radio,
        Check,
        Group,        // QGroupBox; `text` is its caption
        Shape,        // QFrame
        Tabs,         // QTabWidget
        Page,         // a page of the Tabs named by `parent`; `text` is its caption
        ListView,     // QTreeWidget in report mode; `items` are the column captions
        Picture,      // PictureBox
        ColourPicker, // ColourPicker
        Browser,      // LazyWebView
    };
    enum Flag { Hidden = 1, Disabled = 2, ReadOnly = 4, Checked = 8 };

    Kind kind;
    QString name; // objectName; may be empty for plain captions
    QRect place;
    QString text;
    int flags = 0;
    QString parent;
    QStringList items; // combo items or list-view columns
    int index = -1;    // selected combo item
    QString tooltip;
};

using ControlTable = QList<ControlRow>;

// A numbered family of controls: `pattern` holds "%1" where the number goes, written with
// `digits` digits ("01" … "06" for 2, "1" … "8" for 1). Row k (from 0) lies at first + k * step.
struct Family
{
    ControlRow::Kind kind;
    QString pattern;
    int count;
    int digits;
    QRect first;
    QPoint step;
    std::function<QString(int number)> text = {};
    int flags = 0;
    QString parent = {};
    int firstNumber = 1;
};

ControlTable expand(const Family &family);
// The names of a family without building it: "编辑框_链接%1", 6, 2 -> 编辑框_链接01 … 编辑框_链接06.
QStringList familyNames(const QString &pattern, int count, int digits, int firstNumber = 1);
QString numbered(const QString &pattern, int number, int digits);
// A number written with `digits` digits: padded(7, 2) is "07".
QString padded(int number, int digits);

// A row of equally sized buttons from left to right, `step` apart: the bar at the bottom of an
// effect window. The common buttons have names of their own below.
struct BarButton
{
    QString name;
    QString text;
    int flags = 0;
};
ControlTable buttonBar(QPoint first, int step, const QList<BarButton> &buttons, QSize size = QSize(80, 32),
                       const QString &parent = {});
namespace bar {
// "预览效果" starts disabled; the window enables it when its effect has a demonstration.
inline BarButton preview() { return {QStringLiteral("按钮_预览效果"), QStringLiteral("预览效果"), ControlRow::Disabled}; }
inline BarButton check(const QString &text = QStringLiteral("预览图片")) { return {QStringLiteral("按钮_检查图片"), text}; }
inline BarButton clear() { return {QStringLiteral("按钮_清除数据"), QStringLiteral("清除数据")}; }
inline BarButton generate() { return {QStringLiteral("按钮_生成代码"), QStringLiteral("生成代码")}; }
} // namespace bar
