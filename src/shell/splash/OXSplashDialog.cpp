/*
 * Places a dialog in the free part of the current splash and runs the timer that turns a page of
 * its logo. Becoming visible fits the dialog to the splash and starts the timer; each tick then
 * advances a counter that selects the frame. Without a splash it behaves as an ordinary dialog of
 * the given parent.
 */
#include "shell/splash/OXSplashDialog.h"

#include "shell/splash/OXSplash.h"
#include "ui/Controls.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

constexpr int TickMilliseconds = 66;
/// The logo rests for this many ticks between two turns of a page.
constexpr int RestingTicks = 150;
// Animate() counts before it draws, so the second tick reaches 150 and the first turn begins
// almost at once.
constexpr int FirstTick = RestingTicks - 2;
constexpr qreal HeadingScale = 1.2;
constexpr int ButtonPadding = 8;

} // namespace

OXSplashDialog::OXSplashDialog(HelpContext context, QWidget* parent, const QString& title,
                               QDialogButtonBox::StandardButtons buttons)
    : OXDialog(context, OXSplash::Current() ? OXSplash::Current() : parent, title, buttons)
    , m_tick(FirstTick)
{
    setWindowFlag(Qt::FramelessWindowHint, OXSplash::Current() != nullptr);
    connect(&m_timer, &QTimer::timeout, this, &OXSplashDialog::Animate);
}

void OXSplashDialog::setVisible(bool visible)
{
    // Hiding takes this path too, so the animation ends and the logo returns to rest.
    m_timer.stop();
    if (OXSplash* splash = OXSplash::Current()) {
        splash->DrawAnimationFrame(0);
        if (visible) {
            // The order matters: narrower buttons lower the minimum size, which decides how far
            // the splash grows, and only then is its dialog area final.
            FitButtonsBesideLogo();
            splash->MakeRoomFor(minimumSizeHint());
            const QRect area = splash->DialogArea();
            setGeometry({area.topLeft(), area.size().expandedTo(minimumSizeHint())});
            if (splash->IsAnimated())
                m_timer.start(TickMilliseconds);
        }
    }
    OXDialog::setVisible(visible);
}

void OXSplashDialog::FitButtonsBesideLogo()
{
    // Beside the logo there is less room than a row of buttons usually takes, so they may shrink to their texts.
    for (QAbstractButton* button : Buttons()->buttons()) {
        // The ampersand marks the shortcut key and is not drawn as such, so it must not count in
        // the width.
        const int textWidth = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        button->setMinimumWidth(textWidth + 2 * ButtonPadding);
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        button->setSizePolicy(policy);
    }
}

QWidget* OXSplashDialog::CreateHeading(const QString& text)
{
    QLabel* heading = CreateWrappedLabel(text);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * HeadingScale);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

void OXSplashDialog::Animate()
{
    m_tick = (m_tick + 1) % (RestingTicks + OXSplash::AnimationFrames);
    // The splash is looked up at each tick, since it may go while the timer runs.
    OXSplash* splash = OXSplash::Current();
    // Ticks 150 to 168 draw frames 1 to 19, and tick 169 gives 20 % 20 = 0, the logo at rest,
    // which stays until the next turn.
    if (splash && m_tick >= RestingTicks)
        splash->DrawAnimationFrame((m_tick - RestingTicks + 1) % OXSplash::AnimationFrames);
}
