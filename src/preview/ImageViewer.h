#pragma once

#include "ui/Form.h"

#include <QSize>
#include <QStringList>
#include <QWidget>

class EffectPage;
class LazyBrowser;
class QLabel;

// How one calling window uses the image viewer: the viewer's size and place, its browser and
// caption label, where the address to show comes from, which fields are compared with it, which
// caption a check writes, and which fields its reset paints white. Each caller is one such
// description; the viewer does the rest.
struct ImageCheck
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
};

// The one window "如果不显示图片，请确认图片地址是否正确.": an embedded browser showing the
// address of the image field being edited, with a caption naming that field. There is at most one
// viewer; a further check reuses it, and once closed the next check starts from its design state.
class ImageViewer : public QWidget
{
    Q_OBJECT
public:
    static const QString kTitle;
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
    static void attach(EffectPage &page, const ImageCheck &check);
    // Check images: open or reuse the viewer, size and place it, paint the fields that hold the
    // current address green, write the caption and show the address.
    static ImageViewer *check(EffectPage &page, const ImageCheck &check);
    // Every field of the caller's list, and its extra fields, white again. The viewer stays as it is.
    static void reset(EffectPage &page, const ImageCheck &check);

    LazyBrowser *browser() const;
    QLabel *label() const;

private:
    ImageViewer();
    void arrange(const ImageCheck &check, QSize screen, QSize size);

    Form m_form{this};
};
