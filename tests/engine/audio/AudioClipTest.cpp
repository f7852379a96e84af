/*
 * Builds WAV files byte by byte in memory and checks what the loader makes of them. wavBytes lays
 * out a 44-byte header with the samples behind it, and the tests either hand the bytes straight to
 * decodeWav or write them to disk with tempFile and go through loadWav. The tests for damaged or
 * unusual files patch such a buffer at fixed offsets: 8 for the WAVE tag, 16 for the fmt size, 36
 * for the start of the data chunk and 40 for its size. A change to the header layout in wavBytes
 * has to be carried over to those offsets.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

using namespace eng;

namespace {

// A canonical RIFF/WAVE file: format 1 (integer PCM) or 3 (float), interleaved samples.
template <class Sample>
std::vector<std::uint8_t> wavBytes(int format, int channels, int rate,
                                   const std::vector<Sample>& samples) {
    std::vector<std::uint8_t> b;
    b.reserve(44 + samples.size() * sizeof(Sample)); // header + data: no regrowth
    auto put = [&](const void* p, std::size_t n) {
        auto* c = static_cast<const std::uint8_t*>(p);
        b.insert(b.end(), c, c + n);
    };
    // Integers are copied in the host's byte order while WAV fields are little-endian, so the
    // helper relies on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&](std::uint16_t v) { put(&v, 2); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(Sample));
    const auto bits = static_cast<std::uint16_t>(8 * sizeof(Sample));
    // Bytes in one frame across the channels: 16-bit stereo gives 2 * 2 = 4. The byte rate written
    // below is the sample rate times this.
    const auto align = static_cast<std::uint16_t>(channels * static_cast<int>(sizeof(Sample)));
    put("RIFF", 4);
    // The RIFF size does not count its own tag and size field, so it is 44 - 8 = 36 plus the data.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * align);
    u16(align);
    u16(bits);
    put("data", 4);
    u32(dataBytes);
    put(samples.data(), dataBytes);
    return b;
}

std::filesystem::path tempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto dir = std::filesystem::temp_directory_path() / "zr_audio_tests";
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before the caller opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace

TEST(WavLoader, Reads16BitPcmFileAsFloatsNamedAfterTheFile) {
    // With 32768 as full scale, 16384 reads as 0.5 and 32767 as 0.99997, which the 1e-4 tolerance
    // accepts as 1.
    const std::vector<std::int16_t> pcm{0, 16384, -16384, 32767, -32768, 8192};
    auto path = tempFile("NiceShot.wav", wavBytes(1, 1, 22050, pcm));
    AudioClipPtr clip = loadWav(path);
    // Removed ahead of the assertions, because a failing ASSERT leaves the test at once and the
    // file would stay behind.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "NiceShot");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 22050);
    ASSERT_EQ(clip->frames(), 6);
    const float want[] = {0, 0.5f, -0.5f, 1, -1, 0.25f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(clip->samples()[static_cast<std::size_t>(i)], want[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(clip->length(), 6.0f / 22050);
}

TEST(WavLoader, ReadsFloatStereo) {
    // Four interleaved values over two channels make two frames. Floats need no scaling, so the
    // samples are compared exactly.
    const std::vector<float> f{0.1f, -0.2f, 0.3f, -0.4f};
    AudioClipPtr clip = decodeWav(wavBytes(3, 2, 48000, f), "stereo");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2);
    EXPECT_EQ(clip->samples(), f);
}

TEST(WavLoader, MissingOrDamagedFilesGiveNullAndOneErrorLine) {
    auto good = wavBytes(1, 1, 22050, std::vector<std::int16_t>(100, 1000));
    // The cut falls inside the fmt chunk, whose 16 bytes of content start at offset 20.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 30);
    std::vector<std::uint8_t> garbage(200, 0x5a);
    auto notWave = good;
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    auto sixChannels = wavBytes(1, 6, 22050, std::vector<std::int16_t>(60, 0));

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    for (const auto& c :
         {Case{"truncated", truncated}, Case{"garbage", garbage}, Case{"notWave", notWave},
          Case{"sixChannels", sixChannels}, Case{"empty", {}}}) {
        // A new capture for each case, so the count of one error line is not raised by the case
        // before.
        LogCapture log;
        auto path = tempFile(c.name + ".wav", c.bytes);
        EXPECT_EQ(loadWav(path), nullptr) << c.name;
        std::filesystem::remove(path);
        ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u) << c.name;
        EXPECT_NE(log.texts(LogLevel::Error)[0].find(c.name), std::string::npos);
    }
    LogCapture log;
    EXPECT_EQ(loadWav("/nonexistent/dir/Missing.wav"), nullptr);
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.texts(LogLevel::Error)[0].find("/nonexistent/dir/Missing.wav"),
              std::string::npos);
}

// A chunk's size comes from its header; a few bytes claiming gigabytes must not get them.
TEST(WavLoader, AChunkClaimingMoreThanTheFileHoldsIsRefused) {
    const auto good = wavBytes(1, 1, 22050, std::vector<std::int16_t>(16, 1000));
    auto hugeData = good, hugeFormat = good;
    // About 3.27 billion, claimed by a file of 76 bytes. It lies above the largest signed 32-bit
    // value, and the message has to print it as the unsigned number.
    const std::uint32_t huge = 0xC2C20020;
    std::memcpy(hugeData.data() + 40, &huge, 4);
    std::memcpy(hugeFormat.data() + 16, &huge, 4);
    for (const auto& [name, bytes] : {std::pair{"data", hugeData}, std::pair{"fmt ", hugeFormat}}) {
        LogCapture log;
        EXPECT_EQ(decodeWav(bytes, "Huge"), nullptr) << name;
        ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u) << name;
        EXPECT_NE(log.texts(LogLevel::Error)[0].find(std::string("chunk \"") + name + "\" claims " +
                                                     std::to_string(huge) + " bytes"),
                  std::string::npos)
            << log.texts(LogLevel::Error)[0];
    }
}

// Chunks the loader does not use, odd-sized ones padded to an even length, are stepped over.
TEST(WavLoader, ReadsPastAnOddSizedChunkBeforeTheData) {
    auto bytes = wavBytes(1, 1, 22050, std::vector<std::int16_t>{100, 200, 300});
    // The size field says 3 and does not count the pad byte after 'c'. A reader that moved on by 3
    // would look for the next tag one byte early and miss the data chunk.
    const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, std::begin(list), std::end(list));
    AudioClipPtr clip = decodeWav(bytes, "padded");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 3);
}
