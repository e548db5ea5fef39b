// A font that measures in thousandths of an inch, the same for every screen and printer.
#pragma once

#include <QFont>
#include <QStringList>

#include <memory>

/// Copies are cheap, and share what has been measured.
class ReportFont {
public:
    /// Takes the face and style from `face`, and the size in points.
    ReportFont(const QFont& face, qreal points);

    ReportFont Scaled(qreal factor) const;
    ReportFont Bold() const;

    /// For a painter whose unit is a thousandth of an inch.
    const QFont& Font() const;
    qreal Points() const;
    /// From one line to the next.
    qreal Height() const;
    qreal Ascent() const;
    /// Of running text, in which narrow lower-case letters and blanks are the most frequent.
    qreal AverageWidth() const;

    qreal WidthOfText(QStringView text) const;
    /// Shortens the text from its end until it fits.
    QString Elide(const QString& text, qreal width) const;
    /// Breaks at line ends, at blanks, and inside a word that is too long. An empty text has no lines.
    QStringList Wrap(const QString& text, qreal width) const;

    bool operator==(const ReportFont&) const = default;

private:
    struct Metrics;

    /// How many characters fit; never none.
    qsizetype FittingLength(QStringView text, qreal width) const;

    std::shared_ptr<Metrics> m_metrics;
};
