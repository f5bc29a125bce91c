// Every window the catalogue can open, held to what every window owes its user: its buttons are
// enabled, it exists once, it generates code without a word of its template left, and no text is
// clipped and no two controls overlap in any of its counts and modes.
#include "app/Catalogue.h"
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "app/ServiceAddresses.h"
#include "app/Skin.h"
#include "effects/EffectWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "ui/ColumnHeading.h"
#include "ui/BarRole.h"
#include "ui/TabControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QMessageBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QtTest>

using namespace driving;

namespace {

// Windows that put no code on the clipboard: none yet.
// Windows without a generate button: the messenger window shows the marketplace's own page.
const QList<WindowId> kGenerateNothing{WindowId::MessengerService};

// Places where two controls overlap on purpose: (window, first control, second control).
struct Stacked
{
    WindowId window;
    QString first;
    QString second;
};
const QList<Stacked> kStacked{
    // The rows group is created after the settings group and lies over its top edge, where the
    // arrow row sits.
    {WindowId::TwinCarousel, QStringLiteral("分组框2"), QStringLiteral("分组框1")},
    // The notice scrolls across the board and passes under the frames at both ends.
    {WindowId::LedNotice, QStringLiteral("透明标签1"), QStringLiteral("图片框2")},
    {WindowId::LedNotice, QStringLiteral("透明标签1"), QStringLiteral("图片框3")},
    // The contact picture and name sit beside the last line of the programme text.
    {WindowId::AgentJoin, QStringLiteral("透明标签2"), QStringLiteral("图片框1")},
    {WindowId::AgentJoin, QStringLiteral("透明标签2"), QStringLiteral("透明标签_销售旺旺")},
    // The sample picture of the compared pairs carries its captions over the parts they name.
    {WindowId::FiveGroups, QStringLiteral("标签_左图大小"), QStringLiteral("图片框1")},
    {WindowId::FiveGroups, QStringLiteral("标签_右图大小"), QStringLiteral("图片框1")},
    {WindowId::FiveGroups, QStringLiteral("标签_主题图片1"), QStringLiteral("图片框1")},
    {WindowId::FiveGroups, QStringLiteral("标签_主题图片2"), QStringLiteral("图片框1")},
    // The strip's label boxes stand in front of the page-width box, as the bar stands on the page.
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框01")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框02")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框03")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框04")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框05")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框06")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框07")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框08")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框09")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框10")},
    {WindowId::CustomNavigation, QStringLiteral("编辑框59"), QStringLiteral("编辑框11")},
};


QString describeWidget(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(caption)") : w->objectName();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(name, text.left(40))
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Why a control's text does not fit its rectangle, or empty when it fits.
QString clipping(const QWidget *w)
{
    const QFontMetrics metrics = w->fontMetrics();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
            return needed.height() <= room.height() ? QString() : QStringLiteral("its wrapped text is %1 high").arg(needed.height());
        }
        const QSize needed = metrics.size(0, label->text());
        if (needed.width() > room.width() || needed.height() > room.height() + 2)
            return QStringLiteral("its text needs %1x%2").arg(needed.width()).arg(needed.height());
        return {};
    }
    if (auto *check = qobject_cast<const QAbstractButton *>(w); check && (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))) {
        // The indicator, the space after it and the text, as the style draws them.
        const bool radio = qobject_cast<const QRadioButton *>(w);
        const QStyle *style = w->style();
        const int needed = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w) +
                           style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
                           metrics.horizontalAdvance(check->text());
        return needed <= w->width() ? QString() : QStringLiteral("it needs %1 wide").arg(needed);
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        // A button draws its text inside a small frame of its own.
        if (needed.width() + 4 > w->width() || needed.height() > w->height())
            return QStringLiteral("its text needs %1x%2").arg(needed.width()).arg(needed.height());
        return {};
    }
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // A framed line needs two pixels above and below its text; a frameless strip none.
        const int needed = metrics.height() + (edit->hasFrame() ? 4 : 0);
        return needed <= w->height() ? QString() : QStringLiteral("its line of text needs %1 high").arg(needed);
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        const int needed = metrics.horizontalAdvance(group->title()) + 16;
        return group->title().isEmpty() || needed <= w->width() ? QString() : QStringLiteral("its caption needs %1 wide").arg(needed);
    }
    return {};
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QGroupBox *>(w) ||
           w->inherits("QLineEdit") || w->inherits("QPlainTextEdit") || w->inherits("QComboBox") || w->inherits("QTabWidget") ||
           w->inherits("QFrame") || w->inherits("ColourPicker");
}

