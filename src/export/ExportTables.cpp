/*
 * Declares, as constexpr arrays, how each kind of store record becomes rows of the export
 * database, and what those tables look like. Each Column names an output column and says how to
 * get its value: a layout field looked up by record id and field name, which entry of a repeated
 * field, a part of a combination, a scale, null flags or a constant. Columns are grouped into
 * RowMaps, one per target table, which carry the race or day key fields and, for repeated groups,
 * the group field. Each UnitSpec joins one record id to a head map and optional child maps.
 * TableSpecs give each table's primary key, indexes, optional fixed column order and WITHOUT ROWID
 * flag; the lookup functions at the end search these arrays.
 */
#include "export/ExportTables.h"

#include "records/layout/RecordLayouts.h"

namespace pw::exportdb {
namespace {

// ---- column helpers --------------------------------------------------------

constexpr const FieldLayout* F(std::string_view id, std::string_view name) {
    // Because the result is stored in constexpr Columns, the layout entry LayoutField returns must
    // have static storage duration.
    return &LayoutField(id, name);
}

// The four race-key fields read from record `id` itself, in RaceKeyFields order; Map gives every
// race-keyed map this key from the record kind it maps.
constexpr RaceKeyFields RaceKeyOf(std::string_view id) {
    return {F(id, "開催年"), F(id, "開催月日"), F(id, "競馬場コード"), F(id, "レース番号")};
}

// Weather records name a day and track, not a race.
constexpr RaceKeyFields DayKeyOf(std::string_view id) {
    // The race slot is null. The weather table has no race_id column; its key is date, track code,
    // announcement time and change code.
    return {F(id, "開催年"), F(id, "開催月日"), F(id, "競馬場コード"), nullptr};
}

// Reads entry `entry` of the field, 1 by default. Entry 0 appears here only in columns of maps
// that have a repeating group; every other column names a fixed entry.
constexpr Column Text(std::string_view name, const FieldLayout* f, int entry = 1) {
    return {.name = name, .conv = Conv::Text, .field = f, .entry = entry};
}
// Code leaves entry, nulls and scale at Column's defaults.
constexpr Column Code(std::string_view name, const FieldLayout* f) {
    return {.name = name, .conv = Conv::Code, .field = f};
}
// Id and Int differ only in the Conv they set; both take null flags (none by default) and an
// entry.
constexpr Column Id(std::string_view name, const FieldLayout* f, uint8_t nulls = 0, int entry = 1) {
    return {.name = name, .conv = Conv::Id, .field = f, .entry = entry, .nulls = nulls};
}
constexpr Column Int(std::string_view name, const FieldLayout* f, uint8_t nulls = 0, int entry = 1) {
    return {.name = name, .conv = Conv::Number, .field = f, .entry = entry, .nulls = nulls};
}
// Number of `part` of width `width` of the field (the horses of a combination).
constexpr Column IntPart(std::string_view name, const FieldLayout* f, int part, int width) {
    // Parts count from 1: with width 2, part 2 covers the third and fourth characters of the
    // combination, so "0512" yields "05" for horse_1 and "12" for horse_2.
    return {.name = name, .conv = Conv::Number, .field = f, .entry = 0, .part = part, .width = width};
}
// Sets divisor 10 and, unlike the other number helpers, defaults the null flags to NullZero, so
// weight_carried or odds get NullZero without naming it.
constexpr Column Tenths(std::string_view name, const FieldLayout* f, uint8_t nulls = NullZero,
                        int entry = 1) {
    return {.name = name, .conv = Conv::Number, .field = f, .entry = entry, .divisor = 10, .nulls = nulls};
}
// Sets divisor 100; every use here passes NullZero | NullNines.
constexpr Column Hundredths(std::string_view name, const FieldLayout* f, uint8_t nulls, int entry = 1) {
    return {.name = name, .conv = Conv::Number, .field = f, .entry = entry, .divisor = 100, .nulls = nulls};
}
// Money the data service counts in units of 100 yen, in yen.
constexpr Column Yen(std::string_view name, const FieldLayout* f, int entry = 1) {
    // With multiplier 100, a stored count of 1234 becomes 123400 yen. Yen sets no null flags.
    return {.name = name, .conv = Conv::Number, .field = f, .entry = entry, .multiplier = 100};
}
// The generic form, used where no helper fits. `f` is left null for RaceId, RaceDate, FileId, Raw
// and Entry, the conversions used without a field.
constexpr Column Of(Conv conv, std::string_view name, const FieldLayout* f = nullptr, int entry = 1) {
    return {.name = name, .conv = conv, .field = f, .entry = entry};
}
// Sets entry 0, so it is used only in group maps. `width` is 2 for horse combinations and 1 for
// bracket combinations.
constexpr Column Combination(std::string_view name, const FieldLayout* f, int width) {
    return {.name = name, .conv = Conv::Combination, .field = f, .entry = 0, .width = width};
}
// Gives every row of the map the same text. bet_type and odds_type use it to tell apart the maps
// that share the payouts and odds_snapshots tables, and both are in those tables' primary keys.
constexpr Column Constant(std::string_view name, std::string_view value) {
    return {.name = name, .conv = Conv::Constant, .constant = value};
}
// RaceId, RaceDate, FileId and Raw fix the names race_id, date, file_id and raw. The primary keys,
// the date and file_id indexes and the race_results view all rely on those exact names.
constexpr Column RaceId() {
    return Of(Conv::RaceId, "race_id");
}
constexpr Column RaceDate() {
    return Of(Conv::RaceDate, "date");
}
constexpr Column FileId() {
    return Of(Conv::FileId, "file_id");
}
// Wherever raw appears, it is the last column.
constexpr Column Raw() {
    return Of(Conv::Raw, "raw");
}
// data_kind and created_on read fields of the same name from whichever record `id` names; every
// head map in kUnits has both, and no child map does.
constexpr Column DataKind(std::string_view id) {
    return Code("data_kind", F(id, "データ区分"));
}
constexpr Column Created(std::string_view id) {
    return Of(Conv::Date, "created_on", F(id, "データ作成年月日"));
}
// A count of finishes n (1st to 5th, then 6th or worse) of a placing group.
constexpr Column Placings(std::string_view name, const FieldLayout* f, int n) {
    // Uses the field's entry n, not a part: total_3rd reads entry 3 of the placing group, and
    // *_other reads entry 6.
    return Int(name, f, 0, n);
}

// ---- races -------------------------------------------------------------------

constexpr const FieldLayout* RA(std::string_view n) {
    // RA, SE, HR and UM only shorten F for the record kind they name.
    return F("RA", n);
}

// Head columns of RA; races has no order list, so TableColumns uses this sequence as it stands.
// track_code and track_name read one field, as do track_type_code and surface, each through a
// different Conv. prize_1 to prize_7 and added_prize_1 to added_prize_5 read entries of one
// repeated field each.
constexpr Column kRaces[] = {
    RaceId(),
    RaceDate(),
    Code("track_code", RA("競馬場コード")),
    Of(Conv::TrackName, "track_name", RA("競馬場コード")),
    Int("meeting_no", RA("開催回")),
    Int("day_no", RA("開催日目")),
    Int("race_no", RA("レース番号")),
    Code("weekday_code", RA("曜日コード")),
    Int("special_race_no", RA("特別競走番号"), NullZero),
    Text("name", RA("競走名本題")),
    Text("subtitle", RA("競走名副題")),
    Text("name_parenthesis", RA("競走名カッコ内")),
    Text("name_en", RA("競走名本題欧字")),
    Text("subtitle_en", RA("競走名副題欧字")),
    Text("name_parenthesis_en", RA("競走名カッコ内欧字")),
    Text("short_name_10", RA("競走名略称10文字")),
    Text("short_name_6", RA("競走名略称6文字")),
    Text("short_name_3", RA("競走名略称3文字")),
    Code("name_kind_code", RA("競走名区分")),
    Int("edition", RA("重賞回次"), NullZero),
    Code("grade_code", RA("グレードコード")),
    Code("grade_code_before", RA("変更前グレードコード")),
    Code("race_type_code", RA("競走種別コード")),
    Code("race_symbol_code", RA("競走記号コード")),
    Code("weight_rule_code", RA("重量種別コード")),
    Code("condition_code_2yo", RA("競走条件コード 2歳条件")),
    Code("condition_code_3yo", RA("競走条件コード 3歳条件")),
    Code("condition_code_4yo", RA("競走条件コード 4歳条件")),
    Code("condition_code_5up", RA("競走条件コード 5歳以上条件")),
    Code("condition_code_youngest", RA("競走条件コード 最若年条件")),
    Text("condition_name", RA("競走条件名称")),
    Int("distance", RA("距離"), NullZero),
    Int("distance_before", RA("変更前距離"), NullZero),
    Code("track_type_code", RA("トラックコード")),
    Of(Conv::Surface, "surface", RA("トラックコード")),
    Code("track_type_code_before", RA("変更前トラックコード")),
    Code("course_code", RA("コース区分")),
    Code("course_code_before", RA("変更前コース区分")),
    Yen("prize_1", RA("本賞金"), 1),
    Yen("prize_2", RA("本賞金"), 2),
    Yen("prize_3", RA("本賞金"), 3),
    Yen("prize_4", RA("本賞金"), 4),
    Yen("prize_5", RA("本賞金"), 5),
    Yen("prize_6", RA("本賞金"), 6),
    Yen("prize_7", RA("本賞金"), 7),
    Yen("added_prize_1", RA("付加賞金"), 1),
    Yen("added_prize_2", RA("付加賞金"), 2),
    Yen("added_prize_3", RA("付加賞金"), 3),
    Yen("added_prize_4", RA("付加賞金"), 4),
    Yen("added_prize_5", RA("付加賞金"), 5),
    Of(Conv::Clock, "start_time", RA("発走時刻")),
    Of(Conv::Clock, "start_time_before", RA("変更前発走時刻")),
    Int("registered", RA("登録頭数")),
    Int("starters", RA("出走頭数")),
    Int("finishers", RA("入線頭数")),
    Code("weather_code", RA("天候コード")),
    Code("turf_going_code", RA("芝馬場状態コード")),
    Code("dirt_going_code", RA("ダート馬場状態コード")),
    Tenths("first_3f", RA("前3ハロン"), NullZero | NullNines),
    Tenths("first_4f", RA("前4ハロン"), NullZero | NullNines),
    Tenths("last_3f", RA("後3ハロン"), NullZero | NullNines),
    Tenths("last_4f", RA("後4ハロン"), NullZero | NullNines),
    Of(Conv::RaceTime, "jump_mile_time", RA("障害マイルタイム")),
    Code("record_update_code", RA("レコード更新区分")),
    DataKind("RA"),
    Created("RA"),
    FileId(),
    Raw(),
};

// One row per lap entry. lap_no has no field and uses Conv::Entry, while lap_sec reads entry 0 of
// the same lap field that the child map passes as its group.
constexpr Column kRaceLaps[] = {
    RaceId(),
    Of(Conv::Entry, "lap_no"),
    Tenths("lap_sec", RA("ラップタイム"), NullZero | NullNines, 0),
};

// ---- runners ----------------------------------------------------------------

constexpr const FieldLayout* SE(std::string_view n) {
    return F("SE", n);
}

// race_id then horse_no lead, matching the runners primary key. date, horse_id, jockey_code,
// trainer_code and file_id get indexes. Rival horse fields are addressed with a dotted group path,
// like the repeating groups of the payout and odds maps.
constexpr Column kRunners[] = {
    RaceId(),
    Int("horse_no", SE("馬番")),
    RaceDate(),
    Code("track_code", SE("競馬場コード")),
    Int("meeting_no", SE("開催回")),
    Int("day_no", SE("開催日目")),
    Int("race_no", SE("レース番号")),
    Int("bracket", SE("枠番"), NullZero),
    Id("horse_id", SE("血統登録番号"), NullZero),
    Text("horse_name", SE("馬名")),
    Code("horse_mark_code", SE("馬記号コード")),
    Code("sex_code", SE("性別コード")),
    Code("breed_code", SE("品種コード")),
    Code("coat_code", SE("毛色コード")),
    Int("age", SE("馬齢"), NullZero),
    Code("affiliation_code", SE("東西所属コード")),
    Id("trainer_code", SE("調教師コード"), NullZero),
    Text("trainer_name", SE("調教師名略称")),
    Id("owner_code", SE("馬主コード"), NullZero),
    Text("owner_name", SE("馬主名(法人格無)")),
    Text("silks", SE("服色標示")),
    Tenths("weight_carried", SE("負担重量")),
    Tenths("weight_carried_before", SE("変更前負担重量")),
    Int("blinker", SE("ブリンカー使用区分")),
    Id("jockey_code", SE("騎手コード"), NullZero),
    Id("jockey_code_before", SE("変更前騎手コード"), NullZero),
    Text("jockey_name", SE("騎手名略称")),
    Text("jockey_name_before", SE("変更前騎手名略称")),
    Code("apprentice_code", SE("騎手見習コード")),
    Code("apprentice_code_before", SE("変更前騎手見習コード")),
    Int("body_weight", SE("馬体重"), NullZero | NullNines),
    Of(Conv::Signed, "weight_change", SE("増減差")),
    Code("abnormality_code", SE("異常区分コード")),
    Int("arrival", SE("入線順位"), NullZero),
    Int("finish", SE("確定着順"), NullZero),
    Code("dead_heat_code", SE("同着区分")),
    Int("dead_heat_count", SE("同着頭数")),
    Of(Conv::RaceTime, "time_sec", SE("走破タイム")),
    Code("margin_code", SE("着差コード")),
    Code("margin_code_2", SE("+着差コード")),
    Code("margin_code_3", SE("++着差コード")),
    Int("corner_1", SE("1コーナーでの順位"), NullZero),
    Int("corner_2", SE("2コーナーでの順位"), NullZero),
    Int("corner_3", SE("3コーナーでの順位"), NullZero),
    Int("corner_4", SE("4コーナーでの順位"), NullZero),
    Tenths("odds", SE("単勝オッズ")),
    Int("popularity", SE("単勝人気順"), NullZero),
    Yen("prize", SE("獲得本賞金")),
    Yen("added_prize", SE("獲得付加賞金")),
    Tenths("last_4f", SE("後4ハロンタイム"), NullZero | NullNines),
    Tenths("last_3f", SE("後3ハロンタイム"), NullZero | NullNines),
    Id("rival_horse_id", SE("1着馬(相手馬)情報.血統登録番号"), NullZero),
    Text("rival_horse_name", SE("1着馬(相手馬)情報.馬名")),
    Of(Conv::SignedTenths, "time_diff", SE("タイム差")),
    Code("record_update_code", SE("レコード更新区分")),
    Code("mining_kind", SE("マイニング区分")),
    Of(Conv::MiningTime, "mining_time_sec", SE("マイニング予想走破タイム")),
    Hundredths("mining_error_plus", SE("マイニング予想誤差+"), NullZero | NullNines),
    Hundredths("mining_error_minus", SE("マイニング予想誤差-"), NullZero | NullNines),
    Int("mining_rank", SE("マイニング予想順位"), NullZero),
    Code("running_style_code", SE("今回レース脚質判定")),
    DataKind("SE"),
    Created("SE"),
    FileId(),
    Raw(),
};

// ---- payouts -----------------------------------------------------------------

constexpr const FieldLayout* HR(std::string_view n) {
    return F("HR", n);
}

// The HR head row: for each bet type one Int each for the not-sold, special and refund flags, plus
// the refunded horse and bracket fields as codes.
constexpr Column kPayoutRecords[] = {
    RaceId(),
    RaceDate(),
    Code("track_code", HR("競馬場コード")),
    Int("race_no", HR("レース番号")),
    Int("registered", HR("登録頭数")),
    Int("starters", HR("出走頭数")),
    Int("not_sold_win", HR("不成立フラグ 単勝")),
    Int("not_sold_place", HR("不成立フラグ 複勝")),
    Int("not_sold_bracket_quinella", HR("不成立フラグ 枠連")),
    Int("not_sold_quinella", HR("不成立フラグ 馬連")),
    Int("not_sold_wide", HR("不成立フラグ ワイド")),
    Int("not_sold_exacta", HR("不成立フラグ 馬単")),
    Int("not_sold_trio", HR("不成立フラグ 3連複")),
    Int("not_sold_trifecta", HR("不成立フラグ 3連単")),
    Int("special_win", HR("特払フラグ 単勝")),
    Int("special_place", HR("特払フラグ 複勝")),
    Int("special_bracket_quinella", HR("特払フラグ 枠連")),
    Int("special_quinella", HR("特払フラグ 馬連")),
    Int("special_wide", HR("特払フラグ ワイド")),
    Int("special_exacta", HR("特払フラグ 馬単")),
    Int("special_trio", HR("特払フラグ 3連複")),
    Int("special_trifecta", HR("特払フラグ 3連単")),
    Int("refund_win", HR("返還フラグ 単勝")),
    Int("refund_place", HR("返還フラグ 複勝")),
    Int("refund_bracket_quinella", HR("返還フラグ 枠連")),
    Int("refund_quinella", HR("返還フラグ 馬連")),
    Int("refund_wide", HR("返還フラグ ワイド")),
    Int("refund_exacta", HR("返還フラグ 馬単")),
    Int("refund_trio", HR("返還フラグ 3連複")),
    Int("refund_trifecta", HR("返還フラグ 3連単")),
    Code("refunded_horses", HR("返還馬番情報")),
    Code("refunded_brackets", HR("返還枠番情報")),
    Code("refunded_same_brackets", HR("返還同枠情報")),
    DataKind("HR"),
    Created("HR"),
    FileId(),
    Raw(),
};

// Win and place name one horse, so the combination and horse_1 both come from the group's
// horse-number field. These maps have no horse_2, horse_3, bracket_1 or bracket_2 columns.
#define PW_SINGLE_PAYOUT(var, type, group)                                                                   \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Constant("bet_type", type),                                                                          \
        Combination("combination", HR(group ".馬番"), 2),                                                    \
        IntPart("horse_1", HR(group ".馬番"), 1, 2),                                                         \
        Int("payout", HR(group ".払戻金"), 0, 0),                                                            \
        Int("popularity", HR(group ".人気順"), NullZero, 0),                                                 \
    }
PW_SINGLE_PAYOUT(kPayWin, "win", "単勝払戻");
PW_SINGLE_PAYOUT(kPayPlace, "place", "複勝払戻");
#undef PW_SINGLE_PAYOUT
// Bracket combinations use width 1, so bracket_1 and bracket_2 are the first and second characters
// of the combination.
constexpr Column kPayBracket[] = {
    RaceId(),
    Constant("bet_type", "bracket_quinella"),
    Combination("combination", HR("枠連払戻.組番"), 1),
    IntPart("bracket_1", HR("枠連払戻.組番"), 1, 1),
    IntPart("bracket_2", HR("枠連払戻.組番"), 2, 1),
    Int("payout", HR("枠連払戻.払戻金"), 0, 0),
    Int("popularity", HR("枠連払戻.人気順"), NullZero, 0),
};
// Pair bets split a width-2 combination into horse_1 (characters 1–2) and horse_2 (characters
// 3–4).
#define PW_PAIR_PAYOUT(var, type, group)                                                                     \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Constant("bet_type", type),                                                                          \
        Combination("combination", HR(group ".組番"), 2),                                                    \
        IntPart("horse_1", HR(group ".組番"), 1, 2),                                                         \
        IntPart("horse_2", HR(group ".組番"), 2, 2),                                                         \
        Int("payout", HR(group ".払戻金"), 0, 0),                                                            \
        Int("popularity", HR(group ".人気順"), NullZero, 0),                                                 \
    }
