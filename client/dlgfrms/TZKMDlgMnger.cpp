/*
 * Keeps the main window's dialogs by type id and maps contest kinds to their dialog ids. Ownership
 * passes to Dlg_ListMap only when add_Dlg succeeds; hiding and showing by hot key go through
 * hotKeyHidden_ over the same map.
 */
#include "TZKMDlgMnger.h"

namespace {

struct CsmKindDialogs {
    qint32 kind;
    qint32 creation;
    qint32 information;
};

// A table, since the ids do not run on evenly: kinds 11 to 15 create with kind + 49 (60 to 64),
// but 16 + 49 = 65 is already an information dialog.
constexpr CsmKindDialogs kCsmKindDialogs[] = {
    {11, DLGTP_CsmCrt_FQ, DLGTP_CsmCtIf_FQ},   {12, DLGTP_CsmCrt_Pdb, DLGTP_CsmCtIf_Pdb},
    {13, DLGTP_CsmCrt_Gdb, DLGTP_CsmCtIf_Gdb}, {14, DLGTP_CsmCrt_Gpg, DLGTP_CsmCtIf_Gpg},
    {15, DLGTP_CsmCrt_Prt, DLGTP_CsmCtIf_Prt}, {16, DLGTP_CsmCrt_Plg, DLGTP_CsmCtIf_Plg},
};

const CsmKindDialogs* csmKind(qint32 cntype) {
    for (const auto& k : kCsmKindDialogs) {
        if (k.kind == cntype) return &k;
    }
    return nullptr;
}

}  // namespace

qint32 get_CsmCntCrtDlgTp(qint32 cntype) {
    const auto* k = csmKind(cntype);
    return k ? k->creation : 0;
}

qint32 get_CsmCntIfDlgTp(qint32 cntype) {
    const auto* k = csmKind(cntype);
    return k ? k->information : 0;
}

qint32 TZKMDlgMnger::add_Dlg(qint32 dgtp, std::unique_ptr<QWidget>&& dlg, bool delest) {
    if (!dlg) return 0;
    if (Dlg_ListMap.contains(dgtp)) {
        if (!delest) return 0;
        del_Dlg(dgtp);
    }
    Dlg_ListMap.put(dgtp, std::move(dlg));
    return 1;
}

void TZKMDlgMnger::del_Dlg(qint32 dgtp) { Dlg_ListMap.release(dgtp); }

void TZKMDlgMnger::del_AllDlg() { Dlg_ListMap.releaseAll(); }

void TZKMDlgMnger::set_SmDlgsOnTop(bool isontop) {
    for (const auto& [dgtp, dlg] : Dlg_ListMap.entries()) {
        guardedDialogStep([&, dgtp = dgtp, dlg = dlg] {
            // The upload dialog gets false even when isontop is true; hidden dialogs keep their
            // flag.
            if (dlg->isVisible()) setStayOnTop(*dlg, isontop && dgtp != DLGTP_UpdSvd);
        });
    }
}

void TZKMDlgMnger::to_HideAllDlg() { hotKeyHidden_.hideShown(Dlg_ListMap.dialogs()); }

void TZKMDlgMnger::to_ShowAllDlg() { hotKeyHidden_.showAgain(Dlg_ListMap.dialogs()); }
