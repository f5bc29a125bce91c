/*
 * Runs the check before pasting and turns its answer into findings. The check script is read once
 * from the program's resources and followed by one call that carries the code and the template as
 * JavaScript string literals. It runs in the page's application world, and its JSON answer becomes
 * a list of findings. nameFields then ties each finding that has a needle to the edit box its text
 * came from. Size fields are judged from the widgets alone, and line words a finding for the list.
 */
#include "PasteCheck.h"

#include "ui/SizeField.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace pasteCheck {

namespace {

QString checkScript()
{
    // Read once per run; if the resource cannot be opened, the script stays empty for the rest of
    // the run.
    static const QString script = [] {
        QFile file(QStringLiteral(":/runtime/paste-check.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return script;
}

// The code as a JavaScript string literal (JSON's string syntax is a subset of it).
QString literal(const QString &text)
{
    // The text goes into a one-element array such as ["a\"b"], and mid cuts off the brackets,
    // leaving "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The text of every edit box under `inputs` (the hidden code box is none: it holds the output).
QList<QPair<QString, QString>> fieldTexts(const QWidget *inputs)
{
    QList<QPair<QString, QString>> fields;
    if (!inputs)
        return fields;
    for (const QLineEdit *edit : inputs->findChildren<QLineEdit *>())
        if (!edit->objectName().isEmpty())
            fields.append({edit->objectName(), edit->text()});
    // Unnamed boxes are skipped because a finding names its field by object name.
    for (const QPlainTextEdit *edit : inputs->findChildren<QPlainTextEdit *>())
        if (!edit->objectName().isEmpty() && edit->objectName() != QLatin1String("编辑框_代码"))
            fields.append({edit->objectName(), edit->toPlainText()});
    return fields;
}

} // namespace

void run(QWebEnginePage *page, const QString &code, const QString &reference, std::function<void(QList<Finding>)> done)
{
    const QString script = checkScript()
                           + QStringLiteral("\nqihuiPasteCheck(%1, %2);")
                                 .arg(literal(code), reference.isNull() ? QStringLiteral("null") : literal(reference));
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [done](const QVariant &result) {
        QList<Finding> findings;
        // An answer that is not a JSON array text gives an empty array, so done gets no findings.
        const QJsonArray list = QJsonDocument::fromJson(result.toString().toUtf8()).array();
        for (const QJsonValue &item : list) {
            const QJsonObject o = item.toObject();
            findings.append({o.value(QStringLiteral("kind")).toString(), o.value(QStringLiteral("what")).toString(),
                             o.value(QStringLiteral("needle")).toString(), {}});
        }
        done(findings);
    });
}

void nameFields(QList<Finding> &findings, const QWidget *inputs)
{
    const QList<QPair<QString, QString>> fields = fieldTexts(inputs);
    for (Finding &finding : findings) {
        // Findings without a needle, or already named, stay as they are.
        if (finding.needle.isEmpty() || !finding.field.isEmpty())
            continue;
        qsizetype best = 0;
        for (const auto &[name, text] : fields) {
            // With needle "100px", a field "100" holds (3*2=6 ≥ 5, and contained), but "1" does
            // not (2 < 5).
            const QString typed = text.trimmed();
            if (typed.isEmpty())
                continue;
            // A value from a field: the field's text makes up most of it (an address, a size with
            // its unit). Markup typed into a field: the field's text holds the tag or attribute.
            const bool holds = (typed.size() * 2 >= finding.needle.size() && finding.needle.contains(typed, Qt::CaseInsensitive))
                               || typed.contains(finding.needle, Qt::CaseInsensitive);
            // Only a strictly longer text replaces the pick, so among equal lengths the first
            // field found keeps it.
            if (holds && typed.size() > best) {
                best = typed.size();
                finding.field = name;
            }
        }
    }
}

QList<Finding> sizeFieldFindings(const QWidget *inputs)
{
    QList<Finding> findings;
    if (!inputs)
        return findings;
    for (const QLineEdit *edit : inputs->findChildren<QLineEdit *>()) {
        // An empty answer means the value can be used; any other answer is one finding, named
        // after the box.
        const QString wrong = sizeField::problem(edit);
        if (!wrong.isEmpty())
            findings.append({QStringLiteral("size-field"),
                             QStringLiteral("尺寸“%1”不是数字：%2").arg(edit->text(), wrong), {}, edit->objectName()});
    }
    return findings;
}

QString line(const Finding &finding)
{
    return finding.field.isEmpty() ? finding.what : QStringLiteral("%1（来自 %2）").arg(finding.what, finding.field);
}

} // namespace pasteCheck