// Visible controls that are children of `parent` and lie under no visible sibling container:
// stacked containers (pages, groups shown one at a time) cover each other on purpose.
QList<QWidget *> visibleChildren(QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && w->isVisible() && isControl(w) && !w->objectName().startsWith(QLatin1String("qt_")))
            children << w;
    }
    return children;
}

// Every clash under `root`: texts that do not fit and siblings that overlap.
QStringList clashes(QWidget *root)
{
    QStringList found;
    QList<QWidget *> parents{root};
    while (!parents.isEmpty()) {
        QWidget *parent = parents.takeFirst();
        const QList<QWidget *> children = visibleChildren(parent);
        for (int i = 0; i < children.size(); ++i) {
            QWidget *a = children[i];
            if (const QString why = clipping(a); !why.isEmpty())
                found << QStringLiteral("clipped: %1: %2").arg(describeWidget(a), why);
            if (!a->inherits("QComboBox") && !a->inherits("QLineEdit") && !a->inherits("QPlainTextEdit"))
                parents << a;
            for (int j = i + 1; j < children.size(); ++j) {
                QWidget *b = children[j];
                const QRect overlap = a->geometry().intersected(b->geometry());
                if (overlap.isEmpty())
                    continue;
                // One container around a control laid out inside it is a frame, not a clash; two
                // containers in the same place are pages stacked on purpose.
                const bool aBox = a->inherits("QGroupBox") || (a->inherits("QFrame") && !a->inherits("QLabel"));
                const bool bBox = b->inherits("QGroupBox") || (b->inherits("QFrame") && !b->inherits("QLabel"));
                if ((aBox && a->geometry().contains(b->geometry())) || (bBox && b->geometry().contains(a->geometry())))
                    continue;
                if (aBox && bBox && a->geometry() == b->geometry())
                    continue;
                found << QStringLiteral("overlap: %1 and %2").arg(describeWidget(a), describeWidget(b));
            }
        }
    }
    return found;
}

// The smallest screen the program is made for: 1366 × 768 less a 40-pixel taskbar. A window's
// frame adds 8 pixels across and 31 down (title bar) to its client area.
constexpr QSize kWorkArea(1366, 728);
constexpr QSize kFrame(8, 31);

