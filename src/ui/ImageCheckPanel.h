#pragma once

#include "ControlRow.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class BusyGuard;
class EffectKit;

// The in-window picture check of the showcase and picture-swap windows (the image viewer, for wide
// banners, is the other kind; preview/ImageViewer.h compares the two): a frame `外形框1` over part
// of the window with the checked picture, its caption, a hint and a "×" button, and outside it the
// address holder that the window's picture fields keep up to date.
//
// Focus on a watched field puts its text into the address holder and its caption into the caption
// holder (or straight into the caption label); a text change updates the address only. A click on
// the check button paints every watched field that holds exactly the address green, shows the
// caption and fetches the picture; the button losing the focus (to anything, the "×" included)
// hides the frame and paints the fields white again.
//
// Windows differ in small rules; they are options, so every window uses this one class. The two
// common forms are variantA() and variantB().
class ImageCheckPanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageCheckPanel)
public:
    struct Field
    {
        QString name;
        QString caption;
        // Where the frame's left edge moves when this field gains the focus (before the sync), for
        // windows whose frame covers the half that does not hold the field.
        std::optional<int> frameLeft = std::nullopt;
    };

    struct Options
    {
        QString addressHolder;
        ControlRow::Kind addressHolderKind = ControlRow::Kind::Edit;
        // A hidden edit box that collects the focused field's caption; a check copies it into the
        // caption label. Empty: the caption goes straight into the label on focus.
        QString captionHolder;
        QString captionLabel = QStringLiteral("标签_当前图片");
        QString pictureBox = QStringLiteral("图片框_检查图片");
        QString frame = QStringLiteral("外形框1");
        QString checkButton = QStringLiteral("按钮_检查图片");

        // Controls made visible as soon as the check button gains the focus.
        QStringList shownOnFocus;
        // Whether a click shows the frame (false where the focus has shown it already).
        bool showFrameOnCheck = true;
        // Controls made visible by a check in which at least one field matched.
        QStringList shownOnMatch;
        // Controls hidden on reset besides the frame.
        QStringList hiddenOnReset;
        // Whether a check fetches the picture before painting the fields.
        bool fetchFirst = false;
        bool keepAddressOnReset = false;
        // Written on reset into the caption holder, or into the caption label where there is no
        // holder; nullopt leaves the caption alone.
        std::optional<QString> resetCaption = QStringLiteral("请点击要检查的图片地址");
    };

    // Address holder `编辑框_图片框地址` (a hidden edit box); captions straight into the label.
    static Options variantA();
    // Address holder `透明标签_同步地址` (a hidden label) and caption holder `编辑框_当前图片提示`.
    static Options variantB();

    // Where the panel's controls go; everything inside the frame is placed relative to it.
    struct Layout
    {
        QRect frame;          // in the window
        QSize picture;        // centred under the caption; the frame's whole width when empty
        QString hint;         // the hint label's text
        QString hintLabel = QStringLiteral("透明标签_图片提示");
        QString initialCaption = QStringLiteral("请选择要检查的图片");
        // The "×" button, which only takes the focus away; empty where the frame has none.
        QString closeButton = QStringLiteral("超级按钮1");
    };
    // The frame with its picture box, caption, hint and "×" button, and the hidden holders. Controls
    // that the panel shows itself (shownOnFocus, shownOnMatch) start hidden. Append it to the end
    // of the window's table.
    static ControlTable controls(const Options &options, const Layout &layout);

    // Wires the panel over controls that `page`'s form already holds. `fields` are the watched
    // fields in the order of the comparison.
    ImageCheckPanel(EffectKit &page, Options options, QList<Field> fields);

    const Options &options() const { return m_options; }

    void check();
    void reset();

private:
    bool paintMatches();
    // The steps after the picture (or before it, as the options say).
    void compare();
    // Shows the picture at the address holder's address, then runs `then`; neither when the
    // window closed or the panel was reset while the request ran. The guard is held until then.
    void showPicture(std::shared_ptr<BusyGuard> guard, std::function<void()> then);
    void setVisible(const QStringList &names, bool visible);

    EffectKit &m_kit;
    Options m_options;
    QList<Field> m_fields;
    // Counts resets, so that a picture arriving after the panel was closed is dropped.
    quint64 m_resets = 0;
};
