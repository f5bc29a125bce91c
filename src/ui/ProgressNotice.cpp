/*
 * Builds a fixed-size dialog with a caption label and a gradient stripe, and centres it over the
 * widget it is given, if any.
 */
#include "ProgressNotice.h"

#include <QLabel>

ProgressNotice::ProgressNotice(QWidget *over) : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("正在生成..."));
    setFixedSize(364, 131);
    // With delete-on-close off, closing the window only hides it, and the object stays alive for
    // its owner to show again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    using K = ControlRow::Kind;
    m_form.build({
        {K::Label, QStringLiteral("标签1"), {74, 29, 184, 16}, QStringLiteral("正在为您生成代码，请稍后...")},
        {K::Label, QStringLiteral("图片框2"), {72, 53, 214, 15}},
    });
    // The narrow picture is a progress stripe.
    m_form.get<QLabel>(QStringLiteral("图片框2"))
        ->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4aa3df, "
                                       "stop:0.5 #9fd3f5, stop:1 #4aa3df); border-radius: 3px;"));
    // With no `over`, the window keeps the position the platform gives it.
    if (over)
        move(over->geometry().center() - rect().center());
}