// Triple bets add horse_3 from characters 5–6 of the same combination.
#define PW_TRIPLE_PAYOUT(var, type, group)                                                                   \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Constant("bet_type", type),                                                                          \
        Combination("combination", HR(group ".組番"), 2),                                                    \
        IntPart("horse_1", HR(group ".組番"), 1, 2),                                                         \
        IntPart("horse_2", HR(group ".組番"), 2, 2),                                                         \
        IntPart("horse_3", HR(group ".組番"), 3, 2),                                                         \
        Int("payout", HR(group ".払戻金"), 0, 0),                                                            \
        Int("popularity", HR(group ".人気順"), NullZero, 0),                                                 \
    }
// Quinella, wide and exacta share the pair layout; trio and trifecta share the triple layout.
PW_PAIR_PAYOUT(kPayQuinella, "quinella", "馬連払戻");
PW_PAIR_PAYOUT(kPayWide, "wide", "ワイド払戻");
PW_PAIR_PAYOUT(kPayExacta, "exacta", "馬単払戻");
PW_TRIPLE_PAYOUT(kPayTrio, "trio", "3連複払戻");
PW_TRIPLE_PAYOUT(kPayTrifecta, "trifecta", "3連単払戻");
#undef PW_PAIR_PAYOUT
#undef PW_TRIPLE_PAYOUT

