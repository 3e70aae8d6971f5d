/*
 * Keeps strings, integers, flags and date-times in engine::Prefs, all as encoded text. SetInt,
 * SetDateTime and a true SetBool turn their value into text for SetString, which encodes key and
 * value, writes and flushes; the getters come back through GetString and DecodeValue, then parse.
 * An absent key gives a default or none, while a present value that fails to decode or parse
 * throws. Changing EncodeKey, SwapPairs or a text form leaves values saved earlier unreachable or
 * unreadable.
 */
#include "game/common/SecureStorage.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <openssl/evp.h>

#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/UtcTime.h"
#include "game/common/TextParsing.h"

namespace thornvale {
namespace {

// The JSON writer checks UTF-8 strictly (no overlong forms, no surrogates).
bool IsText(const std::string& text) {
    try {
        (void)engine::Json(text).dump();
        return true;
    } catch (const engine::Json::type_error&) {
        return false;
    }
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Its own inverse, so encoding and decoding share it. Base64 lengths are multiples of 4, so no
// character is left without a partner.
void SwapPairs(std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
}

[[noreturn]] void NotBase64(const std::string& detail) {
    throw std::runtime_error("Invalid stored value: not Base64 (" + detail + ")");
}

std::string FormatDateTime(SecureStorage::DateTime value) {
    const auto time = engine::UtcTime::Of(value);
    // ParseDateTime wants exactly four year digits, so other years are refused here rather than
    // written in a form that cannot be read back.
    if (time.Year < 1 || time.Year > 9999)
        throw std::out_of_range("Date-time out of range: year " + std::to_string(time.Year));
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", time.Month, time.Day, time.Year, time.Hour,
                  time.Minute, time.Second);
    return text;
}

// "MM/dd/yyyy HH:mm:ss"; single-digit month, day and time fields are read too.
SecureStorage::DateTime ParseDateTime(const std::string& text) {
    // It always throws; the declared return type only lets callers write "return fail()".
    auto fail = [&text]() -> SecureStorage::DateTime {
        throw std::runtime_error("Invalid stored date-time: \"" + text + "\"");
    };
    // separators[i] is the character expected after field i; the sixth field has none, hence the
    // break before the lookup.
    constexpr char separators[] = "// ::";
    int fields[6] = {};  // month, day, year, hour, minute, second
    std::string_view rest = text;
    for (int i = 0; i < 6; ++i) {
        // Takes as many digits as the field allows: "3/7/2024 9:05:00" reads as 3, 7, 2024, 9, 5,
        // 0.
        std::size_t digits = i == 2 ? 4 : 2, length = 0;
        while (length < rest.size() && length < digits && rest[length] >= '0' && rest[length] <= '9') ++length;
        if (length == 0 || (i == 2 && length != 4)) return fail();
        std::from_chars(rest.data(), rest.data() + length, fields[i]);
        rest.remove_prefix(length);
        if (i == 5) break;
        if (rest.empty() || rest.front() != separators[i]) return fail();
        rest.remove_prefix(1);
    }
    using namespace std::chrono;
    year_month_day date{year{fields[2]}, month{static_cast<unsigned>(fields[0])},
                        day{static_cast<unsigned>(fields[1])}};
    // Text left after the seconds is refused, and date.ok() rejects days such as 02/30. The fields
    // hold digits only, so none can be negative.
    if (!rest.empty() || !date.ok() || fields[2] < 1 || fields[3] > 23 || fields[4] > 59 || fields[5] > 59)
        return fail();
    return sys_days{date} + hours{fields[3]} + minutes{fields[4]} + seconds{fields[5]};
}

}  // namespace

std::string SecureStorage::EncodeKey(const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(key.data(), key.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    // High half of the byte first, so 0x5A becomes "5A"; the 16 digest bytes give 32 characters.
    for (unsigned int i = 0; i < size; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

std::string SecureStorage::EncodeValue(const std::string& text) {
    if (!IsText(text)) throw std::invalid_argument("Stored value is not UTF-8 text");
    // EVP_EncodeBlock counts in int: this bound keeps the encoded length, four characters for
    // every three bytes, within INT_MAX.
    if (text.size() > INT_MAX / 4 * 3) throw std::length_error("Stored value too long");
    // Room for the terminating zero that EVP_EncodeBlock writes.
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                 reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Cuts off the terminating zero, which must not take part in the swap.
    encoded.resize(static_cast<std::size_t>(length));
    SwapPairs(encoded);
    return encoded;
}

std::string SecureStorage::DecodeValue(const std::string& stored) {
    if (stored.size() % 4 != 0) NotBase64("its length is not a multiple of 4");
    if (stored.size() > INT_MAX) NotBase64("too long");
    std::string base64 = stored;
    // The swap is undone before padding is looked for, since it can move a '=' inward: "YWI=" is
    // stored as "WY=I".
    SwapPairs(base64);
    std::size_t padding = 0;
    while (padding < 2 && padding < base64.size() && base64[base64.size() - 1 - padding] == '=') ++padding;
    // Checked here because EVP_DecodeBlock itself skips leading blanks and trailing line ends,
    // which would let an altered value through.
    for (std::size_t i = 0; i < base64.size() - padding; ++i) {
        if (base64[i] == '=') NotBase64("misplaced padding");
        if (!IsBase64Character(base64[i])) NotBase64("a character outside the alphabet");
    }
    // EVP_DecodeBlock counts the bytes that padding stands for; they are dropped below.
    std::string bytes(base64.size() / 4 * 3, '\0');
    int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    if (length < 0) NotBase64("rejected by the decoder");
    // "YQ==" decodes to three bytes; taking off its padding of 2 leaves the single byte "a".
    bytes.resize(static_cast<std::size_t>(length) - padding);
    if (!IsText(bytes)) throw std::runtime_error("Invalid stored value: not UTF-8 text");
    return bytes;
}

bool SecureStorage::HasKey(const std::string& key) { return engine::Prefs::Current().HasKey(EncodeKey(key)); }

std::optional<std::string> SecureStorage::GetString(const std::string& key) {
    auto stored = engine::Prefs::Current().GetString(EncodeKey(key));
    if (!stored) return std::nullopt;
    return DecodeValue(*stored);
}

bool SecureStorage::SetString(const std::string& key, const std::optional<std::string>& value) {
    if (!value) return DeleteKey(key);
    auto& prefs = engine::Prefs::Current();
    // Both encodings finish before the store is touched, so a text that EncodeValue refuses leaves
    // the old value in place.
    prefs.SetString(EncodeKey(key), EncodeValue(*value));
    return prefs.Flush();
}

int SecureStorage::GetInt(const std::string& key) {
    // The default goes through the same parse as a stored text, so an absent key cannot reach the
    // throw.
    auto text = GetString(key).value_or("0");
    auto value = ParseInt(text);
    if (!value) throw std::runtime_error("Invalid stored integer under \"" + key + "\": \"" + text + "\"");
    return *value;
}

// The result of the flush is dropped here, as in SetBool and SetDateTime; call SetString where a
// failed save matters.
void SecureStorage::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

// Presence alone decides, so a stored "0" is true too. Unlike HasKey this decodes the value and
// throws when it is damaged.
bool SecureStorage::GetBool(const std::string& key) { return GetString(key).has_value(); }

void SecureStorage::SetBool(const std::string& key, bool value) {
    // False is stored as absence, because GetBool looks at nothing else.
    if (!value) {
        DeleteKey(key);
        return;
    }
    SetString(key, std::to_string(engine::Random::Range(0, 999999)));
}

SecureStorage::DateTime SecureStorage::GetDateTime(const std::string& key) {
    auto text = GetString(key);
    return text ? ParseDateTime(*text) : EarliestDateTime;
}

// FormatDateTime throws before anything is written, so a year out of range keeps the earlier
// value.
void SecureStorage::SetDateTime(const std::string& key, DateTime value) { SetString(key, FormatDateTime(value)); }

bool SecureStorage::DeleteKey(const std::string& key) {
    auto& prefs = engine::Prefs::Current();
    // Flushes even when the key was absent.
    prefs.DeleteKey(EncodeKey(key));
    return prefs.Flush();
}

}  // namespace thornvale
