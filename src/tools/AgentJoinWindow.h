#pragma once

#include "ui/NamedControls.h"

#include <QWidget>

class Services;

// "加盟代理": the agent programme, with the contact of the current branding; a click on the contact picture opens
// the branding's customer-service link.
class AgentJoinWindow : public QWidget
{
    Q_OBJECT
public:
    AgentJoinWindow(Services &services, const QString &contactName, const QString &serviceLink);

    static const QString kProgrammeText;

private:
    NamedControls m_named{this};
};
