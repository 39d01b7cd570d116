/*
 * Builds each of the 14 sound effects sample by sample at SoundRate from seeded noise, sine
 * partials and one state-variable filter, then scales the result to a fixed peak. Each voice
 * function makes its own Rng with a fixed seed and one Filter per band it shapes, and calls Step
 * once per sample per filter, so the filter state carries from one sample to the next. The voice
 * sums its layers and hands the buffer to Normalise. SynthesiseSound maps an id to a voice, and
 * WriteSounds writes ids 0 to 13 as WAV files named from soundNames, so the array order, the
 * switch cases and the 14 bounds must agree.
 */
#include "sounds.h"

#include <cmath>

#include "basics.h"

namespace gen {

namespace {

// The sample rate as a float, so the time and frequency formulas below divide in floating point.
constexpr float Rate = static_cast<float>(SoundRate);

// A state-variable filter: low, band and high pass outputs from one state.
struct Filter {
    // low and band are the two integrators; high is recomputed on each step from them, so it needs
    // no stored state.
    float low = 0.0f, band = 0.0f;
};

struct FilterOut {
    float low, band, high;
};

// Run twice per sample at half the step, with the damping kept at or below
// 1.2, so the filter stays stable up to a fifth of the sample rate.
FilterOut Step(Filter& f, float input, float cutoffHz, float resonance) {
    // The cutoff is clamped to a fifth of Rate (4410 Hz), so Metal's 5000 Hz click filter actually
    // runs at 4410. At 3500 Hz, k ≈ 2·sin(π·3500/44100) ≈ 0.49; the 2·Rate divisor is the half
    // step taken by each of the two passes.
    float k = 2.0f * std::sin(Pi * std::fmin(cutoffHz, Rate * 0.2f) / (2.0f * Rate));
    // Damping is the reciprocal of resonance. Resonance 0.7 is raised to 1/1.2 and gives q = 1.2,
    // while resonance 4.0 gives q = 0.25 and a sharp peak.
    float q = 1.0f / std::fmax(resonance, 1.0f / 1.2f);
    float high = 0.0f;
    for (int pass = 0; pass < 2; pass++) {
        f.low += k * f.band;
        high = input - f.low - q * f.band;
        f.band += k * high;
    }
    return {f.low, f.band, high};
}

// Exponential envelope: at t equal to seconds it has fallen to about 0.37.
float Decay(float t, float seconds) { return std::exp(-t / seconds); }

// The sample count truncates, so 0.45 s gives 9922 samples.
std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f); }

// Scales the buffer so the loudest sample's magnitude equals peak. An all-zero buffer stays at
// zero instead of being divided by zero, but it still gets the fade.
void Normalise(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::fmax(top, std::fabs(v));
    if (top > 0.0f)
        for (float& v : s) v *= peak / top;
    // A short fade at the end so no sound stops with a click.
    size_t fade = std::min<size_t>(s.size(), 200);
    // The last sample gets factor 0 and the 200th from the end gets 199/200. A buffer shorter than
    // 200 samples fades over its whole length.
    for (size_t i = 0; i < fade; i++) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// A gunshot: a crack of bright noise, a low thump and a rolling tail.
struct ShotVoice {
    // The values in seconds are decay constants, the Hz values are frequencies, and crack, thump
    // and brightness are layer gains.
    float length, crack, thumpHz, thump, tail, tailCutoff, brightness;
    uint64_t seed;
};

std::vector<float> Shot(const ShotVoice& v) {
    std::vector<float> s = Silence(v.length);
    // All noise comes from this Rng in a fixed order, so adding or removing a NextFloat call
    // shifts every later noise sample.
    Rng rng{v.seed};
    Filter body, tail, bright;
    for (size_t i = 0; i < s.size(); i++) {
        // A single noise sample per time step feeds all three filters below.
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        float crack = Step(bright, n, 3500.0f, 0.7f).high * Decay(t, v.crack) * v.brightness;
        // The sine's time argument is shrunk by the factor (1 - 0.8·t), so the thump's pitch drops
        // while it sounds.
        float thump = std::sin(2.0f * Pi * v.thumpHz * t * (1.0f - t * 0.8f)) * Decay(t, 0.06f) * v.thump;
        float rumble = Step(body, n, 600.0f, 0.8f).low * Decay(t, 0.05f) * 2.0f;
        // The tail filter closes from tailCutoff toward 30% of it as the tail decays. For case 0
        // it starts at 2500 Hz and approaches 750 Hz.
        float cutoff = v.tailCutoff * (0.3f + 0.7f * Decay(t, v.tail));
        float roll = Step(tail, n, cutoff, 0.9f).low * Decay(t, v.tail) * 1.5f;
        // A 0.25 ms ramp, about five samples, avoids the click of starting at full level.
        float attack = std::fmin(1.0f, t * 4000.0f);
        s[i] = attack * (crack + thump + rumble + roll);
    }
    Normalise(s, 0.95f);
    return s;
}

std::vector<float> Silenced() {
    std::vector<float> s = Silence(0.25f);
    Rng rng{909};
    Filter puff, click;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        float thup = Step(puff, n, 900.0f, 1.2f).band * Decay(t, 0.025f) * 2.0f;
        // The click filter gets two envelopes: one click at 0 s and one 45 ms later. fabs makes
        // the second click rise and fall symmetrically around 45 ms.
        float mech = Step(click, n, 4200.0f, 4.0f).band * (Decay(t, 0.004f) + 0.6f * Decay(std::fabs(t - 0.045f), 0.004f));
        s[i] = thup + mech * 0.7f;
    }
    Normalise(s, 0.7f);
    return s;
}

