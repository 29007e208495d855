/*
 * Tells four kinds apart as no port; Unknown and Other yield false.
 */
#include "output/PortKind.h"

namespace zel {

bool NamesNoPort(PortKind kind)
{
    return kind == PortKind::Disk || kind == PortKind::Pipe || kind == PortKind::Socket ||
           kind == PortKind::TerminalMultiplexer;
}

} // namespace zel