// ---- odds --------------------------------------------------------------------

constexpr Column kSnapshotO1[] = {
    RaceId(),
    Constant("odds_type", "win_place_bracket"),
    Of(Conv::Announced, "announced", F("O1", "発表月日時分")),
    RaceDate(),
    Code("track_code", F("O1", "競馬場コード")),
    Int("race_no", F("O1", "レース番号")),
    Int("registered", F("O1", "登録頭数")),
    Int("starters", F("O1", "出走頭数")),
    Code("sale_flag", F("O1", "発売フラグ 単勝")),
    Code("sale_flag_place", F("O1", "発売フラグ 複勝")),
    Code("sale_flag_bracket", F("O1", "発売フラグ 枠連")),
    Code("place_pay_key", F("O1", "複勝着払キー")),
    Int("votes", F("O1", "単勝票数合計")),
    Int("votes_place", F("O1", "複勝票数合計")),
    Int("votes_bracket", F("O1", "枠連票数合計")),
    DataKind("O1"),
    Created("O1"),
    FileId(),
};

// O2 to O6 snapshots carry one sale flag and one vote total each, under the names sale_flag and
// votes that O1 uses for its win figures. All six thus share odds_snapshots, and O1 alone fills
// the place and bracket columns.
#define PW_SNAPSHOT(var, id, type, flag, votes)                                                              \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Constant("odds_type", type),                                                                         \
        Of(Conv::Announced, "announced", F(id, "発表月日時分")),                                             \
        RaceDate(),                                                                                          \
        Code("track_code", F(id, "競馬場コード")),                                                           \
        Int("race_no", F(id, "レース番号")),                                                                 \
        Int("registered", F(id, "登録頭数")),                                                                \
        Int("starters", F(id, "出走頭数")),                                                                  \
        Code("sale_flag", F(id, flag)),                                                                      \
        Int("votes", F(id, votes)),                                                                          \
        DataKind(id),                                                                                        \
        Created(id),                                                                                         \
        FileId(),                                                                                            \
    }
