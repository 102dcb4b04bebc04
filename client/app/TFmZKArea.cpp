/*
 * Runs the contest page of the main window: registration for score, double-score and knockout
 * contests, contest games, leagues and the money they move. A click sends a request, and the
 * answer arrives later in a rec_, dRec_ or zkmny_ method, which updates the records, tells the
 * user and refreshes buttons. The user's own states live in ZKCnt_SelfPtPMng, the contests and
 * games in ZKCnt_Mng, whose models feed the hall's lists. Values needed after a record is deleted
 * are therefore copied first. attachHall connects the page with the hall and needs the resources
 * loaded for the button pictures.
 */
#include "TFmZKArea.h"
#include "CZKMFormEconomy.h"
#include "TFmZKAreaCsm.h"

#include "client/contest/dialogs/CDlgZKCntMng.h"
#include "client/contest/dialogs/CDlgZKCntOpe.h"
#include "CZKMForm.h"
#include "CZKMFormGoContest.h"
#include "CZKMFormGroups.h"
#include "CZKMFormHall.h"
#include "ContestWebViews.h"
#include "TZKMFormHosts.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWebBSUtil.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/CXShapeGroup.h"
#include "client/controls/ImageControl.h"
#include "client/controls/KXColor.h"
#include "client/controls/TKXPanelResizeWatch.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/room/TDlgCtGmFullScrInterface.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/WindowMessage.h"
#include "client/hall/CFrameHall.h"
#include "client/hall/THallListView.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

// The refusal for too little money: showError can offer a purchase for it, and rec_AppScrCntError
// turns the fee check on.
constexpr qint32 kNotEnoughMoney = 15016;
// The three knockout requests. SBtn_AppCtIn_JSClick picks one by the player's state: 3 applies, 4
// reports ready, 1 takes the ready report back.
constexpr qint32 kTrsKnockoutApply = 3658;
constexpr qint32 kTrsKnockoutReady = 3659;
constexpr qint32 kTrsKnockoutCancelReady = 3660;
// How long a score button stays blocked while its request waits for an answer.
constexpr int kRequestMs = 10000;
// How long a score button stays blocked after an accepted registration or a refused cancellation,
// before cancelling is possible.
constexpr int kAcceptedMs = 5000;
// The pause between an accepted ready report and the moment it can be taken back.
constexpr int kKnockoutReadyMs = 3000;
// Given to the question boxes as showTime, in seconds, unlike the millisecond values of the timers
// above.
constexpr int kFeeQuestionSeconds = 20;
constexpr int kKnockoutQuestionSeconds = 15;
// prizeText writes 9999 as plain digits and hands 10000 and more to get_MnyShowDctStr.
constexpr qint64 kPlainAmountBelow = 10000;
// The double-score result of a game the managers declared void.
constexpr qint32 kDoubleVoid = 5;
constexpr int kIconMargin = 16;
// Both groups are this wide, and the centring of their captions counts on it.
constexpr int kGroupWidth = 210;
// Group caption colours as 0x00BBGGRR.
constexpr TColor kBlue = 0xFF0000, kMaroon = 0x000080;
// Game-over cases of a contest room.
constexpr qint32 kOverReadyNext = 1, kOverLastRoundWon = 2, kOverKnockoutNext = 3;
// The ladder results go to csmEvents, which is told of a win, a draw or, with both flags false, a
// loss.
constexpr qint32 kOverLadderWon = 4, kOverLadderLost = 5, kOverLadderDrawn = 6;

// A game's row of the score contests' buttons: the button, its place in
// its group (the knockout buttons take the same places), its captions and
// the first of the two pictures of the game's icon list it shows. One row
// per game type, in their order.
struct ScoreGame {
    // Becomes the button's object name; it is not shown.
    const char* name;
    // The y position inside the group, in pixels; the button height is 40, so the rows must lie
    // further apart than that.
    int top;
    // Dictionary keys, not texts: apply is shown while the user is not registered, cancel while
    // registered or playing.
    const char* apply;
    const char* cancel;
    // The second picture is the next index, so 4 means pictures 4 and 5 of the game's list, and 0
    // means 0 and 1.
    int firstIcon;
};
// Indexed by the game type itself, so a row out of place would give a game another game's button,
// captions and icons.
const std::array<ScoreGame, TFmZKArea::kScoreGames> kScoreRows = std::to_array<ScoreGame>({
    {"SBtn_AppCt_PS_GO", 24, "ZKCNT_USAPPCT_PS_GO", "ZKCNT_USCANCELCT_GO", 4},
    {"SBtn_AppCt_PS_CC", 70, "ZKCNT_USAPPCT_PS_CC", "ZKCNT_USCANCELCT_CC", 4},
    {"SBtn_AppCt_PS_IC", 116, "ZKCNT_USAPPCT_PS_IC", "ZKCNT_USCANCELCT_IC", 4},
    {"SBtn_AppCt_PS_PD", 163, "ZKCNT_CTAPP_PD", "ZKCNT_CTCNL_PD", 4},
    {"SBtn_AppCt_PS_WZQ", 209, "ZKCNT_CTAPP_WZQ", "ZKCNT_CTCNL_WZQ", 0},
});

// The captions of a knockout button, which go with the states: apply with 3, ready with 4,
// cancelReady with 1.
struct KnockoutCaptions {
    const char* name;
    const char* apply;
    const char* ready;
    const char* cancelReady;
};
// Indexed by knockoutIndex; the button positions are taken from the same rows of kScoreRows.
constexpr std::array<KnockoutCaptions, TFmZKArea::kKnockoutGames> kKnockoutCaptions{{
    {"SBtn_AppCtIn_JS_GO", "ZKCNT_USAPPCT_JS_GO", "ZKCNT_USAPPCTGM_JS_GO", "ZKCNT_USCANCELCTGM_JS_GO"},
    {"SBtn_AppCtIn_JS_CC", "ZKCNT_USAPPCT_JS_CC", "ZKCNT_USAPPCTGM_JS_CC", "ZKCNT_USCANCELCTGM_JS_CC"},
    {"SBtn_AppCtIn_JS_IC", "ZKCNT_USAPPCT_JS_IC", "ZKCNT_USAPPCTGM_JS_IC", "ZKCNT_USCANCELCTGM_JS_IC"},
}};

// The range check to make before a game type is used as an index into the score arrays.
bool isScoreGame(qint32 chstp) { return chstp >= 0 && chstp < TFmZKArea::kScoreGames; }
// Guards doubleState, which would otherwise give the international chess state for any unknown
// type.
bool isDoubleGame(qint32 chstp) { return chstp >= kChessTypeGo && chstp <= kChessTypeIChess; }
// 0 Go, 1 Chinese chess, any other international chess.
qint32 knockoutIndex(qint32 chstp) { return chstp == kChessTypeGo ? 0 : chstp == kChessTypeCChess ? 1 : 2; }

// A decimal amount text as a 64-bit number; nothing for any other text.
std::optional<qint64> amountOf(const QString& text) {
    bool ok = false;
    // toLongLong clears ok for an empty text, for "12.5" and for a number beyond 64 bits, so such
    // texts are told apart from a real 0.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

TFmZKArea::TFmZKArea(TZKMForm& form, TKXZKCntGmMng& contests, QWidget* parent)
    : QWidget(parent), ZKCnt_Mng(contests), form_(form) {
    setObjectName(QStringLiteral("FmZKArea"));
    setAutoFillBackground(true);
    ini_AllCtrls();
}

// Defined here, where TFmZKAreaCsm is a complete type, as destroying what csm_ holds requires it.
TFmZKArea::~TFmZKArea() = default;

// Made on first use. reset tests csm_ directly instead of calling this, so a reset does not create
// the object just to clear it.
TFmZKAreaCsm& TFmZKArea::csmEvents() {
    if (!csm_) csm_ = std::make_unique<TFmZKAreaCsm>(form_, ZKCnt_Mng);
    return *csm_;
}

// Builds the two groups, their buttons and a single-shot timer per button. Pictures are left to
// ini_BtnSkins. The loop variable is captured by value in the handlers, so button and timer n go
// on serving game n after the loop has ended.
void TFmZKArea::ini_AllCtrls() {
    const TKXUiContext& ui = form_.uiContext();
    const auto group = [&](const char* name, const QRect& rect, const char* caption, TColor color) {
        auto* g = new TXShapeGroup(this);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(rect);
        // A copy, so that bold and colour do not change the font shared through the interface
        // context.
        KXFont font = ui.fonts.SFT_XBIG;
        font.font.setBold(true);
        font.color = color;
        g->setFont(font);
        g->setCaption(text(caption));
        // The caption in the group's colour, centred on the top edge.
        if (auto* label = g->findChild<QLabel*>(QStringLiteral("Show_Label"))) {
            controls::setColor(*label, kxcolor::toQColor(color));
            // A caption 110 wide moves to x = (210 - 110) / 2 = 50; one as wide as the group or
            // wider stays where it is, as its x would become zero or negative.
            if (label->width() < kGroupWidth) label->move((kGroupWidth - label->width()) / 2, label->y());
        }
        return g;
    };
    Shp_CntOpe_PS = group("Shp_CntOpe_PS", QRect(120, 35, kGroupWidth, 261), "ZKCNT_TPPSSCR", kBlue);
    Shp_CntOpe_JS = group("Shp_CntOpe_JS", QRect(358, 39, kGroupWidth, 162), "ZKCNT_TPPSJS", kMaroon);
    const auto button = [&](QWidget* parent, const char* name, int top) {
        auto* b = new TKXImgGdiBitBtn(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(6, top, 198, 40);
        return b;
    };
    for (qint32 n = 0; n < kScoreGames; ++n) {
        const ScoreGame& row = kScoreRows[size_t(n)];
        TKXImgGdiBitBtn* b = button(Shp_CntOpe_PS, row.name, row.top);
        b->setCaption(text(row.apply));
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, n] { do_RgsOrCnlPsCnt(n); });
        SBtn_AppCt_PS[size_t(n)] = b;
        Timer_ScrCnt[size_t(n)] = form_.clock().createTimer();
        // Single-shot: a wait ends once, and restart begins the next one with its own length.
        Timer_ScrCnt[size_t(n)]->setSingleShot(true);
        Timer_ScrCnt[size_t(n)]->setInterval(kAcceptedMs);
        Timer_ScrCnt[size_t(n)]->setCallback([this, n] { Timer_ScrCntTimer(n); });
    }
    for (qint32 n = 0; n < kKnockoutGames; ++n) {
        // The knockout buttons borrow the tops 24, 70 and 116 from the first three score rows, so
        // both groups line up inside.
        TKXImgGdiBitBtn* b = button(Shp_CntOpe_JS, kKnockoutCaptions[size_t(n)].name, kScoreRows[size_t(n)].top);
        b->setCaption(text(kKnockoutCaptions[size_t(n)].apply));
        // Blocked until rfsh_SelfJsCntBtn finds a contest the player can act in; the score buttons
        // start enabled.
        b->setS_Enabled(false);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, n] { SBtn_AppCtIn_JSClick(n); });
        SBtn_AppCtIn_JS[size_t(n)] = b;
        Timer_JSCnt[size_t(n)] = form_.clock().createTimer();
        Timer_JSCnt[size_t(n)]->setSingleShot(true);
        Timer_JSCnt[size_t(n)]->setInterval(kKnockoutReadyMs);
        Timer_JSCnt[size_t(n)]->setCallback([this, n] { Timer_JSCntTimer(n); });
    }
}

