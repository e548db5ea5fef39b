// A file attached to an entry, by its path.
#pragma once

#include <QString>

#include <vector>

struct OXAttachment {
    QString file;
    /// The program that opens the file; empty for the one associated with it.
    QString start;
    /// What follows the file name on the command line.
    QString parameters;

    bool operator==(const OXAttachment&) const = default;
};

struct OXAttachmentList : std::vector<OXAttachment> {
    static constexpr int MaxSize = 8192;

    using vector::vector;

    /// The room that the list takes; the entry dialog accepts up to MaxSize.
    int GetSize() const
    {
        qsizetype size = 0;
        for (const OXAttachment& attachment : *this)
            size += attachment.file.size() + attachment.start.size() + attachment.parameters.size();
        return static_cast<int>(size);
    }
};
