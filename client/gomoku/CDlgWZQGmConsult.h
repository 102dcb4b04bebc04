#pragma once

// The gomoku game-condition dialog: its rule object and byo-yomi clock lists
// over the shared game-condition dialog.

#include "client/hall/CDlgNGmConsult.h"

#include "client/gomoku/core/CKXWZQGmRule.h"

class TDlgWZQGmConsult final : public TDlgNGmConsult {
    Q_OBJECT
public:
    TDlgWZQGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);
    void ini_DlgInfo(const QString& fstusid, const QString& sctusid, const TKXWZQGmRule& gmruif, bool fstshow);
    void set_Rule() override;

    TKXWZQGmRule Rule_Info;
    TKXWZQGmRule Rule_Ori;

protected:
    bool ruleUnchanged() const override { return Rule_Info.is_EqualRuIf(&Rule_Ori); }
};
