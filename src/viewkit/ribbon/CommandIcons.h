// The pictures of the commands that ribbons offer.
#pragma once

#include "shell/Command.h"

#include <QString>

/// A name for Icon(); empty for a command that stands on no ribbon. A view's own icon is that of its open command.
QString CommandIconName(Command command);