// A bullet striking: grit and a knock, tuned by the centre of the noise.
std::vector<float> Impact(float centreHz, float knockHz, float length, uint64_t seed, float peak) {
    std::vector<float> s = Silence(length);
    Rng rng{seed};
    Filter grit, debris;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        // All three envelopes scale with length, so a longer impact keeps the same shape,
        // stretched in time.
        float g = Step(grit, n, centreHz, 1.5f).band * Decay(t, length * 0.12f) * 2.5f;
        float knock = std::sin(2.0f * Pi * knockHz * t) * Decay(t, length * 0.15f);
        // Samples where a second NextFloat draw falls below 0.08 get gain 3.0 and the rest get
        // 0.3, which gives scattered crackles. This extra draw also advances the Rng between noise
        // samples.
        float crumbs = Step(debris, n, centreHz * 1.8f, 2.0f).band * Decay(t, length * 0.35f) * (NextFloat(rng) < 0.08f ? 3.0f : 0.3f);
        s[i] = g + knock + crumbs;
    }
    Normalise(s, peak);
    return s;
}

std::vector<float> Flesh() {
    std::vector<float> s = Silence(0.18f);
    Rng rng{505};
    Filter f;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        // The frequency term falls by 200 Hz per second of t, starting from 140 Hz.
        float thud = std::sin(2.0f * Pi * (140.0f - 200.0f * t) * t) * Decay(t, 0.04f);
        float slap = Step(f, n, 700.0f, 0.8f).low * Decay(t, 0.02f) * 3.0f;
        s[i] = thud + slap;
    }
    Normalise(s, 0.85f);
    return s;
}

std::vector<float> Ricochet() {
    // An 80 ms impact (1764 samples) forms the hit. resize pads it with zeros to 0.6 s (13230
    // samples) so the whistle below has room.
    std::vector<float> s = Impact(2500.0f, 900.0f, 0.08f, 606, 0.6f);
    s.resize(static_cast<size_t>(0.6f * Rate), 0.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate;
        // Pitch slides linearly from 3200 Hz at t = 0 to 1000 Hz at 0.6 s, with a 60 Hz wobble 23
        // times a second.
        float hz = 3200.0f - 2200.0f * (t / 0.6f) + 60.0f * std::sin(2.0f * Pi * 23.0f * t);
        // The phase is accumulated per sample instead of computed as hz·t, so the changing
        // frequency causes no jumps in the waveform.
        phase += 2.0f * Pi * hz / Rate;
        // Fades in over 1/60 s, after which the 0.2 s decay takes over.
        float env = std::fmin(1.0f, t * 60.0f) * Decay(t, 0.2f);
        s[i] += 0.55f * std::sin(phase) * env;
    }
    Normalise(s, 0.8f);
    return s;
}

std::vector<float> Explosion() {
    std::vector<float> s = Silence(2.2f);
    Rng rng{707};
    Filter low, mid, crack;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        // The cutoff starts at 560 Hz and settles toward 60 Hz, so the boom darkens as it fades.
        float boom = Step(low, n, 60.0f + 500.0f * Decay(t, 0.25f), 0.7f).low * Decay(t, 0.7f) * 6.0f;
        float roar = Step(mid, n, 1200.0f * Decay(t, 0.4f) + 150.0f, 0.7f).low * Decay(t, 0.35f) * 2.0f;
        float bang = Step(crack, n, 3000.0f, 0.7f).high * Decay(t, 0.015f);
        float drop = std::sin(2.0f * Pi * (55.0f - 15.0f * t) * t) * Decay(t, 0.3f) * 0.8f;
        // The four layers can sum past 1; tanh bends that sum into a soft saturation before
        // normalising.
        s[i] = std::tanh(boom + roar + bang + drop);
    }
    Normalise(s, 0.98f);
    return s;
}

std::vector<float> BulletPass() {
    std::vector<float> s = Silence(0.3f);
    Rng rng{808};
    Filter f;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        // x is the offset from 0.1 s in units of 50 ms, so the Gaussian bell below peaks at 0.1 s.
        float x = (t - 0.1f) / 0.05f;
        // The comparison adds the 0.3 tail only after the peak.
        float env = std::exp(-x * x) + 0.3f * std::exp(-(t - 0.1f) * 12.0f) * (t > 0.1f ? 1.0f : 0.0f);
        // The band's centre glides from 2600 Hz to 1000 Hz over the 0.3 s.
        float centre = 2600.0f - 1600.0f * Clamp01(t / 0.3f);
        s[i] = Step(f, n, centre, 3.0f).band * env;
    }
    Normalise(s, 0.6f);
    return s;
}

