#pragma once

#include <QString>
#include <QWidget>

// The hidden box that holds an effect's code. It keeps its text exactly, CRLF line ends
// included, which a visible multi-line editor would normalise.
class CodeBox : public QWidget
{
    Q_OBJECT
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
