// IMA ADPCM as packed in 'ima4' streams: per channel and packet a big-endian 16-bit header (top nine
// bits the predictor, low seven the step index) and 32 bytes of 4-bit codes, low nibble first.
#pragma once

#include <cstdint>

namespace platform {

extern const int16_t kImaStepTable[89];
extern const int8_t kImaIndexTable[16];

// One channel's 34-byte block into 64 samples.
void DecodeIma4Block(const uint8_t* block, int16_t* samples);

// The decoder's state update for one code; shared by the encoder so both stay in step.
inline void ImaStep(int code, int& predictor, int& index)
{
    const int step = kImaStepTable[index];
    int diff = step >> 3;
    if (code & 4)
        diff += step;
    if (code & 2)
        diff += step >> 1;
    if (code & 1)
        diff += step >> 2;
    predictor += (code & 8) ? -diff : diff;
    if (predictor > 32767)
        predictor = 32767;
    if (predictor < -32768)
        predictor = -32768;
    index += kImaIndexTable[code];
    if (index < 0)
        index = 0;
    if (index > 88)
        index = 88;
}

} // namespace platform
