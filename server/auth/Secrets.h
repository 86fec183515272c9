#pragma once
// Random identifiers and tokens, token hashes and password hashes (libsodium). Tokens are long
// random secrets, so a fast keyed-free hash is enough to store them; passwords get Argon2id.

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Initialises libsodium; false when it cannot run (the server then refuses to start).
bool InitSecrets();

// `bytes` random bytes as lower-case hex.
std::string RandomHex(std::size_t bytes);
// A random letters-and-digits string of `length` characters.
std::string RandomAlphanumeric(std::size_t length);

// The stored form of a session, device or access token.
std::string HashToken(std::string_view token);
// Compares two equal-length strings in constant time.
bool SecretsEqual(std::string_view a, std::string_view b);

// Argon2id password hashing (interactive limits unless lowered for tests with SetPasswordCost).
std::optional<std::string> HashPassword(std::string_view password);
bool VerifyPassword(const std::string& storedHash, std::string_view password);

enum class PasswordCost { Interactive, Minimum };
void SetPasswordCost(PasswordCost cost);

}  // namespace server
