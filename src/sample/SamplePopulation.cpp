// People, breeding horses and the runners' horses of the sample week.

#include "sample/SampleGenerate.h"

#include <algorithm>
#include <cstdio>

namespace pw::sample::gen {
namespace {

// Pads with zeros to at least width digits, so Digits(1024, 5) gives "01024"; longer values are
// kept whole.
std::string Digits(long long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    return buf;
}

Date BirthIn(Rng& rng, int year, int fromMonth, int toMonth) {
    Date d{year, rng.Between(fromMonth, toMonth), 1};
    // Days up to 28 exist in every month, so the date is valid whatever month is drawn.
    d.day = rng.Between(1, 28);
    return d;
}

constexpr const char* kSanchi[] = {"日高町", "新冠町",   "浦河町", "新ひだか町", "安平町", "むかわ町",
                                   "様似町", "えりも町", "平取町", "千歳市",     "鹿屋市", "那須町"};

} // namespace

void MakePeople(Context& ctx) {
    SampleWeek& w = ctx.week;
    Rng rng = ctx.rng.Fork("people");
    const int year = w.saturday.year;
    for (int i = 0; i < 50; ++i) {
        Name n = ctx.names.Person(false);
        Person p;
        // Codes step by 7, with 3 added for odd i, so trainer 3 gets 1000 + 21 + 3 = 1024, printed
        // as "01024".
        p.code = Digits(1000 + i * 7 + (i % 2 ? 3 : 0), 5);
        p.name = n.name;
        p.shortName = n.shortName;
        p.kana = n.kana;
        p.roman = n.roman;
        // Trainers 0–24 get tozai 1 and trainers 25–49 get tozai 2; the jockeys' trainer choice
        // below relies on this split.
        p.tozai = i < 25 ? 1 : 2;
        p.birth = BirthIn(rng, year - rng.Between(40, 72), 1, 12);
        p.licence = {p.birth.year + rng.Between(35, 45), 3, 1};
        if (p.licence.year > year) {
            p.licence.year = year;
        }
        w.trainers.push_back(p);
    }
    for (int i = 0; i < 96; ++i) {
        // Jockeys 5, 21, 37, 53, 69 and 85 are female, and every eighth jockey starting from 7 is
        // 18 to 21 years old.
        bool female = i % 16 == 5;
        Name n = ctx.names.Person(female);
        Person p;
        p.code = Digits(5000 + i * 11, 5);
        p.name = n.name;
        p.shortName = n.shortName;
        p.kana = n.kana;
        p.roman = n.roman;
        p.tozai = i % 2 ? 2 : 1;
        p.sex = female ? 2 : 1;
        int age = i % 8 == 7 ? rng.Between(18, 21) : rng.Between(20, 48);
        p.birth = BirthIn(rng, year - age, 1, 12);
        p.licence = {std::min(year, p.birth.year + rng.Between(18, 20)), 3, 1};
        int years = year - p.licence.year;
        // Years since the licence set the apprentice code: under 1 gives 3, under 2 gives 2, under
        // 3 gives 1, and otherwise 0.
        p.apprentice = years < 1 ? 3 : years < 2 ? 2 : years < 3 ? 1 : 0;
        // The offset keeps the trainer in the jockey's tozai, choosing from trainers 0–24 or from
        // 25–49.
        p.trainer = (p.tozai == 1 ? 0 : 25) + rng.Below(25);
        w.jockeys.push_back(p);
    }
    for (int i = 0; i < 72; ++i) {
        Name n = ctx.names.Owner();
        w.owners.push_back({Digits(100000 + i * 37 + rng.Below(30), 6), n.name, n.shortName, n.kana, n.roman,
                            ctx.names.Silks()});
    }
    for (int i = 0; i < 40; ++i) {
        Name n = ctx.names.Breeder();
        w.breeders.push_back({Digits(10000000 + i * 1291 + rng.Below(1000), 8), n.name, n.shortName, n.kana,
                              n.roman, std::string("北海道") + rng.Pick(kSanchi)});
    }
    for (int i = 0; i < 300; ++i) {
        Name n = ctx.names.Horse();
        // Numbers are the birth year × 1000000 + 900000 + i, which gives ten digits.
        ctx.others.emplace_back(n.name, Digits((year - rng.Between(3, 7)) * 1000000LL + 900000 + i, 10));
    }
    for (int i = 0; i < 60; ++i) {
        Name word = ctx.names.RaceWord();
        static constexpr const char* kEnds[] = {"特別", "ステークス", "賞", "カップ"};
        ctx.specialNames.emplace_back(word, rng.Pick(kEnds));
    }
}

void MakeBreedingPool(Context& ctx) {
    SampleWeek& w = ctx.week;
    Rng rng = ctx.rng.Fork("breeding");
    const int year = w.saturday.year;
    // Creates one breeding horse, appends it and returns its index in w.breeding; a sire or dam of
    // -1 means no known parent.
    auto add = [&](int sex, int birthYear, int sire, int dam) {
        Name n = ctx.names.Horse();
        BreedingHorse b;
        int serial = ++ctx.nextBreeding;
        b.number = "11" + Digits(birthYear % 100, 2) + Digits(100000 + serial * 13, 6);
        b.kettoNo = Digits(birthYear * 1000000LL + 100000 + serial * 7, 10);
        b.name = n.name;
        b.kana = n.kana;
        b.roman = n.roman;
        b.birthYear = birthYear;
        b.sex = sex;
        b.coat = rng.Pick(std::vector<int>{1, 3, 3, 4, 5, 7});
        if (rng.Chance(0.25)) {
            b.importKind = 3;
            b.importYear = birthYear + rng.Between(2, 6);
            b.origin = rng.Chance(0.5) ? "アメリカ" : "アイルランド";
        } else {
            b.origin = "日高町";
        }
        b.sire = sire;
        b.dam = dam;
        w.breeding.push_back(b);
        return static_cast<int>(w.breeding.size()) - 1;
    };
    // A parent of the given sex born at least four years before.
    auto parent = [&](const std::vector<int>& pool, int childYear) {
        std::vector<int> fit;
        for (int i : pool) {
            int a = childYear - w.breeding[static_cast<size_t>(i)].birthYear;
            // A parent must be 4 to 24 years older than the foal; when no horse in the pool fits,
            // the front of the pool is used.
            if (a >= 4 && a <= 24) {
                fit.push_back(i);
            }
        }
        if (fit.empty()) {
            return pool.front(); // the oldest of the pool
        }
        return fit[static_cast<size_t>(rng.Below(static_cast<int>(fit.size())))];
    };
    // There are three generations: g3 founders with no parents, g2 bred from g3, and g1 bred from
    // g2, each split into sires (s) and dams (d).
    std::vector<int> g3s, g3d, g2s, g2d, g1s, g1d;
    for (int i = 0; i < 16; ++i) {
        g3s.push_back(add(1, year - 60 + i * 2, -1, -1));
    }
    for (int i = 0; i < 40; ++i) {
        g3d.push_back(add(2, year - 58 + (i * 7) % 28, -1, -1));
    }
    // Sorting by birth year puts the oldest dam at the front, which the parent fallback relies on;
    // the sire pools are already built in ascending years.
    std::sort(g3d.begin(), g3d.end(), [&](int a, int b) {
        return w.breeding[static_cast<size_t>(a)].birthYear < w.breeding[static_cast<size_t>(b)].birthYear;
    });
    for (int i = 0; i < 14; ++i) {
        int y = year - 46 + i * 2 + rng.Below(2);
        g2s.push_back(add(1, y, parent(g3s, y), parent(g3d, y)));
    }
    for (int i = 0; i < 36; ++i) {
        int y = year - 44 + rng.Below(26);
        g2d.push_back(add(2, y, parent(g3s, y), parent(g3d, y)));
    }
    std::sort(g2d.begin(), g2d.end(), [&](int a, int b) {
        return w.breeding[static_cast<size_t>(a)].birthYear < w.breeding[static_cast<size_t>(b)].birthYear;
    });
    for (int i = 0; i < 18; ++i) {
        int y = year - 30 + rng.Below(17);
        g1s.push_back(add(1, y, parent(g2s, y), parent(g2d, y)));
    }
    for (int i = 0; i < 160; ++i) {
        int y = year - 26 + rng.Below(16);
        g1d.push_back(add(2, y, parent(g2s, y), parent(g2d, y)));
    }
}

int MakeHorse(Context& ctx, const RaceCard& race, int age, int sex, double ability, Rng& rng) {
    SampleWeek& w = ctx.week;
    Horse h;
    Name n = ctx.names.Horse();
    h.name = n.name;
    h.kana = n.kana;
    h.roman = n.roman;
    h.sex = sex;
    h.coat = rng.Pick(std::vector<int>{1, 1, 2, 3, 3, 3, 4, 4, 5, 6, 7, 7});
    h.birth = BirthIn(rng, race.date.year - age, 2, 5);
    int serial = ++ctx.nextHorse;
    h.kettoNo = Digits(h.birth.year * 1000000LL + 100000 + serial * 17 % 900000, 10);
    // Tozai follows the randomly chosen trainer rather than being drawn on its own.
    h.trainer = rng.Below(static_cast<int>(w.trainers.size()));
    h.tozai = w.trainers[static_cast<size_t>(h.trainer)].tozai;
    h.owner = rng.Below(static_cast<int>(w.owners.size()));
    h.breeder = rng.Below(static_cast<int>(w.breeders.size()));
    h.sanchi = rng.Pick(kSanchi);
    h.registered = {h.birth.year + 2, rng.Between(4, 10), rng.Between(1, 28)};

    // Sire and dam old enough for a foal of this year; their own parents
    // give the rest of the three generations.
    std::vector<int> sires, dams;
    // Only horses whose sire has a known sire qualify, which here means g1 horses. Their parents
    // and grandparents are therefore real entries, and the ancestor loop below reads them.
    for (size_t i = 0; i < w.breeding.size(); ++i) {
        const BreedingHorse& b = w.breeding[i];
        int a = h.birth.year - b.birthYear;
        if (b.sire < 0 || a < 3 || a > 25) {
            continue;
        }
        if (b.sex == 1 && w.breeding[static_cast<size_t>(b.sire)].sire >= 0) {
            sires.push_back(static_cast<int>(i));
        } else if (b.sex == 2 && w.breeding[static_cast<size_t>(b.sire)].sire >= 0) {
            dams.push_back(static_cast<int>(i));
        }
    }
    auto& a = h.ancestors;
    a[0] = sires.empty() ? 0 : sires[static_cast<size_t>(rng.Below(static_cast<int>(sires.size())))];
    a[1] = dams.empty() ? 1 : dams[static_cast<size_t>(rng.Below(static_cast<int>(dams.size())))];
    // The sire and dam of a[k] go to 2k + 2 and 2k + 3: the sire fills 2 and 3, the dam fills 4
    // and 5, and entries 2–5 fill 6–13.
    for (int k = 0; k < 6; ++k) {
        const BreedingHorse& b = w.breeding[static_cast<size_t>(a[static_cast<size_t>(k)])];
        a[static_cast<size_t>(2 * k + 2)] = b.sire;
        a[static_cast<size_t>(2 * k + 3)] = b.dam;
    }
    w.horses.push_back(h);
    int index = static_cast<int>(w.horses.size()) - 1;
    // The horse is appended first because MakeHistory takes its index in w.horses.
    MakeHistory(ctx, index, race, ability, rng);
    return index;
}

} // namespace pw::sample::gen