// The button skins and pictures come from the resources, which are loaded
// after the area is made: the hall frames apply them.
void TFmZKArea::ini_BtnSkins() {
    const TKXUiContext& ui = form_.uiContext();
    // May be null; the buttons then get their skin without pictures.
    const TKXGoResourceMIX* res = form_.RES_MIX.get();
    const auto skin = [&](TKXImgGdiBitBtn* b, qint32 game) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ui.pictures, ui.fonts.SFT_XBIG, true);
        const int first = kScoreRows[size_t(game)].firstIcon;
        const auto picture = [res, game](int index) {
            if (!res) return QImage();
            const QList<QImage>& icons = res->stoneIconLists[size_t(game)];
            // A list shorter than expected gives an empty picture instead of an access past its
            // end.
            return index < icons.size() ? icons[index] : QImage();
        };
        const QImage icon = picture(first);
        // The first picture decides: without it no icon block is set, while a missing second one
        // is passed on as an empty image.
        if (!icon.isNull()) TKXGoDrawUtil::set_IconBlock(b, icon, picture(first + 1), blGlyphLeft);
        b->setS_Spacing(8);
        b->setS_IsShowIcon(true);
        b->setS_IconAlignment(taLeftJustify);
        b->setS_IconMargin(kIconMargin);
    };
    for (qint32 n = 0; n < kScoreGames; ++n) skin(SBtn_AppCt_PS[size_t(n)], n);
    // Knockout button n shows the pictures of score game n, since both number the games alike.
    for (qint32 n = 0; n < kKnockoutGames; ++n) skin(SBtn_AppCtIn_JS[size_t(n)], n);
}

// Takes the area back to an empty start: contests, own participations, registration counts and
// waits. The buttons come last because their refresh reads the states and contests cleared before.
void TFmZKArea::reset() {
    ZKCnt_Mng.clear();
    if (csm_) csm_->reset();
    ZKCnt_SelfPtPMng = TKXZKCntSelfInfo();
    CANRGS_ZKSCRCNT = true;
    // The fee check starts switched off again; rec_AppScrCnt_Ok and rec_AppScrCntError switch it
    // on.
    PsScr_AppChkMny = false;
    rgsStatus_.del_all();
    rgsModel_.del_all();
    // A wait still running would otherwise end later and act on states that belong to the time
    // after the reset.
    for (auto& t : Timer_ScrCnt) t->stop();
    for (auto& t : Timer_JSCnt) t->stop();
    // With the contests cleared there is nothing open to apply for, so the refresh leaves the
    // knockout buttons blocked.
    for (qint32 n = 0; n < kKnockoutGames; ++n) rfsh_SelfJsCntBtn(n);
}

namespace {

// Draws the picture a contest list names by its icon index; a cell with a
// picture and no text shows it centred.
class ContestIconDelegate final : public QStyledItemDelegate {
public:
    // The function resolves an icon index when a cell is drawn, so the models hold plain numbers
    // and no pictures.
    ContestIconDelegate(std::function<QIcon(qint32)> icons, QObject* parent)
        : QStyledItemDelegate(parent), icons_(std::move(icons)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (const QVariant back = index.data(TKXZKListRole::Background); back.isValid()) {
            // The colour comes as 0x00BBGGRR with red in the lowest byte: 0x000080 gives red 128,
            // green 0 and blue 0.
            const quint32 bgr = back.toUInt();
            option->backgroundBrush = QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
        }
        const QVariant icon = index.data(TKXZKListRole::Icon);
        // A missing or negative index means no picture, and the option stays as the base class
        // filled it.
        if (!icon.isValid() || icon.toInt() < 0) return;
        const QIcon picture = icons_(icon.toInt());
        if (picture.isNull()) return;
        option->icon = picture;
        // The style draws the icon only when this feature is set; setting option->icon alone shows
        // nothing.
        option->features |= QStyleOptionViewItem::HasDecoration;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The option is filled here to see whether the cell has a text and a picture. A cell with
        // text, or without a picture, goes to the base class with the untouched option, which it
        // fills again itself.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        if (!opt.text.isEmpty() || opt.icon.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The picture is taken out of the option, so that the style draws just the background and
        // selection; the picture is then painted in the middle. Left in, it would also appear at
        // the usual place on the left.
        const QIcon icon = opt.icon;
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        // An option can come without a widget; the application's style then draws the cell.
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QRect at(QPoint(), opt.decorationSize);
        at.moveCenter(opt.rect.center());
        icon.paint(painter, at);
    }

private:
    std::function<QIcon(qint32)> icons_;
};

// Fits the stretching columns 5 to 7 of a user-created contest list to its
// width, in the wide or the narrow form.
void fitCsmListColumns(QTreeView& view, bool wide) {
    QHeaderView& header = *view.header();
    constexpr int kColumn5 = 5, kColumn6 = 6, kColumn7 = 7;
    // Column 7 must exist before its size is read, so a header with fewer than eight columns is
    // left alone.
    if (header.count() <= kColumn7) return;
    const TKXZKCsmColumnWidths widths =
        lstvw_CsmResize(wide, view.width(), header.sectionSize(kColumn5), header.sectionSize(kColumn7));
    // Updates pause so that the three resizes appear as one repaint. A negative width means the
    // column keeps its size.
    view.setUpdatesEnabled(false);
    for (const auto& [column, width] :
         {std::pair{kColumn5, widths.column5}, {kColumn6, widths.column6}, {kColumn7, widths.column7}})
        if (width >= 0) header.resizeSection(column, width);
    view.setUpdatesEnabled(true);
}

// Shows model in view with the column widths the model gives; in a hall
// list those are the least widths, and a column grows to fit its texts.
// With floors false the widths are only the first ones.
void showList(QTreeView& view, QAbstractItemModel& model, const std::function<QIcon(qint32)>& icons,
              bool floors = true) {
    // The model comes first, as the header has no sections to resize before it.
    view.setModel(&model);
    // setItemDelegate does not take ownership; the view is the delegate's parent and deletes it
    // with itself.
    view.setItemDelegate(new ContestIconDelegate(icons, &view));
    QList<int> widths;
    for (int c = 0; c < model.columnCount(); ++c) {
        const QVariant width = model.headerData(c, Qt::Horizontal, TKXZKListRole::Width);
        // A column without a width from the model counts as 0 in the floors and keeps the header's
        // size for now.
        widths << (width.isValid() ? width.toInt() : 0);
        if (width.isValid()) view.header()->resizeSection(c, width.toInt());
    }
    // The last column takes what is left.
    if (auto* hallView = qobject_cast<THallListView*>(&view); floors && hallView && widths.size() > 1)
        hallView->setColumnFloors(widths.mid(0, widths.size() - 1));
}

}  // namespace

// Gives the buttons their skins and binds the hall's three lists to the contest data. It can run
// again: the model comparisons skip a list that is already bound, so a double click is not
// connected twice.
void TFmZKArea::attachHall() {
    // Done ahead of the hall test, so the area's own buttons get their skins even without a hall
    // frame.
    ini_BtnSkins();
    TFrameHall* hall = form_.hallFrame();
    if (!hall) return;
    const auto icons = [this](qint32 index) { return form_.hallSide().listIcon(index); };
    if (hall->LstVw_GmInfoList_All->model() != &ZKCnt_Mng.hallModel()) {
        showList(*hall->LstVw_GmInfoList_All, ZKCnt_Mng.hallModel(), icons);
        connect(hall->LstVw_GmInfoList_All, &QTreeView::doubleClicked, this, &TFmZKArea::toCmin_SelGmRm);
    }
    if (hall->LstVw_RgsIf_All->model() != &rgsModel_) showList(*hall->LstVw_RgsIf_All, rgsModel_, icons);
    // The count is tested first, because model 0 exists only when there is at least one.
    if (ZKCnt_Mng.csmModelCount() > 0 && hall->LstVw_CsmCnt_All->model() != &ZKCnt_Mng.csmModel(0)) {
        // Its columns follow its width rather than its texts.
        showList(*hall->LstVw_CsmCnt_All, ZKCnt_Mng.csmModel(0), icons, false);
        bind_CsmListResize(*hall->LstVw_CsmCnt_All);
        // A double click opens the contest's information dialog.
        connect(hall->LstVw_CsmCnt_All, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
            // Tested again at the time of the click, as the models may have changed since the
            // connection was made.
            if (ZKCnt_Mng.csmModelCount() == 0) return;
            // A row without a contest gives null, and the click then does nothing.
            if (const TKXZKContestInfo* c = ZKCnt_Mng.csmModel(0).contestAt(index.row()))
                csmEvents().doLstVw_ReqCsmClrInfo(c->zkcnt_seqid);
        });
    }
}

void TFmZKArea::bind_CsmListResize(QTreeView& view) {
    constexpr int kWideFrom = 900;
    // The form is taken from the width at binding, 900 or more being wide, and the resize handler
    // keeps using it while the view's current width goes into the column sizes.
    const bool wide = view.width() >= kWideFrom;
    new TKXPanelResizeWatch(view, [&view, wide](QSize) { fitCsmListColumns(view, wide); });
}

// ---- helpers

TKXGoUserInfo* TFmZKArea::self() const { return form_.USER_INFO.get(); }

// Made anew for each request, so it carries the id of the user of that moment, or an empty one
// without a user.
TKXZKScrCntSender TFmZKArea::sender() const {
    return TKXZKScrCntSender(form_.trsRoot(), self() ? self()->user_id : QString());
}

QString TFmZKArea::text(const char* key) const { return form_.text(key); }

QStringList TFmZKArea::get_AllSelfPlgNtInfo() {
    const TKXWebMsgUtil& web = form_.webMsgUtil();
    QStringList notices;
    // Contests the user is registered in come first, with their own wording, followed by the
    // second list; the order is that of the notices shown.
    for (const TKXZKContestInfo* c : ZKCnt_Mng.store().get_AllSelfActvCnt_Plg_Rgs())
        notices << web.get_CsmCntPlgInfo_Rgs(c->zkcnt_seqid, c->zkcnt_name);
    for (const TKXZKContestInfo* c : ZKCnt_Mng.store().get_AllSelfActvCnt_Plg())
        notices << web.get_CsmCntPlgInfo(c->zkcnt_seqid, c->zkcnt_name);
    return notices;
}

// Gives an empty text for an unknown game, which protects the table index.
QString TFmZKArea::gameCaption(qint32 chstp) const {
    return isScoreGame(chstp) ? text(kGameRows[size_t(chstp)].caption) : QString();
}

QString TFmZKArea::moneyCaption(qint32 mnytype) const {
    // 1 is gold and 2 is silver; any other number reads as copper.
    return text(mnytype == 1 ? "MNY_GOLD" : mnytype == 2 ? "MNY_SILVER" : "MNY_COPPER");
}

QString TFmZKArea::prizeText(qint64 amount) const {
    return amount < kPlainAmountBelow ? QString::number(amount)
                                      : TKXGoUtils::get_MnyShowDctStr(form_.langTexts(), amount);
}

// Shows the text of a refusal. With buyOnShortage a lack of money leads to the purchase offer
// instead, which callers ask for when registering but not when cancelling. An empty text shows
// nothing at all.
void TFmZKArea::showError(qint32 errcode, bool buyOnShortage) {
    const QString message = form_.get_ErrorResultString(errcode);
    if (message.isEmpty()) return;
    if (buyOnShortage && errcode == kNotEnoughMoney)
        form_.Show_VrMnyToBuy();
    else
        form_.Show_KXFMsgDlg(message);
}

// Writes to the hall's information and, when pane is set, to the contest pane as well. The
// double-score answers pass false and so leave the pane alone.
void TFmZKArea::notice(const QString& html, bool pane) {
    if (pane) toPane(html);
    if (TFrameHall* hall = form_.hallFrame()) hall->add_HallInfo(html, false);
}

void TFmZKArea::toPane(const QString& html) {
    TFrameHall* hall = form_.hallFrame();
    // The frame and its pane are tested separately, since the hall may exist without the pane.
    if (hall && hall->SWebBws_ZKCntTopInfo) hall->SWebBws_ZKCntTopInfo->add_WebShowMsg(html);
}

// Returns a pointer into the user's record, so writing through it changes the score itself. Null
// without a user or for an unknown game.
qint32* TFmZKArea::scoreOf(qint32 chstp) const {
    TKXGoUserInfo* user = self();
    if (!user || !isScoreGame(chstp)) return nullptr;
    return &user->us_scores[size_t(chstp)];
}

