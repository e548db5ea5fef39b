// A note broken into lines without any window, as reports print it.
#pragma once

#include "controls/editor/TextWrapper.h"

#include <vector>

class QFont;
class QPaintDevice;

/// A stretch of a line without tabs and indent marks, to be drawn at `x`.
struct TextRun {
    qreal x = 0;
    QString text;
};

struct EditorLineInfo {
    qreal indent = 0;
    /// With its tabs and indent marks, but without a paragraph mark.
    QString text;
    std::vector<TextRun> runs;
};

/// `font` without kerning and ligatures, so that a run is as wide as the sum of its characters. Draw notes with it.
QFont NoteFont(QFont font);

/// Measures with NoteFont(font) on `device`, and remembers each width: keep it for as long as the font is the same.
WidthFunction FontWidths(const QFont& font, const QPaintDevice* device);

/// A tab width in hundredths of an inch, where 0 is the default, in the units of a device.
qreal TabWidthOnDevice(int hundredths, qreal unitsPerInch);

std::vector<TextRun> SplitIntoRuns(const TextWrapper& wrapper, QStringView line, qreal indent);

/// The lines of a whole note, however long. An empty note has one empty line.
std::vector<EditorLineInfo> PrepareForPrinting(const QString& note, const TextWrapper& wrapper);
