// The round through the organizer that the pictures are taken on.
#pragma once

#include "os/PackedDateTime.h"

#include <QString>

class PictureTaker;

/// The clock stands still on this day, so that the same sample gives the same pictures.
inline constexpr PackedDateTime PictureDay{2026, 3, 11, 9 * MinutesPerHour};

/// Starts the organizer in the present home, and takes every picture on the way; the print styles are printed in
/// `directory`.
void TakeAllPictures(PictureTaker& pictures, const QString& directory);
