// Opens an attached file.
#pragma once

struct OXAttachment;

/// Opens it with its own command line, or else as the desktop would, and tells the user when that fails.
/// No shell takes part, and the file is always a single argument.
void LaunchAttachment(const OXAttachment& attachment);
