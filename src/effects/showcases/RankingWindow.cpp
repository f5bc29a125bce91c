#include "RankingWindow.h"

#include "gen/Constants.h"
#include "ui/TabControl.h"

#include <QRadioButton>

namespace {

using K = ControlRow::Kind;
constexpr int kEntries = 10;
const QString kTabs = QStringLiteral("选择夹1");
const QString kCurrentList = QStringLiteral("透明标签108");
const QString kFive = QStringLiteral("单选框_5个宝贝");
const QString kTen = QStringLiteral("单选框_10个宝贝");

// The two lists. The favourites list keeps its counts in fields named 销量 as well.
struct List
{
    QString name;   // 销量 or 收藏
    QString page;   // the tab page holding its group boxes
    QString caption;
    QString countLabel;
    QString wordMark; // the list's character in the template's words
};
const List kLists[] = {
    {QStringLiteral("销量"), QStringLiteral("选择夹1.页0"), QStringLiteral("销量排行设置"), QStringLiteral("销量："),
     QStringLiteral("销")},
    {QStringLiteral("收藏"), QStringLiteral("选择夹1.页1"), QStringLiteral("收藏排行设置"), QStringLiteral("收藏量："),
     QStringLiteral("藏")},
};

// The five fields of an entry, in the order the clear buttons empty them, with the character
// that marks each in the template's words.
struct Field
{
    QString kind;
    QString wordMark;
};
const Field kFields[] = {
    {QStringLiteral("图片地址"), QStringLiteral("图")}, {QStringLiteral("链接地址"), QStringLiteral("链")},
    {QStringLiteral("宝贝名字"), QStringLiteral("题")}, {QStringLiteral("销量"), QStringLiteral("数")},
    {QStringLiteral("价格"), QStringLiteral("价")},
};

QString fieldPattern(const List &list, const QString &kind) { return QStringLiteral("编辑框_%1_%2").arg(list.name, kind) + "%1"; }
QString field(const List &list, const QString &kind, int n) { return numbered(fieldPattern(list, kind), n, 1); }

// One field of every entry of a list (编辑框_销量_图片地址1 … 10), emptied by "清除所有数据"; the
// links receive the shop address. The template's words end in a Chinese numeral (绮销图一 … 十),
// so no word is the beginning of another the way a word ending in 1 would begin the one ending
// in 10. The entries' group boxes place the fields (entry()).
NumberedRows fieldRows(const List &list, const Field &f)
{
    const NumberedRows rows =
        NumberedRows{{K::Edit, fieldPattern(list, f.kind), kEntries, 1}}
            .fills([mark = QString(QStringLiteral("绮") + list.wordMark + f.wordMark)](int n) -> QString {
                return mark + QStringLiteral("一二三四五六七八九十").at(n - 1);
            })
            .clearedBy();
    return f.kind == QStringLiteral("链接地址") ? rows.shopLink() : rows;
}
// The entries' group boxes, which "5个宝贝" hides beyond the fifth.
NumberedRows groupBoxes(const List &list)
{
    return NumberedRows{{K::Group, QStringLiteral("分组框_%1").arg(list.name) + "%1", kEntries, 1}}.followsCount(0);
}
QString groupBox(const List &list, int n) { return groupBoxes(list).name(n); }

// Each list's fields in the order of the template's words, then the group boxes of both lists.
QList<NumberedRows> families()
{
    QList<NumberedRows> all;
    for (const List &list : kLists)
        for (const Field &f : kFields)
            all.append(fieldRows(list, f));
    for (const List &list : kLists)
        all.append(groupBoxes(list));
    return all;
}

QStringList listFields(const List &list)
{
    QStringList names;
    for (const Field &f : kFields)
        names += fieldRows(list, f).names();
    return names;
}

QString defaultPrice(bool sales, int n)
{
    if (sales)
        return n < 10 ? QString::number(880 + n) : QStringLiteral("810");
    return n < 10 ? QString::number(4530 + n) : QStringLiteral("4530");
}

QString defaultCount(bool sales, int n)
{
    if (sales)
        return n < 10 ? QString::number(660 + n) : QStringLiteral("610");
    return QString::number(1000 - n);
}

// One product: picture, link and title over price and count. Entries 1 … 5 fill the left
// column of the page, 6 … 10 the right one, which "5个宝贝" hides.
ControlTable entry(const List &list, int n)
{
    const bool sales = &list == &kLists[0];
    const QString box = groupBox(list, n);
    const int x = n <= 5 ? 4 : 344, y = 28 + (n - 1) % 5 * 124;
    const QString ordinal = n < 10 ? QStringLiteral("第%1个宝贝  图片地址：").arg(n) : QStringLiteral("第10个宝贝 图片地址：");
    const QString title = sales ? QStringLiteral("输入宝贝标题%1").arg(n) : QStringLiteral("输入宝贝标题");
    return {
        {K::Group, box, {x, y, 334, 120}, {}, 0, list.page},
        {K::Label, {}, {8, 17, 132, 16}, ordinal, 0, box},
        {K::Edit, field(list, "图片地址", n), {142, 14, 184, 22}, constants::samplePicture(constants::Sample::Item, n), 0, box},
        {K::Label, {}, {8, 43, 132, 16}, "链接地址：", 0, box},
        {K::Edit, field(list, "链接地址", n), {142, 40, 184, 22}, {}, 0, box},
        {K::Label, {}, {8, 69, 132, 16}, "宝贝标题(20字内)：", 0, box},
        {K::Edit, field(list, "宝贝名字", n), {142, 66, 184, 22}, title, 0, box},
        {K::Label, {}, {8, 95, 40, 16}, "价格：", 0, box},
        {K::Edit, field(list, "价格", n), {50, 92, 96, 22}, defaultPrice(sales, n), 0, box},
        {K::Label, {}, {162, 95, 56, 16}, list.countLabel, 0, box},
        {K::Edit, field(list, "销量", n), {220, 92, 106, 22}, defaultCount(sales, n), 0, box},
    };
}

// The seven colour settings: field, label, default, picker, and the template's word.
struct Colour
{
    const char *name;
    const char *label;
    const char *text;
};
const Colour kColours[] = {
    {"一般文字色", "一般文字色：", "606060"}, {"文字链接色", "文字链接色：", "606060"},
    {"突出文字色", "突出文字色：", "008000"}, {"收藏背景色", "收藏背景色：", "606060"},
    {"收藏文字色", "收藏文字色：", "FFFFFF"}, {"销量背景色", "销量背景色：", "E4E4E4"},
    {"销量文字色", "销量文字色：", "FF0000"},
};
QString colourField(const Colour &c) { return QStringLiteral("编辑框_") + QString::fromUtf8(c.name); }
QString colourPicker(const Colour &c) { return QStringLiteral("颜色选择器_") + QString::fromUtf8(c.name); }
// "一般文字色" -> "绮色一般文字": the word without the closing 色, so none begins another.
QString colourWord(const Colour &c)
{
    QString name = QString::fromUtf8(c.name);
    name.chop(1);
    return QStringLiteral("绮色") + name;
}

ControlTable controls()
{
    const QString count = QStringLiteral("分组框2"), settings = QStringLiteral("分组框3");
    ControlTable table{
        {K::Tabs, kTabs, {8, 8, 690, 652}},
        {K::Page, kLists[0].page, {}, kLists[0].caption, 0, kTabs},
        {K::Page, kLists[1].page, {}, kLists[1].caption, 0, kTabs},
    };
    for (const List &list : kLists)
        for (int n = 1; n <= kEntries; ++n)
            table += entry(list, n);
    table += ControlTable{
        {K::Label, kCurrentList, {708, 14, 284, 18}, "当前编辑：销量排行榜"},
        {K::Group, count, {708, 40, 284, 52}, "宝贝数量"},
        {K::Radio, kFive, {12, 22, 100, 20}, "5个宝贝", 0, count},
        {K::Radio, kTen, {130, 22, 100, 20}, "10个宝贝", ControlRow::Checked, count},
        {K::Group, settings, {708, 100, 284, 292}, "显示设置"},
    };
    int y = 24;
    for (const Colour &c : kColours) {
        table += ControlTable{
            {K::Label, {}, {12, y + 3, 84, 16}, QString::fromUtf8(c.label), 0, settings},
            {K::Edit, colourField(c), {98, y, 100, 22}, QString::fromUtf8(c.text), 0, settings},
            {K::ColourPicker, colourPicker(c), {204, y, 24, 22}, {}, 0, settings},
        };
        y += 30;
    }
    table += ControlTable{
        {K::Label, {}, {12, 239, 100, 16}, "更多宝贝链接：", 0, settings},
        {K::Edit, "编辑框_更多宝贝链接", {12, 258, 260, 22}, {}, 0, settings},
        {K::Label, {}, {708, 404, 284, 16}, "代码安装：网店装修→左侧190自定义内容区"},
        {K::Label, {}, {708, 426, 284, 16}, "图片大小：180*180px"},
    };
    table += buttonBar({708, 576}, 144, {bar::preview(), {QStringLiteral("按钮_当前数据"), QStringLiteral("清除当前数据")}},
                       QSize(140, 34));
    table += buttonBar({708, 618}, 144, {{QStringLiteral("按钮_清除数据"), QStringLiteral("清除所有数据")}, bar::generate()},
                       QSize(140, 34));
    return table;
}

} // namespace

