// The entry of the eye-space reader: the target stones from the request,
// their shape, the set-up, the searches, the verdicts of the connection
// cases and the unit's life score.

#include "EyeSpaceReader.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

// Runs one eye-space reading from request to life score. It collects the target stones, classes
// them, and for stones that must first be joined writes a hypothetical chain into the shared board
// before the searches start. The verdicts and result points come from the key point search, the
// life search or the special reading for two joining points. Whatever the outcome, an abort
// included, the board is then put back and the score adjustment computed; scoring follows only for
// a reading that succeeded, and it needs that adjustment.
constexpr std::array<int, 4> Orthogonal{GridWidth, 1, -GridWidth, -1};

}  // namespace

// Keeps one entry per point: a second report leaves the larger word in place. Points of zero or
// below are ignored, so callers may pass an unset point, and a full list drops further ones.
void EyeSpaceReader::AddResultPoint(int point, int code) {
    if (point <= 0) return;
    const auto word = static_cast<std::uint16_t>(resultWord(point, code));
    for (int i = 0; i < results_.count; ++i) {
        std::uint16_t& w = results_.words[static_cast<std::size_t>(i)];
        if (wordPoint(w) == wordPoint(point)) {
            w = std::max(w, word);
            return;
        }
    }
    if (results_.count < static_cast<int>(results_.words.size()))
        results_.words[static_cast<std::size_t>(results_.count++)] = word;
}

void EyeSpaceReader::CoreEyeSpaceRead(const ReaderRequest& request) {
    req_ = request;
    // The point matters only for code 0x34. Zeroing it otherwise keeps the shape rules from
    // comparing against a leftover value.
    req_.point = request.code == 0x34 ? request.point : 0;
    results_ = ResultList{};
    mapSaved_ = false;
    connection_ = 0;
    overlayLen_ = 0;
    st_ = State{};
    depth_ = 0;
    moveLen_ = 0;
    keyLen_ = 0;
    nodes_ = 0;
    aborted_ = false;
    p1_ = 0;
    p2_ = 0;
    bool scored = false;
    try {
        scored = readBody();
    } catch (const ReadAbort&) {
        aborted_ = true;
        scored = false;
    }
    // Must run after an abort as well, since the reading may have left hypothetical stones on the
    // shared board, and before scoring, which uses the adjustment it computes.
    finish();
    if (scored) score();
}

