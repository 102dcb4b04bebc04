/*
 * Runs a teacher's lesson room around one board manager, Mng_Scl(), with the game type G supplying
 * pieces, pictures, dialogs and the writers of recording units. A button asks the manager for a
 * step; when the manager accepts it, a unit is passed to rec_Action, so that a recording follows
 * the board. Steps made on the board itself arrive in send_BoardStep, which sends them out and
 * then records the kinds it knows. Which controls are usable follows from the manager's Mng_Mode,
 * so set_ButtonOpe has to run after a step that changes the mode. lessonSnapshot packs the whole
 * board state, and pack_Lesson joins sound and actions into the file.
 */
#pragma once

// The member definitions of the chess teacher's school room, included once
// per game by the file that instantiates it.

#include "TKXChsSclTeacherRoom.h"

#include "TKXGoRecordRoomParts.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>
#include "client/controls/CKXPlainLabel.h"

namespace chssclroom {

// The chosen piece's or mark's label style.
inline QString labelStyle(const char* colour) {
    return QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(QLatin1String(colour));
}

}  // namespace chssclroom

// The order of the calls matters: ini_PieceMenus connects to buttons that ini_ToolPanel creates,
// and set_ButtonOpe touches all of the tool panel's controls, so it comes last. The manager gets
// its host before any of them runs.
template <class G>
TKXChsSclTeacherRoom<G>::TKXChsSclTeacherRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, Host& gameHost,
                                              QWidget* parent)
    : Base(host, playHost, gameHost, G::boardMaker(), parent), gameHost_(gameHost) {
    Mng_Scl().set_Host(this);
    ini_ToolPanel();
    ini_PieceMenus();
    ini_RecordTab();
    set_ButtonOpe();
}

template <class G>
TKXChsSclTeacherRoom<G>::~TKXChsSclTeacherRoom() {
    // The manager holds a pointer to this room. It is cleared before the room's members and base
    // are destroyed, so that the manager cannot call into a room that is half gone.
    Mng_Scl().set_Host(nullptr);
}

// ---- the tool panel

template <class G>
template <class Step, class Unit>
void TKXChsSclTeacherRoom<G>::boardButton(QPushButton* button, Step step, Unit unit, bool modeChange) {
    // The step and the unit writer are copied into the handler, because boardButton has long
    // returned when a click comes. Naming this room as the context ends the connection together
    // with the room.
    QObject::connect(button, &QPushButton::clicked, this, [this, step, unit, modeChange] {
        if (!step(Mng_Scl())) return;
        // The step has already run here, so Index_QPStep is the position after it. A refused step
        // has returned above and leaves no unit in the recording.
        this->rec_Action([this, &unit](qint32 tm) { return unit(tm, Mng_Scl().Index_QPStep); });
        if (modeChange) set_ButtonOpe();
    });
}

