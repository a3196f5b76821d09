/*
 * Turns per-horse win probabilities into the odds tables of every bet type. One pass over ordered
 * finishes of three horses, using Harville's rule, adds up the chance of each exacta, quinella,
 * wide, trio, trifecta and paid place. Later passes mark each entry as existing or cancelled, turn
 * its chance into odds with that bet type's payback, and rank the table. The index functions fix
 * each combination's slot in record order, and both the accumulators and the tables use them, so a
 * slot means the same combination everywhere.
 */
#include "sample/SampleOdds.h"

#include <algorithm>
#include <cmath>

namespace pw::sample {
namespace {

// The combination tables always span an 18-horse field: 153 pairs, 306 ordered pairs, 816 trios
// and 4896 ordered triples.
constexpr int kMax = 18;

// Tenths of the odds for a probability with the bet type's payback, cut down
// to 0.1 as the totalisator does, at least 1.0, at most the field's width.
int OddsOf(double payback, double probability, int maxTenths) {
    // Payback 0.80 at probability 0.25 gives 32 tenths, or 3.2; probability 0.9 gives 8.88, which
    // is raised to 10. The 1e-9 keeps a product like 31.9999999 from flooring to 31.
    if (probability <= 0) {
        return maxTenths;
    }
    double tenths = std::floor(payback / probability * 10.0 + 1e-9);
    return static_cast<int>(std::clamp(tenths, 10.0, static_cast<double>(maxTenths)));
}

// Popularity by ascending odds among the entries that are on sale; equal
// odds share a rank.
void Rank(std::vector<OddsCell>& cells) {
    // lower_bound over the sorted odds lets equal odds share a rank and skips the next one: odds
    // 25, 25, 40 rank 1, 1, 3. Entries not on sale keep popularity 0.
    std::vector<int> odds;
    for (const OddsCell& c : cells) {
        if (c.exists && !c.cancelled && c.odds > 0) {
            odds.push_back(c.odds);
        }
    }
    std::sort(odds.begin(), odds.end());
    for (OddsCell& c : cells) {
        if (c.exists && !c.cancelled && c.odds > 0) {
            c.popularity =
                static_cast<int>(std::lower_bound(odds.begin(), odds.end(), c.odds) - odds.begin()) + 1;
        }
    }
}

} // namespace

int BracketOf(int horse, int n) {
    // Above 8 runners, the first 8 - r brackets take q horses and the last r take q + 1. With n =
    // 10 (q = 1, r = 2), horses 1–6 fill brackets 1–6, horses 7 and 8 give 8 - 3/2 = 7 and 8 - 2/2
    // = 7, and horses 9 and 10 land in 8.
    if (n <= 8) {
        return horse;
    }
    int q = n / 8;
    int r = n % 8;
    if (horse <= (8 - r) * q) {
        return (horse - 1) / q + 1;
    }
    return 8 - (n - horse) / (q + 1);
}

int BracketIndex(int x, int y) {
    int s = std::min(x, y);
    int d = std::abs(x - y);
    if (s < 1 || std::max(x, y) > 8) {
        return -1;
    }
    // Rows run by the smaller bracket and include the same-bracket pair, 8 + 7 + … + 1 = 36 slots:
    // (1,1) is 0, (1,8) is 7, (2,2) is 8 and (8,8) is 35.
    return 8 * s - s * (s - 1) / 2 - (8 - s) + d - 1;
}

int PairIndex(int a, int b) {
    if (a == b || std::min(a, b) < 1 || std::max(a, b) > kMax) {
        return -1;
    }
    int s = std::min(a, b);
    int d = std::abs(a - b);
    // The same row layout without equal pairs, so row s holds 18 - s slots: (1,2) is 0, (2,3) is
    // 17 and (17,18) is 152.
    return 17 * s - s * (s - 1) / 2 - (18 - s) + d - 1;
}

int ExactaIndex(int a, int b) {
    if (a == b || std::min(a, b) < 1 || std::max(a, b) > kMax) {
        return -1;
    }
    // Rows of 17 by the first horse, with the second counted as if the first were taken out: (1,2)
    // is 0, (2,1) is 17, (2,3) is 18 and (18,17) is 305.
    return (b < a ? 17 * a + b - 17 : 17 * a + b - 18) - 1;
}

int TrioIndex(int a, int b, int c) {
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    if (v[0] < 1 || v[2] > kMax || v[0] == v[1] || v[1] == v[2]) {
        return -1;
    }
    // offset[h] counts the trios whose smallest horse is below h; those whose smallest is k number
    // (18 - k)(17 - k) / 2, so offset[2] is 136 and offset[16] is 815.
    static const std::array<int, 17> offset = [] {
        std::array<int, 17> o{};
        for (int h = 2; h <= 16; ++h) {
            o[static_cast<size_t>(h)] = o[static_cast<size_t>(h - 1)] + (19 - h) * (18 - h) / 2;
        }
        return o;
    }();
    int h = v[0], x = v[1] - v[0], y = v[2] - v[0], n = 18 - h;
    // Inside the block for the smallest horse h, the other two are placed like PairIndex by their
    // distances x and y from h: (1,2,3) is 0 and (16,17,18) is 815.
    return offset[static_cast<size_t>(h)] + (n - 1) * x - x * (x - 1) / 2 - (n - x) + (y - x) - 1;
}

int TrifectaIndex(int a, int b, int c) {
    if (std::min({a, b, c}) < 1 || std::max({a, b, c}) > kMax || a == b || b == c || a == c) {
        return -1;
    }
    // b and c are renumbered 1–17 with a taken out, then placed exacta-style in blocks of 272 = 17
    // × 16 per winner: (1,2,3) is 0 and (18,17,16) is 4895.
    int b1 = b > a ? b - 1 : b;
    int c1 = c > a ? c - 1 : c;
    return (c1 < b1 ? 272 * (a - 1) + 16 * b1 + c1 - 16 : 272 * (a - 1) + 16 * b1 + c1 - 17) - 1;
}

OddsTables ComputeOdds(const std::vector<double>& win, int registered) {
    OddsTables t;
    const int n = registered;
    t.registered = n;
    auto p = [&](int h) {
        return h >= 1 && h <= static_cast<int>(win.size()) ? win[static_cast<size_t>(h - 1)] : 0.0;
    };
    // Horses past the end of win count as probability 0, so any horse without a positive chance is
    // treated as scratched.
    auto out = [&](int h) { return p(h) <= 0; };
    for (int h = 1; h <= n; ++h) {
        t.starters += out(h) ? 0 : 1;
    }
    t.bracketSold = n >= 9;
    t.placeDepth = t.starters >= 8 ? 3 : 2;

    // Probabilities of every ordered finish of the first three (Harville).
    std::vector<double> tri(4896, 0.0);
    std::array<double, kMax + 1> top{};   // in the paid places
    std::vector<double> pair(153, 0.0);   // first two, either order
    std::vector<double> widePr(153, 0.0); // both in the first three
    std::vector<double> ex(306, 0.0);
    std::vector<double> trio(816, 0.0);
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
            if (a == b || out(a) || out(b)) {
                continue;
            }
            // With chances 0.5, 0.3 and 0.2, (1,2) gets 0.5 × 0.3 / 0.5 = 0.3, and then (1,2,3)
            // gets 0.3 × 0.2 / 0.2 = 0.3. The 1e-12 floor avoids dividing by zero when one horse
            // holds all the chance.
            double pab = p(a) * p(b) / std::max(1e-12, 1.0 - p(a));
            ex[static_cast<size_t>(ExactaIndex(a, b))] = pab;
            pair[static_cast<size_t>(PairIndex(a, b))] += pab;
            if (t.placeDepth == 2) {
                top[static_cast<size_t>(a)] += pab;
                top[static_cast<size_t>(b)] += pab;
            }
            for (int c = 1; c <= n; ++c) {
                if (c == a || c == b || out(c)) {
                    continue;
                }
                double pabc = pab * p(c) / std::max(1e-12, 1.0 - p(a) - p(b));
                tri[static_cast<size_t>(TrifectaIndex(a, b, c))] = pabc;
                trio[static_cast<size_t>(TrioIndex(a, b, c))] += pabc;
                // Each triple adds to all three of its pairs, so widePr is the chance that both
                // horses finish in the first three.
                widePr[static_cast<size_t>(PairIndex(a, b))] += pabc;
                widePr[static_cast<size_t>(PairIndex(a, c))] += pabc;
                widePr[static_cast<size_t>(PairIndex(b, c))] += pabc;
                if (t.placeDepth == 3) {
                    top[static_cast<size_t>(a)] += pabc;
                    top[static_cast<size_t>(b)] += pabc;
                    top[static_cast<size_t>(c)] += pabc;
                }
            }
        }
    }

    t.win.resize(28);
    t.place.resize(28);
    for (int h = 1; h <= 28; ++h) {
        OddsCell& w = t.win[static_cast<size_t>(h - 1)];
        OddsCell& pl = t.place[static_cast<size_t>(h - 1)];
        w.horses[0] = pl.horses[0] = h;
        w.exists = pl.exists = h <= n;
        w.cancelled = pl.cancelled = h <= n && out(h);
        if (w.exists && !w.cancelled) {
            w.odds = OddsOf(0.80, p(h), 9999);
            // A place chance of 0.5 gives base 1.6, so the low odds are floor(12) = 1.2 and the
            // high odds floor(21.6) = 2.1. The high odds never fall below the low ones.
            double base = 0.80 / std::max(1e-12, top[static_cast<size_t>(h)]);
            pl.odds = std::clamp(static_cast<int>(std::floor(base * 0.75 * 10)), 10, 9999);
            pl.high = std::clamp(static_cast<int>(std::floor(base * 1.35 * 10)), pl.odds, 9999);
        }
    }
    Rank(t.win);
    Rank(t.place);

    t.bracket.resize(36);
    for (int x = 1; x <= 8; ++x) {
        for (int y = x; y <= 8; ++y) {
            OddsCell& c = t.bracket[static_cast<size_t>(BracketIndex(x, y))];
            c.horses = {x, y, 0};
            if (!t.bracketSold) {
                continue;
            }
            // A bracket pair's chance is the sum of the quinella chances of the horse pairs split
            // across the two brackets; pairs with a scratched horse add 0.
            int inX = 0, inY = 0, liveX = 0, liveY = 0;
            double prob = 0;
            for (int a = 1; a <= n; ++a) {
                if (BracketOf(a, n) == x) {
                    ++inX;
                    liveX += out(a) ? 0 : 1;
                }
                if (BracketOf(a, n) == y) {
                    ++inY;
                    liveY += out(a) ? 0 : 1;
                }
                for (int b = a + 1; b <= n; ++b) {
                    int ba = BracketOf(a, n), bb = BracketOf(b, n);
                    if ((ba == x && bb == y) || (ba == y && bb == x)) {
                        prob += pair[static_cast<size_t>(PairIndex(a, b))];
                    }
                }
            }
            // A same-bracket slot needs two registered horses and stays on sale only with two live
            // ones. A mixed pair is cancelled when either bracket has no live horse.
            c.exists = x == y ? inX >= 2 : true;
            c.cancelled = c.exists && (x == y ? liveX < 2 : liveX == 0 || liveY == 0);
            if (c.exists && !c.cancelled) {
                c.odds = OddsOf(0.775, prob, 99999);
            }
        }
    }
    Rank(t.bracket);

    t.quinella.resize(153);
    t.wide.resize(153);
    for (int a = 1; a <= kMax; ++a) {
        for (int b = a + 1; b <= kMax; ++b) {
            size_t i = static_cast<size_t>(PairIndex(a, b));
            for (OddsCell* c : {&t.quinella[i], &t.wide[i]}) {
                c->horses = {a, b, 0};
                c->exists = b <= n;
                c->cancelled = c->exists && (out(a) || out(b));
            }
            // Because b > a, b <= n means both horses are registered; wide odds use the same
            // low/high spread as place.
            if (b <= n && !out(a) && !out(b)) {
                t.quinella[i].odds = OddsOf(0.775, pair[i], 999999);
                double base = 0.775 / std::max(1e-12, widePr[i]);
                t.wide[i].odds = std::clamp(static_cast<int>(std::floor(base * 0.8 * 10)), 10, 99999);
                t.wide[i].high =
                    std::clamp(static_cast<int>(std::floor(base * 1.3 * 10)), t.wide[i].odds, 99999);
            }
        }
    }
    Rank(t.quinella);
    Rank(t.wide);

    t.exacta.resize(306);
    for (int a = 1; a <= kMax; ++a) {
        for (int b = 1; b <= kMax; ++b) {
            if (a == b) {
                continue;
            }
            size_t i = static_cast<size_t>(ExactaIndex(a, b));
            OddsCell& c = t.exacta[i];
            c.horses = {a, b, 0};
            c.exists = a <= n && b <= n;
            c.cancelled = c.exists && (out(a) || out(b));
            if (c.exists && !c.cancelled) {
                c.odds = OddsOf(0.75, ex[i], 999999);
            }
        }
    }
    Rank(t.exacta);

    t.trio.resize(816);
    t.trifecta.resize(4896);
    for (int a = 1; a <= kMax; ++a) {
        for (int b = 1; b <= kMax; ++b) {
            for (int c = 1; c <= kMax; ++c) {
                if (a == b || b == c || a == c) {
                    continue;
                }
                bool exists = a <= n && b <= n && c <= n;
                bool cancelled = exists && (out(a) || out(b) || out(c));
                size_t i = static_cast<size_t>(TrifectaIndex(a, b, c));
                OddsCell& f = t.trifecta[i];
                f.horses = {a, b, c};
                f.exists = exists;
                f.cancelled = cancelled;
                if (exists && !cancelled) {
                    f.odds = OddsOf(0.725, tri[i], 9999999);
                }
                // Trio slots are filled once, from each set's ascending order, even though the
                // loop reaches every ordering.
                if (a < b && b < c) {
                    size_t j = static_cast<size_t>(TrioIndex(a, b, c));
                    OddsCell& r = t.trio[j];
                    r.horses = {a, b, c};
                    r.exists = exists;
                    r.cancelled = cancelled;
                    if (exists && !cancelled) {
                        r.odds = OddsOf(0.75, trio[j], 999999);
                    }
                }
            }
        }
    }
    Rank(t.trio);
    Rank(t.trifecta);
    return t;
}

} // namespace pw::sample
