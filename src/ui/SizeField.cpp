/*
 * Turns an edit box into a size field by storing its kind and design text as dynamic properties,
 * then rechecks it on every text change. kindFor decides the kind from a design row; attach stores
 * it and wires showState; problem and value read the text through numbers::sizeText, with
 * negatives allowed only for offsets. showState saves the field's own style sheet and tooltip the
 * first time it goes wrong and puts them back once the text is usable again.
 */
#include "SizeField.h"

#include <QLineEdit>
#include <QVariant>

namespace sizeField {

namespace {

const char *const kKindProperty = "qihuiSizeFieldKind";
const char *const kExampleProperty = "qihuiSizeFieldExample";
const char *const kPlainStyleProperty = "qihuiSizeFieldStyle";
const char *const kPlainTipProperty = "qihuiSizeFieldTip";
const char *const kShownProperty = "qihuiSizeFieldWrong";

Kind kindOf(const QWidget *control)
{
    const QVariant kind = control ? control->property(kKindProperty) : QVariant();
    // A null control, or one without the kind property, counts as no size field.
    return kind.isValid() ? Kind(kind.toInt()) : Kind::None;
}

numbers::SizeText read(const QLineEdit *edit)
{
    // The second argument is true only for offsets, the one kind that may go below zero.
    return numbers::sizeText(edit->text(), kindOf(edit) == Kind::Offset);
}

// Shows the field's state: the red frame and the tooltip while it holds no usable number, its
// own look and tooltip otherwise (as they were when it went wrong).
void showState(QLineEdit *edit)
{
    const QString wrong = problem(edit);
    const bool shown = edit->property(kShownProperty).toBool();
    if (wrong.isEmpty()) {
        if (shown) {
            edit->setStyleSheet(edit->property(kPlainStyleProperty).toString());
            edit->setToolTip(edit->property(kPlainTipProperty).toString());
            edit->setProperty(kShownProperty, false);
        }
        return;
    }
    if (!shown) {
        edit->setProperty(kPlainStyleProperty, edit->styleSheet());
        edit->setProperty(kPlainTipProperty, edit->toolTip());
        edit->setProperty(kShownProperty, true);
    }
    // The frame is appended to the saved plain style, not the current one, so each new wrong text
    // replaces the frame rather than adding another.
    edit->setStyleSheet(edit->property(kPlainStyleProperty).toString()
                        + QStringLiteral(" QLineEdit { border: 2px solid #d40000; }"));
    edit->setToolTip(wrong);
}

} // namespace

Kind kindFor(const ControlRow &row)
{
    if (row.kind != ControlRow::Kind::Edit || row.name.isEmpty())
        return Kind::None;
    // Reading with negatives allowed lets a design text like "-20" qualify. The trimmed comparison
    // then turns away any text the parser would rewrite, such as "120px", which reads as "120".
    const numbers::SizeText design = numbers::sizeText(row.text, true);
    // Only a plain number as written ("950", "-20"): a design text the program writes differently
    // is no size.
    if (design.kind != numbers::SizeText::Kind::Number || design.text != row.text.trimmed())
        return Kind::None;
    // Positions and shifts may go below zero; widths, heights and gaps may not.
    static const QStringList offsets = {QStringLiteral("左"), QStringLiteral("顶"), QStringLiteral("距"),
                                        QStringLiteral("据"), QStringLiteral("居中"), QStringLiteral("移动")};
    for (const QString &word : offsets)
        if (row.name.contains(word))
            return Kind::Offset;
    return Kind::Size;
}

void attach(QLineEdit *edit, Kind kind)
{
    if (kind == Kind::None)
        return;
    edit->setProperty(kKindProperty, int(kind));
    // The trimmed design text becomes the example that every tooltip quotes, as in "例如 950".
    edit->setProperty(kExampleProperty, edit->text().trimmed());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { showState(edit); });
    // The first check runs at once, so a field whose text is already unusable shows its frame
    // without waiting for an edit.
    showState(edit);
}

bool isSizeField(const QWidget *control) { return kindOf(control) != Kind::None; }

QString value(const QLineEdit *edit)
{
    const numbers::SizeText size = read(edit);
    return size.kind == numbers::SizeText::Kind::Number ? size.text : edit->text();
}

QString problem(const QLineEdit *edit)
{
    const Kind kind = kindOf(edit);
    if (kind == Kind::None)
        return {};
    const QString example = edit->property(kExampleProperty).toString();
    switch (read(edit).kind) {
    case numbers::SizeText::Kind::Number:
        return {};
    case numbers::SizeText::Kind::Negative:
        return QStringLiteral("要填写不小于 0 的数字（像素），例如 %1").arg(example);
    case numbers::SizeText::Kind::Empty:
    case numbers::SizeText::Kind::NotANumber:
        break;
    }
    // Empty and unreadable texts share one message, worded by kind.
    return kind == Kind::Offset ? QStringLiteral("要填写数字（像素，可以是负数），例如 %1").arg(example)
                                : QStringLiteral("要填写数字（像素），例如 %1").arg(example);
}

} // namespace sizeField