// Creates the controls first, then connects them, then lays them out in three rows: stepping,
// set-up and study tools, records and recording. The connections need the buttons to exist, and
// the layouts need the base room's recording controls as well.
template <class G>
void TKXChsSclTeacherRoom<G>::ini_ToolPanel() {
    using M = Mng;
    constexpr const auto& u = G::kUnits;
    Panel_LeftBotmBase = new QWidget(this);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    const platform::LanguageTexts& lang = this->host().langTexts();
    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_LeftBotmBase, lang);
    Btn_goStart = steps.start;
    Btn_goPres5 = steps.pres5;
    Btn_goPres = steps.pres;
    Btn_goNext = steps.next;
    Btn_goNext5 = steps.next5;
    Btn_goEnd = steps.end;
    // The lesson board steps by buttons only.
    delete steps.jumpEdit;
    delete steps.jump;
    QWidget* panel = Panel_LeftBotmBase;
    Btn_Study = Base::sclButton(panel, "Btn_Study", this->text("CAP_STUDYPAUSE"));
    Btn_Restore = Base::sclButton(panel, "Btn_Restore", this->text("CAP_STUDYRESTORE"));
    Btn_LoadSGF = Base::sclButton(panel, "Btn_LoadSGF", this->text("CAP_LOADSGFFILE"));
    Btn_ClearSGF = Base::sclButton(panel, "Btn_ClearSGF", this->text("CAP_CLEARBOARD"));
    Btn_NewBoard = Base::sclButton(panel, "Btn_NewBoard", this->text("CAP_NEWINIBOARD"));
    Btn_ClearMark = Base::sclButton(panel, "Btn_ClearMark", this->text("CAP_CLEARMARK"));
    ChkBox_Add = new QCheckBox(this->text("CAP_ADDSTMK"), panel);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    ChkBox_Add->setStyleSheet(QStringLiteral("QCheckBox { font-weight: bold; }"));
    // Each side's button shows its king. The label set here is the fallback, and it is replaced
    // below when the king's picture is at hand.
    Btn_AddFirstStone = Base::sclButton(panel, G::kFirstSide.button, G::pieceLabel(true, G::kKing));
    Btn_AddBlackStone = Base::sclButton(panel, G::kBlackSide.button, G::pieceLabel(false, G::kKing));
    Btn_AddCht = Base::sclButton(panel, "Btn_AddCht", QStringLiteral("A"));
    const std::pair<QPushButton*, const char*> hints[] = {
        {Btn_AddFirstStone, G::kFirstSide.hint}, {Btn_AddBlackStone, G::kBlackSide.hint}, {Btn_AddCht, "HINT_ADDCHT"}};
    for (const auto& [button, key] : hints) {
        button->setToolTip(this->text(key));
        // A click on a checkable button flips its checked state before the handler runs. That is
        // why the click handlers set the state themselves instead of relying on the flip.
        button->setCheckable(true);
        button->setMinimumWidth(28);
    }
    const QImage firstKing = G::pieceImage(gameHost_, true, G::kKing);
    const QImage blackKing = G::pieceImage(gameHost_, false, G::kKing);
    for (const auto& [button, king] :
         {std::pair{Btn_AddFirstStone, firstKing}, std::pair{Btn_AddBlackStone, blackKing}}) {
        if (king.isNull()) continue;
        button->setText(QString());
        button->setIcon(QIcon(QPixmap::fromImage(king)));
    }
    // The text colours show only while a button carries its label; a button with the king's
    // picture has had its text emptied above.
    Btn_AddFirstStone->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(QLatin1String(G::kFirstSide.textColour)));
    Btn_AddBlackStone->setStyleSheet(QStringLiteral("QPushButton { color: black; font-weight: bold; }"));
    Image_AddSt = new TKXPlainLabel(panel);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setMinimumWidth(22);

    // The six stepping buttons pass false, so a step leaves the set of enabled controls as it is.
    // Their units take the position index besides the time.
    boardButton(
        Btn_goStart, [](M& m) { return m.doqp_goStart(); }, u.goStart, false);
    boardButton(
        Btn_goPres5, [](M& m) { return m.doqp_goPres5(); }, u.goBack5, false);
    boardButton(
        Btn_goPres, [](M& m) { return m.doqp_goPres(); }, u.goBack, false);
    boardButton(
        Btn_goNext, [](M& m) { return m.doqp_goNext(); }, u.goNext, false);
    boardButton(
        Btn_goNext5, [](M& m) { return m.doqp_goNext5(); }, u.goNext5, false);
    boardButton(
        Btn_goEnd, [](M& m) { return m.doqp_goEnd(); }, u.goEnd, false);
    // Some units carry only the time. This wraps such a writer in the two-argument form that
    // boardButton calls and drops the index; the inner lambda keeps its own copy of the function
    // pointer.
    const auto noIndex = [](QByteArray (*unit)(qint32)) { return [unit](qint32 tm, qint32) { return unit(tm); }; };
    boardButton(
        Btn_Study, [](M& m) { return m.set_ToStudy(true); }, noIndex(u.bgStudy), true);
    boardButton(
        Btn_Restore, [](M& m) { return m.set_ToStudy(false); }, noIndex(u.ovStudy), true);
    boardButton(
        Btn_ClearMark, [](M& m) { return m.clear_AddMark(); }, noIndex(u.clrMark), false);
    QObject::connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] {
        if (Mng_Scl().set_ClrBoardAll()) {
            set_ButtonOpe();
            this->rec_Action(G::kUnits.clrBoard);
        }
        this->clear_RecordLines();
    });
    QObject::connect(Btn_NewBoard, &QPushButton::clicked, this, [this] {
        if (Mng_Scl().set_NewBoardAll()) {
            set_ButtonOpe();
            this->rec_Action(G::kUnits.setNbdPlay);
        }
        this->clear_RecordLines();
    });
    // The clicked signal comes from the user only, not from setChecked. So ChkBox_AddMouseUp can
    // put the box back, and ini_AllRmInfo can set it, without starting the handler again.
    QObject::connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddMouseUp(); });
    QObject::connect(Btn_AddCht, &QPushButton::clicked, this, [this] { Btn_AddChtClick(); });
    // PopMn_GetSGF does not exist yet, since ini_RecordTab creates it later. The handler reads the
    // member at the time of the click, so the order of creation does no harm.
    QObject::connect(Btn_LoadSGF, &QPushButton::clicked, this,
                     [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, 0))); });

    auto* nav = new QHBoxLayout;
    nav->setSpacing(2);
    for (QWidget* w : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd}) nav->addWidget(w);
    nav->addStretch(1);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    // The element type is spelled out because the row mixes check box, buttons and label, from
    // which a plain braced list could not deduce one type. The stepping row above holds buttons
    // alone and needs no such help.
    for (QWidget* w : std::initializer_list<QWidget*>{ChkBox_Add, Btn_AddFirstStone, Btn_AddBlackStone, Btn_AddCht,
                                                      Image_AddSt, Btn_ClearMark, Btn_Study, Btn_Restore})
        tools->addWidget(w);
    tools->addStretch(1);
    auto* records = new QHBoxLayout;
    records->setSpacing(2);
    // The recording controls are members of the base room and are only placed here. Once this row
    // is in the panel's layout, Qt makes the panel their parent, so they show and hide with it.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_LoadSGF, Btn_ClearSGF, Btn_NewBoard, this->Btn_StartRec,
                                                      this->Btn_PauseRec, this->Btn_StopRec, this->ShpLabel_RecTime})
        records->addWidget(w);
    records->addStretch(1);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->addLayout(nav);
    rows->addLayout(tools);
    rows->addLayout(records);
    this->add_BelowBoard(panel);

    Btn_ShowTools = this->add_ToolsButton(*panel);
}

