/*
 * Lays out the control rows of an in-window picture check and wires them into an effect kit.
 * controls() produces the frame and holder rows, and the constructor connects the check button's
 * focus, click and focus loss to check() and reset(). check() compares the address holder with the
 * watched fields and fetches the picture, in either order. A BusyGuard shared with the fetch
 * callback blocks overlapping checks. reset() hides the frame, repaints the fields and bumps a
 * counter that makes late fetch results be dropped.
 */
#include "ImageCheckPanel.h"

#include "BusyGuard.h"
#include "EffectKit.h"
#include "ControlForm.h"
#include "PictureBox.h"
#include "PictureFetch.h"
#include "platform/Services.h"

#include <QFrame>

namespace {

// Background colours passed to setControlBackground: green marks a field that matched, and white
// is the state that reset() restores.
constexpr quint32 kGreen = 0x00FF00; // red 0, green 255, blue 0
constexpr quint32 kWhite = 0xFFFFFF;

} // namespace

ImageCheckPanel::Options ImageCheckPanel::variantA()
{
    Options options;
    options.addressHolder = QStringLiteral("编辑框_图片框地址");
    options.addressHolderKind = ControlRow::Kind::Edit;
    return options;
}

ImageCheckPanel::Options ImageCheckPanel::variantB()
{
    Options options;
    options.addressHolder = QStringLiteral("透明标签_同步地址");
    options.addressHolderKind = ControlRow::Kind::Label;
    options.captionHolder = QStringLiteral("编辑框_当前图片提示");
    return options;
}

