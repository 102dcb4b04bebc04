// The think time: the GNU Go self-play games of the test fixtures cut at
// moves 150 and 200, seeded random games of 180 moves, and seeded random
// positions: 200 dense 19-line ones (110 to 250 stones), 50 on 9 lines (6 to
// 40 stones) and 40 on 13 lines (10 to 80 stones). For each position the
// engine chooses a move for the side to move (nothing played); prints the CPU
// time, the move, its value and a digest of the value maps behind it, then
// the median, the 90th percentile and the slowest time per board size.
//
//   engine_think_bench [--only i,j,...] [--record FILE] [--check FILE]
//
// --record writes the moves, values and digests; --check compares them with
// such a file and exits 1 on any difference. ThinkBenchRecord.txt beside
// this file holds them as the engine chose them once the judgment and the
// local search followed their steps (written with --record): a faster think
// must leave every line the same.
//
// Goal: no think over 2 s of processor time. The dense family has 200 seeds
// (1001 to 1200, 120 before) so that the dense positions that went over it
// outside the set are in it (dense1164@115: 2.23 s before the judgment and
// local-search changes). The 318 positions side by side on a loaded 15-core
// machine, before / after those changes: median 0.383 / 0.392 s, 90% 1.011 /
// 1.169 s, slowest 2.234 / 3.339 s, total 150 / 168 s; 1 / 7 thinks over
// 2 s. perf on dense1160@111 (1.3 / 3.3 s): the local re-evaluation search
// took about 0.6 s before and 2.6 s after, nearly all in its leaves'
// position analyses. Leaving out either its replies around the side's own
// previous move (the game's last at depth one) or its search without the
// caller's bounds halves the six slowest thinks; both are the search's own
// steps, so the goal needs faster analyses.
// Where dense1160@111's think goes (callgrind, 10.68 billion instructions;
// perf agrees): the local search 77%, 66% in its leaves' evaluations (2.5
// million instructions each); over the whole think the weak groups' life
// trials 52% (66,096 trials in 3,856 unit evaluations, each an influence
// pass of some 75,000 instructions and a unit analysis), the unit building
// 19% (the connection judge 9%: 947,865 point judgements), the
// evaluation's own influence step 7%. A pass is flat: the empty ratings 28%
// of it (15.2 million asked for, 76% taken from the memo's kept state, 17%
// from its entries, 6.5% scanned), the stone ratings 21%, the contact marks
// 11%, the ownership edges 6%, the spreading 5%. Each step exact, from
// 10.68: the pass giving its kept empty ratings at once instead of point by
// point (10.50), and a nested pass's stones taking the safe-string test
// before the saved position's (10.47, -2.0%). Tried and left out: the
// lone-stone scan over the codes of each point that hold a stone, kept per
// board (its instructions 604 to 727 million: the unrolled scan's offsets
// are constants), and the memo's digests compared eight at once with SSE2
// (10.55). Both binaries at once on the 15-core machine at load 7 to 8,
// twice (median / 90% / slowest CPU s for 9, 13 and 19 lines):
//   before: 0.039 / 0.141 / 0.504, 0.229 / 0.623 / 0.988,
//     0.371 / 0.947 / 1.957 (total 119.6 s, none over 2 s); again 0.038 /
//     0.141 / 0.501, 0.229 / 0.626 / 0.986, 0.368 / 0.941 / 1.973 (117.9 s)
//   after:  0.038 / 0.140 / 0.495, 0.226 / 0.621 / 0.967,
//     0.363 / 0.922 / 1.890 (total 115.9 s, none over 2 s); again 0.038 /
//     0.139 / 0.502, 0.223 / 0.621 / 0.969, 0.353 / 0.911 / 1.880 (114.1 s)
// A position's time is 0.972 of what it was at the geometric mean (both
// runs), the ten slowest together 0.93 and 0.97; the slowest is
// dense1160@111 in all four. Alone at load 4 the binary from before took
// 2.043 s for dense1115@166 (1 over 2 s); at the load of the figures above
// the set stays under 2 s with either, so the load, not the change, decides
// the count here. A larger gain needs the life trials' passes to redo only
// what a trial changes.
// Then the judgment read the eye shapes' vital points, the settlement and
// the exchanges their readings, and the shape rules their further rows:
// the record changed (36 moves, 62 values, 210 digests) and the think grew
// by 7% (median / 90% / slowest, both binaries at once, load 4, twice):
//   before: 0.038 / 0.142 / 0.504, 0.225 / 0.616 / 0.975, 0.357 / 0.906 /
//     1.897 (114.2 s); again 0.038 / 0.140 / 0.496, 0.227 / 0.618 / 0.974,
//     0.357 / 0.913 / 1.878 (114.4 s)
//   after:  0.044 / 0.169 / 0.304, 0.231 / 0.629 / 1.174, 0.357 / 1.035 /
//     2.080 (122.2 s); again 0.044 / 0.167 / 0.303, 0.236 / 0.632 / 1.177,
//     0.365 / 1.035 / 2.093 (122.8 s)
// One think is over 2 s: dense1081@160 (1.85 to 2.08 s), whose move, value
// and maps the second-line rows leave as they were; their own matching
// takes no measurable time there: the values they give inside the local
// search let it read more lines.
// Then the local search left out the analysis of a child none of whose
// possible values (its line's value for each analysis value, 0 to 255)
// improves its depth's best: every line the same, 3.6% fewer analyses and
// 3.0% fewer instructions in dense1081@160's think (callgrind, the think
// alone: 11.06 to 10.73 billion). Both binaries at once, load 1 to 2, twice
// (median / 90% / slowest CPU s for 9, 13 and 19 lines):
//   before: 0.044 / 0.168 / 0.305, 0.230 / 0.626 / 1.172, 0.360 / 1.027 /
//     2.070 (122.4 s); again 0.044 / 0.169 / 0.306, 0.233 / 0.635 / 1.177,
//     0.360 / 1.034 / 2.084 (122.5 s)
//   after:  0.043 / 0.162 / 0.297, 0.223 / 0.601 / 1.132, 0.353 / 1.007 /
//     2.007 (118.5 s); again 0.043 / 0.163 / 0.299, 0.223 / 0.605 / 1.135,
//     0.350 / 1.001 / 2.013 (118.4 s)
// A position's time is 0.97 of what it was at the geometric mean (both
// runs); dense1081@160 is still the one think over 2 s (three times side by
// side: 2.07 to 2.08 s before, 2.02 s after; dense1160@111 1.77 and 1.69 s).
// There the weak groups' life trials give a life of 24 or more in 89% of
// cases, their danger then 0 whatever the life; but a trial's analysis
// leaves unit records and point states that later passes read, so no trial
// is left out. The stone keys of the rating scan read through locals took
// more instructions (10.80 billion against 10.77), and are not kept.
//
// The widened set (238 positions), release build, shared 8-core machine,
// three runs at once (median / 90% / slowest CPU s per think):
//   before the trials read marked follow-up points: 1.18 / 4.72 / 24.7
//   every marked follow-up point read:              11.3 / 53.4 / 133.5
//   only the readings that could beat the best:     6.25 / 30.2 / 60.3
// The same set on a machine at load 20 to 30: 4.23 / 19.3 / 46.7 s, and
// 4.54 / 20.7 / 50.2 s once a search node's position is not rebuilt
// between its children, patterns are read by bytes and a point keeps eight
// rated neighbourhoods: the load hides the change. Run side by side on 11
// positions the two take 93.9 and 83.0 s (dense1017@125: 46.6 and 42.8 s);
// callgrind counts 8.48 and 7.60 billion instructions for dense1011@202's
// think, 8.60 and 6.81 for thirteen3012@74's.
// The same set on six cores of a shared machine, each core running four
// positions with one binary and then the same four with the other
// (median / 90% / slowest CPU s per think for 9, 13 and 19 lines):
//   before the room scan took its stones as bits: 0.37 / 1.26 / 2.65,
//     2.72 / 7.74 / 16.0, 4.47 / 15.1 / 29.3 (total 1107 s, 129 over 2 s)
//   after:                                        0.39 / 1.16 / 2.51,
//     2.56 / 7.18 / 14.7, 3.83 / 13.2 / 29.3 (total 1006 s, 126 over 2 s)
// A position's time is 0.92 of what it was at the median. callgrind counts
// the same instructions (24.17 and 24.23 billion for random2@180's think,
// 26.05 and 26.05 for thirteen3008@74's): the scan lost mispredicted
// branches, not work.
// The same way on three cores of a busier machine, before and after the
// influence pass's steps, the liberty counts and the scans for a chain's
// neighbours took their points as bits:
//   before: 0.56 / 1.53 / 3.93, 3.57 / 11.0 / 22.4,
//     4.70 / 15.5 / 27.4 (total 1177 s, 132 over 2 s)
//   after:  0.39 / 1.07 / 2.85, 2.87 / 9.26 / 19.8,
//     4.19 / 14.0 / 25.8 (total 1047 s, 126 over 2 s)
// A position's time is 0.73, 0.86 and 0.89 of what it was at the median
// for 9, 13 and 19 lines; callgrind counts 24.23 and 22.74 billion
// instructions for random2@180's think, 26.05 and 21.40 for
// thirteen3008@74's.
// The same way on four cores, each core running four positions with one
// binary and then the same four with the other (in turn first), before and
// after the unit and room scans, the changed-string marks, the pass's
// lone-stone and spreading steps and the connection judge's diagonal pairs
// visited only the points that can act:
//   before: 0.33 / 1.17 / 2.60, 2.83 / 9.86 / 16.3,
//     3.83 / 13.5 / 26.6 (total 995 s, 121 over 2 s)
//   after:  0.30 / 1.08 / 2.01, 2.47 / 8.35 / 14.9,
//     3.28 / 11.6 / 20.5 (total 841 s, 113 over 2 s)
// and, with the unit merges' relabels by bits and edge masks spread from
// their bits too, on a quieter machine:
//   before: 0.27 / 0.79 / 1.81, 2.29 / 6.16 / 12.7,
//     3.50 / 10.5 / 22.5 (total 840 s, 113 over 2 s)
//   after:  0.23 / 0.66 / 1.57, 2.00 / 5.30 / 11.0,
//     2.89 / 9.11 / 19.7 (total 705 s, 102 over 2 s)
// A position's time is 0.85, 0.84 and 0.84 of what it was at the median
// for 9, 13 and 19 lines; callgrind counts 5.19 and 4.35 billion
// instructions for thirteen3007@62's think with the replay of its moves
// (before the last step), 4.20 and 3.21 for dense1021@208's.
// The same way on four cores of a machine at load 12 to 18, before and
// after the empty-rating memo's key digest lost its chain of multiplies,
// its keys were compared word by word and the connection judge's turns
// waited for the frames passed at once:
//   before: 0.26 / 1.07 / 1.89, 2.32 / 7.61 / 11.4,
//     3.22 / 12.5 / 20.6 (total 829 s, 113 over 2 s)
//   after:  0.27 / 1.09 / 1.82, 2.38 / 7.38 / 11.0,
//     3.36 / 12.6 / 21.7 (total 839 s, 110 over 2 s)
// A position's time is 0.99, 0.98 and 1.00 of what it was at the median
// for 9, 13 and 19 lines (0.996 over all): the load hides the change. The
// eight slowest, run twice with each binary in turn, take 141.9 and
// 138.9 s. perf puts the key digest at 2.7% of dense1031@110's think before
// and 0.9% after, the key compare at 2.7% and 1.2%, the frame turns at 2.3%
// and 1.7%.
// The kill trials' influence passes are still a third of a slow think; the
// trials' state copies are under 1% of the time (callgrind counts each
// copied byte of them as an instruction).
// The same way on four cores of a machine at load 3 to 9, before and
// after the group kills of a pass over the units remembered their last
// influence pass and gave its outputs again for the same inputs:
//   before: 0.29 / 0.81 / 1.71, 2.15 / 6.92 / 12.3,
//     3.01 / 9.64 / 20.6 (total 766 s, 112 over 2 s)
//   after:  0.29 / 0.82 / 1.69, 2.20 / 6.80 / 12.0,
//     2.76 / 9.25 / 19.6 (total 711 s, 108 over 2 s)
// A position's time is 1.00, 1.00 and 0.93 of what it was at the median
// for 9, 13 and 19 lines (0.96 over all). In dense1031@110's think 51064
// of the 61482 group kills' passes meet the inputs of the one before
// (only the killed count differs, which they do not read) and are given
// again; those passes were a tenth of the think. The weak groups' life
// trials (91025 passes there, a quarter of the think) never meet the same
// inputs twice: each trial leaves its point states behind, and a pass run
// again over the ratings of an earlier one changes some of them (about
// three points a pass lie more than two lines from any point it rates
// afresh), so such a pass cannot yet be limited to what its trial changed.
// The same way on eight cores of a machine at load 4 to 5, before and after
// the scan left out the follow-up readings of a candidate that cannot reach
// the best found so far (its value is then only known to be below it, and
// is valued again if a later best is lower):
//   before: 0.23 / 0.85 / 1.62, 2.10 / 5.55 / 14.6,
//     2.72 / 7.93 / 18.2 (total 682 s, 107 over 2 s)
//   after:  0.08 / 0.43 / 0.76, 0.57 / 1.74 / 4.23,
//     0.78 / 2.51 / 3.84 (total 198 s, 29 over 2 s)
// A position's time is 0.44, 0.28 and 0.37 of what it was at the median
// for 9, 13 and 19 lines. In dense1031@110's think 97 of its 120 readings
// were of candidates below the best. What is left of a slow think: the
// readings that can still reach the best (about half), and the slow
// re-check of the best candidate, which values each of its follow-up
// points again (a third to a half). Valuing a point again only lowers its
// two move values unless the point is to be evaluated in full, so the
// re-check leaves out the points whose formula cannot reach the best
// with any lower pair of values. The same way, before and after:
//   before: 0.08 / 0.44 / 0.92, 0.53 / 1.64 / 3.36,
//     0.77 / 2.19 / 4.06 (total 190 s, 25 over 2 s)
//   after:  0.07 / 0.28 / 0.83, 0.43 / 1.36 / 2.60,
//     0.74 / 2.05 / 4.03 (total 162 s, 16 over 2 s)
// A position's time is 0.90, 0.92 and 0.96 of what it was at the median.
// In dense1055@160, now the slowest, two thirds of the think are the
// scan's readings that can reach the best.
// The local search then took bounds from its caller: a value at or below
// the one whose formula cannot raise the candidate's best (or reach the
// floor), and one at or above the present move value, which the reading
// keeps when lower, need not be told apart from their bound. On a slower
// machine, ten cores each running its share of the set with the binary from
// before the scan left out any reading and then with the bounded one,
// twice, the faster run of each kept:
//   before: 0.80 / 2.23 / 6.23, 7.63 / 17.3 / 39.5,
//     9.11 / 28.0 / 68.8 (total 2283 s, 159 over 2 s)
//   after:  0.18 / 0.41 / 1.69, 0.86 / 1.90 / 2.47,
//     1.91 / 3.95 / 7.08 (total 356 s, 73 over 2 s)
// A position's time is 0.21, 0.13 and 0.23 of what it was at the median
// for 9, 13 and 19 lines. The bounds alone, the set on twelve cores at
// once, one run each: total 632 s before and 415 s after, 112 and 82 over
// 2 s. What is left of a slow think (dense1041@113): two thirds its
// readings, some 30 local searches of 5 to 275 leaves, many of them with a
// bound one apart from the other, a fifth the evaluations of the marked
// points before the scan, and each leaf a whole evaluation whose weak groups'
// life trials are two thirds of it. Counted there: 34 searches and 1,815
// leaf evaluations (994 of them at the last ply), some 2.2 ms each. Within a
// search 5% of the leaves repeat a board and 1.5% its whole state (board,
// chain ids, header and value), none across the searches: a store of leaf
// values would save under 2%. A cut once a node reaches the highest value a
// line can take never fires on the five slowest positions.
// The same think's influence passes: 2,580 that value a leaf or a point,
// and inside those 16,783 life trials of weak groups, 12,126 kills of the
// second kill pass and 2,580 passes after the marked kills. 95% have an
// earlier pass with the same strings killed; against the last such pass the
// inputs differ at 19 points (2.8 of them stones), the writes at 10 of the
// 361, and 78 points lie within two of a changed input (107 within three).
// A pass updated from that one would redo some fifth to a third of the
// board. The second kill pass met a trial state seen before in 15,003 of
// its 22,639 kills, 10,513 times the last one: with the last sixteen
// remembered the think takes 12.27 billion instructions instead of 12.82
// (callgrind), dense1046@110's 10.82 and 10.81. Profile-guided
// optimisation, trained on 30 other positions of the set, left the time as
// it was (0.87 to 1.11 of it over five runs side by side, median 1.01).
// With the replies that last cut a line off at a depth tried first there,
// the set's searches value 100,187 leaves instead of 104,619 (4.2% fewer);
// callgrind counts 12.13 billion instructions for dense1041@113's think
// instead of 12.27, 11.05 for dense1067@123's instead of 12.15 and 1.339
// for thirteen3016@80's instead of 1.408. Such replies kept from one
// search to the next saved 2.2% more leaves on the 40 slowest positions,
// but the instructions went both ways (11.86, 10.49 and 1.334 billion
// against the 11.77, 10.59 and 1.324 below), so they are not kept. The spreading, the shrinking
// fives and the invalidation visits on point bits then: 11.77, 10.59 and
// 1.324 billion. Twelve positions at a time, the whole set took 374 s
// before both steps and 371 s after (76 and 78 over 2 s, slowest 6.5 and
// 5.6 s): this machine's noise is as large as the change.
// Then, each step exact, callgrind's counts for dense1067@123, dense1041@113
// and thirteen3016@80 (billions of instructions, from 10.59, 11.77, 1.324):
//   the stone and lone-stone ratings' invalidations in one flush, and the
//   contact marks' open points read from bit sets of the board: 9.87, 11.51,
//   1.314; the tactical reader keeping the position after each prefix of its
//   path (alone 10.52, 11.40, 1.289); the unit building's inner-point cases
//   read once, its shadowed codes as bits, its needless room scans left out
//   and the pattern turns done a ring at a time (alone 9.93, 10.80, 1.250);
//   all of them: 9.14, 10.17, 1.204; then the unit analysis walking its
//   relations a byte at a time, annexing and linking from only the points
//   that can act (alone 8.81, 9.86, 1.166), and the open and south-stone
//   shapes reading their cells once (alone 9.08, 10.11, 1.201): 8.75, 9.80,
//   1.163 (-17%, -17%, -12%).
// Twelve positions at a time, each binary twice in turn, the set took 369 s
// and 374 s before, 319 s and 324 s after (73 and 73 over 2 s, 63 and 60;
// slowest 6.7 and 6.1 s, 5.6 and 5.4 s); a position's time is 0.86 and
// 0.85 of what it was at the geometric mean. Per board size (median / 90%
// / slowest, second run): 9 lines 0.19 / 0.56 / 1.99 and 0.16 / 0.44 /
// 1.36, 13 lines 0.96 / 1.96 / 3.10 and 0.78 / 1.65 / 2.94, 19 lines
// 1.80 / 4.40 / 6.11 and 1.69 / 3.86 / 5.35.
// Then, each step exact (from 8.73, 9.80, 1.159): the pass's walks over only
// the points that can act, its byte writes from bit sets and the contact
// marks judging the closed points first (alone 7.74 for dense1067@123); the
// empty ratings' memo digests kept per row (8.40); the unit analysis and
// capture follow-up on bits (8.55); the move trials' state copied once and
// up to the fills (8.60); the lone-stone scan unrolled (8.61); the room
// scan's records by slot (8.65): 6.89, 7.95, 0.958 (-21%, -19%, -17%). The
// weak groups' life trials still run 29,043 passes in dense1067@123's think;
// a trial's ratings and states differ from those of a pass that kills only
// the dead candidates on 13.7 of 361 points, all within 7 lines of the
// killed stones. Twelve positions at a time, each binary twice in turn, the
// set took 302 s and 309 s before, 254 s and 262 s after (52 and 55 over
// 2 s, 42 and 46; slowest 4.83 and 4.94 s, 4.30 and 3.94 s); 0.86 and 0.87
// at the geometric mean. Per board size (second run): 9 lines 0.15 / 0.39
// / 1.41 and 0.14 / 0.39 / 1.35, 13 lines 0.78 / 1.75 / 2.62 and 0.65 /
// 1.34 / 2.21, 19 lines 1.54 / 3.79 / 4.94 and 1.37 / 3.12 / 3.94.
// Then, each step exact (from 6.88, 7.95, 0.959): the empty ratings' memo
// keys and kept ratings cut to the cells the scan reads (alone 6.54 for
// dense1067@123); the eye test's tried moves skipped where the neighbours
// settle them or nothing reads them (6.64); the state guard and the move
// trials writing the parts a trial seldom changes only when they differ
// (6.69); the pass keeping its board sets across trials and flushing the
// kills with its own invalidations (6.66); the unit building over point
// sets (6.84); the eye shapes' turned steps from a table (6.83): 5.83,
// 6.86, 0.802 (-15%, -14%, -16%). Sixteen memo buckets per point took
// fewer instructions but were slower by the clock (a 2.1 MB table). Twelve
// positions at a time, each binary twice in turn, the set took 269 s and
// 274 s before, 228 s and 239 s after (49 and 46 over 2 s, 31 and 33;
// slowest 4.73 and 4.86 s, 3.95 and 3.94 s); 0.88 and 0.89 at the
// geometric mean. Per board size (second run): 9 lines 0.13 / 0.42 / 1.17
// and 0.12 / 0.34 / 1.07, 13 lines 0.64 / 1.50 / 2.22 and 0.62 / 1.36 /
// 2.00, 19 lines 1.41 / 3.21 / 4.86 and 1.25 / 2.62 / 3.94.
// Then, each step exact and each area counted alone (from 5.84 for
// dense1067@123, 0.803 for thirteen3016@80): kept empty ratings for the
// four most recent key states (5.82, 0.791); the bit sets' walks and byte
// compares without dead instructions (5.72, 0.784); the unit analysis'
// record reset by counts and the shape pass's cells from kept columns and
// rows (5.77, 0.796); the room scans' far codes taken after the shadows
// and the connection judge's passed frames worked out per colour (5.75,
// 0.795); then, on 19 lines, the ownership edges visiting only the points
// the gap rule can change: 5.47 and 0.755 (-6%, -6%; dense1041@113 6.86
// and 6.37). Twelve at a time, each binary twice in turn, the set took
// 209 s and 222 s before, 194 s and 213 s after (28 and 26 over 2 s, 17
// and 24; slowest 3.70 and 3.97 s, 3.31 and 3.28 s); 0.94 and 0.98 at the
// geometric mean. Per board size (second run): 9 lines 0.11 / 0.31 / 1.03
// and 0.11 / 0.35 / 1.52, 13 lines 0.52 / 1.11 / 1.88 and 0.57 / 1.15 /
// 1.83, 19 lines 1.12 / 2.40 / 3.97 and 1.06 / 2.35 / 3.28: the machine's
// load moves single times by some 15%.
// Then, each step exact (from 5.46 for dense1067@123, 0.755 for
// thirteen3016@80 and 6.37 for dense1041@113): the closed points' eye
// tests of the first walk on a board kept by the engine, every later pass
// on that board taking a point's judgement when nothing in its square
// changed, found with whole-board sets; several range sets of a map from
// one scan and the marks cleared from the states in one pass (alone 5.43
// and 0.752): 5.12, 0.731 and 6.17 (-6%, -3%, -3%); then the ownership
// edges of the first pass on a board taken where nothing they read
// changed: 5.07, 0.729 and 6.12. Before that last step, twelve at a time,
// each binary twice in turn on a busier machine, the set took 224 s and 224 s
// before, 213 s and 219 s after (31 and 27 over 2 s, 24 and 28; slowest
// 3.82 and 3.48 s, 3.57 and 3.88 s); 0.965 and 0.980 at the geometric
// mean. Per board size (second run): 9 lines 0.13 / 0.31 / 1.20 and
// 0.12 / 0.33 / 1.17, 13 lines 0.56 / 1.20 / 2.31 and 0.57 / 1.27 / 1.84,
// 19 lines 1.17 / 2.59 / 3.48 and 1.17 / 2.45 / 3.88. Alone on an idle
// machine one position's think moves by a third from run to run
// (dense1041@113: 2.36 to 3.36 s with the same binary).
// The same binary on a quieter machine (AMD EPYC, load under 2), every line
// the same, median / 90% / slowest CPU s per think for 9, 13 and 19 lines:
//   two at a time:    0.03 / 0.10 / 0.41, 0.17 / 0.38 / 0.61,
//     0.31 / 0.72 / 1.16 (total 64 s, none over 2 s)
//   twelve at a time: 0.04 / 0.12 / 0.38, 0.18 / 0.36 / 0.64,
//     0.33 / 0.78 / 1.14 (total 67 s), and again 0.04 / 0.12 / 0.39,
//     0.19 / 0.44 / 0.83, 0.41 / 0.94 / 1.44 (total 83 s)
//   fifteen at a time: 0.04 / 0.13 / 0.56, 0.19 / 0.45 / 0.67,
//     0.39 / 0.89 / 1.61 (total 80 s)
// Alone, the seven slowest took 1.07 to 1.41 s over three runs. On that
// machine the engine of the set's first 28 positions only (the games, before
// the trials read marked follow-up points), alone, took median 0.39 s,
// slowest 3.27 s, total 21.5 s; this binary takes 0.12, 0.70 and 5.4 s on
// those 28.
// Figures of the 28 games and random games alone, on the same machine
// (load about 5), both binaries
// run back to back, every line the same:
//   every rating scanned, invalidation stone by stone:
//     median 0.55 s, slowest 6.4 s, total 40 s
//   invalidation batched as point bits, empty ratings remembered per point:
//     median 0.28 s, slowest 3.3 s, total 19 s
// (random6@180 under callgrind: 11.2 and 7.0 billion instructions).
// On a slower idle 8-core machine, the release build (RelWithDebInfo):
//   the engine at -O2:                median 0.36 s, slowest 3.8-4.2 s, total 24-26 s
//   at -O3 with link-time optimisation: median 0.33 s, slowest 3.5-3.6 s, total 22 s

