#pragma once

// The tool side that the record study windows of the chess games share: the
// navigation, study, restore, clear and adding buttons kept in step with the
// study board's mode, the adding box and the piece and mark tools, and the
// owning room's game followed into the studied record (moves appended, an
// agreed take-back cut back once the board browses the record again). A
// window derives from its skin form and from this class, hands over its
// controls and says whether a set-up is complete.

#include <QImage>
#include <QPoint>

#include <array>

class ImageControl;
class QCheckBox;
class QMenu;
class QObject;
class TKXImgGdiBitBtn;

namespace qpstudy {

class TKXQPStudyBoard;

// Piece colours of the set-up menus: the first (red or white) and the second.
inline constexpr qint32 kFirstColour = 1;
inline constexpr qint32 kSecondColour = 2;
// admod while the letter tool is down.
inline constexpr qint32 kMarkTool = 3;

// The window's tool controls, all owned by the window.
struct StudyControls {
    // To the start, five back, one back, one forward, five forward, to the end.
    std::array<TKXImgGdiBitBtn*, 6> navigation{};
    TKXImgGdiBitBtn* study = nullptr;
    TKXImgGdiBitBtn* restore = nullptr;
    TKXImgGdiBitBtn* saveRecord = nullptr;
    TKXImgGdiBitBtn* clearBoard = nullptr;
    TKXImgGdiBitBtn* clearMarks = nullptr;
    // The piece menu buttons of the first and second colour and the letter tool.
    std::array<TKXImgGdiBitBtn*, 2> addPiece{};
    std::array<QMenu*, 2> pieceMenu{};
    TKXImgGdiBitBtn* addMark = nullptr;
    TKXImgGdiBitBtn* sendDiagram = nullptr;
    QCheckBox* addBox = nullptr;
    ImageControl* addImage = nullptr;
    TKXImgGdiBitBtn* refresh = nullptr;
    // Where a piece menu drops down from its button's top-left corner.
    QPoint menuOffset;
    // The adding picture with no tool chosen, and the letter tool's.
    QImage noTool;
    QImage markTool;

    // The controls found by their object names among window's children
    // (Btn_goStart .. Btn_goEnd, Btn_Study, Btn_Restore, Btn_SaveSGF,
    // Btn_ClearSGF, Btn_ClearMark, Btn_AddCht, Btn_SdScmDgm, ChkBox_Add,
    // Image_AddSt, Btn_ReFresh if any); the piece buttons and menus of the two
    // colours carry the game's names. Throws std::logic_error when one is missing.
    static StudyControls named(const QObject& window, const std::array<const char*, 2>& pieceButtons,
                               const std::array<const char*, 2>& pieceMenus);
};

class TKXQPStudyTools {
public:
    virtual ~TKXQPStudyTools() = default;

    // The buttons by the board's mode, and the adding state restored.
    void upd_ToolBtnsByMode();
    void ChkBox_AddClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClearSGFClick();
    void Btn_ClearMarkClick();
    void Btn_AddChtClick();
    // A piece button drops down its colour's menu.
    void Btn_AddPieceClick(qint32 colour);
    // A piece of colour was chosen in a menu (the board holds it already).
    void piece_Chosen(qint32 colour, const QImage& picture);

    // The owning room's agreed take-back: the record loses its last two
    // moves and the board falls back once it browses the record.
    void doRfsh_RegRet();
    void doRfsh_BdWithRet();

    void set_CanSdDgm(bool value);
    void set_RoomNum(qint32 n) { Room_Num = n; }
    void set_CanRefresh(bool) {}
    bool CanSdDgm() const { return is_CanDgmMsg; }
    qint32 RoomNum() const { return Room_Num; }

    qint32 admod = 0;
    bool is_CanDgmMsg = true;
    qint32 Room_Num = -1;
    qint32 Now_QPNumID = -1;
    bool Is_HsRgt = false;
    qint32 Cut_RgtIdx = -1;

protected:
    // The window calls this once its controls and board exist; the six
    // navigation buttons then step the board on a click and a double click
    // alike, for as long as window lives.
    void set_StudyTools(const StudyControls& controls, TKXQPStudyBoard& board, QObject& window);
    // The set-up can become a study; tells the user what is missing otherwise.
    virtual bool setUpIsComplete() = 0;

private:
    // Checks or unchecks the adding box as a click does.
    void setAddChecked(bool checked);
    void setAddPicture(const QImage& picture);

    StudyControls tools_;
    TKXQPStudyBoard* board_ = nullptr;
};

}  // namespace qpstudy