ControlTable ImageCheckPanel::controls(const Options &options, const Layout &layout)
{
    using K = ControlRow::Kind;
    // Controls that the panel shows by itself start with the Hidden flag.
    const QStringList revealed = options.shownOnFocus + options.shownOnMatch;
    const auto flags = [&revealed](const QString &name) { return revealed.contains(name) ? int(ControlRow::Hidden) : 0; };

    const int width = layout.frame.width();
    const int height = layout.frame.height();
    // The default picture leaves 8 px on each side and 56 px for caption and hint. A 300×200 frame
    // gives 284×144, centred at x = (300 − 284) / 2 = 8.
    const QSize picture = layout.picture.isEmpty() ? QSize(width - 16, height - 56) : layout.picture;
    // The picture starts at y 28 and the hint starts 4 px below it. With that picture, hintTop =
    // 28 + 144 + 4 = 176, and the hint's height is max(18, 200 − 176 − 4) = 20.
    const int hintTop = 28 + picture.height() + 4;
    const QString &frame = options.frame;

    // Rows that end with frame are placed inside the frame and relative to it. The address holder
    // row has no such entry and is a hidden 10×10 control outside the frame. The caption is width
    // − 44 wide, which leaves room for the × button.
    ControlTable table{
        {K::Shape, frame, layout.frame, {}, ControlRow::Hidden},
        {K::Label, options.captionLabel, {8, 6, width - 44, 18}, layout.initialCaption, flags(options.captionLabel), frame},
        {K::Picture, options.pictureBox, {(width - picture.width()) / 2, 28, picture.width(), picture.height()}, {},
         flags(options.pictureBox), frame},
        {K::Label, layout.hintLabel, {8, hintTop, width - 16, qMax(18, height - hintTop - 4)}, layout.hint,
         flags(layout.hintLabel), frame},
        {options.addressHolderKind, options.addressHolder, {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    // The × sits at the frame's top right, 28 px in from its right edge, inside the space the
    // caption leaves free.
    if (!layout.closeButton.isEmpty())
        table.append({K::Button, layout.closeButton, {width - 28, 4, 22, 20}, QStringLiteral("×"), 0, frame});
    if (!options.captionHolder.isEmpty())
        table.append({K::Edit, options.captionHolder, {0, 0, 10, 10}, {}, ControlRow::Hidden});
    return table;
}

ImageCheckPanel::ImageCheckPanel(EffectKit &page, Options options, QList<Field> fields)
    : QObject(&page), m_kit(page), m_options(std::move(options)), m_fields(std::move(fields))
{
    QWidget *frame = m_kit.form().widget(m_options.frame);
    // The frame lies over other controls and must hide them while it shows.
    frame->setAutoFillBackground(true);

    QList<EffectKit::ImageField> tracked;
    for (const Field &field : std::as_const(m_fields)) {
        // Added before the sync, so the frame has moved when the holders change.
        if (field.frameLeft)
            m_kit.onFocusGained(field.name, [frame, left = *field.frameLeft] { frame->move(left, frame->y()); });
        // Each field's caption is what trackImages() writes into the caption target when that
        // field gains the focus.
        tracked.append({field.name, field.caption});
    }
    // With no caption holder, the focus caption goes straight into the label, which then serves as
    // trackImages()'s hint holder.
    const QString &captions = m_options.captionHolder.isEmpty() ? m_options.captionLabel : m_options.captionHolder;
    m_kit.trackImages(m_options.addressHolder, captions, tracked);

    if (!m_options.shownOnFocus.isEmpty())
        m_kit.onFocusGained(m_options.checkButton, [this] { setVisible(m_options.shownOnFocus, true); });
    // A click runs check(). Losing the focus to anything, the × included, runs reset(), so the
    // frame closes as soon as the button is left.
    m_kit.onClick(m_options.checkButton, [this] { check(); });
    m_kit.onFocusLost(m_options.checkButton, [this] { reset(); });
}

void ImageCheckPanel::check()
{
    // While the picture is on its way, a second click, or another request of the same window, is
    // ignored.
    auto guard = std::make_shared<BusyGuard>(m_kit.window());
    // When acquired() is false, another request holds the window busy, and the click does nothing
    // at all.
    if (!guard->acquired())
        return;
    if (m_options.showFrameOnCheck)
        setVisible({m_options.frame}, true);
    // With fetchFirst, compare() runs only inside the fetch callback, so it is skipped whenever a
    // reset drops the result. Otherwise the fields are painted at once and the picture follows.
    if (m_options.fetchFirst)
        return showPicture(guard, [this] { compare(); });
    compare();
    showPicture(guard, {});
}

void ImageCheckPanel::compare()
{
    // shownOnMatch appears only when at least one field matched; a miss does not hide it here.
    if (paintMatches())
        setVisible(m_options.shownOnMatch, true);
    // With a holder, the caption reaches the label only at check time, not on focus.
    if (!m_options.captionHolder.isEmpty())
        m_kit.setText(m_options.captionLabel, m_kit.text(m_options.captionHolder));
}

void ImageCheckPanel::reset()
{
    // The counter is bumped first, so any fetch still running finds a different count and drops
    // its result.
    ++m_resets;
    setVisible(QStringList{m_options.frame} + m_options.hiddenOnReset, false);
    for (const Field &field : std::as_const(m_fields))
        setControlBackground(m_kit.form().widget(field.name), kWhite);
    // Unless keepAddressOnReset is set, the address is emptied, and the next focused field fills
    // it again.
    if (!m_options.keepAddressOnReset)
        m_kit.setText(m_options.addressHolder, QString());
    // The reset caption goes where focus captions go: into the holder if there is one, otherwise
    // into the label.
    if (m_options.resetCaption)
        m_kit.setText(m_options.captionHolder.isEmpty() ? m_options.captionLabel : m_options.captionHolder,
                       *m_options.resetCaption);
}

bool ImageCheckPanel::paintMatches()
{
    const QString address = m_kit.text(m_options.addressHolder);
    bool matched = false;
    for (const Field &field : std::as_const(m_fields)) {
        // Only exact text equality counts, and every matching field is painted, not just the first
        // one.
        if (m_kit.text(field.name) != address)
            continue;
        setControlBackground(m_kit.form().widget(field.name), kGreen);
        matched = true;
    }
    return matched;
}

void ImageCheckPanel::showPicture(std::shared_ptr<BusyGuard> guard, std::function<void()> then)
{
    // The guard is captured by the fetch callback, so the window stays busy until that callback is
    // released.
    auto *box = m_kit.form().get<PictureBox>(m_options.pictureBox);
    // The last picture must not stand beside the new caption while the new one is on its way.
    box->clear();
    // The request goes with the panel, and the panel with its window.
    fetchPicture(m_kit.services(), m_kit.text(m_options.addressHolder), this,
                 [this, box, guard, then = std::move(then), resets = m_resets](const QByteArray &bytes, const QString &why) {
                     // A picture that arrives after the panel was closed belongs to no check any more.
                     if (m_resets != resets)
                         return;
                     // showFetched() receives both the fetched bytes and the reason string that
                     // came with them.
                     box->showFetched(bytes, why);
                     if (then)
                         then();
                 });
}

void ImageCheckPanel::setVisible(const QStringList &names, bool visible)
{
    for (const QString &name : names) {
        QWidget *control = m_kit.form().widget(name);
        control->setVisible(visible);
        // The frame is raised whenever it is shown, so it covers the controls it lies over.
        if (visible && name == m_options.frame)
            control->raise();
    }
}
