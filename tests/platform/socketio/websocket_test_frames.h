#pragma once
// WebSocket as the server's side sees it, for tests that script a server byte by byte: a server
// frame built by hand, the client's frames unmasked and taken apart, and the accept key that
// answers an upgrade request.
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vg::test {

constexpr std::uint8_t FIN = 0x80;

// Unmasked, with the length in its shortest form unless `lengthBytes` (1, 2 or 8) says otherwise.
inline std::string ServerFrame(std::uint8_t first, std::string_view payload, int lengthBytes = 0) {
  std::string out(1, char(first));
  const std::size_t n = payload.size();
  if (lengthBytes == 0) lengthBytes = n < 126 ? 1 : n <= 0xFFFF ? 2 : 8;
  if (lengthBytes == 1) {
    out.push_back(char(n));
  } else {
    out.push_back(char(lengthBytes == 2 ? 126 : 127));
    for (int i = lengthBytes - 1; i >= 0; --i)
      out.push_back(char((std::uint64_t(n) >> (8 * i)) & 0xFF));
  }
  return out.append(payload);
}

struct ClientFrame {
  int opcode = -1;  // -1: not a final masked frame, or not whole
  std::string payload;
};

// How many bytes the client frame at the start of `bytes` takes; 0 while its end is not there.
inline std::size_t ClientFrameSize(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::uint64_t length = p[1] & 0x7F;
  std::size_t at = 2;
  if (length >= 126) {
    const std::size_t extra = length == 126 ? 2 : 8;
    if (bytes.size() < at + extra) return 0;
    length = 0;
    for (std::size_t i = 0; i < extra; ++i) length = length << 8 | p[at++];
  }
  const std::size_t total = at + ((p[1] & 0x80) ? 4 : 0) + std::size_t(length);
  return bytes.size() < total ? 0 : total;
}

inline ClientFrame Unmask(std::string_view frame) {
  ClientFrame out;
  const auto* p = reinterpret_cast<const unsigned char*>(frame.data());
  if (ClientFrameSize(frame) != frame.size() || (p[0] & 0x80) == 0 || (p[1] & 0x80) == 0)
    return out;
  std::size_t at = (p[1] & 0x7F) < 126 ? 2 : (p[1] & 0x7F) == 126 ? 4 : 10;
  const unsigned char* key = p + at;
  at += 4;
  out.opcode = p[0] & 0x0F;
  for (std::size_t i = at; i < frame.size(); ++i)
    out.payload.push_back(char(p[i] ^ key[(i - at) % 4]));
  return out;
}

// Sec-WebSocket-Accept for a request's Sec-WebSocket-Key: base64(SHA-1(key + the protocol's GUID)).
inline std::string AcceptKey(std::string_view key) {
  const std::string text = std::string(key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
  const int n = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
  return std::string(reinterpret_cast<const char*>(encoded), std::size_t(n));
}

}  // namespace vg::test