// The rectangle a control must stay inside: its window's client area, or the scrolled page of
// a window that scrolls.
QRect roomOf(const QWidget *w)
{
    for (const QWidget *up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (up->parentWidget() && up->parentWidget()->parentWidget() &&
            qobject_cast<const QScrollArea *>(up->parentWidget()->parentWidget()) &&
            static_cast<const QScrollArea *>(up->parentWidget()->parentWidget())->widget() == up)
            return {up->mapTo(w->window(), QPoint()), up->size()};
    return {QPoint(), w->window()->size()};
}

bool isField(const QWidget *w)
{
    return w->inherits("QLineEdit") || w->inherits("QPlainTextEdit") || w->inherits("QComboBox") || w->inherits("ColourPicker");
}

// The containers a mode shows and hides: group boxes (shape boxes are drawings, not modes).
bool isContainer(const QWidget *w) { return w->inherits("QGroupBox"); }

// Captions and hints left in sight by a mode that is gone: a text lying inside a hidden group of
// its own parent that no shown group covers, or a text whose field beside it (on its row, a few
// pixels to its right) is hidden with nothing shown in its place. A caption inside its mode's
// container goes with it by itself; these are the ones placed beside it.
QStringList strayCaptions(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QWidget *parent = label->parentWidget();
        // A greyed caption (a row number beyond the count) shows that it does not count.
        if (!label->isVisible() || !label->isEnabled() || label->text().trimmed().isEmpty() || !label->pixmap().isNull() || !parent)
            continue;
        const QRect place = label->geometry();
        QList<QWidget *> siblings;
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && w != label && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
                siblings << w;
        const auto shownOver = [&](const QRect &r, bool containers) {
            return std::any_of(siblings.cbegin(), siblings.cend(), [&](const QWidget *w) {
                return w->isVisibleTo(parent) && (containers ? isContainer(w) && w->geometry().contains(r)
                                                             : isField(w) && w->geometry().intersects(r));
            });
        };
        for (const QWidget *w : std::as_const(siblings))
            if (isContainer(w) && !w->isVisibleTo(parent) && w->geometry().contains(place) && !shownOver(place, true)) {
                found << QStringLiteral("stays with its mode's %1 hidden: %2").arg(w->objectName(), describeWidget(label));
                break;
            }
        // The field beside the caption: the nearest one starting at most 12 pixels right of it
        // whose row overlaps the caption's by at least half the caption's height.
        const QWidget *beside = nullptr;
        for (const QWidget *w : std::as_const(siblings)) {
            const QRect r = w->geometry();
            const int gap = r.left() - place.right() - 1;
            const int rows = std::min(r.bottom(), place.bottom()) - std::max(r.top(), place.top()) + 1;
            if (isField(w) && gap >= -2 && gap <= 12 && rows * 2 >= place.height() &&
                (!beside || r.left() < beside->geometry().left()))
                beside = w;
        }
        if (beside && !beside->isVisibleTo(parent) && !shownOver(beside->geometry(), false))
            found << QStringLiteral("stays with its field %1 hidden: %2").arg(beside->objectName(), describeWidget(label));
    }
    return found;
}

int horizontalOverlap(const QRect &a, const QRect &b) { return std::max(0, std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1); }

// What lies out of place in `window` now: controls outside the client area, a window larger than
// the work area, a generate button of another size than the kit's, column captions that do not
// stand over their columns (the pairs the control tables declare) and captions left by a mode.
constexpr int kBarMargin = 6;

QStringList outOfPlace(QWidget *window)
{
    QStringList found;
    if (window->width() + kFrame.width() > kWorkArea.width() || window->height() + kFrame.height() > kWorkArea.height())
        found << QStringLiteral("larger than the work area: %1x%2").arg(window->width()).arg(window->height());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !isControl(w) || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->parentWidget()->inherits("QTabBar") || qobject_cast<TabControl *>(w->parentWidget()) ||
            w->parentWidget()->inherits("QAbstractScrollArea") || qobject_cast<QScrollArea *>(w))
            continue;
        const QRect place(w->mapTo(window, QPoint()), w->size());
        // Shape boxes behind a bar reach past the edges on purpose (what they hold must not), as
        // does the page-width box of the navigation window; a scrolling text runs in and out.
        const bool pastEdges = w->objectName().startsWith(QStringLiteral("外形框")) || w->property("scrolling").toBool() ||
                               (w->objectName() == QStringLiteral("编辑框59") && qobject_cast<EffectWindow *>(window) &&
                                qobject_cast<EffectWindow *>(window)->id() == WindowId::CustomNavigation);
        if (!pastEdges && !roomOf(w).contains(place))
            found << QStringLiteral("outside the client area: %1").arg(describeWidget(w));
        // One generate button, one size, in every window and mode.
        if (w->property("barRole").toString() == QLatin1String("generate") && w->size() != bar::kGenerateSize)
            found << QStringLiteral("a generate button of another size: %1").arg(describeWidget(w));
        // A bar button keeps a margin from the window's edges, as every bar the kit lays out does.
        if (!w->property("barRole").toString().isEmpty() && !pastEdges &&
            !roomOf(w).adjusted(kBarMargin, 0, -kBarMargin, -kBarMargin).contains(place))
            found << QStringLiteral("a bar button at its window's edge: %1").arg(describeWidget(w));
        const QStringList heads = w->property("heads").toStringList();
        auto *heading = qobject_cast<ColumnHeading *>(w);
        for (int i = 0; i < heads.size(); ++i) {
            auto *cell = window->findChild<QWidget *>(heads[i]);
            if (!cell) {
                found << QStringLiteral("heads no column: %1 over %2").arg(describeWidget(w), heads[i]);
                continue;
            }
            if (!cell->isVisible())
                continue;
            const QRect caption = heading ? heading->wordRect(i).translated(place.topLeft()) : place;
            const QRect column(cell->mapTo(window, QPoint()), cell->size());
            if (horizontalOverlap(caption, column) * 2 < caption.width())
                found << QStringLiteral("caption beside its column: %1 (%2) over %3")
                             .arg(describeWidget(w), heading ? heading->words().value(i) : QString(), describeWidget(cell));
        }
    }
    return found + strayCaptions(window);
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogueFollowsTheRegistry();
    void everyWindow_data();
    void everyWindow();
    void layout_data();
    void layout();
    void oneFontAndChineseDialogs();
    void fixedWindowsStayUnmaximised();
    void mainWindowPages_data();
    void mainWindowPages();
    void generateLooksOneWay_data();
    void generateLooksOneWay();
    void rowsBeyondCount_data();
    void rowsBeyondCount();
    void modeTextsGoWithTheirMode();
};

