#pragma once

#include "ui/ControlForm.h"

#include <QSize>
#include <QStringList>
#include <QWidget>

class EffectKit;
class LazyWebView;
class QLabel;

// Two ways to check a picture, one for each kind of window:
// - the image viewer (this file): a separate window with a browser, for windows whose pictures
//   are wide banners that need the room (full-screen and picture carousels). A ViewerCheck says
//   how one window uses it; start from a preset: fullWidth(), centred() or rightEdge().
// - ImageCheckPanel (ui/ImageCheckPanel.h): a frame inside the window itself, for windows with
//   many small product pictures (showcases, picture swaps). Its presets are variantA() and
//   variantB().
// Both paint every field holding the checked address green, and white again when the check
// button loses the focus.
//
// How one calling window uses the image viewer: the viewer's size and place, its browser and
// caption label, where the address to show comes from, which fields are compared with it, which
// caption a check writes, and which fields its reset paints white.
struct ViewerCheck
{
    // A length in pixels: a fixed number, the screen's width or the whole number at the start of
    // one of the caller's fields (0 when there is none), plus `offset`.
    struct Length
    {
        enum class From { Fixed, ScreenWidth, Field };
        From from = From::Fixed;
        QString field;
        int offset = 0;

        static Length pixels(int value) { return {From::Fixed, {}, value}; }
        static Length screenWidth() { return {From::ScreenWidth, {}, 0}; }
        static Length fromField(const QString &name, int offset = 0) { return {From::Field, name, offset}; }
    };

    // The viewer's left edge; its top is always 0.
    enum class Left {
        Zero,
        Centred,   // half the screen's width minus half the viewer's width
        RightEdge, // the screen's width minus the viewer's width
        Unchanged,
    };

    // The caption label goes to half the viewer's width minus 90 and, from the top, to
    // `labelTop` pixels or to half the viewer's width; or it is hidden, and stays hidden for
    // every later check while the viewer is open.
    enum class Label { AtTop, TopAtHalfWidth, Hidden };

    // When a check writes the caption: for each matching field, or once after comparing.
    enum class Caption { None, PerMatch, After };

    QString button; // the check button: its click checks, its focus loss resets
    Length width;
    Length height;
    Left left = Left::Zero;
    QSize browser;  // empty: the viewer's width and its height minus 20
    Label label = Label::AtTop;
    int labelTop = 400;
    QString addressHolder;
    QStringList fields; // compared in this order
    Caption caption = Caption::None;
    QString hintHolder; // the caption's text
    QStringList hints;  // instead of the hint holder: one fixed caption per field
    QStringList alsoWhitened; // reset paints these white too

    // The screen's whole width, 500 high, at the left edge; the caption at 400 from the top,
    // written for each matching field. For full-screen banners.
    static ViewerCheck fullWidth(const QString &addressHolder, const QStringList &fields);
    // A fixed size centred on the screen; the caption (from `hintHolder`) written once after the
    // comparison. For picture carousels.
    static ViewerCheck centred(QSize size, const QString &addressHolder, const QStringList &fields,
                               const QString &hintHolder);
    // A fixed size at the screen's right edge, so the window on the left stays visible.
    static ViewerCheck rightEdge(QSize size, const QString &addressHolder, const QStringList &fields);
};

// The one window "如果不显示图片，请确认图片地址是否正确.": an embedded browser showing the
// address of the image field being edited, with a caption naming that field. There is at most one
// viewer; a further check reuses it, and once closed the next check starts from its design state.
class ImageViewer final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageViewer)
public:
    static const QString kTitle;
    // Shown in place of the picture when the address cannot be fetched or is not a picture.
    static const QString kNoPicture;
    static constexpr quint32 kMatchColour = 0x00FF00;
    static constexpr quint32 kResetColour = 0xFFFFFF;

    // The open viewer, or nullptr.
    static ImageViewer *current();
    // The open viewer, or a new one in its design state; shown either way.
    static ImageViewer *open();
    // Closes and destroys the open viewer at once; the program does this when it ends, before the
    // web engine goes.
    static void closeCurrent();

    // Wires the caller's check button: a click checks, losing the focus to another control resets.
    static void attach(EffectKit &page, const ViewerCheck &check);
    // Check images: open or reuse the viewer, size and place it, paint the fields that hold the
    // current address green, write the caption and show the address.
    static ImageViewer *check(EffectKit &page, const ViewerCheck &check);
    // Every field of the caller's list, and its extra fields, white again. The viewer stays as it is.
    static void reset(EffectKit &page, const ViewerCheck &check);

    LazyWebView *browser() const;
    QLabel *label() const;

private:
    ImageViewer();
    void arrange(const ViewerCheck &check, QSize screen, QSize size);

    ControlForm m_form{this};
};
