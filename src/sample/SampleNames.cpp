/*
 * Generates unique Japanese-style names for horses, people, owners, breeders and races, plus silks
 * descriptions, from fixed fragment tables, and derives each name's half-width katakana and Latin
 * forms. Text is handled as UTF-8: Chars splits a string into characters by lead byte, FindKana
 * maps one character to its table row, and KanaHalf and KanaRoman walk those rows. All NameMaker
 * methods draw from one rng_ and record what they hand out in used_ (short names in shortUsed_),
 * so uniqueness holds across every kind of name made by the same maker. Race words and silks carry
 * a prefix in that set to keep them apart from plain names.
 */
#include "sample/SampleNames.h"

#include <cstring>
#include <vector>

namespace pw::sample {
namespace {

// Rows whose roman is empty (ー and ッ) add no letters; KanaRoman handles ッ separately by doubling
// the next consonant.
struct Kana {
    const char* full;
    const char* half;
    const char* roman;
};

// Full-width katakana with their half-width forms and Latin letters. Small
// kana carry the vowel that replaces the one before them.
constexpr Kana kKana[] = {
    {"ア", "ｱ", "a"},   {"イ", "ｲ", "i"},   {"ウ", "ｳ", "u"},   {"エ", "ｴ", "e"},   {"オ", "ｵ", "o"},
    {"カ", "ｶ", "ka"},  {"キ", "ｷ", "ki"},  {"ク", "ｸ", "ku"},  {"ケ", "ｹ", "ke"},  {"コ", "ｺ", "ko"},
    {"ガ", "ｶﾞ", "ga"}, {"ギ", "ｷﾞ", "gi"}, {"グ", "ｸﾞ", "gu"}, {"ゲ", "ｹﾞ", "ge"}, {"ゴ", "ｺﾞ", "go"},
    {"サ", "ｻ", "sa"},  {"シ", "ｼ", "shi"}, {"ス", "ｽ", "su"},  {"セ", "ｾ", "se"},  {"ソ", "ｿ", "so"},
    {"ザ", "ｻﾞ", "za"}, {"ジ", "ｼﾞ", "ji"}, {"ズ", "ｽﾞ", "zu"}, {"ゼ", "ｾﾞ", "ze"}, {"ゾ", "ｿﾞ", "zo"},
    {"タ", "ﾀ", "ta"},  {"チ", "ﾁ", "chi"}, {"ツ", "ﾂ", "tsu"}, {"テ", "ﾃ", "te"},  {"ト", "ﾄ", "to"},
    {"ダ", "ﾀﾞ", "da"}, {"ヂ", "ﾁﾞ", "ji"}, {"ヅ", "ﾂﾞ", "zu"}, {"デ", "ﾃﾞ", "de"}, {"ド", "ﾄﾞ", "do"},
    {"ナ", "ﾅ", "na"},  {"ニ", "ﾆ", "ni"},  {"ヌ", "ﾇ", "nu"},  {"ネ", "ﾈ", "ne"},  {"ノ", "ﾉ", "no"},
    {"ハ", "ﾊ", "ha"},  {"ヒ", "ﾋ", "hi"},  {"フ", "ﾌ", "fu"},  {"ヘ", "ﾍ", "he"},  {"ホ", "ﾎ", "ho"},
    {"バ", "ﾊﾞ", "ba"}, {"ビ", "ﾋﾞ", "bi"}, {"ブ", "ﾌﾞ", "bu"}, {"ベ", "ﾍﾞ", "be"}, {"ボ", "ﾎﾞ", "bo"},
    {"パ", "ﾊﾟ", "pa"}, {"ピ", "ﾋﾟ", "pi"}, {"プ", "ﾌﾟ", "pu"}, {"ペ", "ﾍﾟ", "pe"}, {"ポ", "ﾎﾟ", "po"},
    {"マ", "ﾏ", "ma"},  {"ミ", "ﾐ", "mi"},  {"ム", "ﾑ", "mu"},  {"メ", "ﾒ", "me"},  {"モ", "ﾓ", "mo"},
    {"ヤ", "ﾔ", "ya"},  {"ユ", "ﾕ", "yu"},  {"ヨ", "ﾖ", "yo"},  {"ラ", "ﾗ", "ra"},  {"リ", "ﾘ", "ri"},
    {"ル", "ﾙ", "ru"},  {"レ", "ﾚ", "re"},  {"ロ", "ﾛ", "ro"},  {"ワ", "ﾜ", "wa"},  {"ヲ", "ｦ", "o"},
    {"ン", "ﾝ", "n"},   {"ヴ", "ｳﾞ", "vu"}, {"ー", "ｰ", ""},    {"ャ", "ｬ", "ya"},  {"ュ", "ｭ", "yu"},
    {"ョ", "ｮ", "yo"},  {"ァ", "ｧ", "a"},   {"ィ", "ｨ", "i"},   {"ゥ", "ｩ", "u"},   {"ェ", "ｪ", "e"},
    {"ォ", "ｫ", "o"},   {"ッ", "ｯ", ""},
};

// Linear search by exact UTF-8 text; returns nullptr for anything not in the table, such as kanji
// or ASCII, which callers pass through unchanged.
const Kana* FindKana(std::string_view ch) {
    for (const Kana& k : kKana) {
        if (ch == k.full) {
            return &k;
        }
    }
    return nullptr;
}

// Byte length of a UTF-8 character from its lead byte: below 0x80 one, 0xE0 to 0xEF three (all
// kana and kanji here), 0xF0 and up four, and every other byte two, stray continuation bytes
// included.
size_t CharLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return 2;
}

// The pieces are views into s, so s must outlive the result; a sequence cut short at the end
// becomes a shorter last piece rather than reading past the end.
std::vector<std::string_view> Chars(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = std::min(CharLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Fragments of horse and race names.
constexpr const char* kHead[] = {
    "ソラ", "ミナ", "カゼ", "ホシ",   "ユメ", "ルリ",   "アオ",   "ハル", "ナギ", "サク",   "トワ", "キリ",
    "リン", "コハ", "シオ", "ヒカ",   "ツキ", "ミヤ",   "セナ",   "レイ", "フウ", "アカネ", "クロ", "シロ",
    "タマ", "ユキ", "ノア", "マホ",   "ラン", "エル",   "オリ",   "ニジ", "モモ", "ヒバ",   "カグ", "スズ",
    "ミオ", "ナツ", "アキ", "フユ",   "イロ", "ウミ",   "ヤマ",   "ハナ", "ヨル", "アサ",   "ミド", "ベニ",
    "コノ", "ワカ", "ロア", "ティア", "ゼノ", "ヴェル", "グラン", "ベル", "ルナ", "ソル",   "ピア", "リオ",
};
constexpr const char* kTail[] = {
    "ノミチ",   "カナタ",   "テラス",     "ブリーズ", "ダンサー", "ランナー", "スター",   "ノホシ",
    "メロディ", "ワルツ",   "リズム",     "フォルテ", "アロー",   "ゲート",   "ステップ", "ノウタ",
    "トライ",   "ウイング", "ロード",     "ハート",   "クラウン", "ボイス",   "ライト",   "シャイン",
    "ビート",   "リーフ",   "フレア",     "ノート",   "ドリーム", "キング",   "クイーン", "グレイス",
    "ソング",   "パレード", "ミラージュ", "バローズ", "ネージュ", "ティエラ", "アミーゴ", "ファロ",
    "ルーチェ", "カノン",   "ノカゼ",     "ビヨリ",   "マチ",     "ガオカ",   "ノハラ",   "ドール",
    "ジェム",   "オーラ",   "サーガ",     "ケイ",     "ミサキ",   "トウカ",   "リッジ",   "ポート",
    "ベイ",     "ヴィータ", "モア",       "エース",
};
constexpr const char* kRaceHead[] = {"ミナモ",   "ソラネ",   "カザハ", "ホシゾラ", "ユメジ",
                                     "ルリイロ", "アオミネ", "ハルネ", "ナギサ",   "サクヤ",
                                     "トワイロ", "キリノ",   "コハク", "シオカゼ", "ヒカリノ",
                                     "ツキヨミ", "ミヤマ",   "セナミ", "フウカ",   "アカネグモ"};

struct Reading {
    const char* kanji;
    const char* kana;
    const char* roman;
};

constexpr Reading kSurnames[] = {
    {"青柳", "ｱｵﾔｷﾞ", "Aoyagi"},       {"朝霧", "ｱｻｷﾞﾘ", "Asagiri"},  {"石蔵", "ｲｼｸﾗ", "Ishikura"},
    {"梅沢", "ｳﾒｻﾞﾜ", "Umezawa"},      {"大貫", "ｵｵﾇｷ", "Onuki"},     {"岡谷", "ｵｶﾔ", "Okaya"},
    {"柏原", "ｶｼﾜﾊﾞﾗ", "Kashiwabara"}, {"香取", "ｶﾄﾘ", "Katori"},     {"北森", "ｷﾀﾓﾘ", "Kitamori"},
    {"桐生", "ｷﾘｭｳ", "Kiryu"},         {"久我", "ｸｶﾞ", "Kuga"},       {"栗林", "ｸﾘﾊﾞﾔｼ", "Kuribayashi"},
    {"小柴", "ｺｼﾊﾞ", "Koshiba"},       {"笹倉", "ｻｻｸﾗ", "Sasakura"},  {"志摩", "ｼﾏ", "Shima"},
    {"白石", "ｼﾗｲｼ", "Shiraishi"},     {"杉浦", "ｽｷﾞｳﾗ", "Sugiura"},  {"瀬尾", "ｾｵ", "Seo"},
    {"高嶺", "ﾀｶﾈ", "Takane"},         {"滝沢", "ﾀｷｻﾞﾜ", "Takizawa"}, {"辰巳", "ﾀﾂﾐ", "Tatsumi"},
    {"月岡", "ﾂｷｵｶ", "Tsukioka"},      {"時任", "ﾄｷﾄｳ", "Tokito"},    {"中曽", "ﾅｶｿ", "Nakaso"},
    {"七瀬", "ﾅﾅｾ", "Nanase"},         {"西浦", "ﾆｼｳﾗ", "Nishiura"},  {"野々宮", "ﾉﾉﾐﾔ", "Nonomiya"},
    {"萩尾", "ﾊｷﾞｵ", "Hagio"},         {"浜岡", "ﾊﾏｵｶ", "Hamaoka"},   {"日向", "ﾋﾅﾀ", "Hinata"},
    {"藤枝", "ﾌｼﾞｴﾀﾞ", "Fujieda"},     {"星野", "ﾎｼﾉ", "Hoshino"},    {"真壁", "ﾏｶﾍﾞ", "Makabe"},
    {"水城", "ﾐｽﾞｷ", "Mizuki"},        {"三森", "ﾐﾂﾓﾘ", "Mitsumori"}, {"森永", "ﾓﾘﾅｶﾞ", "Morinaga"},
    {"八雲", "ﾔｸﾓ", "Yakumo"},         {"柳井", "ﾔﾅｲ", "Yanai"},      {"結城", "ﾕｳｷ", "Yuki"},
    {"若林", "ﾜｶﾊﾞﾔｼ", "Wakabayashi"}, {"芦田", "ｱｼﾀﾞ", "Ashida"},    {"砂川", "ｽﾅｶﾞﾜ", "Sunagawa"},
    {"早瀬", "ﾊﾔｾ", "Hayase"},         {"宮坂", "ﾐﾔｻｶ", "Miyasaka"},  {"紺野", "ｺﾝﾉ", "Konno"},
};

constexpr Reading kMaleNames[] = {
    {"颯太", "ｿｳﾀ", "Sota"},       {"蓮", "ﾚﾝ", "Ren"},          {"大和", "ﾔﾏﾄ", "Yamato"},
    {"悠真", "ﾕｳﾏ", "Yuma"},       {"湊", "ﾐﾅﾄ", "Minato"},      {"陽翔", "ﾊﾙﾄ", "Haruto"},
    {"健吾", "ｹﾝｺﾞ", "Kengo"},     {"拓海", "ﾀｸﾐ", "Takumi"},    {"誠", "ﾏｺﾄ", "Makoto"},
    {"隼人", "ﾊﾔﾄ", "Hayato"},     {"亮介", "ﾘｮｳｽｹ", "Ryosuke"}, {"翔平", "ｼｮｳﾍｲ", "Shohei"},
    {"一輝", "ｶｽﾞｷ", "Kazuki"},    {"直樹", "ﾅｵｷ", "Naoki"},     {"智也", "ﾄﾓﾔ", "Tomoya"},
    {"修", "ｵｻﾑ", "Osamu"},        {"康平", "ｺｳﾍｲ", "Kohei"},    {"圭", "ｹｲ", "Kei"},
    {"俊介", "ｼｭﾝｽｹ", "Shunsuke"}, {"勇気", "ﾕｳｷ", "Yuki"},      {"慎也", "ｼﾝﾔ", "Shinya"},
    {"剛", "ﾂﾖｼ", "Tsuyoshi"},     {"浩二", "ｺｳｼﾞ", "Koji"},     {"達也", "ﾀﾂﾔ", "Tatsuya"},
    {"光太郎", "ｺｳﾀﾛｳ", "Kotaro"}, {"文哉", "ﾌﾐﾔ", "Fumiya"},    {"将吾", "ｼｮｳｺﾞ", "Shogo"},
    {"航", "ﾜﾀﾙ", "Wataru"},
};

constexpr Reading kFemaleNames[] = {
    {"美咲", "ﾐｻｷ", "Misaki"}, {"彩花", "ｱﾔｶ", "Ayaka"}, {"菜々子", "ﾅﾅｺ", "Nanako"},
    {"遥", "ﾊﾙｶ", "Haruka"},   {"真央", "ﾏｵ", "Mao"},    {"千尋", "ﾁﾋﾛ", "Chihiro"},
};

constexpr const char* kColours[] = {"赤",   "青", "黄",   "緑",   "紫", "白", "黒",   "桃",
                                    "水色", "茶", "薄紫", "海老", "紺", "橙", "萌黄", "鼠"};
constexpr const char* kBodyPatterns[] = {"十字襷", "一本輪", "山形一本輪", "縦縞",     "格子",   "元禄",
                                         "菱山形", "星散",   "襷",         "縦一文字", "鋸歯形", "蛇目",
                                         "井桁絣", "二本輪", "菱形",       "玉霰"};
constexpr const char* kSleevePatterns[] = {"一本輪", "二本輪", "縦縞", "山形一本輪", "元禄", "菱山形", ""};

} // namespace

// Counts characters, not bytes: ソラ is 6 bytes but 2 characters.
int CharCount(std::string_view utf8) {
    return static_cast<int>(Chars(utf8).size());
}

// Characters without a table row are copied as they are; voiced kana become two half-width
// characters, as ガ becomes ｶﾞ.
std::string KanaHalf(std::string_view katakana) {
    std::string out;
    for (std::string_view ch : Chars(katakana)) {
        const Kana* k = FindKana(ch);
        out += k ? std::string_view(k->half) : ch;
    }
    return out;
}

// Romanizes one character at a time, patching the tail of out for small kana and ッ, then
// capitalizes the first letter: ソラノミチ gives Soranomichi.
std::string KanaRoman(std::string_view katakana) {
    std::string out;
    bool doubleNext = false;
    for (std::string_view ch : Chars(katakana)) {
        const Kana* k = FindKana(ch);
        if (!k) {
            out += ch;
            continue;
        }
        std::string_view full = k->full;
        // ッ writes nothing itself; it makes the next syllable repeat its first letter, so ッテ gives
        // tte and ッチ gives tchi through the c to t swap. A trailing ッ adds nothing.
        if (full == "ッ") {
            doubleNext = true;
            continue;
        }
        std::string r = k->roman;
        bool small = full == "ャ" || full == "ュ" || full == "ョ" || full == "ァ" || full == "ィ" ||
                     full == "ゥ" || full == "ェ" || full == "ォ";
        // A small kana at the very start has nothing to merge with and is appended as its own
        // syllable further down.
        if (small && !out.empty()) {
            char last = out.back();
            if (last == 'i' && r[0] == 'y' && out.size() >= 2 &&
                (out.compare(out.size() - 2, 2, "hi") == 0 || out.compare(out.size() - 2, 2, "ji") == 0)) {
                out.pop_back(); // shi + ya = sha, chi + yo = cho, ji + yu = ju
                out += r.substr(1);
            } else if (last == 'a' || last == 'i' || last == 'u' || last == 'e' || last == 'o') {
                out.pop_back(); // ki + ya = kya, fu + a = fa, te + i = ti
                out += r;
            } else {
                out += r;
            }
            continue;
        }
        // doubleNext is cleared after any table kana, so a ッ followed by ー, whose roman is empty,
        // ends with no doubling.
        if (doubleNext && !r.empty()) {
            out += r[0] == 'c' ? 't' : r[0];
        }
        doubleNext = false;
        out += r;
    }
    // Only a lowercase ASCII first letter is capitalized; a name starting with a passed-through
    // character stays as it is.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

// Joins a head and a tail fragment and retries until the name has at most 9 characters and is
// unused; the name fills the first two fields of the returned Name.
Name NameMaker::Horse() {
    for (int attempt = 0;; ++attempt) {
        std::string name = std::string(rng_.Pick(kHead)) + rng_.Pick(kTail);
        // After 50 failed attempts a third fragment is added when the name is under 9 characters,
        // widening the set of combinations; the length check below still rejects anything over 9.
        if (attempt > 50 && CharCount(name) < 9) {
            name += rng_.Pick(kHead); // very crowded weeks: a longer name
        }
        // The length test short-circuits before insert, so only a name that is returned gets
        // reserved in used_.
        if (CharCount(name) > 9 || !used_.insert(name).second) {
            continue;
        }
        return {name, name, KanaHalf(name), KanaRoman(name)};
    }
}

// Builds surname and given name joined by a full-width space; the kana joins the readings with a
// half-width space, and the Latin form puts the given name first, as in Sota Aoyagi.
Name NameMaker::Person(bool female) {
    for (;;) {
        const Reading& s = rng_.Pick(kSurnames);
        const Reading& g = female ? rng_.Pick(kFemaleNames) : rng_.Pick(kMaleNames);
        std::string name = std::string(s.kanji) + "　" + g.kanji;
        if (!used_.insert(name).second) {
            continue;
        }
        // The short name is the bare surname while that is free; otherwise the given name's first
        // character, 3 UTF-8 bytes for these kanji, is appended.
        std::string shortName = s.kanji;
        if (!shortUsed_.insert(shortName).second) {
            shortName += std::string(g.kanji).substr(0, 3); // first character of the given name
            if (CharCount(shortName) > 4 || !shortUsed_.insert(shortName).second) {
                // When neither short form is free, the full name is released again so used_ keeps
                // only returned names, and the draw starts over.
                used_.erase(name);
                continue;
            }
        }
        return {name, shortName, std::string(s.kana) + " " + g.kana, std::string(g.roman) + " " + s.roman};
    }
}

Name NameMaker::Owner() {
    for (;;) {
        // Form 0 reuses a person's name with the full-width space removed as both full and plain
        // name; forms 1 to 3 build a company name.
        int form = rng_.Below(4);
        if (form == 0) {
            Name p = Person();
            // Person already reserved the spaced form; this joined form is not added to used_
            // itself.
            std::string plain = p.name;
            plain.erase(plain.find("　"), std::strlen("　"));
            return {plain, plain, p.kana, p.roman};
        }
        std::string word = std::string(rng_.Pick(kHead)) + rng_.Pick(kHead);
        static constexpr const char* kKinds[] = {"レーシング", "ホースクラブ", "ファーム", "ステーブル"};
        std::string plain = word + rng_.Pick(kKinds);
        // Uniqueness is checked on the plain name, so two owners never differ only by their
        // company prefix.
        if (!used_.insert(plain).second) {
            continue;
        }
        // Form 1 takes 株式会社, form 2 有限会社 and any other form 合同会社.
        std::string full = form == 1   ? "株式会社" + plain
                           : form == 2 ? "有限会社" + plain
                                       : "合同会社" + plain;
        return {full, plain, KanaHalf(plain), KanaRoman(plain)};
    }
}

// When Chance(0.5) holds, a surname plus 牧場 with fixed kana and Latin endings appended; otherwise
// a head fragment plus ファーム, with 有限会社 on the full name.
Name NameMaker::Breeder() {
    for (;;) {
        if (rng_.Chance(0.5)) {
            const Reading& s = rng_.Pick(kSurnames);
            std::string plain = std::string(s.kanji) + "牧場";
            if (!used_.insert(plain).second) {
                continue;
            }
            return {plain, plain, std::string(s.kana) + "ﾎﾞｸｼﾞｮｳ", std::string(s.roman) + " Bokujo"};
        }
        std::string plain = std::string(rng_.Pick(kHead)) + "ファーム";
        if (!used_.insert(plain).second) {
            continue;
        }
        return {"有限会社" + plain, plain, KanaHalf(plain), KanaRoman(plain)};
    }
}

// Race words are reserved under a race: prefix so the same text can still serve as a horse name;
// once the preferred race fragment is taken, two head fragments of at most 5 characters are tried
// instead.
Name NameMaker::RaceWord() {
    for (;;) {
        std::string word = rng_.Pick(kRaceHead);
        if (!used_.insert("race:" + word).second) {
            word = std::string(rng_.Pick(kHead)) + rng_.Pick(kHead);
            if (CharCount(word) > 5 || !used_.insert("race:" + word).second) {
                continue;
            }
        }
        return {word, word, KanaHalf(word), KanaRoman(word)};
    }
}

// Silks read as base colour, then a second colour with a body pattern, then an optional sleeve
// part, for example 赤，青縦縞，袖黄一本輪.
std::string NameMaker::Silks() {
    for (;;) {
        std::string base = rng_.Pick(kColours);
        std::string second = rng_.Pick(kColours);
        std::string third = rng_.Pick(kColours);
        // The second colour must differ from the base; a third colour equal to the base drops the
        // sleeve part, and an empty sleeve pattern leaves a plain coloured sleeve.
        if (second == base) {
            continue;
        }
        std::string silks = base + "，" + second + rng_.Pick(kBodyPatterns);
        std::string sleeve = rng_.Pick(kSleevePatterns);
        if (third != base) {
            silks += "，袖" + third + sleeve;
        }
        // Reserved under a silks: prefix; a repeat draws every part again.
        if (used_.insert("silks:" + silks).second) {
            return silks;
        }
    }
}

} // namespace pw::sample
