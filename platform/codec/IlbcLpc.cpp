/*
 * Turns windowed speech into a prediction filter, converts that filter to line spectral
 * frequencies and back, quantises them, and runs the filters over samples. lpcToLsf finds the ten
 * frequencies by searching for sign changes of two polynomials, and lsfToLpc multiplies them out
 * again. quantiseLsf and dequantiseLsf walk one flat codebook in the same order. Filter memory
 * lives with the caller, in the FilterState that allPole and analysisFilter update, so blocks of a
 * signal must be passed in order.
 */
#include "IlbcLpc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::codec::ilbc {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLagBandwidthHz = 60.0;
constexpr double kNoiseFloor = 1.0001;
constexpr int kRootGrid = 512;
constexpr int kBisections = 24;

// Half-degree symmetric polynomials of the sum and difference filters with
// their trivial roots at z = -1 and z = 1 divided out.
struct LsfPolynomials {
    std::array<double, 6> sum{};
    std::array<double, 6> difference{};
};

LsfPolynomials lsfPolynomials(const Lpc& a) {
    LsfPolynomials poly;
    double prevSum = 0;
    double prevDiff = 0;
    for (int i = 0; i <= 5; ++i) {
        // The sum filter is A(z) plus its mirror image, the difference filter A(z) minus it, so
        // coefficient i pairs with 11 - i; a[11] does not exist and counts as 0.
        const double mirrored = i == 0 ? 0.0 : a[kOrder + 1 - i];
        prevSum = (a[i] + mirrored) - prevSum;
        prevDiff = (a[i] - mirrored) + prevDiff;
        poly.sum[i] = prevSum;
        poly.difference[i] = prevDiff;
    }
    return poly;
}

// e^{j5w} C(e^{jw}) of a symmetric degree-10 polynomial, a real sum of
// Chebyshev polynomials of x = cos(w) (Clenshaw's recurrence).
double evaluate(const std::array<double, 6>& c, double x) {
    double b1 = 0;
    double b2 = 0;
    for (int m = 5; m >= 1; --m) {
        const double b0 = 2.0 * c[5 - m] + 2.0 * x * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    return c[5] + x * b1 - b2;
}

// cos(w) on a grid of w from 0 to pi.
const std::array<double, kRootGrid + 1>& rootGrid() {
    static const std::array<double, kRootGrid + 1> grid = [] {
        std::array<double, kRootGrid + 1> g{};
        for (int j = 0; j <= kRootGrid; ++j) g[j] = std::cos(kPi * j / kRootGrid);
        return g;
    }();
    return grid;
}

// A root between two points of x (cos w) where c changes sign.
double bisect(const std::array<double, 6>& c, double low, double high) {
    double fLow = evaluate(c, low);
    for (int i = 0; i < kBisections; ++i) {
        const double mid = 0.5 * (low + high);
        const double fMid = evaluate(c, mid);
        // The sign at low is kept, so the change of sign stays between the two points whichever of
        // them is larger; lpcToLsf passes the larger x as low.
        if ((fMid < 0) == (fLow < 0)) {
            low = mid;
            fLow = fMid;
        } else {
            high = mid;
        }
    }
    return 0.5 * (low + high);
}

// Product of the second-order factors 1 - 2 cos(w) z^-1 + z^-2 of every
// other frequency, starting at `first`.
std::array<double, kOrder + 1> factorProduct(const Lsf& lsf, int first) {
    std::array<double, kOrder + 1> poly{};
    poly[0] = 1.0;
    int degree = 0;
    for (int i = first; i < kOrder; i += 2) {
        const double c = -2.0 * std::cos(double(lsf[i]));
        // From the top down, so poly[k - 1] and poly[k - 2] still hold the values from before this
        // factor.
        for (int k = degree + 2; k >= 0; --k) {
            double v = poly[k];
            if (k >= 1) v += c * poly[k - 1];
            if (k >= 2) v += poly[k - 2];
            poly[k] = v;
        }
        degree += 2;
    }
    return poly;
}

}  // namespace

