/*
 * Runs the bytes through the system MD5 routines in one pass and spells out the digest as text.
 */
#include "platform/device/Md5.h"

#include <cstdint>
#include <sys/types.h>

#include <md5.h>

namespace engine {

std::string Md5Hex(std::string_view bytes)
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * MD5_DIGEST_LENGTH);
    // The high four bits come first, so byte 0x3f becomes "3f".
    for (std::uint8_t byte : digest) {
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0xf]);
    }
    return text;
}

}
