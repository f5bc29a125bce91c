#pragma once

#include "ui/ControlForm.h"

#include <QWidget>

class Services;

// "加盟代理": the agent programme, with the contact of the current branding; a click on the contact picture opens
// the branding's customer-service link.
class AgentJoinWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgentJoinWindow)
public:
    AgentJoinWindow(Services &services, const QString &contactName, const QString &serviceLink);

    static const QString kProgrammeText;

private:
    ControlForm m_form{this};
};
