// The fax program is asked to let go of the telephone line while the organizer dials.
#pragma once

/// Each is true when the fax program took the command; false when it is not running.
bool SendFaxGoIdle();
bool SendFaxGoActive();