// Returns the player's knockout state of a game: 1 reported ready, 2 in a game, 3 may apply, 4 may
// report ready. The pointer is not null, as a type other than Go or Chinese chess leads to
// international chess.
qint32* TFmZKArea::knockoutState(qint32 chstp) {
    qint32* states[] = {&ZKCnt_SelfPtPMng.jscnt_sts_go, &ZKCnt_SelfPtPMng.jscnt_sts_cc, &ZKCnt_SelfPtPMng.jscnt_sts_ic};
    return states[knockoutIndex(chstp)];
}

// The id that goes with knockoutState: the contest the next knockout request is sent for. It must
// be set together with the state, or a click would name the wrong contest.
QString* TFmZKArea::knockoutContest(qint32 chstp) {
    QString* ids[] = {&ZKCnt_SelfPtPMng.self_jscntid_go, &ZKCnt_SelfPtPMng.self_jscntid_cc,
                      &ZKCnt_SelfPtPMng.self_jscntid_ic};
    return ids[knockoutIndex(chstp)];
}

void TFmZKArea::restart(platform::Timer& timer, int ms) {
    // Stopping first makes a running wait begin again at zero with the new length.
    timer.stop();
    timer.setInterval(ms);
    timer.start();
}

// ---- lookups

TKXZKContestInfo* TFmZKArea::get_ContestInfo(const QString& cntid) {
    // The manager's own contests are searched first, then the base records of the user-created
    // ones; null when neither knows the id.
    if (TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(cntid)) return contest;
    return ZKCnt_Mng.get_CsmCntBaseInfo(cntid);
}

// Goes through the game's record to its contest, so a game already deleted gives null even if its
// contest is still held.
TKXZKContestInfo* TFmZKArea::get_ContestInfo_WithGmId(const QString& gmid) {
    const TKXZKGameInfo* game = get_GameInfo(gmid);
    return game ? get_ContestInfo(game->zkgm_cntseqid) : nullptr;
}

// ---- score-contest buttons

void TFmZKArea::reSet_PsCntBtn(qint32 chstp, bool isincnt, bool isenb) {
    // Unknown games are dropped before they can serve as an index.
    if (!isScoreGame(chstp)) return;
    const ScoreGame& keys = kScoreRows[size_t(chstp)];
    TKXImgGdiBitBtn* b = SBtn_AppCt_PS[size_t(chstp)];
    b->setCaption(text(isincnt ? keys.cancel : keys.apply));
    b->setS_Enabled(isenb);
    // The hall has a button for the same contest; it follows here with captions of its own, so the
    // two do not drift apart.
    if (TFrameHall* hall = form_.hallFrame())
        hall->reSet_PsCntBtn(chstp, isincnt, text(isincnt ? "USGP_CNT_SCRCTCANCEL" : "USGP_CNT_JNSCRCT"), isenb);
}

// Puts a score button into the stage of a request. opemark is 1 for a request sent, 2 for a
// registration accepted, 3 for a cancellation accepted, 4 for a registration refused and 5 for a
// cancellation refused; other values change nothing.
void TFmZKArea::reSet_PsCntBtn_WhTmOpe(qint32 chstp, qint32 opemark) {
    if (!isScoreGame(chstp)) return;
    platform::Timer& timer = *Timer_ScrCnt[size_t(chstp)];
    const qint32* state = ZKCnt_SelfPtPMng.scoreState(chstp);
    switch (opemark) {
    case 1:
        // Blocked for up to 10 seconds while the answer is awaited. The caption still follows the
        // old state, since nothing has been decided yet.
        restart(timer, kRequestMs);
        reSet_PsCntBtn(chstp, state && *state != 0, false);
        break;
    case 2:
    case 5:
        // In both cases the user is registered: the cancel caption shows at once, and
        // Timer_ScrCntTimer enables the button after 5 seconds.
        restart(timer, kAcceptedMs);
        reSet_PsCntBtn(chstp, true, false);
        break;
    case 3:
    case 4:
        // In both cases the user is not registered, so the wait ends early and applying is
        // possible right away.
        timer.stop();
        reSet_PsCntBtn(chstp, false, true);
        break;
    default: break;
    }
}

// Brings the score buttons in line with the states: 0 shows apply, 1 shows cancel, and 2 shows
// cancel but blocked, as a game is on. Nothing happens before the user's scores have arrived.
void TFmZKArea::reSet_AllPsCntBtn() {
    const TKXGoUserInfo* user = self();
    if (!user || !user->usScore_IsIni) return;
    for (qint32 n = 0; n < kScoreGames; ++n) {
        // A button in its wait is passed over; otherwise a money update arriving meanwhile would
        // enable it too early.
        if (Timer_ScrCnt[size_t(n)]->isActive()) continue;
        const qint32 state = *ZKCnt_SelfPtPMng.scoreState(n);
        reSet_PsCntBtn(n, state != 0, state != 2);
    }
}

void TFmZKArea::Timer_ScrCntTimer(qint32 chstp) {
    Timer_ScrCnt[size_t(chstp)]->stop();
    // The wait is over, but cancelling is offered only if the user is still registered; by now a
    // game may have begun or the registration may have ended.
    if (*ZKCnt_SelfPtPMng.scoreState(chstp) == 1) reSet_PsCntBtn(chstp, true, true);
}

// ---- registering and cancelling

void TFmZKArea::do_RgsOrCnlPsCnt(qint32 chstp) {
    // The score button's click: state 1 cancels, state 0 applies, and state 2, a contest being
    // played, does nothing.
    const qint32* state = ZKCnt_SelfPtPMng.scoreState(chstp);
    const TKXGoUserInfo* user = self();
    if (!state || !user) return;
    if (*state == 1) {
        doCancelScrCnt_Scr(chstp);
        return;
    }
    if (*state != 0) return;
    QString reason;
    // When the user may not apply, reason receives the explanation that is shown further down.
    if (user->can_AppScrCnt(chstp, reason)) {
        doAppJnCnt_Scr(chstp);
        return;
    }
    // The hall's button and the area's own are both blocked before the reason is shown, so that
    // the refused application is not simply repeated.
    if (TFrameHall* hall = form_.hallFrame()) hall->SBtn_AppPSCt->setS_Enabled(false);
    SBtn_AppCt_PS[size_t(chstp)]->setS_Enabled(false);
    form_.Show_KXFMsgDlg(reason);
}

// Sends the application for a score contest after the checks that can be made locally: room for a
// new game, the state, and the fee when that check is switched on. The state itself changes in
// rec_AppScrCnt_Ok, not here.
void TFmZKArea::doAppJnCnt_Scr(qint32 chstype) {
    if (!form_.can_OpenNewRoom()) return;
    const qint32* state = ZKCnt_SelfPtPMng.scoreState(chstype);
    const qint32* score = scoreOf(chstype);
    TKXGoUserInfo* user = self();
    if (!state || !score || !user) return;
    // Already registered or playing: the message says so, and the button is corrected to the
    // blocked cancel caption.
    if (*state != 0) {
        form_.Show_KXFMsgDlg(platform::fillPlaceholders(text("ZKCNT_USSCRCNT_BEINERR"), {gameCaption(chstype)}));
        reSet_PsCntBtn(chstype, true, false);
        return;
    }
    // The fee is checked here only after an answer has shown that it matters: the paid-for entries
    // have run out, or the server refused for lack of money.
    if (PsScr_AppChkMny && form_.UsLevDic_LstMng) {
        // Filled by the check and needed for the message, which names the sum that was missing.
        qint64 fee = 0;
        if (!chk_ScrCntFeeMny(*form_.UsLevDic_LstMng, *user, user->get_UsLevel_WithCp(chstype), chstype, -1, fee)) {
            TKXQueryRequest request;
            request.title = text("APP_TITLE");
            request.text = platform::fillPlaceholders(text("ZKCNT_USCNTMNY_NOTEGHMSG"),
                                                      {QString::number(fee), get_MnyKindCaption(-1)});
            request.okCaption = text("ZKCNT_USCNTMNY_BUYVIRMNY");
            request.cancelCaption = text("CAP_CANCEL");  // the offer is declined, not refused: 取消
            request.showTime = kFeeQuestionSeconds;
            // 1 is the OK button, which opens the purchase page; any other answer just ends the
            // application.
            if (form_.queryBoxes().ask(request) == 1) form_.doPageUrl_BuyGold();
            // Blocked under the apply caption. With state 0 and no wait running, the next money
            // update enables it again through reSet_AllPsCntBtn.
            reSet_PsCntBtn(chstype, false, false);
            return;
        }
    }
    // The level is derived from the current score. The button enters its wait only if the request
    // really went out, so a failed send leaves it usable.
    if (sender().dSnd_ScrCnt_AppPtp(chstype, get_CntLevOfScore(*score, chstype))) reSet_PsCntBtn_WhTmOpe(chstype, 1);
}

void TFmZKArea::doCancelScrCnt_Scr(qint32 chstype) {
    // The state stays 1 until rec_CancelScrCnt_Ok arrives, so the button keeps the cancel caption
    // during the wait.
    if (sender().dSnd_ScrCnt_Cancel(chstype)) reSet_PsCntBtn_WhTmOpe(chstype, 1);
}

// Gives the state itself, by reference: 0 not registered, 1 registered, 2 in a game. Types other
// than Go and Chinese chess end up at international chess, so test isDoubleGame first where the
// type is not certain.
qint32& TFmZKArea::doubleState(qint32 chstype) {
    return chstype == kChessTypeGo       ? ZKCnt_SelfPtPMng.dbcnt_sts_go
           : chstype == kChessTypeCChess ? ZKCnt_SelfPtPMng.dbcnt_sts_cc
                                         : ZKCnt_SelfPtPMng.dbcnt_sts_ic;
}

void TFmZKArea::do_RgsOrCnlDBScrCnt(qint32 chstype) {
    if (!isDoubleGame(chstype)) return;
    // Copied once, so one call either applies or cancels, even if the state changes while the
    // first of the two runs.
    const qint32 state = doubleState(chstype);
    if (state == 0) doAppJnCnt_DBScr(chstype);
    if (state == 1) doCancelCnt_DBScr(chstype);
}

// Cancels and nothing else: in any state but 1 it does nothing, whereas do_RgsOrCnlDBScrCnt would
// apply in state 0.
void TFmZKArea::do_CnlDBScrCnt(qint32 chstype) {
    if (isDoubleGame(chstype) && doubleState(chstype) == 1) doCancelCnt_DBScr(chstype);
}

void TFmZKArea::doAppJnCnt_DBScr(qint32 chstype) {
    if (!form_.can_OpenNewRoom() || !isDoubleGame(chstype)) return;
    // Outside state 0 no request goes out, and the user is told of the registration already held.
    if (doubleState(chstype) == 0) {
        sender().dSnd_DBScrCnt_AppPtp(chstype);
        return;
    }
    form_.Show_KXFMsgDlg(
        platform::fillPlaceholders(text("ZKCNT_USANYCNT_BEINERR"), {gameCaption(chstype), text("ZKCNT_DBUSSCR")}));
}

void TFmZKArea::doCancelCnt_DBScr(qint32 chstype) { sender().dSnd_DBScrCnt_Cancel(chstype); }

// ---- score replies

