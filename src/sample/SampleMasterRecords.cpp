// Master records of the sample week: horses with their career counts,
// jockeys, trainers, breeders, owners and breeding horses.

#include "sample/SampleCareer.h"
#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"

namespace pw::sample {
namespace {

using parts::SetHeader;

// Writes the six counts of c as entries 1 to 6 of the repeated field, each capped at 999, so a
// count of 1234 is written as 999.
void SetCounts(RecordBuilder& b, const std::string& name, const Counts& c) {
    for (int i = 0; i < 6; ++i) {
        b.SetNum(name, std::min(c[static_cast<size_t>(i)], 999), i + 1);
    }
}

// The fields UM and CK share, under the same names.
void SetCareer(RecordBuilder& b, const Career& c) {
    // The additional-prize totals (付加賞金累計) are always written as 0 for flat and jump; only the
    // main and earned prizes come from the career.
    b.SetNum("平地本賞金累計", c.flatPrize).SetNum("障害本賞金累計", c.jumpPrize);
    b.SetNum("平地付加賞金累計", 0).SetNum("障害付加賞金累計", 0);
    b.SetNum("平地収得賞金累計", c.flatEarned).SetNum("障害収得賞金累計", c.jumpEarned);
    // The overall and the central totals both take c.total, so the two fields always hold the same
    // counts.
    SetCounts(b, "総合着回数", c.total);
    SetCounts(b, "中央合計着回数", c.total);
    // Seven surface and direction groups, matched by position to c.bySurface; this order must stay
    // in step with the order of that array.
    static const char* const kSurface[] = {"芝直着回数", "芝右着回数", "芝左着回数", "ダ直着回数",
                                           "ダ右着回数", "ダ左着回数", "障害着回数"};
    for (size_t i = 0; i < 7; ++i) {
        SetCounts(b, kSurface[i], c.bySurface[i]);
    }
    // Twelve going groups, turf, dirt and jump with four goings each, matched by position to
    // c.byGoing.
    static const char* const kGoing[] = {"芝良着回数", "芝稍着回数", "芝重着回数", "芝不着回数",
                                         "ダ良着回数", "ダ稍着回数", "ダ重着回数", "ダ不着回数",
                                         "障良着回数", "障稍着回数", "障重着回数", "障不着回数"};
    for (size_t i = 0; i < 12; ++i) {
        SetCounts(b, kGoing[i], c.byGoing[i]);
    }
    // The four running-style entries are written uncapped as entries 1 to 4, unlike the placing
    // counts.
    for (int i = 0; i < 4; ++i) {
        b.SetNum("脚質傾向", c.styles[static_cast<size_t>(i)], i + 1);
    }
    b.SetNum("登録レース数", c.races);
}

// Writes entries 1 to entries of a year field, counting back from year; with three entries the
// last one is 0 instead, so year 2024 gives 2024, 2023, 0, while two entries give 2024, 2023.
void SetYears(RecordBuilder& b, const std::string& name, int year, int entries) {
    for (int i = 1; i <= entries; ++i) {
        b.SetNum(name, i == entries && entries == 3 ? 0 : year - (i - 1), i);
    }
}

} // namespace

// Builds one UM line for a horse: identity, three-generation pedigree, connections and the career
// counts that CareerOf derives from the week. The horse's ancestor, trainer, breeder and owner
// indices must all point into the week's vectors.
std::string UmRecord(const SampleWeek& w, const Horse& h, const Date& made) {
    RecordBuilder b("UM");
    SetHeader(b, '4', made);
    // The deletion kind and deletion date are always 0, so every horse is written as still
    // registered.
    b.Set("血統登録番号", h.kettoNo).SetNum("競走馬抹消区分", 0).Set("競走馬登録年月日", Ymd(h.registered));
    b.SetNum("競走馬抹消年月日", 0).Set("生年月日", Ymd(h.birth));
    b.Set("馬名", h.name)
        .Set("馬名半角カナ", h.kana)
        .Set("馬名欧字", h.roman)
        .SetNum("JRA施設在きゅうフラグ", 1);
    b.Set("馬記号コード", "00")
        .SetNum("性別コード", h.sex)
        .SetNum("品種コード", 1)
        .SetNum("毛色コード", h.coat);
    // Each of the 14 ancestor indices is looked up in the breeding pool and written as entries 1
    // to 14, in the order of Horse::ancestors.
    for (int i = 0; i < 14; ++i) {
        const BreedingHorse& a = w.breeding[static_cast<size_t>(h.ancestors[static_cast<size_t>(i)])];
        b.Set("3代血統情報.繁殖登録番号", a.number, i + 1).Set("3代血統情報.馬名", a.name, i + 1);
    }
    const Person& trainer = w.trainers[static_cast<size_t>(h.trainer)];
    const Breeder& breeder = w.breeders[static_cast<size_t>(h.breeder)];
    const Owner& owner = w.owners[static_cast<size_t>(h.owner)];
    b.SetNum("東西所属コード", h.tozai)
        .Set("調教師コード", trainer.code)
        .Set("調教師名略称", trainer.shortName);
    b.Set("生産者コード", breeder.code).Set("生産者名", breeder.plainName).Set("産地名", h.sanchi);
    b.Set("馬主コード", owner.code).Set("馬主名", owner.plainName);
    const Career c = CareerOf(w, h);
    SetCareer(b, c);
    // Six distance bands, turf then dirt, matched by position to c.masterDistance.
    static const char* const kBands[] = {"芝16下着回数", "芝22下着回数", "芝22超着回数",
                                         "ダ16下着回数", "ダ22下着回数", "ダ22超着回数"};
    for (size_t i = 0; i < 6; ++i) {
        SetCounts(b, kBands[i], c.masterDistance[i]);
    }
    // The builder is moved from here, so b must not be used after this line.
    return std::move(b).Line();
}

// Builds one CK line for a runner of a weekend race: the race key, the horse's career in full
// detail and its connections; r.horse must index the week's horses.
std::string CkRecord(const SampleWeek& w, const Race& race, const Runner& r, const Date& made) {
    const Horse& h = w.horses[static_cast<size_t>(r.horse)];
    RecordBuilder b("CK");
    SetHeader(b, '1', made);
    // The line is keyed by the race card, so a horse running in several weekend races yields one
    // CK line per race.
    parts::SetRaceKey(b, race.card);
    b.Set("血統登録番号", h.kettoNo).Set("馬名", h.name);
    const Career c = CareerOf(w, h);
    SetCareer(b, c);
    static const char* const kTurf[] = {"芝1200以下着回数",  "芝1201-1400着回数", "芝1401-1600着回数",
                                        "芝1601-1800着回数", "芝1801-2000着回数", "芝2001-2200着回数",
                                        "芝2201-2400着回数", "芝2401-2800着回数", "芝2801以上着回数"};
    static const char* const kDirt[] = {"ダ1200以下着回数",  "ダ1201-1400着回数", "ダ1401-1600着回数",
                                        "ダ1601-1800着回数", "ダ1801-2000着回数", "ダ2001-2200着回数",
                                        "ダ2201-2400着回数", "ダ2401-2800着回数", "ダ2801以上着回数"};
    // One loop serves turf and dirt because both tables have nine bands in the same distance
    // order, matched to turfDistance and dirtDistance.
    for (size_t i = 0; i < 9; ++i) {
        SetCounts(b, kTurf[i], c.turfDistance[i]);
        SetCounts(b, kDirt[i], c.dirtDistance[i]);
    }
    // Ten tracks, each with turf, dirt and jump counts taken by the same index from turfTrack,
    // dirtTrack and jumpTrack; field names are built as the track word plus a suffix.
    static const char* const kTracks[] = {"sapporo",  "hakodate", "fukushima", "niigata", "tokyo",
                                          "nakayama", "chukyo",   "kyoto",     "hanshin", "kokura"};
    for (size_t i = 0; i < 10; ++i) {
        std::string t = kTracks[i];
        SetCounts(b, t + " turf placing counts", c.turfTrack[i]);
        SetCounts(b, t + " dirt placing counts", c.dirtTrack[i]);
        SetCounts(b, t + " obstacle placing counts", c.jumpTrack[i]);
    }
    // After a jockey change the record names the jockey before the change; otherwise r.jockey,
    // which must then be a valid index.
    const Person& jockey = w.jockeys[static_cast<size_t>(r.formerJockey >= 0 ? r.formerJockey : r.jockey)];
    const Person& trainer = w.trainers[static_cast<size_t>(h.trainer)];
    const Owner& owner = w.owners[static_cast<size_t>(h.owner)];
    const Breeder& breeder = w.breeders[static_cast<size_t>(h.breeder)];
    b.Set("騎手コード", jockey.code).Set("騎手名", jockey.name);
    b.Set("調教師コード", trainer.code).Set("調教師名", trainer.name);
    b.Set("馬主コード", owner.code)
        .Set("馬主名(法人格有)", owner.name)
        .Set("馬主名(法人格無)", owner.plainName);
    b.Set("生産者コード", breeder.code)
        .Set("生産者名(法人格有)", breeder.name)
        .Set("生産者名(法人格無)", breeder.plainName);
    // These years come from the race date, not from made; two entries give that year and the one
    // before.
    SetYears(b, "jockey performance stats.year", race.card.date.year, 2);
    SetYears(b, "trainer performance stats.year", race.card.date.year, 2);
    SetYears(b, "owner performance stats.year", race.card.date.year, 2);
    SetYears(b, "breeder performance stats.year", race.card.date.year, 2);
    return std::move(b).Line();
}

// Builds one KS line for a jockey; j.trainer must index the trainers, since the stable's code and
// short name are copied from there.
std::string KsRecord(const SampleWeek& w, const Person& j, const Date& made) {
    RecordBuilder b("KS");
    SetHeader(b, '2', made);
    b.Set("騎手コード", j.code).SetNum("騎手抹消区分", 0).Set("騎手免許交付年月日", Ymd(j.licence));
    b.SetNum("騎手免許抹消年月日", 0).Set("生年月日", Ymd(j.birth)).Set("騎手名", j.name);
    b.Set("騎手名半角カナ", j.kana).Set("騎手名略称", j.shortName).Set("騎手名欧字", j.roman);
    b.SetNum("性別区分", j.sex);
    b.SetNum("騎乗資格コード", 1)
        .SetNum("騎手見習コード", j.apprentice)
        .SetNum("騎手東西所属コード", j.tozai);
    const Person& stable = w.trainers[static_cast<size_t>(j.trainer)];
    b.Set("所属調教師コード", stable.code).Set("所属調教師名略称", stable.shortName);
    // Three entries with made.year 2024 give 2024, 2023 and 0.
    SetYears(b, "本年前年累計成績情報.設定年", made.year, 3);
    return std::move(b).Line();
}

std::string ChRecord(const SampleWeek&, const Person& t, const Date& made) {
    RecordBuilder b("CH");
    SetHeader(b, '2', made);
    b.Set("調教師コード", t.code).SetNum("調教師抹消区分", 0).Set("調教師免許交付年月日", Ymd(t.licence));
    b.SetNum("調教師免許抹消年月日", 0).Set("生年月日", Ymd(t.birth)).Set("調教師名", t.name);
    b.Set("調教師名半角カナ", t.kana).Set("調教師名略称", t.shortName).Set("調教師名欧字", t.roman);
    b.SetNum("性別区分", 1).SetNum("調教師東西所属コード", t.tozai);
    SetYears(b, "本年前年累計成績情報.設定年", made.year, 3);
    return std::move(b).Line();
}

// Builds one BR line for a breeder from its own fields, with two stat years counting back from
// made.year.
std::string BrRecord(const SampleWeek&, const Breeder& br, const Date& made) {
    RecordBuilder b("BR");
    SetHeader(b, '2', made);
    b.Set("生産者コード", br.code).Set("生産者名(法人格有)", br.name).Set("生産者名(法人格無)", br.plainName);
    b.Set("生産者名半角カナ", br.kana).Set("生産者名欧字", br.roman).Set("生産者住所自治省名", br.address);
    SetYears(b, "本年累計成績情報.設定年", made.year, 2);
    return std::move(b).Line();
}

// Builds one BN line for an owner, silks included, with two stat years counting back from
// made.year.
std::string BnRecord(const SampleWeek&, const Owner& o, const Date& made) {
    RecordBuilder b("BN");
    SetHeader(b, '2', made);
    b.Set("馬主コード", o.code).Set("馬主名(法人格有)", o.name).Set("馬主名(法人格無)", o.plainName);
    b.Set("馬主名半角カナ", o.kana).Set("馬主名欧字", o.roman).Set("服色標示", o.silks);
    SetYears(b, "本年累計成績情報.設定年", made.year, 2);
    return std::move(b).Line();
}

// Builds one HN line for a breeding horse; sire and dam numbers are looked up in the pool only for
// non-negative indices, so an unknown parent leaves that field as the builder left it.
std::string HnRecord(const SampleWeek& w, const BreedingHorse& h, const Date& made) {
    RecordBuilder b("HN");
    SetHeader(b, '2', made);
    b.Set("繁殖登録番号", h.number).Set("血統登録番号", h.kettoNo).Set("馬名", h.name);
    b.Set("馬名半角カナ", h.kana)
        .Set("馬名欧字", h.roman)
        .SetNum("生年", h.birthYear)
        .SetNum("性別コード", h.sex);
    b.SetNum("品種コード", 1).SetNum("毛色コード", h.coat).SetNum("繁殖馬持込区分", h.importKind);
    b.SetNum("輸入年", h.importYear).Set("産地名", h.origin);
    if (h.sire >= 0) {
        b.Set("父馬繁殖登録番号", w.breeding[static_cast<size_t>(h.sire)].number);
    }
    if (h.dam >= 0) {
        b.Set("母馬繁殖登録番号", w.breeding[static_cast<size_t>(h.dam)].number);
    }
    return std::move(b).Line();
}

} // namespace pw::sample
