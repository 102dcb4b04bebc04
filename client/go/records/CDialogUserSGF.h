#pragma once

// One user's Go game records kept by the server, over the shared user
// record list. The main window sends the requests and hands the answers in.

#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/protocol/GoRecordTargets.h"

#include <map>

using TKXGoUserSGFHost = TKXUserQPListHost;

class TDialogUserSGF final : public TKXUserQPListDialog {
    Q_OBJECT
public:
    TDialogUserSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoUserSGFHost& host, QWidget* parent = nullptr);

    void add_SgfListInfo(const GoSgfList& list);

private:
    void forget_Entries() override { SSgf_ListMap.clear(); }

    std::map<QString, KXGoSGF_Info> SSgf_ListMap;
};