RankingWindow::RankingWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Ranking,
                    .title = QStringLiteral("宝贝排行榜（可修改）"),
                    .demonstration = Demonstration(311),
                    .size = QSize(1000, 668),
                    .controls = controls(),
                    .linkFields = {QStringLiteral("编辑框_更多宝贝链接")},
                    .clears = {{QStringLiteral("清除数据：清除所有数据？"), {}, {}}},
                    .rows = families()})
{
    EffectKit &p = kit();
    connect(form().get<TabControl>(kTabs), &TabControl::currentChanged, this, [&p](int page) {
        p.setText(kCurrentList, page == 1 ? QStringLiteral("当前编辑：收藏排行榜") : QStringLiteral("当前编辑：销量排行榜"));
    });
    p.onClick(kFive, [this] { showCountedRows(5); });
    p.onClick(kTen, [this] { showCountedRows(10); });
    for (const Colour &c : kColours)
        p.pairColour(colourPicker(c), colourField(c), colour::Hash::Without);
    p.onClick(QStringLiteral("按钮_当前数据"), [this] { clearCurrentList(); });
}

void RankingWindow::clearCurrentList()
{
    const bool favourites = form().get<TabControl>(kTabs)->currentIndex() == 1;
    kit().clearData(favourites ? QStringLiteral("清除数据：清除收藏排行设置内容？") : QStringLiteral("清除数据：清除销量排行设置内容？"),
                       {}, listFields(kLists[favourites ? 1 : 0]));
}

int RankingWindow::entryCount() const { return form().get<QRadioButton>(kFive)->isChecked() ? 5 : 10; }

QString RankingWindow::templatePath() const { return QStringLiteral("ranking/%1.html").arg(entryCount()); }

SubstitutionList RankingWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps;
    for (const Colour &c : kColours)
        steps += p.fromControl(colourWord(c), colourField(c));
    steps += p.fromControl(QStringLiteral("绮更多宝贝链接"), QStringLiteral("编辑框_更多宝贝链接"));
    // Entries above the count have no words in the shorter template, so their steps change nothing.
    return steps + rowSteps();
}
