#pragma once

// A message class made from one row of a constant table: its send and
// receive operations are plain functions over the sender and a target.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

template <class Target>
class RowMessage final : public TKXGONETTransActionBean {
public:
    using Recv = void (*)(Target&, const TKXGONETSERMessage&);
    using Send = bool (*)(NetSender&, const QStringList&);
    struct Row {
        const char* className;
        Send send;  // null: nothing is sent
        Recv recv;  // null: nothing is read
    };

    RowMessage(NetSender& sender, Target& target, const Row& row) : sender_(sender), target_(target), row_(row) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        if (row_.recv) row_.recv(target_, recmsg);
        return 0;
    }
    bool do_SendTrs(const QStringList& p) override { return row_.send && row_.send(sender_, p); }

    // Registers one class per row; the rows must outlive the root.
    template <size_t N>
    static void registerRows(TKXGONETTransActionRoot& root, NetSender& sender, Target& target, const Row (&rows)[N]) {
        for (const Row& row : rows)
            root.registerClass(row.className,
                               [&sender, &target, &row] { return std::make_unique<RowMessage>(sender, target, row); });
    }

private:
    NetSender& sender_;
    Target& target_;
    const Row& row_;
};