PW_SNAPSHOT(kSnapshotO2, "O2", "quinella", "発売フラグ 馬連", "馬連票数合計");
PW_SNAPSHOT(kSnapshotO3, "O3", "wide", "発売フラグ ワイド", "ワイド票数合計");
PW_SNAPSHOT(kSnapshotO4, "O4", "exacta", "発売フラグ 馬単", "馬単票数合計");
PW_SNAPSHOT(kSnapshotO5, "O5", "trio", "発売フラグ 3連複", "3連複票数合計");
PW_SNAPSHOT(kSnapshotO6, "O6", "trifecta", "発売フラグ 3連単", "3連単票数合計");
#undef PW_SNAPSHOT

// Keyed race_id, announced, horse_no. The child map's group is the win-odds horse-number field,
// while the place columns read fields of the place-odds group, also at entry 0.
constexpr Column kOddsWinPlace[] = {
    RaceId(),
    Of(Conv::Announced, "announced", F("O1", "発表月日時分")),
    Int("horse_no", F("O1", "単勝オッズ.馬番"), 0, 0),
    Tenths("win_odds", F("O1", "単勝オッズ.オッズ"), NullZero, 0),
    Int("win_popularity", F("O1", "単勝オッズ.人気順"), NullZero, 0),
    Tenths("place_odds_min", F("O1", "複勝オッズ.最低オッズ"), NullZero, 0),
    Tenths("place_odds_max", F("O1", "複勝オッズ.最高オッズ"), NullZero, 0),
    Int("place_popularity", F("O1", "複勝オッズ.人気順"), NullZero, 0),
};

// Bracket odds split a width-1 combination into bracket_1 and bracket_2.
constexpr Column kOddsBracket[] = {
    RaceId(),
    Of(Conv::Announced, "announced", F("O1", "発表月日時分")),
    IntPart("bracket_1", F("O1", "枠連オッズ.組番"), 1, 1),
    IntPart("bracket_2", F("O1", "枠連オッズ.組番"), 2, 1),
    Tenths("odds", F("O1", "枠連オッズ.オッズ"), NullZero, 0),
    Int("popularity", F("O1", "枠連オッズ.人気順"), NullZero, 0),
};

// Pair odds keep the same key shape for quinella and exacta: race_id, announced, horse_1, horse_2.
#define PW_PAIR_ODDS(var, id, group)                                                                         \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Of(Conv::Announced, "announced", F(id, "発表月日時分")),                                             \
        IntPart("horse_1", F(id, group ".組番"), 1, 2),                                                      \
        IntPart("horse_2", F(id, group ".組番"), 2, 2),                                                      \
        Tenths("odds", F(id, group ".オッズ"), NullZero, 0),                                                 \
        Int("popularity", F(id, group ".人気順"), NullZero, 0),                                              \
    }
// Triple odds add horse_3 from characters 5–6 of the combination.
#define PW_TRIPLE_ODDS(var, id, group)                                                                       \
    constexpr Column var[] = {                                                                               \
        RaceId(),                                                                                            \
        Of(Conv::Announced, "announced", F(id, "発表月日時分")),                                             \
        IntPart("horse_1", F(id, group ".組番"), 1, 2),                                                      \
        IntPart("horse_2", F(id, group ".組番"), 2, 2),                                                      \
        IntPart("horse_3", F(id, group ".組番"), 3, 2),                                                      \
        Tenths("odds", F(id, group ".オッズ"), NullZero, 0),                                                 \
        Int("popularity", F(id, group ".人気順"), NullZero, 0),                                              \
    }
PW_PAIR_ODDS(kOddsQuinella, "O2", "馬連オッズ");
PW_PAIR_ODDS(kOddsExacta, "O4", "馬単オッズ");
PW_TRIPLE_ODDS(kOddsTrio, "O5", "3連複オッズ");
PW_TRIPLE_ODDS(kOddsTrifecta, "O6", "3連単オッズ");
#undef PW_PAIR_ODDS
#undef PW_TRIPLE_ODDS

// Wide has its own list because it carries a minimum and a maximum odds column instead of a single
// odds column.
constexpr Column kOddsWide[] = {
    RaceId(),
    Of(Conv::Announced, "announced", F("O3", "発表月日時分")),
    IntPart("horse_1", F("O3", "ワイドオッズ.組番"), 1, 2),
    IntPart("horse_2", F("O3", "ワイドオッズ.組番"), 2, 2),
    Tenths("odds_min", F("O3", "ワイドオッズ.最低オッズ"), NullZero, 0),
    Tenths("odds_max", F("O3", "ワイドオッズ.最高オッズ"), NullZero, 0),
    Int("popularity", F("O3", "ワイドオッズ.人気順"), NullZero, 0),
};

// ---- data mining, body weights -------------------------------------------------

constexpr Column kMining[] = {
    RaceId(),
    Int("horse_no", F("DM", "マイニング予想.馬番"), 0, 0),
    RaceDate(),
    Code("track_code", F("DM", "競馬場コード")),
    Int("race_no", F("DM", "レース番号")),
    Of(Conv::Clock, "made_at", F("DM", "データ作成時分")),
    Of(Conv::MiningTime, "time_sec", F("DM", "マイニング予想.予想走破タイム"), 0),
    Hundredths("error_plus", F("DM", "マイニング予想.予想誤差+"), NullZero | NullNines, 0),
    Hundredths("error_minus", F("DM", "マイニング予想.予想誤差-"), NullZero | NullNines, 0),
    DataKind("DM"),
    Created("DM"),
    FileId(),
};