// Fills one menu per side from G::kPieces, so both menus list the pieces in the same order, each
// with its own names and captions. The actions differ only in the kind and colour they hand to
// choose_SetupPiece.
template <class G>
void TKXChsSclTeacherRoom<G>::ini_PieceMenus() {
    PPMenu_AddFirstSt = new QMenu(this);
    PPMenu_AddFirstSt->setObjectName(QLatin1String(G::kFirstSide.menu));
    PPMenu_AddBkSt = new QMenu(this);
    PPMenu_AddBkSt->setObjectName(QLatin1String(G::kBlackSide.menu));
    for (const auto& piece : G::kPieces) {
        const qint32 kind = piece.kind;
        // This helper captures by reference and is used up within the same pass of the loop. The
        // handler it connects lives on, and therefore copies the kind and the colour.
        const auto entry = [&](QMenu* menu, bool first, const char* name, const char* caption) {
            // The piece's picture, or its name where the picture is missing.
            const QImage picture = G::pieceImage(gameHost_, first, kind);
            // With a picture the label stays empty and the entry reads as the caption alone.
            // Without one the entry is the piece's label, two spaces and the caption.
            const QString label = picture.isNull() ? G::pieceLabel(first, kind) : QString();
            QAction* a =
                menu->addAction((label.isEmpty() ? QString() : label + QStringLiteral("  ")) + this->text(caption));
            a->setObjectName(QLatin1String(name));
            if (!picture.isNull()) a->setIcon(QIcon(QPixmap::fromImage(picture)));
            const qint32 colour = first ? G::kFirstSide.colour : G::kBlackSide.colour;
            QObject::connect(a, &QAction::triggered, this, [this, kind, colour] { choose_SetupPiece(kind, colour); });
        };
        entry(PPMenu_AddFirstSt, true, piece.firstMenu, piece.firstCaption);
        entry(PPMenu_AddBkSt, false, piece.blackMenu, piece.blackCaption);
    }
    const auto pops = [this](QPushButton* button, QMenu* menu, qint32 colour) {
        QObject::connect(button, &QPushButton::clicked, this, [this, button, menu, colour] {
            // The click has just flipped the button, so its state is taken from the board again.
            // If a piece of the first side is being placed and the black button is clicked, the
            // black button goes back to unchecked until a black piece is chosen from the menu.
            button->setChecked(Mng_Scl().add_mode == Mng::ADDMODE_STONE && Mng_Scl().add_stone().c_col == colour);
            // popup returns at once; the choice arrives later through the action's own handler.
            menu->popup(button->mapToGlobal(QPoint(0, -1)));
        });
    };
    pops(Btn_AddFirstStone, PPMenu_AddFirstSt, G::kFirstSide.colour);
    pops(Btn_AddBlackStone, PPMenu_AddBkSt, G::kBlackSide.colour);
}

