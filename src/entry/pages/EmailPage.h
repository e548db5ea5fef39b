// The page of an address entry's four e-mail or web addresses, from which they are also written to or opened.
#pragma once

#include "entry/pages/FieldPage.h"

class OXEdit;
class QPushButton;

/// Whether the text starts with "www." or with a scheme such as "https:".
bool LooksLikeUrl(const QString& text);

class EmailPage : public FieldPage {
public:
    explicit EmailPage(EntryDraft& draft);

    void ShowCaptions() override;

private:
    struct Line {
        QPushButton* description;
        OXEdit* address;
    };

    EmailField& Email(int index) const { return Draft().Record().address.emails[index]; }
    QString DescriptionOf(int index) const;
    void CmDescription(int index);
    void CmSend(int index);

    std::vector<Line> m_lines;
};