// score passes nulls 0, overriding Tenths' NullZero default.
constexpr Column kMiningScores[] = {
    RaceId(),
    Int("horse_no", F("TM", "マイニング予想.馬番"), 0, 0),
    RaceDate(),
    Code("track_code", F("TM", "競馬場コード")),
    Int("race_no", F("TM", "レース番号")),
    Of(Conv::Clock, "made_at", F("TM", "データ作成時分")),
    Tenths("score", F("TM", "マイニング予想.予測スコア"), 0, 0),
    DataKind("TM"),
    Created("TM"),
    FileId(),
};

// One row per entry of WH's body-weight group. The group's horse name, weight and change all use
// entry 0 with the group map.
constexpr Column kBodyWeights[] = {
    RaceId(),
    Int("horse_no", F("WH", "馬体重情報.馬番"), 0, 0),
    RaceDate(),
    Code("track_code", F("WH", "競馬場コード")),
    Int("race_no", F("WH", "レース番号")),
    Of(Conv::Announced, "announced", F("WH", "発表月日時分")),
    Text("horse_name", F("WH", "馬体重情報.馬名"), 0),
    Int("body_weight", F("WH", "馬体重情報.馬体重"), NullZero | NullNines, 0),
    Of(Conv::Signed, "weight_change", F("WH", "馬体重情報.増減差"), 0),
    DataKind("WH"),
    Created("WH"),
    FileId(),
};

// ---- change notices, weather --------------------------------------------------

constexpr Column kScratches[] = {
    RaceId(),
    Int("horse_no", F("AV", "馬番")),
    RaceDate(),
    Code("track_code", F("AV", "競馬場コード")),
    Int("race_no", F("AV", "レース番号")),
    Of(Conv::Announced, "announced", F("AV", "発表月日時分")),
    Text("horse_name", F("AV", "馬名")),
    Code("reason_code", F("AV", "事由区分")),
    DataKind("AV"),
    Created("AV"),
    FileId(),
    Raw(),
};

// Pairs of after and before values for the carried weight, jockey code, name and apprentice code.
constexpr Column kJockeyChanges[] = {
    RaceId(),
    Int("horse_no", F("JC", "馬番")),
    RaceDate(),
    Code("track_code", F("JC", "競馬場コード")),
    Int("race_no", F("JC", "レース番号")),
    Of(Conv::Announced, "announced", F("JC", "発表月日時分")),
    Text("horse_name", F("JC", "馬名")),
    Tenths("weight_carried", F("JC", "変更後負担重量")),
    Id("jockey_code", F("JC", "変更後騎手コード"), NullZero),
    Text("jockey_name", F("JC", "変更後騎手名")),
    Code("apprentice_code", F("JC", "変更後騎手見習コード")),
    Tenths("weight_carried_before", F("JC", "変更前負担重量")),
    Id("jockey_code_before", F("JC", "変更前騎手コード"), NullZero),
    Text("jockey_name_before", F("JC", "変更前騎手名")),
    Code("apprentice_code_before", F("JC", "変更前騎手見習コード")),
    DataKind("JC"),
    Created("JC"),
    FileId(),
    Raw(),
};

// start_time and start_time_before use the same Conv::Clock as the races columns of those names.
constexpr Column kStartTimeChanges[] = {
    RaceId(),
    RaceDate(),
    Code("track_code", F("TC", "競馬場コード")),
    Int("race_no", F("TC", "レース番号")),
    Of(Conv::Announced, "announced", F("TC", "発表月日時分")),
    Of(Conv::Clock, "start_time", F("TC", "変更後発走時刻")),
    Of(Conv::Clock, "start_time_before", F("TC", "変更前発走時刻")),
    DataKind("TC"),
    Created("TC"),
    FileId(),
    Raw(),
};

// distance and track_type_code, before and after, use the same conversions as the races columns of
// those names.
constexpr Column kCourseChanges[] = {
    RaceId(),
    RaceDate(),
    Code("track_code", F("CC", "競馬場コード")),
    Int("race_no", F("CC", "レース番号")),
    Of(Conv::Announced, "announced", F("CC", "発表月日時分")),
    Int("distance", F("CC", "変更後距離"), NullZero),
    Code("track_type_code", F("CC", "変更後トラックコード")),
    Int("distance_before", F("CC", "変更前距離"), NullZero),
    Code("track_type_code_before", F("CC", "変更前トラックコード")),
    Code("reason_code", F("CC", "事由区分")),
    DataKind("CC"),
    Created("CC"),
    FileId(),
    Raw(),
};

// Keyed by day and track, not race: there is no RaceId, and the primary key is date, track_code,
// announced, change_code.
constexpr Column kWeather[] = {
    RaceDate(),
    Code("track_code", F("WE", "競馬場コード")),
    Of(Conv::Announced, "announced", F("WE", "発表月日時分")),
    Code("change_code", F("WE", "変更識別")),
    Int("meeting_no", F("WE", "開催回")),
    Int("day_no", F("WE", "開催日目")),
    Code("weather_code", F("WE", "天候状態")),
    Code("turf_going_code", F("WE", "馬場状態・芝")),
    Code("dirt_going_code", F("WE", "馬場状態・ダート")),
    Code("weather_code_before", F("WE", "変更前天候状態")),
    Code("turf_going_code_before", F("WE", "変更前馬場状態・芝")),
    Code("dirt_going_code_before", F("WE", "変更前馬場状態・ダート")),
    DataKind("WE"),
    Created("WE"),
    FileId(),
    Raw(),
};

// ---- horses, careers, breeding horses ---------------------------------------------

#define PW_PLACINGS(prefix, id, group)                                                                       \
    Placings(prefix "_1st", F(id, group), 1), Placings(prefix "_2nd", F(id, group), 2),                      \
        Placings(prefix "_3rd", F(id, group), 3), Placings(prefix "_4th", F(id, group), 4),                  \
        Placings(prefix "_5th", F(id, group), 5), Placings(prefix "_other", F(id, group), 6)
// Six Yen columns, one for each cumulative prize field.
#define PW_PRIZES(id)                                                                                        \
    Yen("prize_flat", F(id, "平地本賞金累計")), Yen("prize_jump", F(id, "障害本賞金累計")),                  \
        Yen("added_prize_flat", F(id, "平地付加賞金累計")),                                                  \
        Yen("added_prize_jump", F(id, "障害付加賞金累計")),                                                  \
        Yen("earned_prize_flat", F(id, "平地収得賞金累計")),                                                 \
        Yen("earned_prize_jump", F(id, "障害収得賞金累計"))
// Four entries, 1 to 4, of one running-style field.
#define PW_STYLES(id)                                                                                        \
    Int("style_front", F(id, "脚質傾向"), 0, 1), Int("style_stalker", F(id, "脚質傾向"), 0, 2),              \
        Int("style_closer", F(id, "脚質傾向"), 0, 3), Int("style_rear", F(id, "脚質傾向"), 0, 4)