#include "tests/engine/AccuracyMeasure.h"
#include "tests/engine/RandomPlay.h"
#include "tests/engine/ThinkRecord.h"

#include "engine/NuvradEngine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Position {
    std::string name;
    int size = 19;
    std::vector<std::int32_t> moves;  // black first, alternating, 0 = pass
};

// A seeded random game on a `size` board, played until `stones` stones stand
// on it (or `maxMoves` moves were played); named by its seed and stone count.
Position randomGame(const std::string& prefix, int size, unsigned seed, int stones, int maxMoves) {
    nuvrad::NuvradEngine engine;
    engine.FirstInitial();
    engine.NewEvent(size);
    std::mt19937 rng(seed);
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    Position p{{}, size, {}};
    int onBoard = 0;
    for (int m = 0; m < maxMoves && onBoard < stones; ++m) {
        const int colour = 1 + m % 2;
        const std::int32_t xy = enginetest::randomLegalPoint(engine, size, colour, rng);
        count = 0;
        engine.SetMove(xy, colour, &count, captured.data());
        p.moves.push_back(xy);
        if (xy != 0) onBoard += 1 - count;
    }
    p.name = prefix + std::to_string(seed) + "@" + std::to_string(onBoard);
    return p;
}

std::vector<Position> positions() {
    std::vector<Position> out;
    std::ifstream in(ENGINE_FIXTURE_DIR "/gnugo_games.txt");
    std::ostringstream text;
    text << in.rdbuf();
    int game = 0;
    for (const enginetest::FinishedGame& g : enginetest::readGames(text.str())) {
        if (g.size != 19) continue;
        ++game;
        for (std::size_t cut : {std::size_t{150}, std::size_t{200}})
            if (g.moves.size() > cut)
                out.push_back({"gnugo" + std::to_string(game) + "@" + std::to_string(cut), 19,
                               std::vector<std::int32_t>(g.moves.begin(), g.moves.begin() + static_cast<long>(cut))});
    }
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Position p = randomGame("random", 19, seed, 361, 180);
        p.name = "random" + std::to_string(seed) + "@180";
        out.push_back(std::move(p));
    }
    // Dense 19-line positions of 110 to 250 stones, sparse and middling
    // 9-line (6 to 40 stones) and 13-line (10 to 80 stones) positions.
    struct Family {
        const char* prefix;
        int size;
        unsigned firstSeed;
        int count;
        int fewest;
        int most;
    };
    for (const Family& f : {Family{"dense", 19, 1001, 200, 110, 250}, Family{"nine", 9, 2001, 50, 6, 40},
                            Family{"thirteen", 13, 3001, 40, 10, 80}}) {
        for (int i = 0; i < f.count; ++i) {
            const unsigned seed = f.firstSeed + static_cast<unsigned>(i);
            std::mt19937 pick(seed);
            const int stones = std::uniform_int_distribution<int>(f.fewest, f.most)(pick);
            out.push_back(randomGame(f.prefix, f.size, seed, stones, 4 * f.size * f.size));
        }
    }
    return out;
}

