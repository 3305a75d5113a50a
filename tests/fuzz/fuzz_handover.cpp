// Arbitrary bytes read as a second start's hand-over message, as the running program reads its socket.
#include "instance/HandOverMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray received(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const HandOverMessage::TReadResult read = HandOverMessage::Decode(received);
    // A message taken whole says exactly what its sender wrote.
    if (read.state == HandOverMessage::TReadState::Complete &&
        HandOverMessage::Encode(read.request) != received) {
        std::abort();
    }
    return 0;
}
