// How a long operation reports its progress and learns that the user cancelled it.
#pragma once

#include <QString>

/// The base class shows nothing and never cancels, so it serves where no feedback is wanted.
class KVTaskFeedbackProtocol {
public:
    virtual ~KVTaskFeedbackProtocol() = default;

    /// Starts a stage of the work, with a text that names it.
    virtual void Begin(const QString& /*text*/) {}
    /// Returns false once the user has cancelled. It is cheap enough to call for every record.
    [[nodiscard]] virtual bool Step(qint64 /*done*/, qint64 /*total*/) { return true; }
    virtual void End() {}
};

KVTaskFeedbackProtocol& NoFeedback();
