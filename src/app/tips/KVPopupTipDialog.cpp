/*
 * Shows tips from the sets found in a directory and keeps the user's place in the settings file.
 * The constructor builds the controls, loads the sets, restores the place and shows a tip; Next
 * shows the following one. m_nextTip is the number to show next, not the one on screen, and
 * m_currentSet indexes both m_sets and the combo box. The place is saved before the set changes
 * and when the dialog closes.
 */
#include "app/tips/KVPopupTipDialog.h"

#include "engine/settings/OXInitFile.h"
#include "os/SlowWork.h"
#include "shell/splash/OXSplash.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr char Section[] = "PopUp Tips";
constexpr char ShowAtStartupKey[] = "ShowAtStartup";
constexpr char FileNameKey[] = "FileName";

constexpr QSize TextSize{440, 190};
constexpr QSize PictureSize{440, 380};
constexpr int TextMargin = 12;
constexpr int CourtesyWidth = 100;

} // namespace

KVPopupTipDialog::KVPopupTipDialog(const QString& directory, QWidget* parent)
    : OXDialog(help::None, OXSplash::Current() ? OXSplash::Current() : parent, "Kelvane Daily Pop-Up",
               QDialogButtonBox::NoButton)
{
    CreateControls();
    for (const QString& path : PopupTipFiles(directory)) {
        // A set is added to the list and the combo box together or to neither, which keeps their
        // indexes equal.
        if (const KVPopupTips set(path); set.GetDescription()) {
            m_sets << set;
            m_setList->addItem(*set.GetDescription());
        }
    }
    RestoreState();
    ShowCourtesy();
    ShowTip();
    // Connected last, because filling and restoring the combo box also change its index, and
    // ChangeSet would then save a place and show a tip too early.
    connect(m_setList, &QComboBox::currentIndexChanged, this, &KVPopupTipDialog::ChangeSet);
}

// Accepting and rejecting both pass through here, so the place is saved however the dialog is
// closed.
void KVPopupTipDialog::done(int result)
{
    SavePopupTipState();
    OXDialog::done(result);
}

void KVPopupTipDialog::CreateControls()
{
    m_text = Named<QPlainTextEdit>("text");
    m_text->setReadOnly(true);
    m_text->setMinimumSize(TextSize);
    m_text->document()->setDocumentMargin(TextMargin);
    m_picture = Named<QLabel>("picture");
    m_picture->setMinimumSize(PictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    m_courtesy = CreateWrappedLabel({});
    m_courtesy->setObjectName("courtesy");
    m_courtesy->setFixedWidth(CourtesyWidth);
    m_showAtStartup = Named<QCheckBox>("showAtStartup", "&Show Pop-Up at Startup");
    m_setList = Named<QComboBox>("sets");

    QPushButton* close = CreateButton("close", "Close", this, [this] { accept(); });
    QPushButton* next = CreateButton("next", "Next", this, [this] { ShowTip(); });
    Body()->addLayout(Row({m_text, m_picture, Column({close, next, m_courtesy, Stretch})}));
    Body()->addLayout(Row({m_showAtStartup, Stretch, CreateLabel("Select &Pop-Up", m_setList), m_setList}));
    // Keeps the dialog at its layout's preferred size, so it resizes by itself when the text and
    // the picture swap places.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_picture->hide();
    close->setDefault(true);
    close->setFocus();
}

void KVPopupTipDialog::RestoreState()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    const QString fileName = settings.ReadString(FileNameKey).value_or("");
    // Prefers the number saved under the set's own file name, then the common "NextPopupNum", then
    // tip 1.
    m_nextTip = settings.ReadShort(fileName).value_or(settings.ReadShort("NextPopupNum").value_or(1));
    for (int index = 0; index < m_sets.size(); ++index) {
        if (m_sets[index].FileName().compare(fileName, Qt::CaseInsensitive) == 0)
            m_currentSet = index;
    }
    // If no file name matched, for instance because the file is gone, the first set stays
    // selected.
    m_setList->setCurrentIndex(m_currentSet);
    m_showAtStartup->setChecked(PopupTipsWantedAtStartup());
}

