#include "Environment.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool environment::runsAsAdministrator()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    // Only Linux's sandbox refuses an administrator; on Windows it runs elevated too.
    return false;
#endif
}

bool environment::hasDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