bool EyeSpaceReader::readBody() {
    const AnalysisRecord& rec = ev_.Analysis;
    // Target stones from the candidates, last first.
    int count = 0;
    for (int i = rec.candidateCount - 1; i >= 0; --i) {
        const int p = rec.candidates[static_cast<std::size_t>(i)].point;
        const std::uint8_t cell = pos_.CoreBoard[p];
        if (cell == 0 || cell == OffBoard) continue;
        if (count >= SpaceStart + 1) throw ReadAbort{};
        st_.target[static_cast<std::size_t>(count++)] = {static_cast<std::uint16_t>(p), pointOffset(p)};
    }
    if (count == 0) return false;
    targetId_ = pos_.CoreBoard[st_.target[0].word];
    const int sign = (targetId_ & 1) ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const int p = st_.target[static_cast<std::size_t>(i)].word;
        // Also takes in a neighbour of the same chain valued 9 next to a listed stone valued 5,
        // with the sign following the parity of the target id. The loop reaches the stones it
        // adds, but their value of 9 makes it skip them.
        if (pos_.AreaValue[p] != 5 * sign) continue;
        for (int d : Orthogonal) {
            const int q = p + d;
            if (pos_.CoreBoard[q] != pos_.CoreBoard[p] || pos_.AreaValue[q] != 9 * sign) continue;
            bool listed = false;
            for (int j = 0; j < count; ++j) listed = listed || st_.target[static_cast<std::size_t>(j)].word == q;
            if (listed) continue;
            if (count > SpaceStart) throw ReadAbort{};
            st_.target[static_cast<std::size_t>(count++)] = {static_cast<std::uint16_t>(q), pointOffset(q)};
        }
    }
    if (count > SpaceStart) throw ReadAbort{};
    // Unused stone slots are marked gone, so the space points can start at the fixed index
    // SpaceStart whatever the number of stones.
    for (int i = count; i < SpaceStart; ++i) st_.target[static_cast<std::size_t>(i)] = {SlotGone, 0};
    st_.targetLen = SpaceStart;
    st_.n = count;
    st_.centroid = targetCentroid(count);
    classifyTarget();
    if (st_.cls >= shape::Rejected) throw ReadAbort{};
    if (st_.cls > shape::JoinBase) {
        connection_ = st_.cls;
        // The whole board is saved before the first hypothetical write, so even an abort a few
        // lines on can be undone. The listed stones and p1_ then share one id, which lets the
        // shape be classed by count as a single string.
        for (int p = 0; p < static_cast<int>(savedMap_.size()); ++p)
            savedMap_[static_cast<std::size_t>(p)] = pos_.CoreBoard[p];
        mapSaved_ = true;
        for (int i = 0; i < st_.n; ++i)
            pos_.CoreBoard[wordPoint(st_.target[static_cast<std::size_t>(i)].word)] =
                static_cast<std::uint8_t>(targetId_);
        pos_.CoreBoard[p1_] = static_cast<std::uint8_t>(targetId_);
        if (st_.n >= SpaceStart) throw ReadAbort{};
        st_.target[static_cast<std::size_t>(st_.n)] = {static_cast<std::uint16_t>(p1_), pointOffset(p1_)};
        ++st_.n;
        st_.centroid = targetCentroid(st_.n);
        classifyByCount();
    }
    setUpReading();
    if (connection_ == shape::JoinTwo) {
        twoCut();
        return st_.verdict >= 1;
    }
    depth_ = 0;
    int reply = 0;
    bool lifeFirst = complex_;
    if (connection_ == shape::JoinCandidate) {
        const int a = judgeEyeSpace();
        if (a == 0) return false;
        // A result of 1 with m_ set names a point where the surrounding side plays before the
        // search. With m_ at zero the corner rule has already placed its stone at r_, so only the
        // reply is recorded and the life search is used.
        if (a == 1 && m_ != 0) {
            if (isEmpty(m_)) placeSurrounding(m_);
            reply = m_;
        } else if (a == 1) {
            reply = r_;
            lifeFirst = true;
        }
    }
    if (!lifeFirst) {
        keyPointSearch();
    } else {
        const SearchAnswer s = lifeSearch(0, -1);
        st_.verdict = s.verdict;
        st_.verdict2 = 0;
        // The key of the life search must stand in slot 0, because the complex branches of the
        // result code read keys_[0].
        if (keyLen_ == 0)
            addKey(s.key);
        else
            keys_[0] = static_cast<std::uint16_t>(s.key);
    }
    // The join cases go on even with a verdict of 0, since for JoinOne that still becomes a result
    // of 1.
    if (connection_ == shape::JoinOne || connection_ == shape::JoinCandidate) return connectionVerdicts(reply);
    if (st_.verdict == 0) return false;
    emitResults();
    return st_.verdict >= 1;
}

void EyeSpaceReader::emitResults() {
    if (!complex_) {
        for (int i = keyLen_ - 1; i >= 0; --i) {
            const int k = keys_[static_cast<std::size_t>(i)];
            AddResultPoint(wordPoint(k), (k & KeyRefuted) ? 3 : 2);
        }
        return;
    }
    // In the complex case the first key is reported with code 3 unless the verdict is already 2,
    // and the space points marked SlotSurrounded follow with code 2.
    if (st_.verdict != 2 && keyLen_ > 0) AddResultPoint(wordPoint(keys_[0]), 3);
    for (int i = SpaceStart; i < st_.targetLen; ++i) {
        const int w = st_.target[static_cast<std::size_t>(i)].word;
        if (hasBits(w, SlotSurrounded)) AddResultPoint(wordPoint(w), 2);
    }
}

