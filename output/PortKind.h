// What a port's path names. A frame written to anything but a character
// device or a regular file is lost or does harm: a disk is overwritten, a
// pipe keeps it for nobody, /dev/ptmx makes a terminal that nobody reads.
#pragma once

namespace zel {

enum class PortKind {
    Unknown,             // not looked at
    Terminal,            // a serial line or pseudo-terminal (known once open)
    Device,              // another character device: a printer port, /dev/null
    File,                // a regular file, overwritten in place
    Disk,                // a block device
    Pipe,                // a FIFO
    Socket,
    TerminalMultiplexer, // /dev/ptmx, which makes a new pseudo-terminal on each open
    Other,               // a folder, or anything else that opening refuses by itself
};

// Whether a frame must not be written to a path of this kind.
bool NamesNoPort(PortKind kind);

} // namespace zel