void TFmZKArea::rec_AppScrCnt_Ok(const TKXZKScrCntAppOk& r) {
    zkmny_RefreshSelf(r.money.gdmny, r.money.svmny, r.money.cpmny);
    const qint32* score = scoreOf(r.chstype);
    // How many registrations the contest needs at the user's score; without a score 0 is used.
    const qint32 needed = rgsStatus_.get_PsScrCt_NeedCt(r.chstype, score ? *score : 0);
    if (r.issyssdmny)
        notice(form_.webMsgUtil().getPtpScrCntHtmlStr_SDMNY(r.sysusidallct, r.sysusidrmct, r.sysallsdct, r.sysnowsdct,
                                                            r.rgsuscount, needed));
    // Paid-for entries are used up when either count reaches its limit, for example sysnowsdct 50
    // of sysallsdct 50. Two zeros meet the test as well. From then on doAppJnCnt_Scr checks the
    // fee before it sends.
    if (r.sysnowsdct >= r.sysallsdct || r.sysusidrmct >= r.sysusidallct) PsScr_AppChkMny = true;
    // Null for an unknown game; then neither the state nor the notice of a paid entry is touched.
    if (qint32* state = ZKCnt_SelfPtPMng.scoreState(r.chstype)) {
        *state = 1;
        if (!r.issyssdmny)
            notice(form_.webMsgUtil().getPtpScrCntHtmlStr(gameCaption(r.chstype), r.money.cntmny,
                                                          moneyCaption(r.money.mnytype), r.rgsuscount, needed));
    }
    // Comes after the state is set to 1, which the end of the wait looks for before it enables the
    // button.
    reSet_PsCntBtn_WhTmOpe(r.chstype, 2);
}

void TFmZKArea::rec_AppScrCntError(qint32 chstype, qint32 errcode) {
    showError(errcode, true);
    // The next application is checked locally and offers the purchase without asking the server
    // first.
    if (errcode == kNotEnoughMoney) PsScr_AppChkMny = true;
    reSet_PsCntBtn_WhTmOpe(chstype, 4);
}

void TFmZKArea::rec_CancelScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) {
    // Takes the balances sent with the answer, so a returned fee shows before the notice names it.
    zkmny_RefreshSelf(money.gdmny, money.svmny, money.cpmny);
    if (qint32* state = ZKCnt_SelfPtPMng.scoreState(chstype)) {
        *state = 0;
        notice(
            form_.webMsgUtil().getCancelScrCntHtmlStr(gameCaption(chstype), money.cntmny, moneyCaption(money.mnytype)));
    }
    // Ends the wait at once: the user can apply again without the 5 seconds that follow a
    // registration.
    reSet_PsCntBtn_WhTmOpe(chstype, 3);
}

void TFmZKArea::rec_CancelScrCntError(qint32 chstype, qint32 errcode) {
    showError(errcode, false);
    // The registration still stands, so the button goes back to cancel, after the same pause as an
    // accepted registration.
    reSet_PsCntBtn_WhTmOpe(chstype, 5);
}

// Takes a report of a score contest with the games of up to three stages. It works out how far the
// user has come, updates the own participation and the game's state, stores the games and writes
// the stages to the contest pane.
void TFmZKArea::zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt& data) {
    const TKXZKContestInfo& contest = data.cntinfo;
    const QString selfid = self() ? self()->user_id : QString();
    // False without a user id, so empty player fields cannot match a missing user.
    const auto mine = [&](const TKXZKGameInfo& g) {
        return !selfid.isEmpty() && (g.zkgm_fstusid == selfid || g.zkgm_sctusid == selfid);
    };
    bool plays = false;
    for (const TKXZKGameInfo& g : data.gmlst_1) plays = plays || mine(g);
    // The stage reached, negative while the user is still in and positive once out. The lists are
    // read in order and later ones overrule: in round 2 a user named in lists 1 and 2 goes from 1
    // to -2, one named only in list 1 stays at 1 and is out.
    qint32 dropout = -1;
    if (plays) dropout = contest.zkcnt_CtRound == 1 ? -1 : 1;
    for (const TKXZKGameInfo& g : data.gmlst_2)
        if (mine(g) && contest.zkcnt_CtRound == 2) dropout = -2;
    for (const TKXZKGameInfo& g : data.gmlst_3)
        if (mine(g)) dropout = g.zkgm_winner >= 1 ? 3 : -3;
    // Decided by the first list alone: a user missing from it gets no participation, whatever the
    // later lists say.
    if (plays) {
        TKXZKCntUserPtPInfo& part = ownScorePart(contest.zkcnt_seqid);
        part.ctuspt_userstus = 2;
        part.ctuspt_dout_stage = dropout;
        if (qint32* state = ZKCnt_SelfPtPMng.scoreState(contest.zkcnt_chstype)) {
            // Still in means state 2. Once out, only a 2 is taken back to 0; a 1 is a registration
            // and must stay.
            if (dropout < 0)
                *state = 2;
            else if (*state == 2)
                *state = 0;
        }
        reFresh_ScrCntBtns();
    }
    // One list for the manager, while the pane below is given the three stages separately.
    std::vector<TKXZKGameInfo> games(data.gmlst_1);
    games.insert(games.end(), data.gmlst_2.begin(), data.gmlst_2.end());
    games.insert(games.end(), data.gmlst_3.begin(), data.gmlst_3.end());
    ZKCnt_Mng.add_NewContestGame(&contest, games);
    ContestWebViews views;
    toPane(form_.webMsgUtil().getPsScrCntHtmlStr(ContestWebViews::contest(contest), views.games(data.gmlst_1),
                                                 views.games(data.gmlst_2), views.games(data.gmlst_3)));
}

// Finds the own participation in a contest or adds one, so repeated reports update the same record
// instead of piling up new ones.
TKXZKCntUserPtPInfo& TFmZKArea::ownScorePart(const QString& cntid) {
    if (TKXZKCntUserPtPInfo* part = ZKCnt_SelfPtPMng.get_ScrCntInfo(cntid)) return *part;
    TKXZKCntUserPtPInfo fresh;
    fresh.ctuspt_ctseqid_clrct = cntid;
    fresh.set_cttype();
    ZKCnt_SelfPtPMng.scrcnt_list.push_back(fresh);
    return ZKCnt_SelfPtPMng.scrcnt_list.back();
}

// The manager's record of the contest (or the received one) takes the round
// and whether the contest goes on. An own branch paired in the round plays
// it with the members its games name; one that is out of the later round
// is told on the group page. The pairings and their games are stored and
// shown in the contest pane.
void TFmZKArea::zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt& data) {
    TKXZKContestInfo received = data.cntinfo;
    TKXZKContestInfo* held = ZKCnt_Mng.get_ContestInfo(received.zkcnt_seqid);
    // With a held record the round and activity written below reach the manager; otherwise they go
    // into the local copy, which serves for this call.
    TKXZKContestInfo& contest = held ? *held : received;
    contest.zkcnt_CtRound = data.cntinfo.zkcnt_CtRound;
    contest.zkcnt_ctn_Isactive = data.cntinfo.zkcnt_ctn_Isactive;
    TZKMFormGroups* groups = form_.groups();
    const QString selfid = self() ? self()->user_id : QString();
    // Where the own branch was found: 0 nowhere, 1 in the first round's pairings only, 2 in the
    // second's.
    qint32 mark = 0;
    bool plays = false;
    qint32 dropout = -1;
    QString branchName;
    if (groups) {
        TKXUserGroup& own = groups->SelfGrp_Obj();
        // Takes the side of the pairing that belongs to the own group and looks up its branch
        // there; null when neither side is the own group's.
        const auto ownBranch = [&](const TKXZKCntGroupPtInfo& p) {
            return own.group_id == p.gpscrct_gpid_1   ? own.getUnitRcd(p.gpscrct_gpbchid_1)
                   : own.group_id == p.gpscrct_gpid_2 ? own.getUnitRcd(p.gpscrct_gpbchid_2)
                                                      : nullptr;
        };
        // The branch plays with the own group's player of every game.
        const auto play = [&](const KXUsGrp_GUnit& unit, const TKXZKCntGroupPtInfo& p, qint32 stage) {
            QStringList ids;
            for (const TKXZKGameInfo& g : p.gpscrct_cntlist) {
                // The first player is taken if the first side is the own group's, otherwise the
                // second, so ids holds one own member per game.
                ids << (own.group_id == g.zkgm_fstusgroup ? g.zkgm_fstusid : g.zkgm_sctusid);
                if (selfid.isEmpty() || (g.zkgm_fstusid != selfid && g.zkgm_sctusid != selfid)) continue;
                if (stage == 1) plays = true;
                // Stage 2 counts only for a user who was found in stage 1; the first list must
                // therefore be read first.
                if (stage == 1 || plays) dropout = stage;
            }
            own.GrpScrCt_Play(unit.gunit_id, contest.zkcnt_seqid, ids);
        };
        // Without a valid group id, pairings with an unset group could be taken for the own one.
        if (own.group_id > 0) {
            for (const TKXZKCntGroupPtInfo& p : data.gmlst_1) {
                const KXUsGrp_GUnit* unit = ownBranch(p);
                if (!unit) continue;
                // From round 2 on the first pairings are finished, so the branch is released here.
                // If it also stands in the second list, the next loop sets it playing again, which
                // is why the loops keep this order.
                if (contest.zkcnt_CtRound == 1)
                    play(*unit, p, 1);
                else
                    own.GrpScrCt_PlayOver(unit->gunit_id);
                branchName = unit->gunit_name;
                mark = 1;
            }
            for (const TKXZKCntGroupPtInfo& p : data.gmlst_2) {
                const KXUsGrp_GUnit* unit = ownBranch(p);
                if (!unit) continue;
                // Overrules the 1 from the first loop, so a branch that went on does not get the
                // message of having dropped out.
                mark = 2;
                // The second round is played while the contest is active; after that the branch is
                // released.
                if (contest.zkcnt_ctn_Isactive)
                    play(*unit, p, 2);
                else
                    own.GrpScrCt_PlayOver(unit->gunit_id);
            }
        }
    }
    // Set only if the user in person is named in a first-round game; a branch playing without the
    // user leaves the own participation alone.
    if (plays) {
        TKXZKCntUserPtPInfo& part = ownScorePart(contest.zkcnt_seqid);
        part.ctuspt_userstus = 2;
        part.ctuspt_dout_stage = dropout;
    }
    ZKCnt_Mng.add_ListGrpGminfo(&contest, data.gmlst_1, data.gmlst_2);
    // mark still at 1 in a later round of a running contest means the branch was paired at first
    // but not again, so it is out.
    if (mark == 1 && contest.zkcnt_ctn_Isactive && contest.zkcnt_CtRound != 1 && groups &&
        groups->sgrp_getMainShowCtrl()) {
        const TKXWebContestInfo shown = ContestWebViews::contest(contest);
        groups->add_WebShowMsg(form_.webMsgUtil().getGrpScrCntLoseHtml(&shown, branchName));
    }
    ContestWebViews views;
    toPane(form_.webMsgUtil().getGrpScrCntHtml(ContestWebViews::contest(contest), views.pairings(data.gmlst_1),
                                               views.pairings(data.gmlst_2)));
}

void TFmZKArea::rec_ScrCntDel(const QString& scrcntid) {
    // The score buttons need a refresh only if the user took part in the deleted contest.
    if (ZKCnt_SelfPtPMng.del_ScrCntInfo(scrcntid)) reFresh_ScrCntBtns();
    ZKCnt_Mng.del_OneContestInfo(scrcntid);
}