std::string point(int xy) { return xy == 0 ? "pass" : std::to_string(xy & 0xFF) + "," + std::to_string(xy >> 8); }

}  // namespace

int main(int argc, char** argv) {
    std::set<std::size_t> only;
    std::string record;
    std::string check;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            std::istringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');)
                only.insert(static_cast<std::size_t>(std::atoi(item.c_str())));
        } else if (arg == "--record" && i + 1 < argc) {
            record = argv[++i];
        } else if (arg == "--check" && i + 1 < argc) {
            check = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--only i,j,...] [--record FILE] [--check FILE]\n", argv[0]);
            return 2;
        }
    }
    std::map<std::string, std::string> expected;
    if (!check.empty()) {
        std::ifstream in(check);
        for (std::string line; std::getline(in, line);)
            if (const std::size_t space = line.find(' '); space != std::string::npos)
                expected[line.substr(0, space)] = line.substr(space + 1);
        if (expected.empty()) {
            std::fprintf(stderr, "nothing to check in %s\n", check.c_str());
            return 2;
        }
    }
    std::ofstream out;
    if (!record.empty()) out.open(record);
    const std::vector<Position> all = positions();
    std::vector<double> times;
    std::vector<int> sizes;
    int differences = 0;
    std::printf("%3s %-16s %9s %7s %6s %16s\n", "#", "position", "cpu s", "move", "value", "maps");
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!only.empty() && !only.count(i)) continue;
        const enginetest::ThinkOutcome o = enginetest::thinkAfter(all[i].size, all[i].moves);
        times.push_back(o.cpuSeconds);
        sizes.push_back(all[i].size);
        char result[64];
        std::snprintf(result, sizeof result, "%s %d %016llx", point(o.move).c_str(), o.value,
                      static_cast<unsigned long long>(o.maps));
        std::printf("%3zu %-16s %9.3f %7s %6d %016llx", i, all[i].name.c_str(), o.cpuSeconds, point(o.move).c_str(),
                    o.value, static_cast<unsigned long long>(o.maps));
        if (!check.empty()) {
            const auto at = expected.find(all[i].name);
            const bool same = at != expected.end() && at->second == result;
            differences += same ? 0 : 1;
            std::printf("  %s",
                        same ? "same" : ("DIFFERS from " + (at == expected.end() ? "nothing" : at->second)).c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
        if (out) out << all[i].name << ' ' << result << '\n';
    }
    if (times.empty()) return 2;
    for (const int size : {9, 13, 19, 0}) {
        std::vector<double> sorted;
        for (std::size_t k = 0; k < times.size(); ++k)
            if (size == 0 || sizes[k] == size) sorted.push_back(times[k]);
        if (sorted.empty()) continue;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (double t : sorted) total += t;
        std::printf("%-9s positions %3zu  median %.3f s  90%% %.3f s  slowest %.3f s  total %.1f s\n",
                    size == 0 ? "all" : (std::to_string(size) + " lines").c_str(), sorted.size(),
                    sorted[sorted.size() / 2], sorted[std::min(sorted.size() - 1, sorted.size() * 9 / 10)],
                    sorted.back(), total);
    }
    if (!check.empty()) std::printf("%d differing\n", differences);
    return differences == 0 ? 0 : 1;
}