void TestWindows::catalogueFollowsTheRegistry()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    for (const CatalogueEntry &entry : catalogue())
        QVERIFY2(main.findChild<QWidget *>(entry.button)->isEnabled() == main.registry().has(entry.window),
                 qPrintable(entry.button));
    // Every identity has its own row in the identity table, in declaration order.
    for (int i = 0; i < allWindowIds().size(); ++i)
        QCOMPARE(int(allWindowIds()[i]), i);
    QStringList unbuilt;
    for (WindowId id : allWindowIds())
        if (!main.registry().has(id))
            unbuilt << windowKey(id);
    qInfo().noquote() << "windows not built yet:" << unbuilt.join(QStringLiteral(", "));
}

void TestWindows::everyWindow_data()
{
    QTest::addColumn<WindowId>("id");
    FakeServices services;
    MainWindow main(services, Branding::makers());
    for (WindowId id : allWindowIds())
        if (main.registry().has(id) && !catalogueButtons(id).isEmpty())
            QTest::newRow(qPrintable(windowKey(id))) << id;
}

void TestWindows::everyWindow()
{
    QFETCH(WindowId, id);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    const QStringList buttons = catalogueButtons(id);
    for (const QString &button : buttons)
        QVERIFY2(main.findChild<QWidget *>(button)->isEnabled(), qPrintable(button));

    // Opened once; every catalogue button of the window brings the same one back.
    QWidget *window = main.openFromCatalogue(buttons.first());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    for (const QString &button : buttons)
        QCOMPARE(main.openFromCatalogue(button), window);
    QCOMPARE(main.registry().openWindows().size(), 1);

    auto *effect = qobject_cast<EffectWindow *>(window);
    if (kGenerateNothing.contains(id) || !effect)
        return;
    QVERIFY2(effect->windowTitle().startsWith(effect->designTitle()), qPrintable(effect->windowTitle()));
    auto *generate = window->findChild<QPushButton *>(effect->generateButton());
    QVERIFY2(generate, qPrintable(effect->generateButton()));
    services.clipboard.clear();
    QTest::mouseClick(generate, Qt::LeftButton, {}, QPoint(4, 4));
    const QString code = services.clipboard;
    QVERIFY2(!code.isEmpty(), "the design inputs give no code");
    // No word of the template is left, unless a design input holds it.
    const SubstitutionList steps = effect->substitutions();
    QVERIFY(!steps.isEmpty());
    for (const SubstitutionStep &step : steps) {
        bool inValue = false;
        for (const SubstitutionStep &other : steps)
            inValue = inValue || other.value().contains(step.word);
        QVERIFY2(inValue || !code.contains(step.word), qPrintable(QStringLiteral("the word \"%1\" is left").arg(step.word)));
    }
    main.registry().closeAll();
}

