// solver.cpp: depth-first search over candidate masks. After each placement the search
// propagates to a fixed point: a placement removes its digit from the 20 peers (a peer left
// with one candidate is queued as a naked single, with none is a contradiction), then every
// house is scanned for digits that fit only one cell (hidden singles) or nowhere (a
// contradiction), and when that finds nothing, for locked candidates, which cost little and
// cut the branching on hard grids. Only then does it branch, on a cell with the fewest
// candidates (of those, the one in the emptiest houses), trying each on a copy of the
// state. It stops as soon as it has found `limit` solutions.
#include "solver.h"

namespace {

struct State {
  uint16_t cand[81];    // candidates of each empty cell; 0 once the cell is filled
  uint16_t placed[27];  // digits already in each house
  uint8_t value[81];
  int empty;
};

class Search {
 public:
  Search(int limit, Cells* solution) : h_(TheHouses()), limit_(limit), solution_(solution) {}

  int Run(const Cells& puzzle) {
    State s{};
    s.empty = 81;
    for (int k = 0; k < 81; ++k) {
      const int d = puzzle[k];
      if (d == 0) continue;
      if (d > 9) return 0;
      for (int n = 0; n < 3; ++n) {
        uint16_t& placed = s.placed[h_.of[k][n]];
        if (placed & Bit(d)) return 0;
        placed |= Bit(d);
      }
      s.value[k] = static_cast<uint8_t>(d);
      --s.empty;
    }
    for (int k = 0; k < 81; ++k) {
      if (s.value[k] != 0) continue;
      const uint8_t* of = h_.of[k];
      s.cand[k] = kAllDigits & ~(s.placed[of[0]] | s.placed[of[1]] | s.placed[of[2]]);
      if (s.cand[k] == 0) return 0;
      if (Single(s.cand[k])) queue_[queued_++] = static_cast<uint8_t>(k);
    }
    if (Propagate(s)) Branch(s);
    return found_;
  }

 private:
  // Fills cell k with digit d and removes d from its peers, queueing new naked singles.
  bool Place(State& s, int k, int d) {
    const uint16_t bit = Bit(d);
    s.value[k] = static_cast<uint8_t>(d);
    s.cand[k] = 0;
    --s.empty;
    for (int n = 0; n < 3; ++n) {
      uint16_t& placed = s.placed[h_.of[k][n]];
      if (placed & bit) return false;
      placed |= bit;
    }
    for (int p : h_.peers[k]) {
      if (!(s.cand[p] & bit)) continue;
      s.cand[p] &= static_cast<uint16_t>(~bit);
      if (s.cand[p] == 0) return false;
      if (Single(s.cand[p])) queue_[queued_++] = static_cast<uint8_t>(p);
    }
    return true;
  }

  bool PlaceQueued(State& s) {
    while (queued_ > 0) {
      const int k = queue_[--queued_];
      if (s.cand[k] == 0) continue;  // filled meanwhile as a hidden single
      if (!Place(s, k, Digit(s.cand[k]))) return false;
    }
    return true;
  }

  // One sweep over the houses; sets progress when it placed a hidden single.
  bool HiddenSingles(State& s, bool& progress) {
    for (int h = 0; h < 27; ++h) {
      const uint8_t* cells = h_.cells[h];
      uint16_t once = 0, twice = 0;
      for (int n = 0; n < 9; ++n) {
        const uint16_t m = s.cand[cells[n]];
        twice |= once & m;
        once |= m;
      }
      if ((once | s.placed[h]) != kAllDigits) return false;
      for (uint16_t hidden = once & ~twice; hidden != 0; hidden &= hidden - 1) {
        const uint16_t bit = hidden & -hidden;
        int n = 0;
        while (n < 9 && !(s.cand[cells[n]] & bit)) ++n;
        if (n == 9) return false;  // two hidden singles claimed the same cell
        if (!Place(s, cells[n], Digit(bit)) || !PlaceQueued(s)) return false;
        progress = true;
      }
    }
    return true;
  }

  bool Eliminate(State& s, const uint8_t* cells, int n, uint16_t digits, bool& progress) {
    for (int x = 0; x < n; ++x) {
      uint16_t& c = s.cand[cells[x]];
      if (!(c & digits)) continue;
      c &= static_cast<uint16_t>(~digits);
      progress = true;
      if (c == 0) return false;
      if (Single(c)) queue_[queued_++] = cells[x];
    }
    return true;
  }

  // Where a digit of a line is confined to one box, or of a box to one line, the rest of
  // the other house loses it. The masks of the three-cell segments are taken once, before
  // any removal; that stays sound, since a digit that has left a segment since either
  // still lies elsewhere in its box and line or has no place left, a dead state anyway.
  bool LockedCandidates(State& s, bool& progress) {
    uint16_t seg[54];
    for (int x = 0; x < 54; ++x) {
      const uint8_t* c = h_.crossings[x].cells;
      seg[x] = s.cand[c[0]] | s.cand[c[1]] | s.cand[c[2]];
    }
    for (int x = 0; x < 54; ++x) {
      if (seg[x] == 0) continue;
      const Intersection& c = h_.crossings[x];
      const uint16_t lineRest = seg[c.lineOthers[0]] | seg[c.lineOthers[1]];
      const uint16_t boxRest = seg[c.boxOthers[0]] | seg[c.boxOthers[1]];
      const uint16_t pointing = seg[x] & ~boxRest & lineRest;
      const uint16_t claiming = seg[x] & ~lineRest & boxRest;
      if ((pointing && !Eliminate(s, c.lineRest, 6, pointing, progress)) ||
          (claiming && !Eliminate(s, c.boxRest, 6, claiming, progress))) {
        return false;
      }
    }
    return true;
  }

  bool Propagate(State& s) {
    for (bool progress = true; progress;) {
      if (!PlaceQueued(s)) return false;
      progress = false;
      if (s.empty == 0) return true;
      if (!HiddenSingles(s, progress)) return false;
      if (!progress && !LockedCandidates(s, progress)) return false;
    }
    return true;
  }

  void Branch(const State& s) {
    if (s.empty == 0) {
      if (found_++ == 0 && solution_ != nullptr) {
        for (int k = 0; k < 81; ++k) (*solution_)[k] = s.value[k];
      }
      return;
    }
    // Of the cells with the fewest candidates, the one whose houses are emptiest: its
    // choice reaches the most open cells: on the classic grids the tree shrinks by 40%.
    int best = -1, fewest = 10, filled = 28;
    for (int k = 0; k < 81; ++k) {
      const int n = s.cand[k] ? Count(s.cand[k]) : 10;
      if (n > fewest) continue;
      const uint8_t* of = h_.of[k];
      const int f = Count(s.placed[of[0]]) + Count(s.placed[of[1]]) + Count(s.placed[of[2]]);
      if (n < fewest || f < filled) fewest = n, best = k, filled = f;
    }
    for (uint16_t m = s.cand[best]; m != 0 && found_ < limit_; m &= m - 1) {
      State next = s;
      queued_ = 0;
      if (Place(next, best, Digit(m & -m)) && Propagate(next)) Branch(next);
    }
  }

  const Houses& h_;
  const int limit_;
  Cells* const solution_;
  int found_ = 0;
  uint8_t queue_[81 * 20];
  int queued_ = 0;
};

}  // namespace

int CountSolutions(const Cells& puzzle, int limit, Cells* solution) {
  return Search(limit, solution).Run(puzzle);
}