// horse_id comes first and has no NullZero; it heads the careers primary key, horse_id, race_id.
// Id key columns elsewhere likewise omit NullZero, while Id columns outside a key pass it.
constexpr Column kCareers[] = {
    Id("horse_id", F("CK", "血統登録番号")),
    RaceId(),
    RaceDate(),
    Text("horse_name", F("CK", "馬名")),
    PW_PRIZES("CK"),
    PW_PLACINGS("total", "CK", "総合着回数"),
    PW_PLACINGS("central", "CK", "中央合計着回数"),
    PW_STYLES("CK"),
    Int("registered_races", F("CK", "登録レース数")),
    Id("jockey_code", F("CK", "騎手コード"), NullZero),
    Text("jockey_name", F("CK", "騎手名")),
    Id("trainer_code", F("CK", "調教師コード"), NullZero),
    Text("trainer_name", F("CK", "調教師名")),
    Id("owner_code", F("CK", "馬主コード"), NullZero),
    Text("owner_name", F("CK", "馬主名(法人格有)")),
    Id("breeder_code", F("CK", "生産者コード"), NullZero),
    Text("breeder_name", F("CK", "生産者名(法人格有)")),
    DataKind("CK"),
    Created("CK"),
    FileId(),
    Raw(),
};

constexpr const FieldLayout* UM(std::string_view n) {
    return F("UM", n);
}

// The pedigree columns take entries 1, 2 and 5 of the 3代血統情報 group, for sire, dam and dam's sire.
// The group's other entries are not exported.
constexpr Column kHorses[] = {
    Id("horse_id", UM("血統登録番号")),
    Int("deregistered", UM("競走馬抹消区分")),
    Of(Conv::Date, "registered_on", UM("競走馬登録年月日")),
    Of(Conv::Date, "deregistered_on", UM("競走馬抹消年月日")),
    Of(Conv::Date, "birth_date", UM("生年月日")),
    Text("name", UM("馬名")),
    Text("name_kana", UM("馬名半角カナ")),
    Text("name_en", UM("馬名欧字")),
    Int("in_jra_facility", UM("JRA施設在きゅうフラグ")),
    Code("horse_mark_code", UM("馬記号コード")),
    Code("sex_code", UM("性別コード")),
    Code("breed_code", UM("品種コード")),
    Code("coat_code", UM("毛色コード")),
    Id("sire_breeding_no", UM("3代血統情報.繁殖登録番号"), NullZero, 1),
    Text("sire_name", UM("3代血統情報.馬名"), 1),
    Id("dam_breeding_no", UM("3代血統情報.繁殖登録番号"), NullZero, 2),
    Text("dam_name", UM("3代血統情報.馬名"), 2),
    Id("dam_sire_breeding_no", UM("3代血統情報.繁殖登録番号"), NullZero, 5),
    Text("dam_sire_name", UM("3代血統情報.馬名"), 5),
    Code("affiliation_code", UM("東西所属コード")),
    Id("trainer_code", UM("調教師コード"), NullZero),
    Text("trainer_name", UM("調教師名略称")),
    Text("invitation_region", UM("招待地域名")),
    Id("breeder_code", UM("生産者コード"), NullZero),
    Text("breeder_name", UM("生産者名")),
    Text("birthplace", UM("産地名")),
    Id("owner_code", UM("馬主コード"), NullZero),
    Text("owner_name", UM("馬主名")),
    PW_PRIZES("UM"),
    PW_PLACINGS("total", "UM", "総合着回数"),
    PW_PLACINGS("central", "UM", "中央合計着回数"),
    PW_STYLES("UM"),
    Int("registered_races", UM("登録レース数")),
    DataKind("UM"),
    Created("UM"),
    FileId(),
    Raw(),
};
#undef PW_PLACINGS
#undef PW_PRIZES
#undef PW_STYLES

// breeding_no is the key, so it has no NullZero. horse_id and the parents' numbers pass NullZero.
constexpr Column kBreedingHorses[] = {
    Id("breeding_no", F("HN", "繁殖登録番号")),
    Id("horse_id", F("HN", "血統登録番号"), NullZero),
    Text("name", F("HN", "馬名")),
    Text("name_kana", F("HN", "馬名半角カナ")),
    Text("name_en", F("HN", "馬名欧字")),
    Int("birth_year", F("HN", "生年"), NullZero),
    Code("sex_code", F("HN", "性別コード")),
    Code("breed_code", F("HN", "品種コード")),
    Code("coat_code", F("HN", "毛色コード")),
    Code("import_code", F("HN", "繁殖馬持込区分")),
    Int("import_year", F("HN", "輸入年"), NullZero),
    Text("birthplace", F("HN", "産地名")),
    Id("sire_breeding_no", F("HN", "父馬繁殖登録番号"), NullZero),
    Id("dam_breeding_no", F("HN", "母馬繁殖登録番号"), NullZero),
    DataKind("HN"),
    Created("HN"),
    FileId(),
    Raw(),
};

// ---- people ------------------------------------------------------------------

constexpr Column kJockeys[] = {
    Id("jockey_code", F("KS", "騎手コード")),
    Int("deregistered", F("KS", "騎手抹消区分")),
    Of(Conv::Date, "licensed_on", F("KS", "騎手免許交付年月日")),
    Of(Conv::Date, "deregistered_on", F("KS", "騎手免許抹消年月日")),
    Of(Conv::Date, "birth_date", F("KS", "生年月日")),
    Text("name", F("KS", "騎手名")),
    Text("name_kana", F("KS", "騎手名半角カナ")),
    Text("short_name", F("KS", "騎手名略称")),
    Text("name_en", F("KS", "騎手名欧字")),
    Code("sex_code", F("KS", "性別区分")),
    Code("qualification_code", F("KS", "騎乗資格コード")),
    Code("apprentice_code", F("KS", "騎手見習コード")),
    Code("affiliation_code", F("KS", "騎手東西所属コード")),
    Text("invitation_region", F("KS", "招待地域名")),
    Id("trainer_code", F("KS", "所属調教師コード"), NullZero),
    Text("trainer_name", F("KS", "所属調教師名略称")),
    DataKind("KS"),
    Created("KS"),
    FileId(),
    Raw(),
};

// Mirrors the jockey master: key trainer_code, then licence dates and names.
constexpr Column kTrainers[] = {
    Id("trainer_code", F("CH", "調教師コード")),
    Int("deregistered", F("CH", "調教師抹消区分")),
    Of(Conv::Date, "licensed_on", F("CH", "調教師免許交付年月日")),
    Of(Conv::Date, "deregistered_on", F("CH", "調教師免許抹消年月日")),
    Of(Conv::Date, "birth_date", F("CH", "生年月日")),
    Text("name", F("CH", "調教師名")),
    Text("name_kana", F("CH", "調教師名半角カナ")),
    Text("short_name", F("CH", "調教師名略称")),
    Text("name_en", F("CH", "調教師名欧字")),
    Code("sex_code", F("CH", "性別区分")),
    Code("affiliation_code", F("CH", "調教師東西所属コード")),
    Text("invitation_region", F("CH", "招待地域名")),
    DataKind("CH"),
    Created("CH"),
    FileId(),
    Raw(),
};

// Key owner_code; name keeps the 法人格有 form and name_plain the 法人格無 form.
constexpr Column kOwners[] = {
    Id("owner_code", F("BN", "馬主コード")),
    Text("name", F("BN", "馬主名(法人格有)")),
    Text("name_plain", F("BN", "馬主名(法人格無)")),
    Text("name_kana", F("BN", "馬主名半角カナ")),
    Text("name_en", F("BN", "馬主名欧字")),
    Text("silks", F("BN", "服色標示")),
    DataKind("BN"),
    Created("BN"),
    FileId(),
    Raw(),
};

