#pragma once

#include "StatusCaptureWindow.h"

// "950客服条制作": a 950-pixel customer-service bar with a scrolling notice line, five pre-sale and
// five after-sale messenger contacts with their online-status code, a service-centre picture, a
// follow-us link and a group number. Leaving a messenger-ID field captures that contact's code.
class ServiceBarWindow final : public StatusCaptureWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceBarWindow)
public:
    ServiceBarWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

    // The pre-sale or after-sale column: display name, messenger ID and the hidden captured code.
    struct Column
    {
        QString names, ids, codes, defaultName;
    };

private:
    void echoNotice(const QString &notice, bool show);
    // The contacts of a column that have a messenger ID, in their order.
    QString contactsCode(const Column &column) const;
    // The group-number line, or nothing when no group number is given.
    QString groupCode() const;
};