bool EyeSpaceReader::connectionVerdicts(int reply) {
    if (connection_ == shape::JoinOne) {
        // The search ran with the hypothetical stone on p1_, so its verdict is moved up one step:
        // 0 becomes 1 with p1_ under code 3, anything else becomes 2 with code 2.
        ++st_.verdict2;
        if (st_.verdict == 0) {
            st_.verdict = 1;
            AddResultPoint(p1_, 3);
        } else {
            st_.verdict = 2;
            AddResultPoint(p1_, 2);
        }
        return true;
    }
    if (st_.verdict == 0) return false;
    if (st_.verdict == 2) {
        if (reply != 0) st_.verdict = 1;
    } else if (reply != 0) {
        // A reply already played counts only if it touches the connection point; elsewhere the
        // reading fails.
        const int d = std::abs(reply - p1_);
        if (d != 1 && d != GridWidth) return false;
        AddResultPoint(reply, 3);
        return true;
    } else {
        int stone = 0;
        if (!complex_) {
            // Picks the surrounding side's stone for the check below: the first refuted key, else
            // the last key, or keys_[0] in the complex case.
            for (int i = 0; i < keyLen_ && stone == 0; ++i)
                if (keys_[static_cast<std::size_t>(i)] & KeyRefuted)
                    stone = wordPoint(keys_[static_cast<std::size_t>(i)]);
            if (stone == 0 && keyLen_ > 0) stone = wordPoint(keys_[static_cast<std::size_t>(keyLen_ - 1)]);
        } else if (keyLen_ > 0) {
            stone = wordPoint(keys_[0]);
        }
        if (stone != 0 && isEmpty(stone)) placeSurrounding(stone);
    }
    // Neighbour loop around the connection point.
    bool decided = false;
    // Only the first neighbour that is neither off the board nor own is examined. A stone of the
    // other side there settles the matter without a check; an empty point gets a target stone, and
    // a failed check then costs one verdict step.
    for (int d : Orthogonal) {
        const int q = p1_ + d;
        const Cell cell = readPoint(q);
        if (cell == Cell::Off || cell == Cell::Own) continue;
        if (cell == Cell::Other) {
            decided = true;
            break;
        }
        placeTarget(q);
        if (!connectionCheck()) {
            if (--st_.verdict <= 0) return false;
            AddResultPoint(q, 3);
            return true;
        }
        decided = true;
        break;
    }
    if (!decided && !connectionCheck()) return false;
    if (reply == 0) {
        emitResults();
        return st_.verdict >= 1;
    }
    AddResultPoint(reply, 3);
    return true;
}

