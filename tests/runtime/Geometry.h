#pragma once

// The geometry pass of the template check: the code of a row, with numbered test pictures served
// over HTTP from 127.0.0.1, in a shop-like page with a module above and a module below, measured
// as a customer sees it:
//   (a) at rest every visible element of the effect lies inside its column (the window for a
//       full-width effect) and not over the modules above and below; a popup shown by hovering
//       stays in the column and off the module above;
//   (b) the page is no wider than the window;
//   (c) the library made up no navigation of its own, unless the row declares it;
//   (d) a switch (the trigger's own event) changes the visible panel, and the current trigger
//       then looks different from every other trigger: the marker moves;
//   (e) a hovered trigger's popup is the top element at its own centre;
//   (f) pictures keep their natural aspect, unless the row typed both sizes of their box;
//   (g) the mouse reaches every trigger that shows (nothing is painted over its middle), and a
//       switchable without triggers has a next button the mouse reaches, which switches it;
//   (h) every text that shows, at rest, after a switch and in a hovered popup, can be read: a
//       contrast of 3 or more against the flat colour painted behind it, or a halo round it that
//       stands off both the text and that colour by as much (text over a picture is not measured);
//   (i) no text that shows, and no field, holds an address written out.
// Around a switch: where one panel shows at a time (the row declares it, or one shows at rest),
// the current one alone shows; a trigger drawn by the page (no pictures) and marked on itself
// paints unlike the others at its middle; and (a), (b) hold after the switch as at rest.
// Each fault names its check by its letter, e.g. "(d) …". A picture of the module at rest and
// after the switch (or hover) is written for a person to page through.

#include "TemplateCheck.h"

#include <QHash>
#include <QSize>
#include <QTcpServer>

// Serves numbered test pictures: "/p/<label>-<width>x<height>.png", drawn on first request in a
// colour of the label's own with the label large in the middle, a circle that shows stretching
// and a frame that shows cropping.
class PictureServer : public QObject
{
public:
    bool listen();
    QString address(const QString &label, QSize size) const;
    static QByteArray draw(const QString &label, QSize size);

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_drawn;
};

// A row's known geometry faults, while its template is being mended elsewhere: the letters of the
// checks that fail on the current template and what was seen. Those checks are then expected to
// fail (and a pass is reported, so that the mark is taken away).
struct KnownFault
{
    QString checks; // e.g. "ad"; "t": the row's own template check fails on the overlay sheet
    QString seen;
};
KnownFault knownFault(const QString &row);

struct GeometryRun
{
    QString error;      // the page could not be measured at all
    QStringList faults; // each starting with its check's letter, "(a) …"
};

class GeometryPass
{
public:
    GeometryPass(WidgetRuntime &runtime, const Pictures &pictures);
    bool ready() const { return m_ready; }

    // Measures `code` as declared by `c`; `typed` are the texts the row typed (both sizes of a
    // picture box among them allow the picture to be stretched to it). Writes
    // "<row>-rest.png" and "<row>-switched.png" into pictureFolder().
    GeometryRun check(const QString &row, const TemplateCase &c, const QString &code, const QStringList &typed);
    static QString pictureFolder();

private:
    QString withServedPictures(const TemplateCase &c, const QString &code, int column, bool fullWidth) const;
    QString page(const TemplateCase &c, const QString &code, int column) const;
    // Takes the picture once the pictures in view have loaded and are drawn; empty when it was
    // written, else why not.
    QString grab(const QString &file, const QJsonObject &layout);
    QString picturesInView();
    QStringList samePaint(int index, int current, const QString &state, const QString &name);

    WidgetRuntime &m_runtime;
    const Pictures &m_pictures;
    PictureServer m_server;
    QString m_script;
    bool m_ready = false;
};

namespace geometry {

// The contrast ratio of two colours as a browser reports them ("rgb(r, g, b)"): 1 for equal
// colours, 21 for black on white. Text needs 3 or more to be read at a glance.
double contrast(const QString &a, const QString &b);

} // namespace geometry