template <class G>
void TKXChsSclTeacherRoom<G>::choose_SetupPiece(qint32 kind, qint32 colour) {
    // The braces set every field to zero, so whatever is not filled in below has a defined value.
    Stone piece{};
    piece.c_type = kind;
    piece.c_col = colour;
    Mng& m = Mng_Scl();
    m.add_mode = Mng::ADDMODE_STONE;
    // A refused piece leaves the checked buttons and the shown piece as they were.
    if (!m.set_AddToBoardStone(piece)) return;
    const bool first = colour == G::kFirstSide.colour;
    Btn_AddFirstStone->setChecked(first);
    Btn_AddBlackStone->setChecked(!first);
    Btn_AddCht->setChecked(false);
    show_Chosen(G::pieceImage(gameHost_, first, kind), G::pieceLabel(first, kind),
                chssclroom::labelStyle(first ? G::kFirstSide.textColour : "black"));
}

template <class G>
void TKXChsSclTeacherRoom<G>::show_Chosen(const QImage& picture, const QString& label, const QString& style) {
    // A label holds either text or a pixmap, and setting one drops the other, so nothing has to be
    // cleared between two choices. The style matters for text only.
    if (picture.isNull()) {
        Image_AddSt->setText(label);
        Image_AddSt->setStyleSheet(style);
    } else {
        Image_AddSt->setPixmap(QPixmap::fromImage(picture));
    }
}

template <class G>
void TKXChsSclTeacherRoom<G>::Btn_AddChtClick() {
    // Keeps the button down when it is clicked a second time, since the click itself would have
    // released it.
    Btn_AddCht->setChecked(true);
    show_Chosen({}, QStringLiteral("A"), chssclroom::labelStyle("#00008b"));
    Mng_Scl().add_mode = Mng::ADDMODE_MARK;
    // In the study modes the piece buttons are disabled, and set_ButtonOpe has already released
    // them. Only in set-up can one of them still be checked.
    if (Btn_AddFirstStone->isEnabled()) {
        Btn_AddFirstStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    }
}

// The box's new state goes to the board; a refusal puts it back.
template <class G>
void TKXChsSclTeacherRoom<G>::ChkBox_AddMouseUp() {
    const bool isadd = ChkBox_Add->isChecked();
    if (!Mng_Scl().set_MoadToAdd(isadd)) {
        ChkBox_Add->setChecked(!isadd);
        return;
    }
    // Besides the new mode, set_ButtonOpe reads the box itself: in a study mode the mark button is
    // enabled only while the box is checked.
    set_ButtonOpe();
}