// True when the other side holds at least two diagonals of p1_, or when some surrounding stone on
// a nearer space point still leaves the judgement at 2.
bool EyeSpaceReader::connectionCheck() {
    int around = 0;
    for (int d : {GridWidth - 1, -GridWidth - 1, -GridWidth + 1, GridWidth + 1}) around += isOther(p1_ + d) ? 1 : 0;
    if (around > 1) return true;
    for (int i = SpaceStart; i < st_.boundary; ++i) {
        const TargetEntry e = st_.target[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        const int p = wordPoint(e.word);
        if (!isEmpty(p)) continue;
        const int overlay = overlayLen_;
        pushState();
        int a = 0;
        try {
            placeSurrounding(p);
            a = judgeEyeSpace();
        } catch (const ReadAbort&) {
            // The trial is taken back before the abort travels on, just as on the normal path, so
            // each trial starts from the same state and overlay length.
            popState();
            overlayLen_ = overlay;
            throw;
        }
        popState();
        overlayLen_ = overlay;
        if (a == 2) return true;
    }
    return false;
}

// Drops the last target entry and empties p, so p must be the stone that was added last.
void EyeSpaceReader::takeOffHypothetical(int p) {
    --st_.n;
    st_.target[static_cast<std::size_t>(st_.n)] = {SlotGone, 0};
    pos_.CoreBoard[p] = 0;
}

void EyeSpaceReader::twoCut() {
    depth_ = 0;
    ply_ = 0;
    moveLen_ = 0;
    takeOffHypothetical(p1_);
    // Four reads decide the case: r1 plays p1_, r2 plays it after a surrounding stone on p2_, and
    // r3 and r4 repeat this with the two points exchanged. The hypothetical stone is there only
    // for the set-up and comes off before each pair of reads.
    const int r1 = minimaxRead(p1_ | TargetSideMove);
    int r2 = 0;
    {
        const int overlay = overlayLen_;
        pushState();
        placeSurrounding(p2_);
        r2 = minimaxRead(p1_ | TargetSideMove);
        popState();
        overlayLen_ = overlay;
    }
    // Again with the hypothetical stone on the other point.
    pos_.CoreBoard[p2_] = static_cast<std::uint8_t>(targetId_);
    st_.target[static_cast<std::size_t>(st_.n)] = {static_cast<std::uint16_t>(p2_), pointOffset(p2_)};
    overlayLen_ = 0;
    ++st_.n;
    st_.centroid = targetCentroid(st_.n);
    classifyByCount();
    setUpReading();
    ply_ = 0;
    moveLen_ = 0;
    depth_ = 0;
    takeOffHypothetical(p2_);
    const int r3 = minimaxRead(p2_ | TargetSideMove);
    if (r3 == 0) {
        AddResultPoint(p2_, r2 >= 1 ? 3 : 2);
    } else {
        r2 = 1;
        AddResultPoint(p2_, 2);
    }
    // second is nonzero only if both points succeed when played first. With r1 = r3 = 1 and r4 =
    // 0, r2 has been set to 1, the verdict of 1 is raised to 2 and second falls to 0. If second is
    // 0 and the verdict is 2, both become 1.
    int second = std::min(r3, r1);
    placeSurrounding(p1_);
    const int r4 = minimaxRead(p2_ | TargetSideMove);
    if (r4 >= 1)
        AddResultPoint(p1_, r1 >= 1 ? 2 : 3);
    else if (r1 == 0)
        AddResultPoint(p1_, 2);
    int verdict = std::max(r4, r2);
    if (second == 0 && verdict >= 2) {
        second = 1;
        verdict = 1;
    } else if (second != 0) {
        second = 1;
        if (verdict != 2) {
            second = 0;
            verdict = 2;
        }
    }
    st_.verdict = verdict;
    st_.verdict2 = second;
}

void EyeSpaceReader::finish() {
    complex_ = false;
    if (mapSaved_) {
        for (int p = 0; p < static_cast<int>(savedMap_.size()); ++p)
            pos_.CoreBoard[p] = savedMap_[static_cast<std::size_t>(p)];
        mapSaved_ = false;
    }
    AnalysisRecord& rec = ev_.Analysis;
    adjustment_ = rec.room;
    for (int i = rec.metCount - 1; i >= 0; --i) {
        if (!rec.metMarks[static_cast<std::size_t>(i)]) continue;
        // The mark is cleared as it is read, so a met point is charged against the room once. A
        // negative value from the host leaves the adjustment unchanged.
        rec.metMarks[static_cast<std::size_t>(i)] = false;
        const int p = rec.met[static_cast<std::size_t>(i)];
        const int v = host_.readerPointValue(p, std::abs(static_cast<int>(pos_.AreaValue[p])));
        if (v >= 0) adjustment_ -= v;
    }
}

void EyeSpaceReader::score() {
    const int u = req_.unit;
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    const int adj = adjustment_;
    if (st_.verdict >= 2) {
        // A verdict of 2 overwrites the unit's score, while the lower verdict at the end can only
        // raise it. With an adjustment of 3 and verdict2 at 0, the unit gets 27 and the split-off
        // part 21.
        ev_.UnitLifeScore[u] = byte(24 + adj);
        if (st_.verdict2 == 0)
            host_.readerSplitOff(u, byte(24 - adj));
        else if (st_.verdict2 == 1)
            host_.readerSplitOff(u, byte(18 - adj));
        else
            ev_.UnitLifeScore[u] = 24;
        return;
    }
    // A verdict2 of 1 leaves the adjustment out. With an adjustment of 3 and verdict2 at 0, the
    // value is 21 and the split-off part gets 24.
    const std::uint8_t value = byte(18 + (st_.verdict2 == 1 ? 0 : adj));
    if (value > ev_.UnitLifeScore[u]) ev_.UnitLifeScore[u] = value;
    if (st_.verdict2 == 0) host_.readerSplitOff(u, byte(27 - adj));
}

}  // namespace nuvrad
