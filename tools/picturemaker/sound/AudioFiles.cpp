/*
 * Converts mono float samples to WAV or Ogg Vorbis bytes in memory and back again. The WAV side
 * writes a fixed 44-byte header, and its decoder accepts just that layout. The Ogg side feeds
 * samples through the Vorbis encoder into packets and the packets into pages, while its decoder
 * reads the bytes through a small in-memory source. Failure shows as an empty vector from
 * encodeOgg and as nullopt from the decoders.
 */
#include "tools/picturemaker/sound/AudioFiles.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hueworks::picturemaker {

namespace {

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Copies exactly four characters without a terminator, which is why "fmt " needs its trailing
// space.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The page only points into buffers owned by the ogg stream, which later calls reuse, so the bytes
// are copied at once.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Sound& s) {
    const auto dataBytes = static_cast<std::uint32_t>(s.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(s.rate));
    // Bytes per second: at 22050 Hz with 2 bytes per sample this is 44100. The next two fields are
    // bytes per sample frame and bits per sample.
    put32(out, static_cast<std::uint32_t>(s.rate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float v : s.samples) {
        // Clamping comes first because a value such as 1.5 would not fit 16 bits; it becomes
        // 32767. The lowest value written is -32767.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<std::uint16_t>(q));
    }
    return out;
}

std::vector<std::uint8_t> encodeOgg(const Sound& s, float quality) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, s.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "picturemaker");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 20240601);  // fixed serial: the same input gives the same file
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // The three header packets must come first and in this order. Flushing them afterwards closes
    // their page, so that audio starts on a fresh one as Vorbis demands.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

    const std::size_t chunk = 4096;
    // Ends when the page marked as end of stream has been written. For 10000 samples the passes
    // take 4096, 4096 and 1808, then a pass with n == 0 announces the end and drains the encoder.
    // If that yields no end page, ended stops the loop on the next pass.
    bool eos = false, ended = false;
    for (std::size_t at = 0; !eos;) {
        const std::size_t n = std::min(chunk, s.samples.size() - at);
        if (n == 0) {
            if (ended) break;  // the encoder had nothing left to give
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::memcpy(buffer[0], s.samples.data() + at, n * sizeof(float));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        // A chunk may complete no block or several, so the encoder is drained before more samples
        // go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    appendPage(out, page);
                    eos = eos || ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // Torn down in reverse order of setup: the block and the encoder state refer to vi, so vi goes
    // last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened first, since shifting it by 24 as an int could run into the sign
    // bit. The caller makes sure that four bytes exist at this position.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Borrows the bytes, which must outlive the decoder that reads through it.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Follows the fread contract that vorbisfile expects: it returns whole items, and 0 at the end.
// The clamp keeps r->at from passing the end, so the subtraction cannot wrap.
std::size_t readMemory(void* dst, std::size_t size, std::size_t count, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    const std::size_t n = std::min(size * count, r->bytes->size() - r->at);
    std::memcpy(dst, r->bytes->data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

}  // namespace

std::optional<Sound> decodeWav(const std::vector<std::uint8_t>& b) {
    // The length test must stay first, as the comparisons and the header reads below rely on 44
    // bytes. A WAV with extra chunks before "data" is turned down.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0 ||
        std::memcmp(b.data() + 12, "fmt ", 4) != 0 || std::memcmp(b.data() + 36, "data", 4) != 0)
        return std::nullopt;
    const auto channels = b[22] | (b[23] << 8), bits = b[34] | (b[35] << 8);
    const std::uint32_t bytes = read32(b, 40);
    if (channels != 1 || bits != 16 || bytes > b.size() - 44) return std::nullopt;
    Sound s;
    s.rate = static_cast<int>(read32(b, 24));
    // With an odd byte count the last byte is ignored. Dividing by 32768 keeps the result within
    // -1..1 even for -32768.
    for (std::size_t i = 0; i + 1 < bytes; i += 2)
        s.samples.push_back(static_cast<std::int16_t>(b[44 + i] | (b[45 + i] << 8)) / 32768.0f);
    return s;
}

std::optional<Sound> decodeOgg(const std::vector<std::uint8_t>& bytes) {
    MemoryReader reader{&bytes};
    OggVorbis_File file;
    // Without a seek function the stream is read once from front to back; without a close function
    // the caller keeps the bytes.
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    Sound s;
    // info belongs to file, so rate and channel count are copied out before ov_clear.
    const vorbis_info* info = ov_info(&file, -1);
    s.rate = info ? static_cast<int>(info->rate) : 0;
    const int channels = info ? info->channels : 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // 0 is the end of the stream and a negative value an error; both stop the loop and keep
        // the samples read so far.
        if (n <= 0) break;
        s.samples.insert(s.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    if (channels != 1 || s.samples.empty()) return std::nullopt;
    return s;
}

}  // namespace hueworks::picturemaker