// Disables everything first and then enables the list that belongs to the current mode, so a mode
// without a branch leaves all these controls off. In kModeQP, for instance, seven buttons come
// from the shared list and three forward buttons are added, which makes ten.
template <class G>
void TKXChsSclTeacherRoom<G>::set_ButtonOpe() {
    for (QPushButton* b :
         {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study, Btn_Restore, Btn_LoadSGF,
          Btn_ClearMark, Btn_ClearSGF, Btn_AddCht, Btn_AddFirstStone, Btn_AddBlackStone, Btn_NewBoard})
        b->setEnabled(false);
    ChkBox_Add->setEnabled(false);
    // The chosen piece or mark is forgotten on screen with each refresh, in step with the buttons
    // that release() unchecks.
    Image_AddSt->clear();
    const qint32 mode = Mng_Scl().Mng_Mode;
    QList<QWidget*> on;
    const auto release = [this] {
        for (QPushButton* b : {Btn_AddCht, Btn_AddFirstStone, Btn_AddBlackStone}) b->setChecked(false);
    };
    if (mode == lessonboard::kModeNone) {
        ChkBox_Add->setChecked(false);
        on = {ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark, Btn_ClearSGF};
    } else if (mode == lessonboard::kModeCBAdd) {
        release();
        on = {ChkBox_Add,    Btn_AddCht,   Btn_AddFirstStone, Btn_AddBlackStone, Btn_NewBoard, Btn_LoadSGF,
              Btn_ClearMark, Btn_ClearSGF, Btn_goStart,       Btn_goPres5,       Btn_goPres};
    } else if (mode == lessonboard::kModeCBPlay || mode == lessonboard::kModeNBPlay || mode == lessonboard::kModeQP) {
        on = {Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study};
        // kModeQP is the one mode that enables the forward buttons.
        if (mode == lessonboard::kModeQP) on << Btn_goNext << Btn_goNext5 << Btn_goEnd;
    } else if (lessonboard::isStudyMode(mode)) {
        release();
        on = {ChkBox_Add,  Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart,
              Btn_goPres5, Btn_goPres,   Btn_Restore, Btn_ClearMark};
        if (ChkBox_Add->isChecked()) on << Btn_AddCht;
    }
    for (QWidget* w : on) w->setEnabled(true);
}

// ---- records

