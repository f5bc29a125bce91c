#pragma once

#include "StatusCaptureWindow.h"
#include "ui/Materials.h"

// "950客服条制作（美女头像）": a 950-pixel bar of eleven messenger contacts with avatars (six
// pre-sale, three after-sale, two complaint-and-suggestion), on a transparent or white background.
// Leaving a messenger-ID field captures that contact's status code and keeps its bare chat address.
class ServiceBarPortraitsWindow final : public StatusCaptureWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceBarPortraitsWindow)
public:
    ServiceBarPortraitsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    void keepChatAddress(const QString &linkField, const QString &status);
    void offerAvatars(const MaterialLink &avatars);
};