void KVPopupTipDialog::SavePopupTipState()
{
    OXInitFile settings;
    settings.CreateSection(Section);
    settings.WriteBool(ShowAtStartupKey, m_showAtStartup->isChecked());
    // Without any set there is no place to save, and just the check box is stored.
    if (!m_sets.isEmpty()) {
        settings.WriteString(FileNameKey, m_sets[m_currentSet].FileName());
        // The file name is itself the key of the number, so each set has its own place: stopping
        // before tip 5 of daily.ini writes 5 under daily.ini. The number may be one past the last
        // tip; ShowTip wraps it when it is next used.
        settings.WriteShort(m_sets[m_currentSet].FileName(), m_nextTip);
    }
    // The write syncs the settings file and its folder, which a disk kept busy by other programs can draw out to a
    // good part of a second at the start of the program: the window goes on repainting meanwhile.
    Result saved = Result::Failed;
    const EventsDuringSlowWork events;
    RunSlowWork([&settings, &saved] { saved = settings.Commit(); });
    // A failed save costs the user no more than the place, so it is logged and the dialog carries
    // on.
    if (saved != Result::Ok)
        qWarning("The pop-up tips' place cannot be saved: %s", qPrintable(DescribeResult(saved)));
}

void KVPopupTipDialog::ChangeSet(int index)
{
    // Must come before m_currentSet changes, since it stores m_nextTip under the name of the set
    // being left.
    SavePopupTipState();
    m_currentSet = index;
    OXInitFile settings;
    settings.SelectSection(Section);
    // A set with no saved place goes on from the present number, which ShowTip wraps to 1 if the
    // set is shorter.
    m_nextTip = settings.ReadShort(m_sets[index].FileName()).value_or(m_nextTip);
    ShowCourtesy();
    ShowTip();
}

void KVPopupTipDialog::ShowTip()
{
    if (m_sets.isEmpty())
        return;
    const KVPopupTips& set = m_sets[m_currentSet];
    const bool isPicture = set.GetType() == KVPopupTips::Type::Graphic;
    // Wrapped here rather than where it is advanced, so restored numbers are covered as well.
    m_nextTip = set.WrapNumber(m_nextTip);

    const Result result = isPicture ? ShowPicture(set) : ShowText(set);
    // An error is written in the text box, which then stands in for the picture too.
    if (result != Result::Ok)
        m_text->setPlainText(QString("Can't display Pop-Up.  Error = %1").arg(static_cast<int>(result)));
    const bool showsPicture = isPicture && result == Result::Ok;
    // A graphic set gives the text box the picture's size, so an error message does not make the
    // dialog shrink.
    m_text->setMinimumSize(isPicture ? PictureSize : TextSize);
    m_text->setVisible(!showsPicture);
    m_picture->setVisible(showsPicture);
}

void KVPopupTipDialog::ShowCourtesy()
{
    const QString courtesy = m_sets.isEmpty() ? QString() : m_sets[m_currentSet].GetCourtesyOf();
    m_courtesy->setText(courtesy);
    m_courtesy->setVisible(!courtesy.isEmpty());
}

Result KVPopupTipDialog::ShowText(const KVPopupTips& set)
{
    // The number moves on as the tip is read, whether or not the reading succeeds.
    const Fallible<QString> text = set.GetText(m_nextTip++);
    m_text->setPlainText(text.ValueOr({}));
    return text.Status();
}

Result KVPopupTipDialog::ShowPicture(const KVPopupTips& set)
{
    // Works in device pixels to stay sharp on dense screens. At a ratio of 2 the room is 880 by
    // 760; a picture of 1000 by 500 is scaled to 880 by 440 and shown as 440 by 220.
    const QSize pixels = PictureSize * devicePixelRatio();
    const Fallible<QImage> picture = set.GetPicture(m_nextTip, pixels);
    KV_TRY(picture.Status());
    QPixmap pixmap = QPixmap::fromImage(picture->scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatio());
    m_picture->setPixmap(pixmap);
    ++m_nextTip;
    return Result::Ok;
}

bool PopupTipsWantedAtStartup()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    // The pop-up is wanted until the user turns it off, so a missing setting counts as true.
    return settings.ReadBool(ShowAtStartupKey).value_or(true);
}
