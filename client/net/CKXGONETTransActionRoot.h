#pragma once

// The one place that maps numbers to message classes. Senders name a message
// by its transaction id; received messages are named by their head operation
// and message type. Message classes of every subsystem register a factory
// under their class name; the catalogue's tables say which id reaches which
// class.

#include "CKXGOSEROBJ.h"
#include "TransActionCatalogue.h"

#include <exception>
#include <functional>

// What the root needs of the main window.
class TransActionHost {
public:
    virtual ~TransActionHost() = default;
    // Shows a result code that a received message produced.
    virtual void opt_Error(qint32 msghead, qint32 errorcode) = 0;
    // A message class failed with an exception while handling operation msghd.
    virtual void KXGlobExceptionHandler(const std::exception& error, qint32 msghd) = 0;
};

class TKXGONETTransActionRoot {
public:
    using Factory = std::function<std::unique_ptr<TKXGONETTransActionBean>()>;

    explicit TKXGONETTransActionRoot(TransActionHost& host) : host_(host) {}
    TKXGONETTransActionRoot(const TKXGONETTransActionRoot&) = delete;
    TKXGONETTransActionRoot& operator=(const TKXGONETTransActionRoot&) = delete;

    // Registers the factory of a catalogue class; false (and nothing
    // registered) for a name that the catalogue does not hold.
    bool registerClass(const char* className, Factory factory);
    template <typename T, typename... Deps>
    bool registerClassOf(const char* className, Deps&... deps) {
        return registerClass(className, [&deps...] { return std::make_unique<T>(deps...); });
    }
    bool isRegistered(const char* className) const;

    // Sends message trsID with the given parameters; false when the id has no
    // class or the class sent nothing.
    bool do_SendTrs(qint32 trsID, const QStringList& parmeters);
    // The log-out (1002) alone; any other id does nothing.
    bool do_SendTrs(qint32 trsID);
    // Handles one received message; results 1 to 99998 go to opt_Error.
    void do_ReceiveTrs(const TKXGONETSERMessage& rcmsg);

    // The factories of the five families: a new object of the class of the
    // id, or null.
    std::unique_ptr<TKXGONETTransActionBean> get_SendTrsBean(qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> get_CCHSSendTrsBean(qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> get_ICHSSendTrsBean(qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> get_SendTrsBean_PD(qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> get_SendTrsBean_WZQ(qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> get_RecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKXGONETTransActionBean> get_CCHSRecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKXGONETTransActionBean> get_ICHSRecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKXGONETTransActionBean> get_RecTrsBean_PD(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKXGONETTransActionBean> get_RecTrsBean_WZQ(qint32 msgtp, qint32 hdope) const;

    // The class that would handle an id, by name; null for none (for tests
    // and diagnostics).
    const char* sendClassName(qint32 trsID) const;
    const char* receiveClassName(qint32 msgtp, qint32 hdope) const;

private:
    std::unique_ptr<TKXGONETTransActionBean> create(int classIndex) const;
    std::unique_ptr<TKXGONETTransActionBean> sendBean(IdFamily family, qint32 trsID) const;
    std::unique_ptr<TKXGONETTransActionBean> receiveBean(IdFamily family, qint32 msgtp, qint32 hdope) const;

    TransActionHost& host_;
    std::vector<Factory> factories_;  // by catalogue class index
};