template <class G>
void TKXChsSclTeacherRoom<G>::ini_RecordTab() {
    this->TabSht_Info->setObjectName(QStringLiteral("TbSht_RmInfo"));
    // The tabs are addressed by position: 0 has to be the information page and 1 the record page,
    // as the names set beside them assume.
    this->PageControl_Right->setTabText(0, this->text("CAP_RMINFOHINT"));
    this->TabSht_Record->setObjectName(QStringLiteral("TbSht_QPInfo"));
    this->PageControl_Right->setTabText(1, this->text("CAP_QPUNINFO"));
    ListView_SgfUn = new QTreeWidget(this->TabSht_Record);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setHeaderLabels(
        {this->text("CAP_SGFUTNUM"), this->text("CAP_SGFUTNAME"), this->text("CAP_SGFRESULT")});
    const int widths[] = {45, 95, 110};
    // One width for each of the three header labels above; a new column needs an entry in both
    // lists and a new bound here.
    for (int c = 0; c < 3; ++c) ListView_SgfUn->setColumnWidth(c, widths[c]);
    this->recordColumn_->addWidget(ListView_SgfUn, 1);

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    const auto item = [this](const char* name, const char* key) {
        QAction* a = PopMn_GetSGF->addAction(this->text(key));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Mnu_LocalSGF = item("Mnu_LocalSGF", "MENU_LOCALSGF");
    Mnu_ServerSGF = item("Mnu_ServerSGF", "MENU_SERVERSGF");
    Mnu_LocalSGFUN = item("Mnu_LocalSGFUN", "CAP_LDLOCALSGFUN");
    Mnu_ServerSGFUN = item("Mnu_ServerSGFUN", "CAP_LDPTSGFUN");
    // Record units are not offered in this room.
    Mnu_LocalSGFUN->setEnabled(false);
    Mnu_ServerSGFUN->setEnabled(false);
    QObject::connect(Mnu_LocalSGF, &QAction::triggered, this, [this] {
        const QString file = G::chooseRecordFile(gameHost_);
        // An empty name means that no file was chosen, and the board stays as it is.
        if (!file.isEmpty()) load_LocalQPFile(file);
    });
    QObject::connect(Mnu_ServerSGF, &QAction::triggered, this,
                     [this] { G::openServerList(gameHost_, this->get_RoomNum()); });
}

template <class G>
bool TKXChsSclTeacherRoom<G>::load_LocalQPFile(const QString& fname) {
    if (!Mng_Scl().doqp_LoadFromFile(fname)) return false;
    record_Loaded();
    return true;
}

template <class G>
void TKXChsSclTeacherRoom<G>::NtRc_SvSingQP(const QString& qpstr) {
    if (Mng_Scl().doqp_LoadFromString(qpstr, false)) record_Loaded();
}

// Both ways of loading end here. The load unit carries the full text of the record, so playback
// does not depend on the file it came from. The jump to the end is recorded afterwards as a unit
// of its own, because its index has a meaning only once the record is loaded.
template <class G>
void TKXChsSclTeacherRoom<G>::record_Loaded() {
    this->show_QPInfoLines(Mng_Scl().Manul_Chs().get_QPInfoShowStrList());
    set_ButtonOpe();
    this->rec_Action([this](qint32 tm) { return G::kUnits.loadQp(tm, Mng_Scl().Manul_Chs().get_SaveQiPuString()); });
    doStyQP_GoEnd();
}

template <class G>
void TKXChsSclTeacherRoom<G>::doStyQP_GoEnd() {
    if (Mng_Scl().doqp_goEnd())
        this->rec_Action([this](qint32 tm) { return G::kUnits.goEnd(tm, Mng_Scl().Index_QPStep); });
}

// ---- the board's steps: sent, then into a running recording

template <class G>
void TKXChsSclTeacherRoom<G>::send_BoardStep(qint32 trsid, const QStringList& fields) {
    // Sending does not depend on a recording or on the kind of step; a kind without a case below
    // is still sent.
    gameHost_.sendTrs(trsid, fields);
    // A missing field reads as 0, and so does one that is not a number. With fields x, 3, 4, 1, 5
    // a set-up piece gives 3, 4, 1 and 5 for at(1) to at(4), while at(5) would be 0.
    const auto at = [&fields](int i) { return i < fields.size() ? fields.at(i).toInt() : 0; };
    switch (trsid - Mng::kTrsBase) {
    case lessonboard::kStepSetUp: rmAct_SetMdCBDAdd(); break;
    case lessonboard::kStepSetUpPiece: rmAct_AddOneStone(at(1), at(2), at(3), at(4)); break;
    // A mark has its text in field 1 and its position in fields 2 and 3, whereas a piece has its
    // position in fields 1 and 2.
    case lessonboard::kStepMark: rmAct_AddMark(at(2), at(3), fields.value(1)); break;
    case lessonboard::kStepSetUpPlay: rmAct_SetMdCBDPlay(); break;
    case lessonboard::kStepMove: G::recordMove(*this, at); break;
    default: break;
    }
}

template <class G>
void TKXChsSclTeacherRoom<G>::rmAct_SetMdCBDAdd() {
    this->rec_Action(G::kUnits.setMdCbd);
}

template <class G>
void TKXChsSclTeacherRoom<G>::rmAct_SetMdCBDPlay() {
    this->rec_Action(G::kUnits.setCbdPlay);
}

template <class G>
void TKXChsSclTeacherRoom<G>::rmAct_AddOneStone(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    this->rec_Action([=](qint32 tm) { return G::kUnits.addStone(tm, posx, posy, stcol, sttype); });
}

template <class G>
void TKXChsSclTeacherRoom<G>::rmAct_AddMark(qint32 posx, qint32 posy, const QString& admk) {
    // The writer refers to this call's arguments instead of copying them, so it may be used only
    // until the call returns. The same holds for the chat and diagram writers below.
    this->rec_Action([&](qint32 tm) { return G::kUnits.addMark(tm, posx, posy, admk); });
}

template <class G>
void TKXChsSclTeacherRoom<G>::on_ChatSent(const QString& line) {
    this->rec_Action([&line](qint32 tm) { return G::kUnits.showTxt(tm, line); });
}

template <class G>
void TKXChsSclTeacherRoom<G>::on_DiagramShown(const TKXOrvanSmcDgm& d) {
    this->rec_Action([&d](qint32 tm) {
        return G::kUnits.smcDgm(tm, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note, d.sdgm_usnick,
                                d.sdgm_uslvstr);
    });
}

// ---- the recording's snapshot and file

// The whole board; in set-up the pieces and marks placed so far stand for
// the record's, so that playback shows the same board.
template <class G>
QByteArray TKXChsSclTeacherRoom<G>::lessonSnapshot() const {
    const Mng& m = Mng_Scl();
    const auto& record = m.Manul_Chs();
    // In kModeCBAdd the pieces and marks come from the manager's set-up lists, in any other mode
    // from the record. The manager's own marks are also passed as the last argument whatever the
    // mode is.
    const bool setUp = m.Mng_Mode == lessonboard::kModeCBAdd;
    const auto& pieces = setUp ? G::setUpPieces(m) : record.add_stones;
    const auto& marks = setUp ? m.Add_Marks() : record.add_marks;
    return G::snapshotUnit(m.Mng_Mode, record.get_SaveQiPuString(), m.Index_QPStep, pieces, marks, m.Ply_AddMoves(),
                           m.St_AddMoves(), m.Add_Marks());
}

template <class G>
QByteArray TKXChsSclTeacherRoom<G>::pack_Lesson(const QByteArray& sound, const QByteArray& actions,
                                                qint32 seconds) const {
    // The sound's length is passed as a 32-bit number beside the data, so the sound has to stay
    // below 2 GiB.
    return TKXGoRecdUtils::crt_OrvanRecData(G::kGameType, sound, actions, seconds, qint32(sound.size()));
}

template <class G>
QString TKXChsSclTeacherRoom<G>::lessonExtension() const {
    // Taken from the same game type that pack_Lesson writes, so the file's name and its content
    // agree.
    return TKXGoRecdUtils::fileExtension(G::kGameType);
}

template <class G>
bool TKXChsSclTeacherRoom<G>::can_RecLesson() const {
    const TKXGoUserInfo* self = this->host().selfUser();
    // Without a user of one's own there is no right to record, and the pointer is not followed.
    return self && G::canUpload(*self);
}

// ---- the room's state

template <class G>
void TKXChsSclTeacherRoom<G>::ini_NewRoom(bool issound) {
    this->set_IsSound(issound);
    this->add_user(this->host().selfUser(), false);
}

// Takes over the state of a room that is already running. begin_RoomState and end_RoomState
// enclose the work, and the board is hidden in between, so that it appears only once its state is
// complete.
template <class G>
void TKXChsSclTeacherRoom<G>::ini_AllRmInfo(const typename G::State& s) {
    this->begin_RoomState(s.roomid, s.voice, s.freeDgm, s.freeHnd, s.users, s.handUsers);
    Mng_Scl().set_Visible(false);
    Mng_Scl().NtIni_Mng_ALL(s.board);
    if (this->in_RecordMode()) this->show_QPInfoLines(Mng_Scl().Manul_Chs().get_QPInfoShowStrList());
    // This has to precede set_ButtonOpe, which looks at the box in the study modes. In those modes
    // rmmode is not kModeCBAdd, so the box starts unchecked and the mark button stays off.
    ChkBox_Add->setChecked(s.board.rmmode == lessonboard::kModeCBAdd);
    Mng_Scl().set_Visible(true);
    set_ButtonOpe();
    this->end_RoomState();
}
