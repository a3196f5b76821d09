/*
 * Converts between UTF-8 and CP932 through iconv, keeping one converter per direction and thread
 * and reusing it across calls. Pure ASCII input is returned as it is, because it reads the same in
 * both encodings. Each conversion resets the descriptor's state and converts through a fixed
 * buffer. A caller's callback skips any bytes that cannot be converted. SjisBytes cuts a field by
 * byte position without splitting a double-byte character.
 */
#include "text/Sjis.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace pw {
namespace {

bool IsAscii(std::string_view s) {
    for (unsigned char c : s) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            // iconv_open reports failure as (iconv_t)-1. An encoding name the iconv library lacks
            // throws here, at the first conversion on each thread.
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; on a sequence it cannot convert, calls bad(out, in, left)
    // which must advance in past it.
    template <typename OnBad> std::string Run(std::string_view input, OnBad bad) {
        std::string out;
        out.reserve(input.size() * 2 + 8);
        // Clears any shift state left over from an earlier call on this thread.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buf[1024];
        while (inLeft > 0) {
            char* o = buf;
            size_t oLeft = sizeof buf;
            size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
            out.append(buf, static_cast<size_t>(o - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) {
                    // E2BIG only means buf filled up; its bytes were appended above, so the loop
                    // converts on from where it stopped.
                    continue;
                }
                // EILSEQ or EINVAL (incomplete at the end)
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                bad(out, in, inLeft);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

Converter& Encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

Converter& Decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

size_t Utf8Length(unsigned char lead) {
    // Continuation bytes 0x80..0xBF also give 1, so a stray one is skipped on its own.
    if (lead < 0xC0) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    return 4;
}

} // namespace

std::string ToSjis(std::string_view utf8, bool* exact) {
    if (exact) {
        *exact = true;
    }
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    return Encoder().Run(utf8, [&](std::string& out, char*& in, size_t& left) {
        // Skips the whole unconvertible UTF-8 character, clamped to the bytes that remain, and
        // writes one "?" in its place.
        size_t n = std::min(left, Utf8Length(static_cast<unsigned char>(*in)));
        in += n;
        left -= n;
        out += '?';
        if (exact) {
            *exact = false;
        }
    });
}

std::string FromSjis(std::string_view sjis) {
    if (IsAscii(sjis)) {
        return std::string(sjis);
    }
    return Decoder().Run(sjis, [](std::string&, char*& in, size_t& left) {
        ++in;
        --left;
    });
}

std::string_view SjisBytes(std::string_view sjis, int start, int length) {
    if (start < 1 || length <= 0 || static_cast<size_t>(start) > sjis.size()) {
        return {};
    }
    // substr clamps the length at the end of the text, so a field running past the record comes
    // back shorter.
    std::string_view cut = sjis.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
    size_t i = 0;
    while (i < cut.size()) {
        if (IsSjisLead(static_cast<unsigned char>(cut[i]))) {
            if (i + 1 >= cut.size()) {
                // e.g. for the bytes 'a' and 'b' followed by a lead byte at the end of the cut,
                // the result is "ab".
                return cut.substr(0, i);
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return cut;
}

std::string FieldText(std::string_view sjis, int start, int length) {
    return FromSjis(SjisBytes(sjis, start, length));
}

} // namespace pw
