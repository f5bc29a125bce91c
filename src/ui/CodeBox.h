#pragma once

#include <QString>
#include <QWidget>

// The hidden box that holds an effect's code. It keeps its text exactly, CRLF line ends
// included, which a visible multi-line editor would normalise.
class CodeBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeBox)
public:
    explicit CodeBox(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void clear() { setText(QString()); }

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};
