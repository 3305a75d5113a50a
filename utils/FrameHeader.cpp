#include "FrameHeader.h"

namespace {
// Bit rates in kbit/s by bit rate index: MPEG-1 Layer I, II and III, then MPEG-2 and 2.5 Layer I, and II
// and III.
constexpr int BitRates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr long SampleRates[3] = {44100, 48000, 32000}; // MPEG-1; halved for MPEG-2, quartered for MPEG-2.5
} // namespace

long FrameBytes(const unsigned char *header) {
    if (header[0] != 0xff || (header[1] & 0xe0) != 0xe0)
        return 0;
    const int version = (header[1] >> 3) & 3; // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layer = 4 - ((header[1] >> 1) & 3);
    const int bitRateIndex = header[2] >> 4;
    const int rateIndex = (header[2] >> 2) & 3;
    const long padding = (header[2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3)
        return 0;
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitRate = BitRates[table][bitRateIndex] * 1000L;
    const long rate = SampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 1)
        return (12 * bitRate / rate + padding) * 4;
    const long samplesPerFrame = layer == 3 && !mpeg1 ? 576 : 1152;
    return samplesPerFrame / 8 * bitRate / rate + padding;
}