// Key breeder_code, with the same two name forms as owners.
constexpr Column kBreeders[] = {
    Id("breeder_code", F("BR", "生産者コード")),
    Text("name", F("BR", "生産者名(法人格有)")),
    Text("name_plain", F("BR", "生産者名(法人格無)")),
    Text("name_kana", F("BR", "生産者名半角カナ")),
    Text("name_en", F("BR", "生産者名欧字")),
    Text("address_region", F("BR", "生産者住所自治省名")),
    DataKind("BR"),
    Created("BR"),
    FileId(),
    Raw(),
};

// ---- row maps ----------------------------------------------------------------

constexpr RowMap Map(std::string_view table, std::span<const Column> columns, std::string_view id,
                     const FieldLayout* group = nullptr) {
    // Every race-keyed map takes its key from the record it maps. Heads pass no group, while
    // children and the DM, TM and WH heads pass their repeating field.
    return {table, columns, group, RaceKeyOf(id)};
}
// Masters have no race key and no group; their units are the ones not marked dated.
constexpr RowMap Master(std::string_view table, std::span<const Column> columns) {
    return {table, columns, nullptr, {}};
}

// The head maps below are referenced by kUnits through their addresses.
constexpr RowMap kRacesMap = Map("races", kRaces, "RA");
// The child's group is RA's lap-time field, the same field lap_sec reads at entry 0.
constexpr RowMap kRaceChildren[] = {Map("race_laps", kRaceLaps, "RA", RA("ラップタイム"))};
constexpr RowMap kRunnersMap = Map("runners", kRunners, "SE");
constexpr RowMap kPayoutRecordsMap = Map("payout_records", kPayoutRecords, "HR");
// Eight maps into one payouts table. bet_type keeps their rows apart, and each group matches the
// field its column list reads.
constexpr RowMap kPayoutChildren[] = {
    Map("payouts", kPayWin, "HR", HR("単勝払戻.馬番")),
    Map("payouts", kPayPlace, "HR", HR("複勝払戻.馬番")),
    Map("payouts", kPayBracket, "HR", HR("枠連払戻.組番")),
    Map("payouts", kPayQuinella, "HR", HR("馬連払戻.組番")),
    Map("payouts", kPayWide, "HR", HR("ワイド払戻.組番")),
    Map("payouts", kPayExacta, "HR", HR("馬単払戻.組番")),
    Map("payouts", kPayTrio, "HR", HR("3連複払戻.組番")),
    Map("payouts", kPayTrifecta, "HR", HR("3連単払戻.組番")),
};

// kUnits points the O1 to O6 heads at entries 0 to 5 in turn, so reordering this array would give
// a unit another record kind's head.
constexpr RowMap kSnapshotMaps[] = {
    Map("odds_snapshots", kSnapshotO1, "O1"), Map("odds_snapshots", kSnapshotO2, "O2"),
    Map("odds_snapshots", kSnapshotO3, "O3"), Map("odds_snapshots", kSnapshotO4, "O4"),
    Map("odds_snapshots", kSnapshotO5, "O5"), Map("odds_snapshots", kSnapshotO6, "O6"),
};
// O1 alone has two child tables, one for win and place odds and one for bracket odds.
constexpr RowMap kO1Children[] = {
    Map("odds_win_place", kOddsWinPlace, "O1", F("O1", "単勝オッズ.馬番")),
    Map("odds_bracket", kOddsBracket, "O1", F("O1", "枠連オッズ.組番")),
};
constexpr RowMap kO2Children[] = {Map("odds_quinella", kOddsQuinella, "O2", F("O2", "馬連オッズ.組番"))};
constexpr RowMap kO3Children[] = {Map("odds_wide", kOddsWide, "O3", F("O3", "ワイドオッズ.組番"))};
constexpr RowMap kO4Children[] = {Map("odds_exacta", kOddsExacta, "O4", F("O4", "馬単オッズ.組番"))};
constexpr RowMap kO5Children[] = {Map("odds_trio", kOddsTrio, "O5", F("O5", "3連複オッズ.組番"))};
constexpr RowMap kO6Children[] = {Map("odds_trifecta", kOddsTrifecta, "O6", F("O6", "3連単オッズ.組番"))};

// Each of these three heads passes the repeating group field, so a single record expands to one
// row per horse entry.
constexpr RowMap kMiningMap = Map("mining", kMining, "DM", F("DM", "マイニング予想.馬番"));
constexpr RowMap kMiningScoresMap = Map("mining_scores", kMiningScores, "TM", F("TM", "マイニング予想.馬番"));
constexpr RowMap kBodyWeightsMap = Map("body_weights", kBodyWeights, "WH", F("WH", "馬体重情報.馬番"));
constexpr RowMap kScratchesMap = Map("scratches", kScratches, "AV");
constexpr RowMap kJockeyChangesMap = Map("jockey_changes", kJockeyChanges, "JC");
constexpr RowMap kStartTimeChangesMap = Map("start_time_changes", kStartTimeChanges, "TC");
constexpr RowMap kCourseChangesMap = Map("course_changes", kCourseChanges, "CC");
// Built directly because Map always uses RaceKeyOf; DayKeyOf leaves the race slot null.
constexpr RowMap kWeatherMap = {"weather", kWeather, nullptr, DayKeyOf("WE")};
constexpr RowMap kCareersMap = Map("careers", kCareers, "CK");
// Master maps for the person and horse registers, keyed by their own code columns.
constexpr RowMap kHorsesMap = Master("horses", kHorses);
constexpr RowMap kBreedingHorsesMap = Master("breeding_horses", kBreedingHorses);
constexpr RowMap kJockeysMap = Master("jockeys", kJockeys);
constexpr RowMap kTrainersMap = Master("trainers", kTrainers);
constexpr RowMap kOwnersMap = Master("owners", kOwners);
constexpr RowMap kBreedersMap = Master("breeders", kBreeders);

// FindUnit looks up units by id, and TableColumns and FindColumn scan them in this order. keyCount
// equals the head table's primary-key column count, except for DM, TM and WH, whose heads have a
// repeating group and count only race_id. Only CK and the masters are not dated, and only SE sets
// lostExtra.
constexpr UnitSpec kUnits[] = {
    {.id = "RA", .head = &kRacesMap, .keyCount = 1, .children = kRaceChildren, .dated = true},
    {.id = "SE", .head = &kRunnersMap, .keyCount = 2, .dated = true, .lostExtra = "horse_id"},
    {.id = "HR", .head = &kPayoutRecordsMap, .keyCount = 1, .children = kPayoutChildren, .dated = true},
    {.id = "O1", .head = &kSnapshotMaps[0], .keyCount = 3, .children = kO1Children, .dated = true},
    {.id = "O2", .head = &kSnapshotMaps[1], .keyCount = 3, .children = kO2Children, .dated = true},
    {.id = "O3", .head = &kSnapshotMaps[2], .keyCount = 3, .children = kO3Children, .dated = true},
    {.id = "O4", .head = &kSnapshotMaps[3], .keyCount = 3, .children = kO4Children, .dated = true},
    {.id = "O5", .head = &kSnapshotMaps[4], .keyCount = 3, .children = kO5Children, .dated = true},
    {.id = "O6", .head = &kSnapshotMaps[5], .keyCount = 3, .children = kO6Children, .dated = true},
    {.id = "DM", .head = &kMiningMap, .keyCount = 1, .dated = true},
    {.id = "TM", .head = &kMiningScoresMap, .keyCount = 1, .dated = true},
    {.id = "WH", .head = &kBodyWeightsMap, .keyCount = 1, .dated = true},
    {.id = "AV", .head = &kScratchesMap, .keyCount = 2, .dated = true},
    {.id = "JC", .head = &kJockeyChangesMap, .keyCount = 2, .dated = true},
    {.id = "TC", .head = &kStartTimeChangesMap, .keyCount = 1, .dated = true},
    {.id = "CC", .head = &kCourseChangesMap, .keyCount = 1, .dated = true},
    {.id = "WE", .head = &kWeatherMap, .keyCount = 4, .dated = true},
    {.id = "CK", .head = &kCareersMap, .keyCount = 2},
    {.id = "UM", .head = &kHorsesMap, .keyCount = 1},
    {.id = "HN", .head = &kBreedingHorsesMap, .keyCount = 1},
    {.id = "KS", .head = &kJockeysMap, .keyCount = 1},
    {.id = "CH", .head = &kTrainersMap, .keyCount = 1},
    {.id = "BR", .head = &kBreedersMap, .keyCount = 1},
    {.id = "BN", .head = &kOwnersMap, .keyCount = 1},
};

