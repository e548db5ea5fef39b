// The error manager: every message to the user passes through it.
#pragma once

#include "os/Messages.h"

#include <functional>

/// Until a presenter is set, messages go to the standard error stream and questions are declined.
class KVErrorMgr {
public:
    using Presenter = std::function<Answer(const ErrorReport&)>;

    static KVErrorMgr& Instance();

    void SetPresenter(Presenter presenter);
    Answer ShowError(const ErrorReport& report) const;

private:
    Presenter m_presenter;
};
