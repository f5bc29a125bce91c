#pragma once

// What tests read back from a window's inputs: the paint of the picture check, every edit box's
// text, and how a typed text stands in the generated code.

#include "gen/AddressSlots.h"
#include "support/Driving.h"
#include "ui/ControlForm.h"

#include <QColor>
#include <QLineEdit>
#include <QMap>

namespace driving {

// The picture check paints a field whose picture it found green; an unchecked field is white.
inline const QColor kGreen(0, 255, 0);
inline const QColor kWhite(255, 255, 255);

inline bool isGreen(QWidget *window, const QString &name) { return controlBackground(child(window, name)) == kGreen; }

// Every named edit box's text, by name.
inline QMap<QString, QString> editTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!edit->objectName().isEmpty())
            texts.insert(edit->objectName(), edit->text());
    return texts;
}

// The edit boxes, other than `except`, whose text is no longer what `before` holds, each as
// "name: before -> now" (the texts cut short); empty when every one kept its text.
inline QStringList changedEdits(QWidget *window, const QMap<QString, QString> &before, const QStringList &except)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!except.contains(it.key()) && text(window, it.key()) != it.value())
            changed << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value().left(60), text(window, it.key()).left(60));
    return changed;
}

// A text as it stands in the generated code: as typed, or, in an address field, with the blanks
// around it dropped and what would end its slot encoded.
inline QString asInCode(const QString &typed, bool address) { return address ? addressSlots::encoded(typed) : typed; }

// Whether a bad-input row (by its data tag) types into an address: a link or a picture field.
inline bool addressRow(const char *tag)
{
    const QString row = QString::fromLatin1(tag);
    return row.contains(QLatin1String("link")) || row.contains(QLatin1String("picture"));
}

} // namespace driving
