#include "ImageViewer.h"

#include "gen/Numbers.h"
#include "platform/Services.h"
#include "ui/EffectKit.h"
#include "ui/LazyWebView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <functional>

const QString ImageViewer::kTitle = QStringLiteral("如果不显示图片，请确认图片地址是否正确.");

namespace {

const QString kBrowser = QStringLiteral("超文本浏览框1");
const QString kLabel = QStringLiteral("标签_查看图片");

QPointer<ImageViewer> &openViewer()
{
    static QPointer<ImageViewer> viewer;
    return viewer;
}

// Halves of odd widths are exact; a place on the screen is a whole pixel, halves away from zero.
int pixels(double value) { return int(numbers::whole(value)); }

int length(const EffectKit &page, const ViewerCheck::Length &length, QSize screen)
{
    using From = ViewerCheck::Length::From;
    switch (length.from) {
    case From::Fixed: break;
    case From::ScreenWidth: return screen.width() + length.offset;
    case From::Field: {
        // A typed size may be any number; a window is at most QWIDGETSIZE_MAX wide, and the
        // number must fit an int before it becomes one.
        const double typed = numbers::truncated(numbers::leading(page.text(length.field)));
        return int(std::clamp(typed, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX))) + length.offset;
    }
    }
    return length.offset;
}

// Runs `action` when the watched button loses the focus to another control. Focus that leaves
// with the whole window (the viewer coming up in front of it, a pop-up) does not count: the
// fields stay green while the user looks at the picture, until he is back and moves on.
class FocusLossWatcher : public QObject
{
public:
    FocusLossWatcher(QWidget *button, std::function<void()> action) : QObject(button), m_action(std::move(action))
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

const QString ImageViewer::kNoPicture = QStringLiteral("无法显示图片：这个地址打不开，或者不是图片。");

ImageViewer::ImageViewer() : QWidget(nullptr)
{
    using K = ControlRow::Kind;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    resize(386, 333);
    move(50, 50);
    // The browser's negative place hides its border; the caption is drawn over it.
    m_form.build({
        {K::Browser, kBrowser, {-12, -17, 592, 368}},
        {K::Label, kLabel, {88, 256, 190, 24}},
    });
    browser()->setPicturesOnly(kNoPicture);
}

LazyWebView *ImageViewer::browser() const { return m_form.get<LazyWebView>(kBrowser); }

QLabel *ImageViewer::label() const { return m_form.get<QLabel>(kLabel); }

ImageViewer *ImageViewer::current() { return openViewer(); }

ImageViewer *ImageViewer::open()
{
    QPointer<ImageViewer> &viewer = openViewer();
    if (!viewer) {
        viewer = new ImageViewer;
        // The viewer has no parent, so nothing else ends it with the program; its web view must
        // be gone before the web engine shuts down.
        [[maybe_unused]] static const QMetaObject::Connection closesAtQuit =
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &ImageViewer::closeCurrent);
    }
    viewer->show();
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    // The offscreen platform used by tests and scripts has no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        viewer->raise();
        viewer->activateWindow();
    }
    return viewer;
}

void ImageViewer::closeCurrent() { delete openViewer().data(); }

void ImageViewer::attach(EffectKit &page, const ViewerCheck &check)
{
    page.onClick(check.button, [&page, check] { ImageViewer::check(page, check); });
    new FocusLossWatcher(page.form().widget(check.button), [&page, check] { reset(page, check); });
}

ImageViewer *ImageViewer::check(EffectKit &page, const ViewerCheck &check)
{
    ImageViewer *viewer = open();
    const QSize screen = page.services().screenSize();
    viewer->arrange(check, screen, QSize(length(page, check.width, screen), length(page, check.height, screen)));

    const QString address = page.text(check.addressHolder);
    for (qsizetype i = 0; i < check.fields.size(); ++i) {
        const QString &field = check.fields[i];
        if (page.text(field) != address)
            continue;
        setControlBackground(page.form().widget(field), kMatchColour);
        if (check.caption == ViewerCheck::Caption::PerMatch)
            viewer->label()->setText(check.hints.isEmpty() ? page.text(check.hintHolder) : check.hints.value(i));
    }
    if (check.caption == ViewerCheck::Caption::After)
        viewer->label()->setText(page.text(check.hintHolder));

    viewer->browser()->navigate(address);
    return viewer;
}

void ImageViewer::reset(EffectKit &page, const ViewerCheck &check)
{
    for (const QString &field : check.fields + check.alsoWhitened)
        setControlBackground(page.form().widget(field), kResetColour);
}

void ImageViewer::arrange(const ViewerCheck &check, QSize screen, QSize size)
{
    resize(size);
    int left = x();
    switch (check.left) {
    case ViewerCheck::Left::Zero: left = 0; break;
    case ViewerCheck::Left::Centred: left = pixels(screen.width() / 2.0 - size.width() / 2.0); break;
    case ViewerCheck::Left::RightEdge: left = screen.width() - size.width(); break;
    case ViewerCheck::Left::Unchanged: break;
    }
    move(left, 0);

    browser()->resize(check.browser.isEmpty() ? QSize(size.width(), size.height() - 20) : check.browser);

    if (check.label == ViewerCheck::Label::Hidden) {
        label()->hide();
        return;
    }
    const double top = check.label == ViewerCheck::Label::TopAtHalfWidth ? size.width() / 2.0 : check.labelTop;
    label()->move(pixels(size.width() / 2.0 - 90), pixels(top));
}

ViewerCheck ViewerCheck::fullWidth(const QString &addressHolder, const QStringList &fields)
{
    ViewerCheck check;
    check.button = QStringLiteral("按钮_检查图片");
    check.width = Length::screenWidth();
    check.height = Length::pixels(500);
    check.left = Left::Zero;
    check.labelTop = 400;
    check.addressHolder = addressHolder;
    check.fields = fields;
    check.caption = Caption::PerMatch;
    return check;
}

ViewerCheck ViewerCheck::centred(QSize size, const QString &addressHolder, const QStringList &fields,
                                 const QString &hintHolder)
{
    ViewerCheck check;
    check.button = QStringLiteral("按钮_检查图片");
    check.width = Length::pixels(size.width());
    check.height = Length::pixels(size.height());
    check.left = Left::Centred;
    check.addressHolder = addressHolder;
    check.fields = fields;
    check.caption = Caption::After;
    check.hintHolder = hintHolder;
    return check;
}

ViewerCheck ViewerCheck::rightEdge(QSize size, const QString &addressHolder, const QStringList &fields)
{
    ViewerCheck check;
    check.button = QStringLiteral("按钮_检查图片");
    check.width = Length::pixels(size.width());
    check.height = Length::pixels(size.height());
    check.left = Left::RightEdge;
    check.addressHolder = addressHolder;
    check.fields = fields;
    return check;
}