Lpc analyse(const float* windowed, int count) {
    std::array<double, kOrder + 1> r{};
    for (int lag = 0; lag <= kOrder; ++lag) {
        double sum = 0;
        for (int n = lag; n < count; ++n) sum += double(windowed[n]) * windowed[n - lag];
        // Lag 10 gives a spread of about 0.47 and so a factor of about 0.895, while lag 0 is left
        // as it is.
        const double spread = 2.0 * kPi * kLagBandwidthHz * lag / 8000.0;
        r[lag] = sum * std::exp(-0.5 * spread * spread);
    }
    r[0] *= kNoiseFloor;

    Lpc a{};
    a[0] = 1.0f;
    if (r[0] <= 0) return a;
    std::array<double, kOrder + 1> coef{};
    coef[0] = 1.0;
    double error = r[0];
    for (int i = 1; i <= kOrder; ++i) {
        double acc = r[i];
        for (int j = 1; j < i; ++j) acc += coef[j] * r[i - j];
        const double k = -acc / error;
        // The update reads coef[j] and coef[i - j] of the previous order, so it writes to a copy
        // rather than in place.
        std::array<double, kOrder + 1> next = coef;
        for (int j = 1; j < i; ++j) next[j] = coef[j] + k * coef[i - j];
        next[i] = k;
        coef = next;
        error *= 1.0 - k * k;
        // With no prediction error left, a further step would divide by zero or a negative value;
        // the higher coefficients stay 0.
        if (error <= 0) break;
    }
    for (int i = 1; i <= kOrder; ++i) a[i] = float(coef[i]);
    return a;
}

Lpc expandBandwidth(const Lpc& a, float chirp) {
    Lpc out = a;
    float factor = chirp;
    for (int i = 1; i <= kOrder; ++i, factor *= chirp) out[i] = a[i] * factor;
    return out;
}

Lsf lpcToLsf(const Lpc& a, const Lsf& fallback) {
    const LsfPolynomials poly = lsfPolynomials(a);
    const auto& grid = rootGrid();
    Lsf lsf{};
    int found = 0;
    // Roots alternate between the sum and the difference polynomial,
    // starting with the sum; x = cos(w) falls as w rises.
    const std::array<double, 6>* c = &poly.sum;
    double low = grid[0];
    double fLow = evaluate(*c, low);
    for (int step = 1; step <= kRootGrid && found < kOrder;) {
        const double high = grid[step];
        const double fHigh = evaluate(*c, high);
        if ((fLow < 0) == (fHigh < 0)) {
            low = high;
            fLow = fHigh;
            ++step;
            continue;
        }
        // A root: the other polynomial's next one lies after it.
        const double root = bisect(*c, low, high);
        lsf[found++] = float(std::acos(root));
        c = found % 2 == 0 ? &poly.sum : &poly.difference;
        // step stays put, since the next root may lie in the same grid interval; the search goes
        // on from this root with the other polynomial.
        low = root;
        fLow = evaluate(*c, low);
    }
    // Fewer than ten sign changes leave the set incomplete, so the whole set is replaced, not just
    // its tail.
    return found == kOrder ? lsf : fallback;
}

Lpc lsfToLpc(const Lsf& lsf) {
    const auto sum = factorProduct(lsf, 0);
    const auto difference = factorProduct(lsf, 1);
    Lpc a{};
    for (int i = 0; i <= kOrder; ++i) {
        // (1 + z^-1) and (1 - z^-1) restore the trivial roots.
        const double p = sum[i] + (i >= 1 ? sum[i - 1] : 0.0);
        const double q = difference[i] - (i >= 1 ? difference[i - 1] : 0.0);
        // The z^-11 terms of p and q cancel in the mean, so the loop can stop at kOrder, and a[0]
        // comes out as 1.
        a[i] = float(0.5 * (p + q));
    }
    return a;
}