void TestWindows::layout_data()
{
    // Catalogue windows and the windows the main window's tool buttons open.
    QTest::addColumn<WindowId>("id");
    FakeServices services;
    MainWindow main(services, Branding::makers());
    for (WindowId id : allWindowIds())
        if (main.registry().has(id))
            QTest::newRow(qPrintable(windowKey(id))) << id;
}

void TestWindows::layout()
{
    // In every count and mode the window offers (each item of each combo box, each check box
    // ticked and not), every text fits, no two controls overlap, every control lies inside the
    // window, the window fits the work area and every column caption stands over its column.
    QFETCH(WindowId, id);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *window = openWindow(main, id);
    QVERIFY(window);
    QStringList found = clashes(window) + outOfPlace(window);
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || combo->objectName().isEmpty())
            continue;
        const int start = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            for (const QString &clash : clashes(window) + outOfPlace(window))
                found << QStringLiteral("%1 item %2: %3").arg(combo->objectName()).arg(i).arg(clash);
        }
        combo->setCurrentIndex(start);
    }
    // Modes chosen by a check box or a radio button: each one the other way, then back.
    for (QAbstractButton *mode : window->findChildren<QAbstractButton *>()) {
        const bool box = qobject_cast<QCheckBox *>(mode), radio = qobject_cast<QRadioButton *>(mode);
        if ((!box && !radio) || !mode->isVisible() || !mode->isEnabled() || (radio && mode->isChecked()))
            continue;
        QAbstractButton *before = nullptr; // the radio of the same group that is on now
        if (radio)
            for (QObject *sibling : mode->parent()->children())
                if (auto *other = qobject_cast<QRadioButton *>(sibling); other && other->isChecked())
                    before = other;
        mode->click();
        for (const QString &clash : clashes(window) + outOfPlace(window))
            found << QStringLiteral("%1 clicked: %2").arg(mode->objectName(), clash);
        if (box)
            mode->click();
        else if (before)
            before->click();
    }
    found.removeDuplicates();
    found.removeIf([id](const QString &clash) {
        for (const Stacked &s : kStacked)
            for (const auto &[a, b] : {std::pair{s.first, s.second}, std::pair{s.second, s.first}})
                if (s.window == id && clash.contains(QStringLiteral("overlap: ") + a + u' ') &&
                    clash.contains(QStringLiteral(" and ") + b + u' '))
                    return true;
        return false;
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    main.registry().closeAll();
}

void TestWindows::mainWindowPages_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("flagship") << 0;
    QTest::newRow("professional layout") << 1;
    QTest::newRow("basic layout") << 2;
}

void TestWindows::mainWindowPages()
{
    // Each page of the main window, the narrow basic-layout page included: texts fit, controls
    // do not overlap, and every control lies inside the window (the shape boxes behind the bars
    // reach past the edges on purpose; what they hold must not).
    QFETCH(int, page);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    auto *tabs = main.findChild<TabControl *>(QStringLiteral("高级选择夹1"));
    QVERIFY(tabs);
    tabs->setCurrentIndex(page);
    QStringList found = clashes(&main);
    // The branded banner lies over the plain one, which shows where the branded one is hidden.
    found.removeIf([](const QString &clash) { return clash.startsWith(QStringLiteral("overlap: 图片框2 ")); });
    const QRect inside(QPoint(), main.size());
    for (QWidget *w : main.findChildren<QWidget *>()) {
        if (!w->isVisible() || !isControl(w) || w->objectName().startsWith(QStringLiteral("外形框")) ||
            w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<TabControl *>(w->parentWidget()))
            continue;
        const QRect place(w->mapTo(&main, QPoint()), w->size());
        if (!inside.contains(place) && !w->parentWidget()->inherits("QTabBar"))
            found << QStringLiteral("outside the window: %1").arg(describeWidget(w));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QCOMPARE(main.maximumSize(), main.minimumSize()); // fixed, at the page's size
}

void TestWindows::oneFontAndChineseDialogs()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *arrows = main.openFromCatalogue(QStringLiteral("按钮4"));
    QVERIFY(arrows);
    // One CJK font, the one the dependencies install, in the main window and the effect windows.
    QCOMPARE(skin::fontFamily(), QStringLiteral("WenQuanYi Micro Hei"));
    for (QWidget *window : {static_cast<QWidget *>(&main), arrows})
        for (QWidget *w : window->findChildren<QWidget *>())
            if (!w->inherits("QWebEngineView"))
                QVERIFY2(w->font().family() == skin::fontFamily(), qPrintable(w->objectName() + u' ' + w->font().family()));

    // Qt's own dialogs speak Chinese.
    QMessageBox question(QMessageBox::NoIcon, QStringLiteral("信息："), QStringLiteral("清除数据？"),
                         QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(question.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")),
             qPrintable(question.button(QMessageBox::Yes)->text()));
    QVERIFY(question.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));
    QColorDialog colours;
    QCOMPARE(colours.windowTitle(), QStringLiteral("选择颜色"));
    main.registry().closeAll();
}