// Closes a stage of a score contest for the user: credits the diamonds, ends the participation if
// it was the last stage or the user did not advance, and shows the prize, the advance or the loss.
void TFmZKArea::rec_ScrCntStgOver(const TKXZKScrCntStgOver& o) {
    TKXGoUserInfo* user = self();
    if (!user) return;
    // The sum is added only if it fits into 64 bits; otherwise the balance stays as it was. This
    // comes before the contest is looked up, so the reward counts even for a contest no longer
    // held.
    if (o.rwddmd > 0 && user->omny_dmd <= std::numeric_limits<qint64>::max() - o.rwddmd) user->omny_dmd += o.rwddmd;
    const TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(o.cntseqid);
    if (!contest) return;
    const qint32 game = contest->zkcnt_chstype;
    if (o.islststg || !o.isupd) {
        ZKCnt_SelfPtPMng.del_ScrCntInfo(o.cntseqid);
        // Only 2, playing in a contest, goes back to 0; a registration with state 1 stays.
        if (qint32* state = ZKCnt_SelfPtPMng.scoreState(game); state && *state == 2) *state = 0;
        reFresh_ScrCntBtns();
    }
    QString message;
    if (o.islststg) {
        zkmny_RefreshSelf(o.money.gdmny, o.money.svmny, o.money.cpmny);
        // An unreadable amount counts as 0 and so as no money prize.
        const qint64 amount = amountOf(o.money.cntmny).value_or(0);
        // With neither money nor diamonds the message stays empty and no box appears. With 500
        // coins and 3 diamonds the combined text is used, with just one of the two the shorter
        // one.
        if (amount > 0 || o.rwddmd > 0) {
            const QString diamonds = text("USIF_CLRIF_ZKPTCAP");
            const QString place = text(o.uscntseq == 1 ? "ZKGM_WINNAME_1" : "ZKGM_WINNAME_2");
            if (amount > 0 && o.rwddmd > 0)
                message = platform::fillPlaceholders(
                    text("ZKGM_SRCTWIN_DMDCP"),
                    {place, QString::number(o.rwddmd), diamonds, prizeText(amount), moneyCaption(o.money.mnytype)});
            else if (amount > 0)
                message = platform::fillPlaceholders(text("ZKGM_SRCTWIN"),
                                                     {place, prizeText(amount), moneyCaption(o.money.mnytype)});
            else
                message =
                    platform::fillPlaceholders(text("ZKGM_SRCTWIN"), {place, QString::number(o.rwddmd), diamonds});
        }
    } else {
        message = text(o.isupd ? "ZKGM_SRCTUPD" : "ZKGM_SRCTLOST");
    }
    // An empty text, or one of a single character, is not worth a box.
    if (message.size() > 1) form_.Show_KXFMsgDlg(message);
}

void TFmZKArea::zkcnt_Rec_SelfCtScrChg(qint32 chstype, qint32 nowscr) {
    // Null without a user or for an unknown game; then the change is neither stored nor shown.
    qint32* score = scoreOf(chstype);
    if (!score) return;
    *score = nowscr;
    if (TFrameHall* hall = form_.hallFrame(); hall && hall->SWebBws_ZKCntTopInfo)
        hall->SWebBws_ZKCntTopInfo->add_WebShowMsg(form_.webMsgUtil().get_UsNowScrChg(chstype, nowscr));
}

void TFmZKArea::dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) {
    // Every member's initial scores reach the own group's records.
    if (TZKMFormGroups* groups = form_.groups()) groups->sgrp_IniScore(usid, goscr, ccscr, icscr);
    TKXGoUserInfo* user = self();
    // The lines below concern the user in person; for other members the group's record above is
    // all.
    if (!user || usid != user->user_id) return;
    // Must be set before reSet_AllPsCntBtn at the end, which does nothing while the scores count
    // as not yet loaded.
    user->usScore_IsIni = true;
    user->usScore_GO = goscr;
    user->usScore_CC = ccscr;
    user->usScore_IC = icscr;
    QStringList parts;
    // Makes three parts for the placeholders, in the order Go, Chinese chess, international chess,
    // such as "1200【 level 】" with the level worked out from that score.
    for (const auto& [score, game] : {std::pair{goscr, 0}, std::pair{ccscr, 1}, std::pair{icscr, 2}})
        parts << QString::number(score) + QStringLiteral("【 ") + get_CntLevelTextOfScore(score, game) +
                     QStringLiteral(" 】");
    form_.Show_KXFMsgDlg(platform::fillPlaceholders(text("ZKCNT_USSCOR_INIOK"), parts));
    reSet_AllPsCntBtn();
}

void TFmZKArea::dRec_IniScoreUs_Error(qint32 errcode) { showError(errcode, false); }

void TFmZKArea::dRec_ZKScrCntAtvNow(bool scrisactive) {
    // Stored before the manager dialog is told, as that call passes no value along.
    CANRGS_ZKSCRCNT = scrisactive;
    if (TDlgZKCntMng* mng = mngDialog()) mng->dRec_ZKScrCntAtvNow();
}

qint32 TFmZKArea::registeredUsers(qint32 chstp) const { return rgsStatus_.get_UsRgsCnt_OneChs(chstp); }

// Entries missing from a whole report stay and keep counting.
void TFmZKArea::rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>& rgslst) {
    // The counts are stored before the hall asks for them through registeredUsers below.
    for (const TZkCtRgsStsInfo& entry : rgslst) rgsStatus_.add_rgsif(entry);
    rgsModel_.add_RgsInfo(rgslst);
    if (TFrameHall* hall = form_.hallFrame())
        for (qint32 n = 0; n < kScoreGames; ++n) hall->usnote_UpdUsCt(n, registeredUsers(n), false);
}

void TFmZKArea::rec_RgsStcInfo(const TZkCtRgsStsInfo& rgsif, bool isrfnote) {
    rgsStatus_.add_rgsif(rgsif);
    rgsModel_.add_RgsInfo_One(rgsif.rgs_id, true);
    // The note goes out as a system message, and only if the caller wants one and the entry has
    // something to tell.
    if (const QString note = isrfnote ? get_RsgLimitOneStr(rgsif) : QString(); !note.isEmpty())
        if (TKXGnrlTrsBean* bean = form_.gnrlTrsBean()) bean->dRec_MngSysMsg(false, false, -1, note);
    // The thousands of rgs_id name the game: 3012 belongs to game 3. Ids that lead outside the
    // score games update no counter.
    const qint32 game = rgsif.rgs_id / 1000;
    if (TFrameHall* hall = form_.hallFrame(); hall && isScoreGame(game))
        hall->usnote_UpdUsCt(game, registeredUsers(game), false);
}

// ---- double-score replies

void TFmZKArea::rec_AppDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money, bool issyssdmny, qint32 sysallsdct,
                                   qint32 sysnowsdct) {
    zkmny_RefreshSelf(money.gdmny, money.svmny, money.cpmny);
    // The pane is left out here, as in the other double-score notices; only the hall's information
    // shows it.
    if (issyssdmny) notice(form_.webMsgUtil().getPtpScrCntHtmlStr_SDMNY(0, 0, sysallsdct, sysnowsdct, -1, 2), false);
    // Set for a paid and for a sponsored entry alike; the two differ only in the notice.
    doubleState(chstype) = 1;
    if (!issyssdmny)
        notice(form_.webMsgUtil().getPtpDBScrCntHtmlStr(gameCaption(chstype), text("ZKCNT_DBUSSCR"), money.cntmny,
                                                        moneyCaption(money.mnytype)),
               false);
}

// The short answers of free entries carry no money: a plain notice.
void TFmZKArea::rec_AppDBScrCnt_Ok(qint32 chstype) {
    notice(form_.webMsgUtil().getCntRgsHtmlStr_Nt(get_ChessTypeCaption(chstype, false), text("ZKCNT_DBUSSCR")), false);
    doubleState(chstype) = 1;
}

// The state stays as it was, because it changes on an accepted answer and not when the request is
// sent.
void TFmZKArea::rec_AppDBScrCntError(qint32, qint32 errcode) { showError(errcode, true); }

void TFmZKArea::rec_CancelDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) {
    zkmny_RefreshSelf(money.gdmny, money.svmny, money.cpmny);
    doubleState(chstype) = 0;
}

void TFmZKArea::rec_CancelDBScrCnt_Ok(qint32 chstype) {
    notice(form_.webMsgUtil().getCntCnlRgsHtmlStr_Nt(get_ChessTypeCaption(chstype, false), text("ZKCNT_DBUSSCR")),
           false);
    doubleState(chstype) = 0;
}

void TFmZKArea::rec_CancelDBScrCntError(qint32, qint32 errcode) { showError(errcode, false); }

// Stores a new double-score contest with its game. If the user plays in it and the game is not
// over, the user's state for that type of game becomes 2, which blocks both applying and
// cancelling.
void TFmZKArea::rec_NewScrCnt(const TKXZKContestInfo& dbcntif, const TKXZKGameInfo& dbgminfo) {
    ZKCnt_Mng.add_NewDBScrCnt(&dbcntif, &dbgminfo);
    const QString selfid = self() ? self()->user_id : QString();
    // Status 5 is a finished game; it is stored but does not put the user into play.
    if (dbgminfo.zkgm_status == 5 || selfid.isEmpty() ||
        (dbgminfo.zkgm_fstusid != selfid && dbgminfo.zkgm_sctusid != selfid))
        return;
    // The stored record decides the type, so a game the manager did not take changes no state.
    const TKXZKGameInfo* stored = get_GameInfo(dbgminfo.zkgm_seqid);
    if (stored && isDoubleGame(stored->zkgm_chstype)) doubleState(stored->zkgm_chstype) = 2;
}

void TFmZKArea::rec_DBScrCntOver(const QString& cntid) { ZKCnt_Mng.del_OneContestInfo(cntid); }

void TFmZKArea::rec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid) {
    const TKXZKGameInfo* game = get_GameInfo(gmid);
    const bool contest = ZKCnt_Mng.get_ContestInfo(cntseqid) != nullptr;
    const QString selfid = self() ? self()->user_id : QString();
    // Runs before the deletions below, because it still reads the game's record.
    if (game && !selfid.isEmpty() && (game->zkgm_fstusid == selfid || game->zkgm_sctusid == selfid) &&
        isDoubleGame(game->zkgm_chstype))
        doubleState(game->zkgm_chstype) = 0;
    if (!game && !contest) return;
    // The game goes too when its contest is not held, so no row of it stays in the hall's list.
    ZKCnt_Mng.del_OneGmInfo(gmid);
    ZKCnt_Mng.del_OneContestInfo(cntseqid);
}

// Handles the end of the user's own double-score game with its result. The data needed is copied,
// the contest is removed, the money is booked, and the user is asked whether to play another one.
// A void game also has its room closed.
void TFmZKArea::rec_SelfDBScrCntOver(const TKXZKDBScrGmOver& o) {
    const TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(o.cntseqid);
    const TKXZKGameInfo* game = get_GameInfo(o.gmid);
    if (!contest && !game) return;
    // Type and room are copied now, as deleting the contest below may take the game's record with
    // it.
    const qint32 type = game ? game->zkgm_chstype : contest->zkcnt_chstype;
    const qint32 room = game && game->zkgm_rmid > 0 ? game->zkgm_rmid : -1;
    const QString selfid = self() ? self()->user_id : QString();
    if (game && !selfid.isEmpty() && (game->zkgm_fstusid == selfid || game->zkgm_sctusid == selfid) &&
        isDoubleGame(type))
        doubleState(type) = 0;
    // The contest goes before the question is asked, so an open question does not leave a finished
    // game in the hall's list.
    ZKCnt_Mng.del_OneContestInfo(o.cntseqid);
    zkmny_RefreshSelf(o.money.gdmny, o.money.svmny, o.money.cpmny);
    // Stays empty without a prize, so the placeholder of the result text disappears.
    QString moneyText;
    if (const qint64 amount = amountOf(o.money.cntmny).value_or(0); amount > 0)
        moneyText =
            platform::fillPlaceholders(text("ZKGM_SRCTWIN_CUT"), {prizeText(amount), moneyCaption(o.money.mnytype)});
    // Values 1 to 4 have texts of their own; any other value, the 5 of kDoubleVoid included, gets
    // the last one.
    const char* key = o.selfiswin == 1   ? "ZKGM_DBSRC_WIN"
                      : o.selfiswin == 2 ? "ZKGM_DBSRCTLOST"
                      : o.selfiswin == 3 ? "ZKGM_DBSRC_STD"
                      : o.selfiswin == 4 ? "ZKGM_DBSRC_VID"
                                         : "ZKGM_DBSRC_VIDUNQ";
    // A void game: its room is told the game is over without a winner.
    const bool voided = o.selfiswin == kDoubleVoid && room > 0;
    // The room learns of the end before the question, which waits for an answer; the message to
    // leave the room is posted after it.
    if (voided) doubleGameOver(type, room);
    const QString message = platform::fillPlaceholders(text(key), {moneyText});
    // The question goes where the game is shown full screen, else over the main window.
    int answer = 0;
    // The cast gives null both when no full-screen dialog shows the game and when the one found
    // lacks this interface; the normal question box then takes over.
    if (auto* full = dynamic_cast<TDlgCtGmFullScrInterface*>(form_.dialogs().get_GmFullScrDlg_WithGmID(o.gmid))) {
        answer =
            full->showModelDlg_InCenter(text("APP_TITLE"), message, text("CAP_STPUS_YES"), text("ZKGMOV_CNPZKS_NO"));
    } else {
        TKXQueryRequest request;
        request.title = text("APP_TITLE");
        request.text = message;
        request.okCaption = text("CAP_STPUS_YES");
        request.cancelCaption = text("ZKGMOV_CNPZKS_NO");
        answer = form_.queryBoxes().ask(request);
    }
    // The state went back to 0 above, so the new application is sent instead of being answered
    // with the message about an existing registration.
    if (answer == 1) doAppJnCnt_DBScr(type);
    // The room closes and the server hears of it.
    if (voided) platform::postMessage(&form_, TKXGoFrameInterface::kWmLeaveRoom, room, room);
}

