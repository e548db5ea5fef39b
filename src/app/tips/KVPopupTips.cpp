/*
 * Reads a set of tips from an ini file. The constructor takes the header values once and keeps
 * them, while each tip is read from the file again when it is asked for. A tip is a line of text
 * or, in a graphic set, the name of a picture beside the file.
 */
#include "app/tips/KVPopupTips.h"

#include "engine/settings/OXInitFile.h"
#include "os/Files.h"

#include <QDir>
#include <QImageReader>

KVPopupTips::KVPopupTips(const QString& path)
    : m_path(path)
{
    OXInitFile file(path);
    file.SelectSection("Header");
    m_description = file.ReadString("Description");
    m_courtesyOf = file.ReadString("CourtesyOf").value_or("");
    // A missing count becomes 0, and GetTip then finds no tip at all.
    m_numberOfTips = file.ReadShort("NumberOfTips").value_or(0);
    if (file.ReadString("Type").value_or("").compare("Graphic", Qt::CaseInsensitive) == 0)
        m_type = Type::Graphic;
}

QString KVPopupTips::FileName() const
{
    return QFileInfo(m_path).fileName();
}

int KVPopupTips::WrapNumber(int number) const
{
    // With 10 tips, 10 stays 10, while 11 and 0 both become 1.
    return number < 1 || number > m_numberOfTips ? 1 : number;
}

Fallible<QString> KVPopupTips::GetText(int number) const
{
    Fallible<QString> text = GetTip(number);
    // A tip fills one line of the file, so its line breaks are written as a backslash and an n.
    if (text)
        text->replace("\\n", "\n");
    return text;
}

Fallible<QImage> KVPopupTips::GetPicture(int number, QSize size) const
{
    const Fallible<QString> name = GetTip(number);
    if (!name)
        return name.Status();
    // The closing slash matters to the prefix test below: without it, a sibling folder whose name
    // merely begins the same would pass. A name that climbs out with ".." is refused once the path
    // is cleaned.
    const QString directory = QFileInfo(m_path).absolutePath() + '/';
    const QString path = QDir::cleanPath(directory + QString(*name).replace('\\', '/'));
    if (!path.startsWith(directory))
        return Result::AccessDenied;

    QImageReader reader(FindFileIgnoringCase(path));
    // Drawings are scaled before they are rendered, which keeps their edges sharp. Other formats
    // come back at their own size, and the dialog scales them.
    if (reader.format() == "svg")
        reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
        return Result::ReadFailed;
    return picture;
}

Fallible<QString> KVPopupTips::GetTip(int number) const
{
    OXInitFile file(m_path);
    file.SelectSection("Tips");
    const std::optional<QString> tip = file.ReadString(QString::number(number));
    if (m_numberOfTips <= 0 || !tip)
        return Result::NotFound;
    return *tip;
}

QStringList PopupTipFiles(const QString& directory)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(directory).entryInfoList({"*.ini"}, QDir::Files, QDir::Name))
        paths << file.absoluteFilePath();
    return paths;
}

bool PopupTipsPresent(const QString& directory)
{
    return !PopupTipFiles(directory).isEmpty();
}