// ---- tables ------------------------------------------------------------------

constexpr std::string_view kByFile[] = {"file_id"};
// Each listed column gets its own index. Every table that has a file_id column indexes it, through
// these lists or kByFile.
constexpr std::string_view kRacesIndexes[] = {"date", "file_id"};
constexpr std::string_view kRunnersIndexes[] = {"date", "horse_id", "jockey_code", "trainer_code", "file_id"};
constexpr std::string_view kJockeyChangesIndexes[] = {"jockey_code", "file_id"};
constexpr std::string_view kWeatherIndexes[] = {"file_id"};

// Fixes one column sequence for the union of eight maps. Without it, the merge in map order would
// be race_id, bet_type, combination, horse_1, payout, popularity, bracket_1, bracket_2, horse_2,
// horse_3.
constexpr std::string_view kPayoutsOrder[] = {"race_id", "bet_type",  "combination", "horse_1", "horse_2",
                                              "horse_3", "bracket_1", "bracket_2",   "payout",  "popularity"};
// The same sequence as kSnapshotO1's columns; O2 to O6 add no other names.
constexpr std::string_view kSnapshotsOrder[] = {
    "race_id",           "odds_type",     "announced", "date",        "track_code",
    "race_no",           "registered",    "starters",  "sale_flag",   "sale_flag_place",
    "sale_flag_bracket", "place_pay_key", "votes",     "votes_place", "votes_bracket",
    "data_kind",         "created_on",    "file_id"};

// Field order is name, primary key, indexes, column order, WITHOUT ROWID, and this array's order
// is the order of the CREATE statements. The WITHOUT ROWID tables are exactly the ones with no
// file_id column: race_laps, payouts and the seven odds child tables.
constexpr TableSpec kTables[] = {
    {"races", "race_id", kRacesIndexes},
    {"race_laps", "race_id, lap_no", {}, {}, true},
    {"runners", "race_id, horse_no", kRunnersIndexes},
    {"payout_records", "race_id", kByFile},
    {"payouts", "race_id, bet_type, combination", {}, kPayoutsOrder, true},
    {"odds_snapshots", "race_id, odds_type, announced", kByFile, kSnapshotsOrder},
    {"odds_win_place", "race_id, announced, horse_no", {}, {}, true},
    {"odds_bracket", "race_id, announced, bracket_1, bracket_2", {}, {}, true},
    {"odds_quinella", "race_id, announced, horse_1, horse_2", {}, {}, true},
    {"odds_wide", "race_id, announced, horse_1, horse_2", {}, {}, true},
    {"odds_exacta", "race_id, announced, horse_1, horse_2", {}, {}, true},
    {"odds_trio", "race_id, announced, horse_1, horse_2, horse_3", {}, {}, true},
    {"odds_trifecta", "race_id, announced, horse_1, horse_2, horse_3", {}, {}, true},
    {"mining", "race_id, horse_no", kByFile},
    {"mining_scores", "race_id, horse_no", kByFile},
    {"body_weights", "race_id, horse_no", kByFile},
    {"scratches", "race_id, horse_no", kByFile},
    {"jockey_changes", "race_id, horse_no", kJockeyChangesIndexes},
    {"start_time_changes", "race_id", kByFile},
    {"course_changes", "race_id", kByFile},
    {"weather", "date, track_code, announced, change_code", kWeatherIndexes},
    {"careers", "horse_id, race_id", kByFile},
    {"horses", "horse_id", kByFile},
    {"breeding_horses", "breeding_no", kByFile},
    {"jockeys", "jockey_code", kByFile},
    {"trainers", "trainer_code", kByFile},
    {"owners", "owner_code", kByFile},
    {"breeders", "breeder_code", kByFile},
};

bool SameTable(const RowMap& map, std::string_view table) {
    return map.table == table;
}

} // namespace

// Spans over static arrays, valid for the whole run.
std::span<const TableSpec> Tables() {
    return kTables;
}

std::span<const UnitSpec> Units() {
    return kUnits;
}

// Linear search by record id; an id with no unit gives nullptr.
const UnitSpec* FindUnit(std::string_view recordId) {
    for (const UnitSpec& unit : kUnits) {
        if (unit.id == recordId) {
            return &unit;
        }
    }
    return nullptr;
}

// Linear search by table name; nullptr when absent.
const TableSpec* FindTable(std::string_view name) {
    for (const TableSpec& table : kTables) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

// "race_id, announced, horse_no" gives race_id, announced and horse_no. Leading spaces are
// stripped but trailing ones are not, so "a , b" gives "a " and "b"; an empty key gives an empty
// vector.
std::vector<std::string_view> PrimaryKeyColumns(const TableSpec& table) {
    std::vector<std::string_view> columns;
    std::string_view key = table.primaryKey;
    while (!key.empty()) {
        const size_t comma = key.find(',');
        std::string_view part = key.substr(0, comma);
        while (part.starts_with(' ')) {
            part.remove_prefix(1);
        }
        columns.push_back(part);
        // npos after the last part ends the loop; a trailing comma ends it as well, because the
        // remainder is then empty.
        key = comma == std::string_view::npos ? std::string_view() : key.substr(comma + 1);
    }
    return columns;
}

// Returns the first column of that name in any map of the table, scanning units in order, head
// before children. FindColumn("payouts", "horse_2") finds the quinella map's column, the first
// payout child that has one.
const Column* FindColumn(std::string_view table, std::string_view column) {
    auto search = [&](const RowMap& map) -> const Column* {
        if (!SameTable(map, table)) {
            return nullptr;
        }
        for (const Column& c : map.columns) {
            if (c.name == column) {
                return &c;
            }
        }
        return nullptr;
    };
    for (const UnitSpec& unit : kUnits) {
        if (const Column* c = search(*unit.head)) {
            return c;
        }
        for (const RowMap& child : unit.children) {
            if (const Column* c = search(child)) {
                return c;
            }
        }
    }
    return nullptr;
}

} // namespace pw::exportdb
