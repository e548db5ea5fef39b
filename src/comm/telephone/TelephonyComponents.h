// The program's two telephony components: the one of dial method "TAPI" and the one of "TSAPI". Each is loaded by
// its name when its dial method is chosen, polled by the main timer, and shut down when another method is chosen.
#pragma once

#include "comm/telephone/components/TelephonyComponent.h"
#include "shell/Service.h"

#include <QString>

enum class DialMethod;

class TelephonyComponents : public Service<TelephonyComponents>, private TelephonyCallbacks {
public:
    TelephonyComponents() = default;
    /// Both components are shut down and unloaded.
    ~TelephonyComponents() override;

    /// Once the program has started: the component of the user's dial method starts.
    void Start();
    /// At each tick of the main timer. Also opens the Phone Dialer when a component asked for it.
    void Poll();

    /// `reset` forgets any component loaded before. Starts only with its dial method; a missing component is said
    /// once.
    void StartTapiComponent(bool reset);
    void ShutdownTapiComponent(bool unload);
    void PollTapiComponent();
    /// Gives the component's result, or 0 when it is missing.
    int TapiCreateDialingDialog(const DialRequest& request, QWidget* parent);
    /// True when the program may end: no call is up, or the user wants to end anyway.
    bool ConfirmTapiShutdown();
    /// Null when the component is missing.
    std::unique_ptr<TapiSelection> CreateTapiComboboxes(QComboBox* line, QComboBox* address, QComboBox* card,
                                                        int cardId);

    void StartTelephonyServices(bool reset);
    void StopTelephonyServices(bool unload);
    /// Also opens the Phone Dialer that a component asked for, whichever the dial method.
    void PollTelephonyServices();
    int TsapiCreateDialingDialog(const DialRequest& request, QWidget* parent);

private:
    template <class Kind>
    struct Binding {
        std::unique_ptr<Kind> component;
        bool started = false;
        /// A component may run a dialog in its poll, in which the timer ticks again.
        bool polling = false;
    };

    template <class Kind>
    void Load(Binding<Kind>& binding, const QString& name);
    template <class Kind>
    void StartComponent(Binding<Kind>& binding, bool reset, DialMethod method, const QString& name,
                        const QString& missing);
    template <class Kind>
    static void ShutdownComponent(Binding<Kind>& binding, bool unload);
    template <class Kind>
    void PollComponent(Binding<Kind>& binding, DialMethod method, const QString& name, const QString& missing);
    template <class Kind>
    int Dial(Binding<Kind>& binding, DialMethod method, const QString& name, const QString& missing,
             const DialRequest& request, QWidget* parent);

    QCoreApplication* TelGetApplication() override;
    QString TelGetProgramTitle() override;
    OXDatabase* TelGetDatabase() override;
    int TelFillCallerList(QListWidget& list, const QString& number, bool closingItem) override;
    OXEntryModify* TelCreateCallLog(bool incoming, EntryId link, const OXEntry* asking, const KVPhoneField* phone,
                                    const QString& name, const QString& number) override;
    void TelStopCallTimer(OXEntryModify* call) override;
    void TelRequestPhoneDialer() override;

    Binding<TapiComponent> m_tapi;
    Binding<TelephonyComponent> m_tsapi;
    bool m_dialerRequested = false;
};
