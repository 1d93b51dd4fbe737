/*
 * Plays engine clips on SDL_mixer's channels. play() gets a chunk from the cache in sounds_,
 * starts it on a free channel and records a voice under a fresh id. Channels are reused, so
 * channelOwner_ keeps the latest voice of each one, and the other methods go through live() before
 * they touch a channel. That way an old id cannot affect a newer sound.
 */
#include "host/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace hueworks::host {

SdlMixer::SdlMixer() {
    Mix_AllocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // If no device is open the defaults from the header stay, and samples are converted to those.
    if (Mix_QuerySpec(&rate, &format, &channels)) {
        deviceRate_ = rate;
        deviceFormat_ = format;
        deviceChannels_ = channels;
    }
}

SdlMixer::~SdlMixer() {
    // Playback stops on every channel before the chunks it reads from are freed.
    Mix_HaltChannel(-1);
    for (auto& [key, s] : sounds_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
}

// Converts the clip's float samples to the device's rate, format and channel count. Null when SDL
// cannot build or run the conversion.
Mix_Chunk* SdlMixer::fromSamples(const engine::AudioClip& clip, Sound& sound) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.frequency,
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_) < 0)
        return nullptr;
    const std::size_t bytes = clip.samples.size() * sizeof(float);
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place and may need more room on the way, up to len_mult times the input, so
    // the buffer is made that large first.
    sound.pcm.assign(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)), 0);
    std::memcpy(sound.pcm.data(), clip.samples.data(), bytes);
    cvt.buf = sound.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // Cut to the converted size, or the chunk would end in leftover bytes.
    sound.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into pcm without copying it, so pcm must not be resized or freed while the
    // chunk is in use.
    return Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
}

Mix_Chunk* SdlMixer::chunkFor(const std::shared_ptr<engine::AudioClip>& clip) {
    auto it = sounds_.find(clip.get());
    // The address alone does not identify a clip, since a new one may be allocated where an old
    // one died; the weak pointer settles it. A clip that failed to load is found here too, with a
    // null chunk, so it is not tried or logged again.
    if (it != sounds_.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != sounds_.end()) {  // a dead clip's address reused
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        sounds_.erase(it);
    }
    Sound& s = sounds_[clip.get()];
    s.clip = clip;
    if (!clip->path.empty()) {
        // The path is tried as it stands first, then under the application's data folder.
        std::string file = clip->path;
        if (!engine::FileSystem::isFile(file))
            file = engine::FileSystem::combine(engine::Application::dataPath(), file);
        s.chunk = Mix_LoadWAV(file.c_str());
        if (!s.chunk) engine::Log::warning("audio: cannot load '{}': {}", clip->path, Mix_GetError());
    } else if (!clip->samples.empty()) {
        s.chunk = fromSamples(*clip, s);
        if (!s.chunk) engine::Log::warning("audio: cannot convert the samples of '{}'", clip->name);
    }
    return s.chunk;
}

engine::VoiceId SdlMixer::play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                               double startSeconds) {
    if (!clip) return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    // Channel -1 means the first free one; a loop count of -1 repeats forever and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    engine::VoiceId id = nextVoice_++;
    Voice v{channel, chunk, clip, SDL_GetTicks64(), std::max(0.0, startSeconds), volume, loop};
    // Taking over the channel makes the id of its previous voice dead for live().
    channelOwner_[channel] = id;
    applyVolume(v);
    voices_[id] = std::move(v);
    // Forget voices whose channel went to someone else.
    std::erase_if(voices_, [&](auto& kv) { return channelOwner_[kv.second.channel] != kv.first; });
    return id;
}

// Null unless the voice still owns its channel and the channel is still playing the voice's chunk;
// this also covers sounds that ended by themselves.
const SdlMixer::Voice* SdlMixer::live(engine::VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end() || channelOwner_[it->second.channel] != id) return nullptr;
    const Voice& v = it->second;
    return Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk ? &v : nullptr;
}

void SdlMixer::applyVolume(const Voice& v) const {
    // Voice and master volume multiply: 0.5 and 0.5 give 0.25, which is 32 of SDL_mixer's 128.
    Mix_Volume(v.channel,
               static_cast<int>(std::lround(std::clamp(v.volume * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixer::stop(engine::VoiceId id) {
    if (const Voice* v = live(id)) Mix_HaltChannel(v->channel);
    voices_.erase(id);
}

void SdlMixer::setVolume(engine::VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !live(id)) return;
    it->second.volume = volume;
    applyVolume(it->second);
}

void SdlMixer::setLoop(engine::VoiceId id, bool loop) {
    // SDL_mixer fixes the loop count at play time; a voice that stops looping ends after this pass.
    auto it = voices_.find(id);
    if (it == voices_.end() || !live(id) || it->second.loop == loop) return;
    it->second.loop = loop;
    if (!loop)
        Mix_ExpireChannel(it->second.channel,
                          static_cast<int>(std::max(0.0, it->second.clip->length() - position(id)) * 1000));
}

bool SdlMixer::isPlaying(engine::VoiceId id) const {
    return live(id) != nullptr;
}

double SdlMixer::position(engine::VoiceId id) const {
    const Voice* v = live(id);
    if (!v) return 0;
    double t = v->startSeconds + static_cast<double>(SDL_GetTicks64() - v->startMs) / 1000.0;
    double len = v->clip->length();
    // Without a length there is no position, and fmod by zero would give NaN.
    if (len <= 0) return 0;
    // Twelve seconds into a 5 second clip, a looping voice reads 2 and any other reads 5.
    return v->loop ? std::fmod(t, len) : std::min(t, len);
}

void SdlMixer::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // The master is part of each channel's volume, so voices already playing must have theirs set
    // again.
    for (auto& [id, v] : voices_)
        if (live(id)) applyVolume(v);
}

}  // namespace hueworks::host