// Each game type has its own receiver for the end of a game. The two chess ones may be missing and
// are tested; the default case takes international chess.
void TFmZKArea::doubleGameOver(qint32 type, qint32 room) {
    constexpr qint32 kNoWinner = 4;
    switch (type) {
    case kChessTypeGo: form_.goContest().dts_GoZKGm_RecGameOver(room, QString::number(kNoWinner), QString()); break;
    case kChessTypeCChess:
        if (TKXCChsTrsBean* bean = form_.cchsTrsBean()) bean->dts_CCZKGm_RecGameOver(room, kNoWinner, QString());
        break;
    default:
        if (TKXIChsTrsBean* bean = form_.ichsTrsBean()) bean->dts_ICZKGm_RecGameOver(room, kNoWinner, QString());
        break;
    }
}

// ---- knockout buttons

void TFmZKArea::SBtn_AppCtIn_JSClick(qint32 chstp) {
    TKXImgGdiBitBtn* b = SBtn_AppCtIn_JS[size_t(knockoutIndex(chstp))];
    const qint32 state = *knockoutState(chstp);
    const QString contest = *knockoutContest(chstp);
    qint32 trs = 0;
    // A game is already on, so the button should not have been open; it is blocked without a
    // request.
    if (state == 2) {
        b->setS_Enabled(false);
        return;
    }
    if (state == 3) trs = kTrsKnockoutApply;
    if (state == 4) {
        // Reporting ready can lead straight to a game, so there must be room for one; applying and
        // taking back need none.
        if (!form_.can_OpenNewRoom()) return;
        trs = kTrsKnockoutReady;
    }
    if (state == 1) trs = kTrsKnockoutCancelReady;
    // Any other state, such as 0, has no request.
    if (trs == 0) return;
    // If the send fails the button stays open, so the player can try again.
    if (!form_.trsRoot().do_SendTrs(trs, {contest})) {
        form_.showSendFailure();
        return;
    }
    // The answers open it again: a refusal through knockoutRefused, an accepted ready report after
    // its pause, a ready report taken back at once.
    b->setS_Enabled(false);
}

// Works out the state, caption and availability of a knockout button from the contests held. A
// contest open for application comes first, then the contests the user already takes part in.
void TFmZKArea::rfsh_SelfJsCntBtn(qint32 chstp) {
    const qint32 index = knockoutIndex(chstp);
    TKXImgGdiBitBtn* b = SBtn_AppCtIn_JS[size_t(index)];
    const KnockoutCaptions& keys = kKnockoutCaptions[size_t(index)];
    // A reference, so the assignments below change the player's stored state and not a copy.
    qint32& state = *knockoutState(chstp);
    // Blocked by default; the paths below that offer an action open it again.
    b->setS_Enabled(false);
    // State 4 already means a place in a contest, so no search for one to apply to is made.
    if (state != 4) {
        TKXZKContestInfo* open = index == 0   ? ZKCnt_Mng.get_SelfCanAppJsInfo_GO()
                                 : index == 1 ? ZKCnt_Mng.get_SelfCanAppJsInfo_CC()
                                              : ZKCnt_Mng.get_SelfCanAppJsInfo_IC();
        if (open) {
            // The open contest is already among the own ones, so the state becomes 4 rather than
            // offering a second application.
            if (ZKCnt_SelfPtPMng.get_JsCntInfo(open->zkcnt_seqid)) {
                state = 4;
                b->setCaption(text(keys.ready));
                if (index == 0) ZKCnt_SelfPtPMng.self_jscntid_go = open->zkcnt_seqid;
            } else {
                // Ends a pause left from an earlier ready report, which has no meaning for a new
                // application.
                Timer_JSCnt[size_t(index)]->stop();
                state = 3;
                b->setCaption(text(keys.apply));
                b->setS_Enabled(true);
                *knockoutContest(chstp) = open->zkcnt_prntseqid;
            }
            return;
        }
    }
    // During a game the button stays blocked, and the list of contests is not looked at.
    if (state == 2) return;
    const QStringList ids = ZKCnt_SelfPtPMng.get_JsPsCntSeqId(index);
    if (ids.isEmpty()) return;
    b->setCaption(text(state == 1 ? keys.cancelReady : keys.ready));
    for (const QString& id : ids) {
        const TKXZKContestInfo* c = ZKCnt_Mng.get_ContestInfo(id);
        // Ready reports are possible in stages 3 and 4 only, with the contest, its stage and its
        // games all active. The first contest that passes is taken, and the function ends there.
        if (!c || !c->zkcnt_Isactive || (c->zkcnt_nowstage != 3 && c->zkcnt_nowstage != 4) || !c->zkcnt_stg_Isactive ||
            !c->zkcnt_game_Isactive)
            continue;
        *knockoutContest(chstp) = id;
        b->setS_Enabled(true);
        if (state == 1) {
            b->setCaption(text(keys.cancelReady));
            // The 3 seconds after a ready report still run; Timer_JSCntTimer opens the button when
            // they end.
            if (Timer_JSCnt[size_t(index)]->isActive()) b->setS_Enabled(false);
        } else if (state != 4) {
            state = 4;
            b->setCaption(text(keys.ready));
        }
        return;
    }
}

void TFmZKArea::Timer_JSCntTimer(qint32 chstp) {
    Timer_JSCnt[size_t(chstp)]->stop();
    // The ready report may have been taken back or have led to a game during the pause; then the
    // button is left as those answers set it.
    if (*knockoutState(chstp) != 1) return;
    TKXImgGdiBitBtn* b = SBtn_AppCtIn_JS[size_t(chstp)];
    b->setCaption(text(kKnockoutCaptions[size_t(chstp)].cancelReady));
    b->setS_Enabled(true);
}

// ---- contest games

void TFmZKArea::dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                    const QString& winscr) {
    TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(cntid);
    TKXZKGameInfo* game = get_GameInfo(gmseqid);
    if (!contest || !game) return;
    // Only a finished game (status 5) of a personal knockout in stage 3 or 4 counts; the manager
    // is told so that it can treat the game as over.
    const bool knockoutOver = contest->zkcnt_type == ZKCNT_TYPE_PSJS &&
                              (contest->zkcnt_nowstage == 3 || contest->zkcnt_nowstage == 4) && gmsts == 5;
    const QString selfid = self() ? self()->user_id : QString();
    const bool mine = !selfid.isEmpty() && (game->zkgm_fstusid == selfid || game->zkgm_sctusid == selfid);
    // Copied because the manager call further down may remove the game's record.
    const qint32 chstp = game->zkgm_chstype;
    // The game's room in the hall shows the new state.
    if (TFrameHall* hall = form_.hallFrame()) {
        if (TKXGoRoomInfo* room = hall->get_RoomInfo_InAll(game->zkgm_rmid)) {
            // The room numbers its states differently: status 3 becomes 1, 4 becomes 3 and
            // anything else becomes 4. Property 4 takes the number as text.
            room->updIf_WithProp(4, QString::number(gmsts == 3 ? 1 : gmsts == 4 ? 3 : 4));
            hall->update_RoomView(room);
        }
    }
    // A knockout game that is over: the player's knockout state and button first, then the game goes.
    if (knockoutOver && mine) {
        *knockoutState(chstp) = 4;
        if (SBtn_AppCtIn_JS[size_t(knockoutIndex(chstp))]->S_Enabled()) rfsh_SelfJsCntBtn(chstp);
    }
    // The game pointer is not used after this call; the pairing below is found by id through the
    // contest.
    ZKCnt_Mng.rec_GmStsChange(cntid, gmseqid, gmsts, winner, winscr, knockoutOver);
    // The contest's pairing of the game takes the result; so does the own
    // participation when the user plays in it.
    const auto pairing = contest->USVTInfo_LstMap.find(gmseqid);
    // A contest without a pairing for this game is finished here.
    if (pairing == contest->USVTInfo_LstMap.end()) return;
    pairing->second.upd_VtbStsWithGmRst(gmsts, winner, winscr);
    // The pairing's own player ids are compared, as the game's record may be gone by now.
    if (!selfid.isEmpty() && (pairing->second.usvt_usid_1 == selfid || pairing->second.usvt_usid_2 == selfid))
        ZKCnt_SelfPtPMng.update_SelfVtbIf(cntid, &pairing->second);
}

QString TFmZKArea::doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmseqid, bool iswin,
                                   bool isstdoff) {
    // Sorts the end of a game into one of the kOver cases; a status outside them shows nothing.
    const qint32 status = get_GmOverStatus(cntid, gmseqid, iswin, isstdoff);
    if (status == kOverReadyNext) form_.Show_KXFMsgDlg(text("ZKGMOV_RDYNXT"));
    if (status == kOverLastRoundWon) form_.Show_KXFMsgDlg(text("ZKGMOV_WINPS"));
    if (status == kOverLadderWon || status == kOverLadderLost || status == kOverLadderDrawn)
        csmEvents().doMsg_PlgGmOver(cntid, status == kOverLadderWon, status == kOverLadderDrawn);
    // The player may go on: the state allows a ready report again, and a question with a limit of
    // 15 seconds offers to send it.
    if (status == kOverKnockoutNext) {
        *knockoutState(chstp) = 4;
        TKXQueryRequest request;
        request.title = text("APP_TITLE");
        request.text = text("ZKGMOV_CNPZKS");
        request.okCaption = text("CAP_STPUS_YES");
        request.cancelCaption = text("ZKGMOV_CNPZKS_NO");
        request.showTime = kKnockoutQuestionSeconds;
        // The conditions run in order: the player agrees, there is room for a game, and the
        // request goes out. If one fails, the button is refreshed instead, so the report can still
        // be made by hand.
        if (form_.queryBoxes().ask(request) == 1 && form_.can_OpenNewRoom_BeAcceptIvt() &&
            form_.trsRoot().do_SendTrs(kTrsKnockoutReady, {*knockoutContest(chstp)})) {
            SBtn_AppCtIn_JS[size_t(knockoutIndex(chstp))]->setS_Enabled(false);
        } else {
            rfsh_SelfJsCntBtn(chstp);
        }
    }
    return QString();
}

void TFmZKArea::toCmin_SelGmRm(const QModelIndex& index) {
    // An invalid index or a row without a game gives null, and the double click is ignored.
    const TKXZKGameInfo* game = index.isValid() ? ZKCnt_Mng.hallModel().gameAt(index.row()) : nullptr;
    if (game) form_.dotrs_AppComInRoom(game->zkgm_rmid);
}

// ---- money

