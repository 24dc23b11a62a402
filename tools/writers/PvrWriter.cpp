// PVR writer for fixtures.
#include "tools/writers/PvrWriter.h"
#include "tools/writers/FileOutput.h"

namespace Writers {

std::vector<uint8_t> EncodePvr(int width, int height, const std::vector<uint8_t>& data,
                               const PvrOptions& options)
{
    std::vector<uint8_t> out;
    PutU32(out, options.headerSize);
    PutU32(out, uint32_t(height));
    PutU32(out, uint32_t(width));
    PutU32(out, 0);                           // mipmap count
    PutU32(out, uint32_t(options.pixelType)); // flags: pixel type in the lowest byte
    PutU32(out,
           options.dataSizeField < 0 ? uint32_t(data.size()) : uint32_t(options.dataSizeField));
    PutU32(out, 4); // bits per pixel
    PutU32(out, 0); // red, green, blue masks
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, options.alphaMask);
    out.insert(out.end(), {'P', 'V', 'R', '!'});
    PutU32(out, 1); // surface count
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

bool WritePvr(const std::string& path, int width, int height, const std::vector<uint8_t>& data,
              const PvrOptions& options)
{
    return WriteWholeFile(path, EncodePvr(width, height, data, options));
}

} // namespace Writers
