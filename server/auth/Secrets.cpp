/*
 * Makes random secrets, hashes tokens and passwords, and checks them, all through libsodium;
 * InitSecrets has to succeed before the other functions are used.
 */
#include "server/auth/Secrets.h"

#include <atomic>

#include <sodium.h>

namespace server {
namespace {

std::atomic<PasswordCost> passwordCost{PasswordCost::Interactive};

std::string ToHex(const unsigned char* data, std::size_t size) {
    // sodium_bin2hex also writes a terminating zero, so one extra byte is reserved and then
    // removed: 16 bytes need 33 and give 32 digits.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

}  // namespace

// sodium_init returns 1 when it was already done, so calling this again still succeeds.
bool InitSecrets() { return sodium_init() >= 0; }

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    return ToHex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string RandomAlphanumeric(std::size_t length) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out(length, '\0');
    // Picks evenly among the 62 characters; the remainder of a random byte would favour some.
    for (char& c : out) c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return out;
}

// No key or salt goes in, so the same token gives the same hash and can be matched against a
// stored one.
std::string HashToken(std::string_view token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return ToHex(hash, sizeof hash);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // sodium_memcmp needs equal lengths, and its time does not depend on where the bytes differ.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> HashPassword(std::string_view password) {
    bool minimum = passwordCost.load() == PasswordCost::Minimum;
    unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    std::size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    return std::string(out);
}

// The stored string carries its own salt and cost, so hashes made under another PasswordCost still
// verify.
bool VerifyPassword(const std::string& storedHash, std::string_view password) {
    return crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
}

void SetPasswordCost(PasswordCost cost) { passwordCost.store(cost); }

}  // namespace server