// sv is the silver balance: the transfer dialog reads silver from omny_silv,
// and writing it over the diamonds would lose them. A balance of 0 is taken,
// as money spent to the last coin must show as none left.
void TFmZKArea::zkmny_RefreshSelf(const QString& gd, const QString& sv, const QString& cop) {
    if (TKXGoUserInfo* user = self()) {
        // Goes through the three texts with the balance each belongs to. A text that is no number,
        // or a negative one such as "-1", leaves its balance as it was, so a partial answer
        // changes just the readable sums.
        for (const auto& [textValue, balance] :
             {std::pair{&gd, &user->omny_gold}, std::pair{&sv, &user->omny_silv}, std::pair{&cop, &user->omny_copp}})
            if (const auto value = amountOf(*textValue); value && *value >= 0) *balance = *value;
    }
    // The boxes are told after the balances are written, since they read or receive them from the
    // user's record.
    if (TDlgSelfMnyBox* box = form_.economy().visibleBox()) box->doRefsh_SelfMny();
    const TKXGoUserInfo* user = self();
    if (TDlgZKGrpMny* fund = form_.groups() ? form_.groups()->getDlg_GrpMny() : nullptr; fund && user)
        fund->set_SelfOwnMny(TKXGoUtils::to_splitMoneyStr(user->omny_copp));
    // Enough money may have arrived for a button blocked by the fee check, so the score buttons
    // are set again.
    reSet_AllPsCntBtn();
}

// The other side of a transfer as the notices name it: " 【 nick ( id ) 】 "
// while the hall knows the user, else by id alone.
QString TFmZKArea::transferParty(const QString& usid) const {
    return QStringLiteral(" 【 ") + usid + QStringLiteral(" 】 ");
}

void TFmZKArea::zkmny_RecUsSdMoney(const QString& usid, qint32 whmny, const QString& howmh, const QString& gd,
                                   const QString& sv, const QString& cop, const QString& cmsnct) {
    // One pass: a nickname holding "%3%" stays as typed. The received sum
    // and the commission read as the server wrote them.
    QString message = platform::fillPlaceholders(text("MNY_MNYRECMILINFO"),
                                                 {QString(), transferParty(usid), moneyCaption(whmny), howmh});
    // Added after the first filling, so the commission is put only into the commission text.
    message += platform::fillPlaceholders(text("MNY_COMMSIN"), {cmsnct});
    // Precedes the message box, so the new balances stand when the user reads it.
    zkmny_RefreshSelf(gd, sv, cop);
    form_.Show_KXFMsgDlg(message);
}

void TFmZKArea::zkmny_RspSdMoneyOk(const QString& usid, qint32 whmny, const QString& howmh, const QString& gd,
                                   const QString& sv, const QString& cop, const QString& cmsnct) {
    QString message = platform::fillPlaceholders(
        text("MNY_MNYSENDMILINFO"),
        {QString(), transferParty(usid), moneyCaption(whmny), TKXGoUtils::to_splitMoneyStr(howmh)});
    message += platform::fillPlaceholders(text("MNY_COMMSIN"), {cmsnct});
    zkmny_RefreshSelf(gd, sv, cop);
    // The full text goes into the money box if it is open; the dialog below just confirms the
    // transfer.
    if (TDlgSelfMnyBox* box = form_.economy().visibleBox()) box->dts_Rec_SdMnyToUs_OK(message);
    form_.Show_KXFMsgDlg(text("MNY_MNYSENDOK"));
}

void TFmZKArea::zkmny_RspOpeError(qint32 errcd) {
    struct Entry {
        qint32 code;
        const char* key;
        const char* money;
    };
    // One row per code from 8001 to 8012. money names the currency put into the text; it is null
    // where the text has no placeholder for one.
    static constexpr Entry kEntries[] = {
        {8001, "MNY_ERRTRSBYNTEGH", "MNY_GOLD"},   {8002, "MNY_ERRTRSBYNTEGH", "MNY_SILVER"},
        {8003, "MNY_ERRTRSBYNTEGH", "MNY_COPPER"}, {8008, "MNY_ERRTRSBYSYS", nullptr},
        {8004, "MNY_ERRSNDBYNTEGH", "MNY_GOLD"},   {8005, "MNY_ERRSNDBYNTEGH", "MNY_SILVER"},
        {8006, "MNY_ERRSNDBYNTEGH", "MNY_COPPER"}, {8007, "MNY_ERRSNDBYNTUS", nullptr},
        {8010, "MNY_ERRSNDBYOVSF", nullptr},       {8011, "MNY_ERRSNDBYOVSF", nullptr},
        {8012, "MNY_ERRSNDBYOVSF", nullptr},       {8009, "MNY_ERRSNDBYSYS", nullptr},
    };
    for (const Entry& e : kEntries)
        if (e.code == errcd) {
            // Code 8002 fills the text of MNY_ERRTRSBYNTEGH with the caption of MNY_SILVER.
            const QString message = e.money ? platform::fillPlaceholders(text(e.key), {text(e.money)}) : text(e.key);
            // Errors of a gift made from the visible money box go to its log.
            const bool sendError = (errcd >= 8004 && errcd <= 8007) || (errcd >= 8009 && errcd <= 8012);
            // Null for the other errors too, so one test covers both the kind of error and an open
            // box.
            if (TDlgSelfMnyBox* box = sendError ? form_.economy().visibleBox() : nullptr) {
                box->dts_Rec_SdMnyToUs_Err();
                box->add_InfoToREdt(box->REdt_SdMny, message);
            }
            form_.Show_KXFMsgDlg(message);
            return;
        }
}

// Makes the area on first use and returns the same one afterwards. The page TabSheet_ZKArea must
// exist by then, as it becomes the parent of both the area and its layout.
TFmZKArea& TZKMForm::zkArea() {
    if (!zkArea_) {
        zkArea_ = new TFmZKArea(*this, goContest().contests(), TabSheet_ZKArea);
        // The area fills its page; its controls keep their places.
        auto* fill = new QVBoxLayout(TabSheet_ZKArea);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(zkArea_);
        frame_area = zkArea_;
    }
    return *zkArea_;
}

// ---- leagues

TKXZKContestInfo* TFmZKArea::leagueLevel(const QString& levelid) {
    TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid);
    return level && level->zkcnt_chstype >= 0 && level->zkcnt_chstype < kKnockoutGames ? level : nullptr;
}

// Takes a personal league with its levels. The contests are stored first, because the page, the
// button and the manager dialog refreshed afterwards all read them.
void TFmZKArea::dRec_JSPSCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) {
    if (root.zkcnt_type != ZKCNT_TYPE_JSPSROOT) return;
    ZKCnt_Mng.add_NewJSContest(&root, levels);
    reLoad_OneJSInfo_ToWeb(root.zkcnt_seqid);
    // The type is checked here because the root does not come through leagueLevel; without the
    // check any other game would refresh the international chess button.
    if (root.zkcnt_chstype >= 0 && root.zkcnt_chstype < kKnockoutGames) rfsh_SelfJsCntBtn(root.zkcnt_chstype);
    if (TDlgZKCntMng* mng = mngDialog()) mng->reLoad_ZkJSCntInfo();
}

void TFmZKArea::dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) {
    // The counterpart for group leagues, told apart by the root's type; it leaves the personal
    // knockout buttons alone.
    if (root.zkcnt_type != ZKCNT_TYPE_JSUNTROOT) return;
    ZKCnt_Mng.add_NewJSContest(&root, levels);
    reLoad_OneJSInfo_ToWeb(root.zkcnt_seqid);
    if (TDlgZKCntMng* mng = mngDialog()) mng->reLoad_ZkJSCntInfo();
}

// Deletes a league, ends all of it or closes a single level. The flags are tested in that order,
// so delleague wins over endall, and levelid counts only when both are false.
void TFmZKArea::deleteLeague(const TKXZKJSDelete& del, bool refreshButton) {
    TKXZKContestInfo* root = ZKCnt_Mng.get_ContestInfo(del.rootid);
    if (!root) return;
    // Copied because the root may be deleted before the button is refreshed.
    const qint32 chstp = root->zkcnt_chstype;
    // Clears the four activity flags at once, so no part of the contest still looks open; allover
    // marks the league as finished for good.
    const auto closeOne = [](TKXZKContestInfo& c, bool allover) {
        c.zkcnt_Isactive = c.zkcnt_stg_Isactive = c.zkcnt_ctn_Isactive = c.zkcnt_game_Isactive = false;
        if (allover) c.zkcnt_allover = true;
    };
    if (del.delleague) {
        // The levels are looked up through the root's id and so go first, while the root is still
        // held.
        for (TKXZKContestInfo* level : ZKCnt_Mng.store().get_AllJSSubInfo(del.rootid, true))
            ZKCnt_Mng.del_OneContestInfo(level->zkcnt_seqid);
        ZKCnt_Mng.del_OneContestInfo(del.rootid);
    } else if (del.endall) {
        for (TKXZKContestInfo* level : ZKCnt_Mng.store().get_AllJSSubInfo(del.rootid, true)) closeOne(*level, true);
        closeOne(*root, true);
    } else if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(del.levelid)) {
        closeOne(*level, false);
    }
    if (refreshButton && chstp >= 0 && chstp < kKnockoutGames) rfsh_SelfJsCntBtn(chstp);
    if (TDlgZKCntMng* mng = mngDialog()) mng->reLoad_ZkJSCntInfo();
}

void TFmZKArea::dRec_JSPSCnt_StgMng(const QString&, const QString& levelid, qint32 opecode) {
    TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid);
    if (!level) return;
    // 2 moves the level to its next stage; like any other value but 0 it also leaves the stage
    // active.
    if (opecode == 2) ++level->zkcnt_nowstage;
    level->zkcnt_stg_Isactive = opecode != 0;
    if (level->zkcnt_type == ZKCNT_TYPE_PSJS && level->zkcnt_chstype >= 0 && level->zkcnt_chstype < kKnockoutGames)
        rfsh_SelfJsCntBtn(level->zkcnt_chstype);
    if (TDlgZKCntMng* mng = mngDialog()) mng->reLoad_ZkJSCntInfo();
}

void TFmZKArea::dRec_JSPSCnt_GMActive(const QString&, const QString& levelid, qint32 opecode) {
    TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid);
    if (!level) return;
    // Differs from the stage switch above: only 1 allows games, any other value stops them.
    level->zkcnt_game_Isactive = opecode == 1;
    if (level->zkcnt_chstype >= 0 && level->zkcnt_chstype < kKnockoutGames) rfsh_SelfJsCntBtn(level->zkcnt_chstype);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_JSPSCnt_GMActive();
}

void TFmZKArea::dRec_JSCnt_UpdInfo(const QString& rootid, const QString& levelid, const QString& allinfo,
                                   const QString& stginfo, const QString& levelinfo) {
    // Root and level are updated independently, so one of them missing does not hold back the
    // other.
    if (TKXZKContestInfo* root = ZKCnt_Mng.get_ContestInfo(rootid)) {
        root->zkcnt_allinfo = allinfo;
        root->zkcnt_stginfo = stginfo;
    }
    if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid)) level->zkcnt_allinfo = levelinfo;
    reLoad_OneJSInfo_ToWeb(rootid);
    if (TDlgZKCntMng* mng = mngDialog()) mng->dRec_UpdJsCntInfo_OK();
}

void TFmZKArea::dRec_JSPSCnt_VtIfLst(const QString&, const QString& levelid,
                                     const std::vector<TKXZKCntUsVsTableInfo>& rows) {
    // The received rows replace the level's pairings; the dialog is refreshed even if the level is
    // unknown.
    if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid)) level->reset_USVtInfo(rows);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_JSPSCnt_VtIfLst();
}

void TFmZKArea::dRec_JSGRPCnt_VtIfLst(const QString&, const QString& levelid,
                                      const std::vector<TKXZKCntGrpVsTableInfo>& rows) {
    if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid)) level->reset_GRPVtInfo(rows);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_JSGRPCnt_VtIfLst();
}

