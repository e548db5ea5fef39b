#pragma once
// What a disk may keep of a file's last writes when the power goes, for the walks that cut the power at every step.

#include <QByteArray>
#include <QRandomGenerator>

#include <set>

/// A disk writes whole sectors of this size, or tears one.
inline constexpr qint64 SectorSize = 512;

/// Of the bytes written since the file was last synced (`durable`, its image then; `dirty`, the sectors written since;
/// `current`, what it holds now), what reached the disk: each dirty sector lost, whole or torn, and a truncation since
/// the sync (`truncated`, or a file now shorter than its image) reached the disk or not.
QByteArray SurvivingImage(const QByteArray& durable, const QByteArray& current, const std::set<qint64>& dirty,
                          bool truncated, QRandomGenerator& random);
