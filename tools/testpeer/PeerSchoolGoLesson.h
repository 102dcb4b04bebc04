#pragma once

// A Go teacher's lesson board as his board actions (1002 to 1015) left it,
// for his room's state when he comes back: the board size, the mode (10 a
// record, 12 a free board, each one up while studying), the record with
// its move count and the move shown, and the stones and marks of the free
// board and of a study, each as the action carried it. The record's set-up
// stones are not counted among its moves.

#include "client/net/BodyReader.h"
#include "client/net/SchoolOps.h"
#include "client/net/TKXGONETUtils.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

class PeerSchoolGoLesson {
public:
    static constexpr qint32 kRecord = 10, kRecordStudy = 11, kFree = 12, kFreeStudy = 13;

    // One of the teacher's board actions, as he sent it.
    void apply(qint32 op, const TKXGONETSERMessage& message) {
        BodyReader r(message);
        const TKXGONETSERObject* value = r.has(1) ? r.value(1) : nullptr;
        switch (op) {
        case schoolops::kOpStone:
        case schoolops::kOpMark: {
            if (!value || value->get_Type() != SER_TAG_SEQUENCE || mode_ == kRecord) return;
            auto& list =
                op == schoolops::kOpStone ? (study() ? studyStones_ : stones_) : (study() ? studyMarks_ : marks_);
            if (list.size() < kMaxEntries) list.push_back(value->get_Encoded());
            return;
        }
        case schoolops::kOpClearMarks: (study() ? studyMarks_ : marks_).clear(); return;
        case schoolops::kOpBack: back(1); return;
        case schoolops::kOpBack5: back(kFive); return;
        case schoolops::kOpToStart: back(kMaxEntries); return;
        case schoolops::kOpNext: forward(1); return;
        case schoolops::kOpNext5: forward(kFive); return;
        case schoolops::kOpJump: {
            const qint32 to = r.integer(1);
            if (r.ok() && mode_ == kRecord && to >= 0) index_ = std::min(to, moves_);
            return;
        }
        case schoolops::kOpResize:
        case schoolops::kOpClearSgf: {
            const qint32 size = r.integer(1);
            if (!r.ok() || size < kMinSize || size > kMaxSize) return;
            *this = PeerSchoolGoLesson();
            size_ = size;
            return;
        }
        case schoolops::kOpLoadSgf: {
            const qint32 moves = r.integer(2);
            const QString sgf = r.string(3);
            if (!r.ok()) return;
            const qint32 size = size_;
            *this = PeerSchoolGoLesson();
            size_ = size;
            mode_ = kRecord;
            sgf_ = sgf;
            moves_ = std::clamp(moves, 0, qint32(kMaxEntries));
            return;
        }
        case schoolops::kOpBeginStudy:
            if (study()) return;
            ++mode_;
            marks_.clear();
            studyStones_.clear();
            studyMarks_.clear();
            return;
        case schoolops::kOpEndStudy:
            if (!study()) return;
            --mode_;
            studyStones_.clear();
            studyMarks_.clear();
            return;
        default: return;
        }
    }

    // The teacher's state (1026): [room, voice, size, free diagrams, free
    // hands, mode, record, move, users, hands, stones, marks, study stones,
    // study marks].
    SerObjectPtr teacherState(qint32 room, bool voice, bool freeDgm, bool freeHnd, net::SequenceBuilder& users,
                              net::SequenceBuilder& hands) const {
        net::SequenceBuilder b;
        b.integer(room).boolean(voice).integer(size_).boolean(freeDgm).boolean(freeHnd);
        b.integer(mode_).string(sgf_).integer(index_).sequence(users).sequence(hands);
        for (const auto* list : {&stones_, &marks_, &studyStones_, &studyMarks_}) {
            net::SequenceBuilder entries;
            for (const QByteArray& entry : *list) entries.value(TKXGONETSERCodeUtils::decodeSEROBJ(entry));
            b.sequence(entries);
        }
        return b.build();
    }

private:
    static constexpr qint32 kFive = 5;
    static constexpr qint32 kMinSize = 2;
    static constexpr qint32 kMaxSize = 19;
    static constexpr size_t kMaxEntries = 1000;

    bool study() const { return mode_ == kRecordStudy || mode_ == kFreeStudy; }
    // Back n moves: the free board's stones (its marks go), a study's
    // stones, or the record's move shown.
    void back(size_t n) {
        if (mode_ == kRecord) {
            index_ = std::max<qint32>(0, index_ - qint32(std::min<size_t>(n, kMaxEntries)));
            return;
        }
        auto& list = study() ? studyStones_ : stones_;
        if (list.empty()) return;
        list.resize(list.size() - std::min(n, list.size()));
        if (!study()) marks_.clear();
    }
    void forward(qint32 n) {
        if (mode_ == kRecord) index_ = std::min(index_ + n, moves_);
    }

    qint32 size_ = kMaxSize;
    qint32 mode_ = kFree;
    QString sgf_;
    qint32 moves_ = 0;
    qint32 index_ = 0;
    std::vector<QByteArray> stones_, marks_, studyStones_, studyMarks_;
};
