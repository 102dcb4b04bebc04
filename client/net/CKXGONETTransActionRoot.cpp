/*
 * Turns a message number into a new message object, which then does the sending or handling
 * itself. The catalogue maps a number to a class index, and that index is the slot in factories_
 * where registerClass put the factory, so a class must be registered before its messages are sent
 * or received. A number without a class or factory gives null: a send returns false and a received
 * message is dropped silently. The objects made inside do_SendTrs and do_ReceiveTrs live for that
 * one call, and the host hears of result codes and exceptions.
 */
#include "CKXGONETTransActionRoot.h"

#include "ConnectionMessages.h"

namespace {

const TransActionCatalogue& catalogue() { return TransActionCatalogue::instance(); }

constexpr qint32 kLogOutTrs = 1002;
constexpr qint32 kLargestShownResult = 99998;

}  // namespace

bool TKXGONETTransActionRoot::registerClass(const char* className, Factory factory) {
    const int index = catalogue().classIndex(className);
    if (index < 0 || !factory) return false;
    // Grows once to the size of the catalogue, so slots of classes not yet registered exist but
    // hold empty functions. Registering a name again replaces its factory.
    if (factories_.size() < size_t(catalogue().classCount())) factories_.resize(size_t(catalogue().classCount()));
    factories_[size_t(index)] = std::move(factory);
    return true;
}

bool TKXGONETTransActionRoot::isRegistered(const char* className) const {
    const int index = catalogue().classIndex(className);
    return index >= 0 && size_t(index) < factories_.size() && factories_[size_t(index)];
}

std::unique_ptr<TKXGONETTransActionBean> TKXGONETTransActionRoot::create(int classIndex) const {
    // The bounds test covers an empty table, before the first registration; the last test covers a
    // slot that is still empty, since calling an empty std::function throws.
    if (classIndex < 0 || size_t(classIndex) >= factories_.size() || !factories_[size_t(classIndex)]) return nullptr;
    return factories_[size_t(classIndex)]();
}

std::unique_ptr<TKXGONETTransActionBean> TKXGONETTransActionRoot::sendBean(IdFamily family, qint32 trsID) const {
    // Matters for the public getters, which fix the family: an id of another family gives null
    // there. do_SendTrs passes the id's own family, so the test cannot fail for it.
    if (familyOf(trsID) != family) return nullptr;
    return create(catalogue().sendClass(trsID));
}

std::unique_ptr<TKXGONETTransActionBean> TKXGONETTransActionRoot::receiveBean(IdFamily family, qint32 msgtp,
                                                                              qint32 hdope) const {
    // The family follows from the head operation, not from the message type.
    if (familyOf(hdope) != family) return nullptr;
    return create(catalogue().receiveClass(hdope, msgtp));
}

const char* TKXGONETTransActionRoot::sendClassName(qint32 trsID) const {
    const int index = catalogue().sendClass(trsID);
    return index < 0 ? nullptr : catalogue().className(index);
}

const char* TKXGONETTransActionRoot::receiveClassName(qint32 msgtp, qint32 hdope) const {
    const int index = catalogue().receiveClass(hdope, msgtp);
    return index < 0 ? nullptr : catalogue().className(index);
}

bool TKXGONETTransActionRoot::do_SendTrs(qint32 trsID, const QStringList& parmeters) {
    const auto bean = sendBean(familyOf(trsID), trsID);
    return bean && bean->do_SendTrs(parmeters);
}

bool TKXGONETTransActionRoot::do_SendTrs(qint32 trsID) {
    if (trsID != kLogOutTrs) return false;
    const auto bean = create(catalogue().classIndex("TKXGONTAct_Login"));
    // Null when the class is unregistered or its factory makes another type; both end in false.
    // The bean keeps the ownership.
    auto* login = dynamic_cast<TKXGONTAct_Login*>(bean.get());
    return login && login->do_LogOut();
}

void TKXGONETTransActionRoot::do_ReceiveTrs(const TKXGONETSERMessage& rcmsg) {
    const qint32 hdope = rcmsg.get_Head_Operation();
    const qint32 msgtp = rcmsg.get_Msg_Type();
    const auto bean = receiveBean(familyOf(hdope), msgtp, hdope);
    if (!bean) return;
    try {
        const qint32 result = bean->do_ReceiveTrs(rcmsg);
        // Zero, negative results and those from 99999 up do not reach the host. opt_Error runs
        // inside the try, so a std::exception from it goes to the same handler.
        if (result > 0 && result <= kLargestShownResult) host_.opt_Error(hdope, result);
    } catch (const std::exception& error) {
        host_.KXGlobExceptionHandler(error, hdope);
    }
}

#define MBNQ_FAMILY_FACTORIES(SEND, RECEIVE, FAMILY)                                                              \
    std::unique_ptr<TKXGONETTransActionBean> TKXGONETTransActionRoot::SEND(qint32 trsID) const {                  \
        return sendBean(IdFamily::FAMILY, trsID);                                                                 \
    }                                                                                                             \
    std::unique_ptr<TKXGONETTransActionBean> TKXGONETTransActionRoot::RECEIVE(qint32 msgtp, qint32 hdope) const { \
        return receiveBean(IdFamily::FAMILY, msgtp, hdope);                                                       \
    }

MBNQ_FAMILY_FACTORIES(get_SendTrsBean, get_RecTrsBean, General)
MBNQ_FAMILY_FACTORIES(get_CCHSSendTrsBean, get_CCHSRecTrsBean, ChineseChess)
MBNQ_FAMILY_FACTORIES(get_ICHSSendTrsBean, get_ICHSRecTrsBean, InternationalChess)
MBNQ_FAMILY_FACTORIES(get_SendTrsBean_PD, get_RecTrsBean_PD, Draughts)
MBNQ_FAMILY_FACTORIES(get_SendTrsBean_WZQ, get_RecTrsBean_WZQ, Gomoku)

#undef MBNQ_FAMILY_FACTORIES
