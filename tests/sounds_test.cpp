// The game's sounds as the files are: every cue's file there, 16-bit PCM
// mono WAV, short, at one level with room for the loudest overlap the game
// makes, quiet at both ends (no click), and exactly what the sound tool
// synthesises.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "forms/sound.h"
#include "sound/loudest_overlap.h"

namespace {

namespace fs = std::filesystem;
const fs::path soundsDir = fs::path(KROMBAT_SOURCE_DIR) / "sounds";

std::vector<std::uint8_t> readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

struct Wav {
    std::uint32_t rate = 0;
    std::vector<double> samples; // -1..1 of full scale
};

// Reads a canonical PCM WAV: RIFF, "fmt " of 16 bytes, then "data".
Wav parse(const std::vector<std::uint8_t>& b, const std::string& name)
{
    Wav w;
    EXPECT_GE(b.size(), 44u) << name;
    if (b.size() < 44)
        return w;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << name;
    EXPECT_EQ(le(b, 4, 4), b.size() - 8) << name;
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << name;
    EXPECT_EQ(le(b, 16, 4), 16u) << name;
    EXPECT_EQ(le(b, 20, 2), 1u) << name << ": not PCM";
    EXPECT_EQ(le(b, 22, 2), 1u) << name << ": not mono";
    w.rate = le(b, 24, 4);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << name << ": " << w.rate << " Hz";
    EXPECT_EQ(le(b, 28, 4), w.rate * 2) << name;
    EXPECT_EQ(le(b, 32, 2), 2u) << name;
    EXPECT_EQ(le(b, 34, 2), 16u) << name << ": not 16-bit";
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data") << name;
    EXPECT_EQ(le(b, 40, 4), b.size() - 44) << name;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
        w.samples.push_back(static_cast<std::int16_t>(le(b, i, 2)) / 32768.0);
    return w;
}

double dbfs(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

double peakOf(const std::vector<double>& s, std::size_t from, std::size_t to)
{
    double peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

class GameSound : public ::testing::TestWithParam<forms::Sound> {};

TEST_P(GameSound, IsShortAtTheCommonLevelWithQuietEnds)
{
    const std::string name(forms::soundFile(GetParam()));
    const auto bytes = readAll(soundsDir / name);
    const Wav w = parse(bytes, name);
    ASSERT_GT(w.rate, 0u);
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_LT(seconds, 1.5) << name;
    EXPECT_GT(seconds, 0.03) << name;
    // all at one level, one sound as loud as the next, with room for the
    // others beside it; a refused move's twelve decibels under them
    const double peak = dbfs(peakOf(w.samples, 0, w.samples.size()));
    EXPECT_NEAR(peak, GetParam() == forms::Sound::Refused ? -27.0 : -15.0, 0.05) << name;
    // a click is a jump from or to silence: the first and last millisecond stay far below the peak
    const std::size_t ms = w.rate / 1000;
    EXPECT_LE(dbfs(peakOf(w.samples, 0, ms)), peak - 28.5) << name << " starts with a click";
    EXPECT_LE(dbfs(peakOf(w.samples, w.samples.size() - ms, w.samples.size())), peak - 28.5)
        << name << " ends with a click";
    EXPECT_EQ(w.samples.front(), 0.0) << name;
    EXPECT_EQ(w.samples.back(), 0.0) << name;
}

std::vector<forms::Sound> everySound()
{
    std::vector<forms::Sound> all;
    for (const auto& entry : forms::soundFiles)
        all.push_back(entry.first);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Every, GameSound, ::testing::ValuesIn(everySound()), [](const auto& param) {
    std::string n(forms::soundFile(param.param));
    return n.substr(0, n.find('.'));
});

TEST(SoundFiles, OneFileForEachCueAndNoOther)
{
    std::set<std::string> committed, cued;
    for (const auto& entry : fs::directory_iterator(soundsDir))
        committed.insert(entry.path().filename().string());
    for (const auto& entry : forms::soundFiles)
        cued.insert(std::string(entry.second));
    EXPECT_EQ(committed, cued);
    EXPECT_EQ(cued.size(), forms::soundFiles.size()) << "two cues share a file";
}

// The server adds the voices up, so the files leave room for the loudest
// overlap the game makes (sound/loudest_overlap.h): at each of its cues, the
// voices still sounding (one a sound, its latest cue) could meet with their
// loudest samples, and even that sum stays a decibel below full scale, room
// for the server's resampling to overshoot between samples. A move the
// player makes may be refused at any of those moments (a second click on
// Mudokop while the shot flies), so the refusal's whole peak is added to
// each. (The first
// moments lack the voices of the cues before the list; the duel's strikes
// repeat, so its later moments have them all.)
TEST(SoundFiles, TheLoudestOverlapStaysBelowFullScale)
{
    std::vector<Wav> waves;
    for (const auto& entry : forms::soundFiles) {
        const std::string name(entry.second);
        waves.push_back(parse(readAll(soundsDir / name), name));
        ASSERT_GT(waves.back().rate, 0u) << name;
    }
    const Wav& refused = waves[static_cast<std::size_t>(forms::Sound::Refused)];
    for (const test_sound::TimedCue& moment : test_sound::loudestOverlap) {
        double sum = peakOf(refused.samples, 0, refused.samples.size());
        std::string sounding = " refused.wav " + std::to_string(dbfs(sum));
        for (const auto& [which, name] : forms::soundFiles) {
            const test_sound::TimedCue* latest = nullptr;
            for (const test_sound::TimedCue& cue : test_sound::loudestOverlap)
                if (cue.sound == which && cue.at <= moment.at)
                    latest = &cue;
            if (!latest)
                continue;
            const Wav& w = waves[static_cast<std::size_t>(which)];
            const std::size_t from = static_cast<std::size_t>(moment.at - latest->at) * w.rate / 1000;
            const double rest = peakOf(w.samples, from, w.samples.size());
            sum += rest;
            if (rest > 0)
                sounding += " " + std::string(name) + " " + std::to_string(dbfs(rest));
        }
        EXPECT_LE(dbfs(sum), -1.0) << "at " << moment.at << " ms:" << sounding;
    }
}

#ifdef KROMBAT_SOUND_TOOL
// What the tool synthesises is what is committed, byte for byte: a sound
// edited by hand, or a change to the tool without `--target sounds`, fails.
TEST(SoundTool, SynthesisesExactlyTheCommittedSounds)
{
    const fs::path out = fs::temp_directory_path() / ("krombat-sounds-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string(KROMBAT_SOUND_TOOL) + " --out '" + out.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(out / "sounds")) {
        const std::string name = entry.path().filename().string();
        made.insert(name);
        EXPECT_TRUE(readAll(entry.path()) == readAll(soundsDir / name)) << name << " differs from what the tool makes";
    }
    fs::remove_all(out);
    EXPECT_EQ(made.size(), forms::soundFiles.size());
}
#endif

} // namespace
