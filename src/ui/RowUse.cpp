#include "RowUse.h"

#include "ControlForm.h"

#include <QVariant>
#include <QWidget>

namespace rowUse {

namespace {
// A field greyed as beyond the count keeps its own tooltip here until it counts again.
constexpr char kOwnTooltip[] = "ownTooltip";
} // namespace

void markUnused(QWidget *field, bool unused, int count)
{
    if (unused) {
        if (!field->property(kOwnTooltip).isValid())
            field->setProperty(kOwnTooltip, field->toolTip());
        field->setToolTip(QStringLiteral("图片张数为 %1 时不使用").arg(count));
        field->setEnabled(false);
    } else if (field->property(kOwnTooltip).isValid()) {
        field->setToolTip(field->property(kOwnTooltip).toString());
        field->setProperty(kOwnTooltip, QVariant());
        field->setEnabled(true);
    }
}

void greyRowsBeyond(const ControlForm &named, const QList<QStringList> &rows, int count)
{
    for (int row = 0; row < rows.size(); ++row)
        for (const QString &name : rows[row])
            markUnused(named.widget(name), row >= count, count);
}

} // namespace rowUse