// A struck metal body: a click and a few inharmonic partials.
std::vector<float> Metal(const float* partials, const float* decays, int count, float length, uint64_t seed, float peak) {
    std::vector<float> s = Silence(length);
    Rng rng{seed};
    Filter f;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        float v = Step(f, n, 5000.0f, 0.7f).high * Decay(t, 0.003f) * 1.5f;
        // Each partial k has its own decay and a gain of 1/(1 + 0.4k), which gives 1, 0.71, 0.56
        // and 0.45 for four partials. partials and decays must each hold at least count values.
        for (int k = 0; k < count; k++) v += std::sin(2.0f * Pi * partials[k] * t) * Decay(t, decays[k]) / (1.0f + k * 0.4f);
        s[i] = v;
    }
    Normalise(s, peak);
    return s;
}

std::vector<float> Can() {
    const float partials[] = {880.0f, 1410.0f, 2340.0f, 3120.0f}, decays[] = {0.12f, 0.09f, 0.06f, 0.04f};
    return Metal(partials, decays, 4, 0.45f, 1010, 0.8f);
}

std::vector<float> GrenadeBounce() {
    const float partials[] = {420.0f, 690.0f, 1150.0f}, decays[] = {0.05f, 0.035f, 0.02f};
    // Metal normalises to 0.6 and fades the tail. The 110 Hz tone added below then gets a second
    // Normalise to 0.75, which fades the end again.
    std::vector<float> s = Metal(partials, decays, 3, 0.2f, 1111, 0.6f);
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate;
        s[i] += 0.5f * std::sin(2.0f * Pi * 110.0f * t) * Decay(t, 0.03f);
    }
    Normalise(s, 0.75f);
    return s;
}

std::vector<float> Cardboard() {
    std::vector<float> s = Silence(0.22f);
    Rng rng{1212};
    Filter f, g;
    for (size_t i = 0; i < s.size(); i++) {
        float t = i / Rate, n = NextFloat(rng) * 2.0f - 1.0f;
        float thump = Step(f, n, 350.0f, 2.5f).band * Decay(t, 0.04f) * 3.0f;
        float paper = Step(g, n, 1800.0f, 0.8f).band * Decay(t, 0.015f);
        s[i] = thump + paper + 0.4f * std::sin(2.0f * Pi * 170.0f * t) * Decay(t, 0.03f);
    }
    Normalise(s, 0.75f);
    return s;
}

// Indexed by sound id. WriteSounds and SoundFileName assume exactly 14 entries in id order.
const char* const soundNames[14] = {"bang1", "bang2", "bang3", "bang4", "hit1", "hit2", "hit3",
                                     "bang",  "hyu",   "ka",    "can",   "cco",  "dan",  "bang5"};

}  // namespace

// An out-of-range id gives an empty name instead of reading past the array.
const char* SoundFileName(int id) { return id >= 0 && id < 14 ? soundNames[id] : ""; }

std::vector<float> SynthesiseSound(int id) {
    switch (id) {
        case 0: return Shot({0.45f, 0.012f, 150.0f, 0.6f, 0.12f, 2500.0f, 1.0f, 101});   // 9 mm
        case 1: return Shot({0.6f, 0.015f, 110.0f, 0.9f, 0.18f, 2000.0f, 1.1f, 202});   // rifle
        case 2: return Shot({0.9f, 0.02f, 75.0f, 1.3f, 0.28f, 1400.0f, 0.9f, 303});     // heavy
        case 3: return Shot({0.35f, 0.008f, 180.0f, 0.4f, 0.09f, 3200.0f, 1.3f, 404});  // snappy
        case 4: return Impact(2200.0f, 600.0f, 0.16f, 505, 0.8f);                       // into a wall
        case 5: return Flesh();
        case 6: return Ricochet();
        case 7: return Explosion();
        case 8: return BulletPass();
        case 9: return Silenced();
        case 10: return Can();
        case 11: return GrenadeBounce();
        case 12: return Cardboard();
        case 13: return Shot({0.5f, 0.01f, 130.0f, 0.7f, 0.14f, 1800.0f, 0.8f, 1313});  // mid, darker
        // An unknown id gives 0.1 s of silence rather than an empty buffer.
        default: return Silence(0.1f);
    }
}

void WriteSounds(OutputFolder& out) {
    // Each id is synthesised on demand and written straight out, so only one sound is held at a
    // time.
    for (int id = 0; id < 14; id++)
        WriteWav(out, std::string("data/sound/") + soundNames[id] + ".wav", SynthesiseSound(id), SoundRate);
}

}  // namespace gen