void TFmZKArea::dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& ope) {
    apply_PsVtOpe(ope);
    // The manager's lists come back whatever the answer named.
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_JSPSCnt_VtIfLst();
}

// Applies an operation on personal pairings to the level and its games. Code 5 cancels pairings
// and removes their games; for other codes the listed games take the note and, for 4 and 6, a new
// status.
void TFmZKArea::apply_PsVtOpe(const TKXZKJSVtOpe& ope) {
    TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(ope.levelid);
    if (!level || ope.ids.isEmpty()) return;
    level->upd_USVtInfo(ope.opecode, ope.note, ope.ids);
    if (ope.opecode == 5) {
        // The cancelled pairings' games go before play.
        if (level->zkcnt_type != ZKCNT_TYPE_PSJS) return;
        QStringList gmids;
        // For a cancellation the ids name pairings, so the game ids are first read from them; a
        // pairing that is not found is passed over.
        for (const QString& id : ope.ids)
            if (const TKXZKCntUsVsTableInfo* pairing = level->get_OneUsVtInfo(id)) gmids << pairing->usvt_gmid;
        // true marks the games as removed before play, which their hall rooms then show.
        zkcnt_Rec_JSGameDelLst_PS(ope.levelid, true, gmids);
    } else {
        // Every listed game takes the note; start and end set its status,
        // which its hall room follows.
        TFrameHall* hall = form_.hallFrame();
        for (const QString& id : ope.ids) {
            // Here the ids are looked up as games directly, unlike in the branch above.
            TKXZKGameInfo* game = get_GameInfo(id);
            if (!game) continue;
            game->zkgm_vstbinfo = ope.note;
            // Operation 4 sets status 3 and operation 6 sets status 4; with other codes the status
            // stays.
            if (ope.opecode == 4 || ope.opecode == 6) game->zkgm_status = ope.opecode == 4 ? 3 : 4;
            // Sent to the hall's list after note and status are set, so the row shows both.
            ZKCnt_Mng.lstvw_addGmInfo(game);
            TKXGoRoomInfo* room = hall ? hall->get_RoomInfo_InAll(game->zkgm_rmid) : nullptr;
            if (!room) continue;
            // The same translation into room states as in dRec_CngGmStsChange: 3 to 1, 4 to 3, the
            // rest to 4.
            const qint32 status = game->zkgm_status == 3 ? 1 : game->zkgm_status == 4 ? 3 : 4;
            room->updIf_WithProp(4, QString::number(status));
            hall->update_RoomView(room);
        }
    }
}

void TFmZKArea::dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& ope) {
    if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(ope.levelid))
        level->upd_GRPVtInfo(ope.opecode, ope.note, ope.ids);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_JSGRPCnt_VtIfLst();
}

// Sets status, result and winner of one group pairing; an unknown level is ignored.
void TFmZKArea::dRec_JSGRPCnt_GRPVtRstIf(const QString& levelid, const QString& vtid, qint32 status, qint32 winner,
                                         const QString& result) {
    if (TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid))
        level->upd_GRPVtInfo(vtid, status, result, winner);
}

void TFmZKArea::dRec_JSGRPCnt_VtIfChg(const QString&, const QString& levelid, const QString& vtid, qint32 winner,
                                      const QString& result) {
    constexpr qint32 kDecided = 5;
    // This message carries no status; reporting a result at all means the pairing is decided, so 5
    // is put in.
    dRec_JSGRPCnt_GRPVtRstIf(levelid, vtid, kDecided, winner, result);
}

void TFmZKArea::dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& nick,
                                        const TKXZKCntUserJSClrPtInfo& standing) {
    // A copy, because the stage is replaced by the one the held level is in now; without such a
    // level the received stage stays.
    TKXZKCntUserJSClrPtInfo held = standing;
    if (const TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(standing.cntseq_id))
        held.cuser_cntstage_now = level->zkcnt_nowstage;
    const TKXGoUserInfo* me = self();
    // Either the id or the nickname is enough to recognise the user; the standings of others are
    // not kept.
    if (me && (usid == me->user_id || nick == me->user_nickname)) ZKCnt_SelfPtPMng.add_JsCntInfo(&held);
}

// Records an accepted application for a knockout level: the participation is added, the state
// becomes 4 with the level as its contest, and the button follows.
void TFmZKArea::dRec_JSPSCnt_AppPt(const QString& rootid, const QString& levelid) {
    TKXZKContestInfo* level = leagueLevel(levelid);
    if (!level) return;
    TKXZKCntUserJSClrPtInfo part;
    part.jsseq_id = rootid;
    part.cntseq_id = levelid;
    part.cuser_isctactv = true;
    // If the participation is not added, the state, the message and the button stay untouched.
    if (!ZKCnt_SelfPtPMng.add_JsCntInfo(&part)) return;
    *knockoutState(level->zkcnt_chstype) = 4;
    *knockoutContest(level->zkcnt_chstype) = levelid;
    form_.Show_KXFMsgDlg(level->zkcnt_info + QStringLiteral("  ") + text("ZKCNT_PSJSAPPOK_MSG"));
    // State 4 makes the refresh skip the search for open contests and look for an active one among
    // the own.
    rfsh_SelfJsCntBtn(level->zkcnt_chstype);
}

void TFmZKArea::knockoutRefused(qint32 chstp, qint32 errcode) {
    showError(errcode, false);
    // The click blocked the button; the state did not change, so the same request can be made
    // again.
    SBtn_AppCtIn_JS[size_t(knockoutIndex(chstp))]->setS_Enabled(true);
}

// The answer names the root only, from which the game and so the button is found. Without a
// fitting root the error is shown and no button is touched.
void TFmZKArea::dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode) {
    const TKXZKContestInfo* root = ZKCnt_Mng.get_ContestInfo(rootid);
    if (root && root->zkcnt_chstype >= 0 && root->zkcnt_chstype < kKnockoutGames)
        knockoutRefused(root->zkcnt_chstype, errcode);
    else
        showError(errcode, false);
}

// An accepted ready report sets state 1 and blocks the button for 3 seconds; Timer_JSCntTimer then
// offers to take the report back.
void TFmZKArea::dRec_JSPSCnt_RdyGm(const QString& levelid) {
    const TKXZKContestInfo* level = leagueLevel(levelid);
    if (!level) return;
    const qint32 chstp = level->zkcnt_chstype;
    *knockoutState(chstp) = 1;
    *knockoutContest(chstp) = levelid;
    SBtn_AppCtIn_JS[size_t(chstp)]->setS_Enabled(false);
    restart(*Timer_JSCnt[size_t(chstp)], kKnockoutReadyMs);
    toPane(form_.webMsgUtil().get_PSJSReadyGameOk(text("ZKCNT_PSJSAPPOK_MSG")));
}

void TFmZKArea::dRec_JSPSCnt_CnclRdyGm(const QString& levelid) {
    const TKXZKContestInfo* level = leagueLevel(levelid);
    if (!level) return;
    const qint32 chstp = level->zkcnt_chstype;
    *knockoutState(chstp) = 4;
    // The pause must not end later and put the cancel caption back on a button that now offers to
    // report ready.
    Timer_JSCnt[size_t(chstp)]->stop();
    TKXImgGdiBitBtn* b = SBtn_AppCtIn_JS[size_t(chstp)];
    b->setCaption(text(kKnockoutCaptions[size_t(chstp)].ready));
    b->setS_Enabled(true);
    toPane(form_.webMsgUtil().get_PSJSReadyGameOk(text("ZKCNT_PSJSGMCNCLRDOK_MSG")));
}

void TFmZKArea::dRec_JSPSCnt_RdyGmError(const QString& levelid, qint32 errcode) {
    if (const TKXZKContestInfo* level = leagueLevel(levelid))
        knockoutRefused(level->zkcnt_chstype, errcode);
    else
        showError(errcode, false);
}

void TFmZKArea::dRec_JSPSCnt_CnclRdyGmError(const QString& levelid, qint32 errcode) {
    // A refused withdrawal is treated like a refused ready report: the text is shown and the
    // button opens with its state unchanged.
    dRec_JSPSCnt_RdyGmError(levelid, errcode);
}

// Stores newly paired league games and updates their rooms. Where the user plays in a personal
// knockout at stage 3 or 4, the state becomes 2 and the button is blocked for the time of the
// game.
void TFmZKArea::dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>& games) {
    const QString selfid = self() ? self()->user_id : QString();
    TFrameHall* hall = form_.hallFrame();
    for (const TKXZKGameInfo& game : games) {
        // Stored before the room is redrawn, as the room's line looks the game up.
        ZKCnt_Mng.add_OneGmInfo(&game);
        // The game's room line names the game now.
        if (hall) hall->update_RoomView(hall->get_RoomInfo_InAll(game.zkgm_rmid));
        const TKXZKContestInfo* level = leagueLevel(game.zkgm_cntseqid);
        if (!level || level->zkcnt_type != ZKCNT_TYPE_PSJS || selfid.isEmpty() ||
            (game.zkgm_fstusid != selfid && game.zkgm_sctusid != selfid) ||
            (level->zkcnt_nowstage != 3 && level->zkcnt_nowstage != 4))
            continue;
        *knockoutState(level->zkcnt_chstype) = 2;
        *knockoutContest(level->zkcnt_chstype) = level->zkcnt_seqid;
        // With the game paired, a ready report can no longer be taken back, so the pause that
        // would offer it ends here.
        Timer_JSCnt[size_t(level->zkcnt_chstype)]->stop();
        SBtn_AppCtIn_JS[size_t(level->zkcnt_chstype)]->setS_Enabled(false);
    }
}

void TFmZKArea::dRec_JSPSCnt_CntGmDel(const QString&, const QString& levelid, bool beforeplay,
                                      const QStringList& gmids) {
    zkcnt_Rec_JSGameDelLst_PS(levelid, beforeplay, gmids);
}

void TFmZKArea::zkcnt_Rec_JSGameDelLst_PS(const QString& cntid, bool isdelprang, const QStringList& gmids) {
    // Games removed before play leave their rooms marked as such.
    if (TFrameHall* hall = form_.hallFrame(); hall && isdelprang)
        for (const QString& id : gmids) {
            // The rooms are found through the games' records, so this loop must run before the
            // games are deleted below.
            const TKXZKGameInfo* game = get_GameInfo(id);
            TKXGoRoomInfo* room = game ? hall->get_RoomInfo_InAll(game->zkgm_rmid) : nullptr;
            if (!room) continue;
            // 4 is the room state that the status translations use for a game neither in status 3
            // nor in 4.
            room->updIf_WithProp(4, QStringLiteral("4"));
            room->is_delpreang = true;
            hall->update_RoomView(room);
        }
    // Runs with or without a hall frame; only the marking of rooms depends on it.
    ZKCnt_Mng.del_LstGmInfo(cntid, gmids);
}

void TFmZKArea::dRec_JSPSCnt_PtpSelfChange(const QString& levelid, const QString&, qint32 result, qint32 score) {
    // Without a participation in this level there is nothing to count, and the message is dropped.
    TKXZKCntUserJSClrPtInfo* part = ZKCnt_SelfPtPMng.get_JsCntInfo(levelid);
    if (!part) return;
    // The score is a total and replaces the old one, whereas the result raises the win, loss or
    // draw count by one, both overall and for the stage. Any other result changes the score alone.
    part->cuser_ctscr = score;
    if (result == kLeagueResultWin)
        ++part->cuser_winct_all, ++part->cuser_winct_stg;
    else if (result == kLeagueResultLoss)
        ++part->cuser_filct_all, ++part->cuser_filct_stg;
    else if (result == kLeagueResultDraw)
        ++part->cuser_stfct_all, ++part->cuser_stfct_stg;
    // The open information dialog is filled again after the counts have changed.
    if (TDlgZKCntOpe* dlg = infoDialog()) dlg->iniData_SelfScr();
}