void stabiliseLsf(Lsf& lsf) {
    constexpr float kMinGap = 0.039f;  // 50 Hz
    constexpr float kPush = 0.0195f;
    constexpr float kLowest = 0.01f;
    constexpr float kHighest = 3.14f;
    // An out-of-order pair reaches half the gap in one pass, and a push down can narrow a pair
    // already visited, hence the second pass. Taken alone, 0.50 and 0.48 become 0.50 and 0.5195,
    // then 0.4805 and 0.539.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < kOrder - 1; ++k) {
            if (lsf[k + 1] - lsf[k] < kMinGap) {
                if (lsf[k + 1] < lsf[k]) {
                    // Out of order: the upper one moves just above the lower.
                    lsf[k + 1] = lsf[k] + kPush;
                } else {
                    lsf[k] -= kPush;
                    lsf[k + 1] += kPush;
                }
            }
            lsf[k] = std::clamp(lsf[k], kLowest, kHighest);
        }
    }
}

Lsf interpolateLsf(const Lsf& older, const Lsf& newer, float oldWeight) {
    Lsf out{};
    for (int i = 0; i < kOrder; ++i) out[i] = oldWeight * older[i] + (1.0f - oldWeight) * newer[i];
    return out;
}

std::array<int, kLsfSplits> quantiseLsf(const Lsf& lsf) {
    std::array<int, kLsfSplits> index{};
    const float* entries = kLsfCodebook;
    int offset = 0;
    for (int s = 0; s < kLsfSplits; ++s) {
        const int dim = kLsfSplitDims[s];
        float best = 0;
        for (int e = 0; e < kLsfSplitSizes[s]; ++e) {
            float distance = 0;
            for (int j = 0; j < dim; ++j) {
                const float d = lsf[offset + j] - entries[e * dim + j];
                distance += d * d;
            }
            if (e == 0 || distance < best) {
                best = distance;
                index[s] = e;
            }
        }
        // The splits start at floats 0, 192 and 576 of the codebook and at frequencies 0, 3 and 6.
        entries += kLsfSplitSizes[s] * dim;
        offset += dim;
    }
    return index;
}

Lsf dequantiseLsf(const std::array<int, kLsfSplits>& index) {
    Lsf lsf{};
    const float* entries = kLsfCodebook;
    int offset = 0;
    for (int s = 0; s < kLsfSplits; ++s) {
        const int dim = kLsfSplitDims[s];
        for (int j = 0; j < dim; ++j) lsf[offset + j] = entries[index[s] * dim + j];
        entries += kLsfSplitSizes[s] * dim;
        offset += dim;
    }
    return lsf;
}

void allPole(const Lpc& a, float* x, int count, FilterState& past) {
    for (int n = 0; n < count; ++n) {
        float y = x[n];
        // x[n - k] is already an output here, since the block is overwritten from the front;
        // before the block, past[9] is the newest sample. a[0] is taken as 1.
        for (int k = 1; k <= kOrder; ++k) y -= a[k] * (n - k >= 0 ? x[n - k] : past[kOrder + n - k]);
        x[n] = y;
    }
    for (int i = 0; i < kOrder; ++i) {
        // A block shorter than ten samples moves the old state up: with count 4, past[4] to
        // past[9] go to past[0] to past[5], and x[0] to x[3] follow. Rising i reads an entry
        // before overwriting it.
        const int from = count - kOrder + i;
        past[i] = from >= 0 ? x[from] : past[kOrder + from];
    }
}

// y must not overlap x: the sum reads inputs up to ten samples back, which writing y would
// replace.
void analysisFilter(const Lpc& a, const float* x, float* y, int count, FilterState& past) {
    for (int n = 0; n < count; ++n) {
        float sum = a[0] * x[n];
        for (int k = 1; k <= kOrder; ++k) sum += a[k] * (n - k >= 0 ? x[n - k] : past[kOrder + n - k]);
        y[n] = sum;
    }
    for (int i = 0; i < kOrder; ++i) {
        const int from = count - kOrder + i;
        past[i] = from >= 0 ? x[from] : past[kOrder + from];
    }
}

}  // namespace platform::codec::ilbc
