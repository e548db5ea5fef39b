/*
 * Runs two telephony components through one set of templates, each with a Binding that holds the
 * component and its state. At each tick Poll compares the user's dial method with that of each
 * binding, starts or shuts down the component accordingly, and then lets a loaded one do its own
 * work. The dialling methods take the same start path, so they need not wait for a tick.
 * Components call back into this object through the reference given to Startup.
 */
#include "comm/telephone/TelephonyComponents.h"

#include "comm/telephone/OXDialDlg.h"
#include "comm/telephone/components/ComponentRegistry.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

#include <QScopeGuard>

namespace text {
constexpr char TapiMissing[] = "TAPI Component Not Available";
constexpr char TsapiMissing[] = "Novell Telephony Services are not available.  Please contact your network "
                                "administrator or Novell representative.";
constexpr char CallWouldEnd[] = "Exiting may cause disconnection of telephone call.  Exit now?";
} // namespace text

// The components are shut down here, while the object that they call back into is still whole.
TelephonyComponents::~TelephonyComponents()
{
    ShutdownTapiComponent(true);
    StopTelephonyServices(true);
}

void TelephonyComponents::Start()
{
    StartTapiComponent(true);
    StartTelephonyServices(true);
}

void TelephonyComponents::Poll()
{
    PollTapiComponent();
    PollTelephonyServices();
}

template <class Kind>
void TelephonyComponents::Load(Binding<Kind>& binding, const QString& name)
{
    // A component that was shut down but not unloaded is kept, and the same object is started
    // again.
    if (!binding.component)
        binding.component = ComponentRegistry::Load<Kind>(name);
}

template <class Kind>
void TelephonyComponents::StartComponent(Binding<Kind>& binding, bool reset, DialMethod method, const QString& name,
                                         const QString& missing)
{
    // This drops a loaded component without calling its Shutdown, and clears both flags.
    if (reset)
        binding = {};
    if (binding.started || Preferences().GetDialMethod() != method)
        return;
    // The flag means that a start was tried, not that it worked. A missing component therefore
    // warns once and not at each tick; choosing another method clears the flag, so coming back
    // tries and warns again.
    Load(binding, name);
    // Started before anything is shown, so that the ticks under a message box or a log-in do not start it again.
    binding.started = true;
    if (binding.component)
        binding.component->Startup(*this);
    else
        ShowWarning(missing);
}

template <class Kind>
void TelephonyComponents::ShutdownComponent(Binding<Kind>& binding, bool unload)
{
    if (binding.component && binding.started)
        binding.component->Shutdown();
    binding.started = false;
    if (unload)
        binding.component.reset();
}

template <class Kind>
void TelephonyComponents::PollComponent(Binding<Kind>& binding, DialMethod method, const QString& name,
                                        const QString& missing)
{
    // A tick that arrives while this component's poll is still running, for instance under its
    // dialog, must not enter it again.
    if (binding.polling)
        return;
    binding.polling = true;
    // The flag is cleared on every way out, even by an exception; left set, it would stop all
    // later polls of this binding.
    const auto done = qScopeGuard([&binding] { binding.polling = false; });
    if (Preferences().GetDialMethod() == method)
        StartComponent(binding, false, method, name, missing);
    else
        ShutdownComponent(binding, false);
    // A component that was shut down but not unloaded is still polled, so its Poll must cope with
    // being stopped.
    if (binding.component)
        binding.component->Poll();
}

/// A dial that comes before the first tick after the dial method was chosen starts the component itself.
template <class Kind>
int TelephonyComponents::Dial(Binding<Kind>& binding, DialMethod method, const QString& name, const QString& missing,
                              const DialRequest& request, QWidget* parent)
{
    // Taken before the start, because a start that fails shows the warning itself. Only when the
    // failure lies further back is the user told here, so each dial warns once at most.
    const bool wasStarted = binding.started;
    StartComponent(binding, false, method, name, missing);
    if (!binding.component) {
        if (wasStarted)
            ShowWarning(missing);
        return 0;
    }
    return binding.component->CreateDialingDlg(request, parent);
}

void TelephonyComponents::StartTapiComponent(bool reset)
{
    StartComponent(m_tapi, reset, DialMethod::Tapi, component::Tapi, text::TapiMissing);
}

void TelephonyComponents::ShutdownTapiComponent(bool unload)
{
    ShutdownComponent(m_tapi, unload);
}

void TelephonyComponents::PollTapiComponent()
{
    PollComponent(m_tapi, DialMethod::Tapi, component::Tapi, text::TapiMissing);
}

int TelephonyComponents::TapiCreateDialingDialog(const DialRequest& request, QWidget* parent)
{
    return Dial(m_tapi, DialMethod::Tapi, component::Tapi, text::TapiMissing, request, parent);
}

bool TelephonyComponents::ConfirmTapiShutdown()
{
    // With no component loaded no call can be up in it, and the program may end without a
    // question.
    if (m_tapi.component && !m_tapi.component->CanShutDown())
        return AskYesNo(text::CallWouldEnd);
    return true;
}

std::unique_ptr<TapiSelection> TelephonyComponents::CreateTapiComboboxes(QComboBox* line, QComboBox* address,
                                                                         QComboBox* card, int cardId)
{
    if (!m_tapi.component)
        return nullptr;
    return m_tapi.component->NewOXTapiComboboxes(line, address, card, cardId);
}

void TelephonyComponents::StartTelephonyServices(bool reset)
{
    StartComponent(m_tsapi, reset, DialMethod::Tsapi, component::Tsapi, text::TsapiMissing);
}

void TelephonyComponents::StopTelephonyServices(bool unload)
{
    ShutdownComponent(m_tsapi, unload);
}

void TelephonyComponents::PollTelephonyServices()
{
    PollComponent(m_tsapi, DialMethod::Tsapi, component::Tsapi, text::TsapiMissing);
    // The request is cleared before the dialog runs, as ticks under the dialog come here too and
    // would open a second one.
    if (std::exchange(m_dialerRequested, false))
        OXDialDlg(MainWindow(), {}).exec();
}

int TelephonyComponents::TsapiCreateDialingDialog(const DialRequest& request, QWidget* parent)
{
    return Dial(m_tsapi, DialMethod::Tsapi, component::Tsapi, text::TsapiMissing, request, parent);
}
