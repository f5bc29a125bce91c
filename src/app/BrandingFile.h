#pragma once

#include "Branding.h"
#include "IniFile.h"
#include "ServiceAddresses.h"

#include <QString>


// The agent's branding file "vardomel.ini" beside the program. It is copied to a working copy in
// the user's configuration directory, and the working copy is what is read: when the file beside
// the program is gone, an older working copy still brands the program.
QString brandingFileBesideProgram();
QString brandingWorkingCopy();

// Copies `source` over `workingCopy` (creating its folder; the copy is private to the user, 0600,
// and replaces a link at its name instead of writing through it), then reads the working copy. A
// copy that fails (no source, no right to write) is not reported; the older working copy, if any,
// is read instead, and missing values take the maker's branding.
Branding loadBranding(const QString &source, const QString &workingCopy);

// The four branding values of an ini file, each with the maker's value as default; a value that
// is present but empty is used.
Branding brandingFrom(const IniFile &ini);

// The service addresses, read from the working copy after loadBranding() has refreshed it.
ServiceAddresses loadServiceAddresses(const QString &workingCopy);

// Why a branding file named on the command line was not read, for the user: in Chinese for a
// message box, in English for a script's standard error. Empty for Refusal::None.
QString brandingRefusalText(IniFile::Refusal refusal, bool chinese);
