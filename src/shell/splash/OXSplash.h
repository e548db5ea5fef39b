// The window with the product's logo, shown at start-up and behind the About box.
#pragma once

#include <QPixmap>
#include <QWidget>

/// The right part of the window is left free for an OXSplashDialog.
class OXSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int AnimationFrames = 20;

    /// Shows itself in the middle of the screen.
    explicit OXSplash(QWidget* parent = nullptr);
    ~OXSplash() override;

    /// The newest splash, or null when none is up.
    static OXSplash* Current();

    /// Grows, about its centre, until a dialog of that size fits beside the logo: a larger font than the window's
    /// own measure allows for may need more room than it does.
    void MakeRoomFor(QSize dialog);
    /// Where a dialog stands beside the logo, in screen coordinates.
    QRect DialogArea() const;
    /// Only the built-in logo is animated, not one from the logo file.
    bool IsAnimated() const { return m_customLogo.isNull(); }
    /// Frame 0 is the logo at rest; the others turn a page of it.
    void DrawAnimationFrame(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintLogo(QPainter& painter) const;
    void PaintTurningPage(QPainter& painter) const;

    QPixmap m_customLogo;
    int m_frame = 0;
};
