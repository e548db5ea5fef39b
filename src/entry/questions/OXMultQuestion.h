// Asks how the assignees or categories that the user picks next are to change those of several entries.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "ui/OXDialog.h"

class QButtonGroup;

enum class MultipleChoice { SelectMore, Deselect, ReplaceAll };

class OXMultQuestion : public OXDialog {
public:
    /// Gives nothing when the user cancels.
    static std::optional<MultipleChoice> Ask(WhoCatFamily family, MultipleChoice proposed, QWidget* parent);

private:
    OXMultQuestion(WhoCatFamily family, MultipleChoice proposed, QWidget* parent);

    QButtonGroup* m_choices;
};
