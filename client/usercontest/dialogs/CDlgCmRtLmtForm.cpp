/*
 * Gives the registration-limit dialogs one look by setting up controls the caller already owns.
 * The functions keep no state of their own; fonts, pictures and texts come from the context passed
 * in.
 */
#include "CDlgCmRtLmtForm.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace cmrtlmt {

void nameAll(std::initializer_list<std::pair<QObject*, const char*>> names) {
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
}

void iniList(QTreeWidget& list, const QStringList& captions, int width) {
    list.setRootIsDecorated(false);
    list.setColumnCount(int(captions.size()) + 1);
    list.setHeaderLabels(QStringList{QString()} + captions);
    list.header()->setDefaultAlignment(Qt::AlignCenter);
    // The header's default minimum would otherwise keep the empty first column wider than the 1
    // pixel set next.
    list.header()->setMinimumSectionSize(1);
    list.setColumnWidth(0, 1);
    for (int c = 1; c <= captions.size(); ++c) list.setColumnWidth(c, width);
}

void setUpForm(TXPanelSkinForm& form, ImageControl& bk, const TKXUiContext& ctx, const char* title, QSize size) {
    form.resize(size);
    form.setS_FixedContextSkin(ctx);
    form.setS_Title(ctx.text(title));
    form.to_ReAlign();
    // The picture takes the panel's size at this moment, so the form is resized and realigned
    // first.
    bk.setGeometry(0, 0, form.Panel_SPF_ContBase->width(), form.Panel_SPF_ContBase->height());
    bk.setStretch(true);
    bk.lower();
}

void skinButton(TKXImgGdiBitBtn* btn, const TKXUiContext& ctx, const QString& caption) {
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(btn, ctx.pictures, ctx.fonts.SFT_BIG, true);
    btn->setCaption(caption);
}

void iniNote(TKXWrdLabel& note, const TKXUiContext& ctx, QRect rect) {
    // A copy, so the colour and bold set here stay out of the shared context font.
    KXFont font = ctx.fonts.SFT_XBIG;
    font.color = kMaroonBgr;
    font.font.setBold(true);
    note.setFont(font);
    note.setS_MaxLineWidth(rect.width());
    note.setGeometry(rect);
}

}  // namespace cmrtlmt