void TestWindows::fixedWindowsStayUnmaximised()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    QWidget *arrows = main.openFromCatalogue(QStringLiteral("按钮4"));
    for (QWidget *window : {static_cast<QWidget *>(&main), arrows}) {
        const QSize size = window->size();
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        window->showMaximized();
        QTRY_VERIFY(!window->isMaximized());
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }
    main.registry().closeAll();
}

void TestWindows::generateLooksOneWay_data()
{
    // The main window (no catalogue button) and every window the catalogue opens.
    QTest::addColumn<QString>("button");
    QTest::newRow("main window") << QString();
    FakeServices services;
    MainWindow main(services, Branding::makers());
    for (WindowId id : allWindowIds())
        if (main.registry().has(id) && !catalogueButtons(id).isEmpty())
            QTest::newRow(qPrintable(windowKey(id))) << catalogueButtons(id).first();
}

void TestWindows::generateLooksOneWay()
{
    // What the skin paints: the generate button (whatever its name) blue in every window, and no
    // other button blue, whatever its name shares with a button of the main window.
    QFETCH(QString, button);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    QWidget *window = button.isEmpty() ? &main : main.openFromCatalogue(button);
    QVERIFY(window);
    const auto blue = [](const QColor &c) { return c.blue() - c.red() > 60 && c.hsvSaturation() > 90; };
    QStringList found;
    int generating = 0;
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisible() || b->property("pictureButton").toBool() || b->inherits("ColourPicker") || b->width() < 12 ||
            b->height() < 12)
            continue;
        const bool generate = b->property("barRole").toString() == QLatin1String("generate");
        generating += generate;
        // Beside the text, inside the border.
        const QColor painted = b->grab().toImage().pixelColor(4, b->height() / 2);
        if (blue(painted) != generate)
            found << QStringLiteral("%1 is painted %2").arg(describeWidget(b), painted.name());
        if (generate && b->text() != QStringLiteral("生成代码"))
            found << QStringLiteral("%1 generates under another caption").arg(describeWidget(b));
    }
    // The bar's order, as buttonBar() lays it out: preview, check, clear, generate from left to
    // right on one row.
    const QStringList order{QStringLiteral("preview"), QStringLiteral("check"), QStringLiteral("clear"), QStringLiteral("generate")};
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *a : buttons)
        for (QPushButton *b : buttons) {
            const int ra = order.indexOf(a->property("barRole").toString()), rb = order.indexOf(b->property("barRole").toString());
            const QPoint pa = a->mapTo(window, QPoint()), pb = b->mapTo(window, QPoint());
            if (a->isVisible() && b->isVisible() && ra >= 0 && rb > ra && pa.y() == pb.y() && pa.x() > pb.x())
                found << QStringLiteral("out of the bar's order: %1 right of %2").arg(describeWidget(a), describeWidget(b));
        }
    auto *effect = qobject_cast<EffectWindow *>(window);
    if (window == &main || (effect && !kGenerateNothing.contains(effect->id())))
        QVERIFY2(generating > 0, "no generate button");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    main.registry().closeAll();
}

