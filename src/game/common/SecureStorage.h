#pragma once
// Saved game state kept out of plain sight in the preferences store: a logical key is stored under
// the upper-case hexadecimal MD5 of its UTF-8 bytes, and a text value as its standard Base64 with
// neighbouring characters swapped in pairs ("abc" → "YWJj" → "WYjJ"). Nothing checks integrity: a
// value that decodes is taken as it is. Every write flushes engine::Prefs::Current() at once, so
// callers write only after a change that must survive. Main thread only.

#include <chrono>
#include <optional>
#include <string>

namespace thornvale {

class SecureStorage {
public:
    // Whole seconds on the proleptic Gregorian calendar, as wall-clock fields (no time zone is stored).
    using DateTime = std::chrono::sys_seconds;
    // 01/01/0001 00:00:00: what a missing date-time reads as.
    static constexpr DateTime EarliestDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

    static std::string EncodeKey(const std::string& key);
    // Throws std::invalid_argument when text is not UTF-8.
    static std::string EncodeValue(const std::string& text);
    // Throws std::runtime_error ("Invalid stored value: …") for a stored value that was edited or
    // damaged: a wrong length, a character outside the Base64 alphabet, misplaced padding, or bytes
    // that are not UTF-8.
    static std::string DecodeValue(const std::string& stored);

    static bool HasKey(const std::string& key);
    // None when the key is absent; throws as DecodeValue for a damaged value.
    static std::optional<std::string> GetString(const std::string& key);
    // None deletes the key. False when the store could not be saved (the error is logged).
    static bool SetString(const std::string& key, const std::optional<std::string>& value);
    // A missing key reads as 0; a value that is not a decimal integer throws std::runtime_error.
    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);
    // True when the key holds any value.
    static bool GetBool(const std::string& key);
    // True stores a random number, so the stored text of a flag differs from player to player.
    static void SetBool(const std::string& key, bool value);
    // Stored as "MM/dd/yyyy HH:mm:ss"; a missing key gives EarliestDateTime, a value of another form
    // throws std::runtime_error.
    static DateTime GetDateTime(const std::string& key);
    // Throws std::out_of_range outside the years 1 to 9999, which the stored form cannot hold.
    static void SetDateTime(const std::string& key, DateTime value);
    // False when the store could not be saved (the error is logged).
    static bool DeleteKey(const std::string& key);
};

}  // namespace thornvale
