// The names of the print server's queues, asked for alone: a listing of
// every attribute of every queue takes long on a server with hundreds.
#pragma once

#include "output/DestinationLists.h"

namespace zel {

// The queues (printers and classes) by name, sorted, each once. A server
// that cannot be reached or does not answer in time is a failure; a server
// without queues is an empty list.
DestinationList ListPrinterQueues();

} // namespace zel