void TestWindows::rowsBeyondCount_data()
{
    // Windows whose picture count leaves rows out: the count's combo box, its count for item 0,
    // the rows (a row's first field, its digits) and the first row that follows the count.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstCount");
    QTest::newRow("图片轮播（带缩略图）") << QStringLiteral("按钮23") << QStringLiteral("编辑框_大图地址%1") << 2 << 5 << 2;
    QTest::newRow("图片轮播（方向箭头）") << QStringLiteral("按钮4") << QStringLiteral("编辑框_图片地址%1") << 1 << 8 << 2;
    QTest::newRow("全屏海报轮播（带箭头）") << QStringLiteral("按钮2") << QStringLiteral("编辑框_图片地址%1") << 1 << 6 << 2;
    QTest::newRow("全屏轮播（带缩略图/箭头）") << QStringLiteral("超级按钮1") << QStringLiteral("编辑框_大图地址%1") << 2 << 6 << 2;
}

void TestWindows::rowsBeyondCount()
{
    // A row in sight either counts (enabled) or visibly does not (greyed, and its tooltip says
    // for which count), as the window opens and after each count is chosen.
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(int, digits);
    QFETCH(int, rows);
    QFETCH(int, firstCount);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *window = main.openFromCatalogue(button);
    QVERIFY(window);
    auto *count = window->findChild<QComboBox *>(QStringLiteral("组合框1"));
    QVERIFY(count);
    const auto check = [&](const QString &when) {
        const int n = count->currentIndex() + firstCount;
        QStringList found;
        for (int k = 1; k <= rows; ++k) {
            QWidget *w = window->findChild<QWidget *>(numbered(field, k, digits));
            if (!w)
                return QStringList{QStringLiteral("no field %1").arg(numbered(field, k, digits))};
            if (!w->isVisible())
                continue;
            const bool greyed = !w->isEnabled() && w->toolTip() == QStringLiteral("图片张数为 %1 时不使用").arg(n);
            if ((k <= n && !w->isEnabled()) || (k > n && !greyed))
                found << QStringLiteral("%1: row %2 of %3 shows as %4").arg(when).arg(k).arg(n).arg(w->isEnabled() ? "counted" : "not counted");
        }
        return found;
    };
    QStringList found = check(QStringLiteral("opened"));
    for (int i = count->count() - 1; i >= 0; --i) {
        count->setCurrentIndex(i);
        found += check(QStringLiteral("item %1").arg(i));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    main.registry().closeAll();
}

void TestWindows::modeTextsGoWithTheirMode()
{
    // The layout test finds a caption left beside a hidden group or field in every mode by itself;
    // these texts go with their mode in ways it cannot see: a group's caption that changes, and a
    // pointer to a page of a browser.
    FakeServices services;
    ServiceAddresses offline = ServiceAddresses::builtIn();
    offline.statusPage.clear(); // the messenger page cannot be shown
    MainWindow main(services, Branding::makers(), offline);
    // The drop-down bar's caption about picture backgrounds goes with the picture mode.
    QWidget *dropDown = main.openFromCatalogue(QStringLiteral("按钮26"));
    QVERIFY(dropDown);
    auto *looks = dropDown->findChild<QGroupBox *>(QStringLiteral("分组框1"));
    const QString pictureCaption = looks->title();
    QVERIFY(pictureCaption.contains(QStringLiteral("图片背景")));
    dropDown->findChild<QRadioButton *>(QStringLiteral("单选框_颜色背景"))->click();
    QCOMPARE(looks->title(), QString());
    dropDown->findChild<QRadioButton *>(QStringLiteral("单选框_图片背景"))->click();
    QCOMPARE(looks->title(), pictureCaption);
    // The messenger window's pointer to a choice on the marketplace's page goes with the page.
    QWidget *messenger = main.openFromCatalogue(QStringLiteral("按钮22"));
    QVERIFY(messenger);
    QVERIFY(!messenger->findChild<QWidget *>(QStringLiteral("透明标签2"))->isVisibleTo(messenger));
    main.registry().closeAll();
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
