/*
 * Joins the first four octets as unpadded decimals; the span must hold at least four.
 */
#include "protocol/Ipv4Address.h"

namespace zel {

std::string DottedAddress(std::span<const std::uint8_t> octets)
{
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
           std::to_string(octets[3]);
}

} // namespace zel
