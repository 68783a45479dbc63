/*
 * Cues start on the caller's thread, while the server's answers arrive as callbacks on
 * PulseAudio's loop thread; the loop's lock guards the streams and the ready flag they share.
 * preload() must come first: it reads the files, then starts the loop. A cue opens a stream, which
 * writes its whole sound once ready, and release() closes it whichever way it ends.
 */
#include "desktop/sound_player.h"

#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

#include "desktop/wave_file.h"

namespace desktop {

// One sound file and its current voice. Callbacks receive a pointer to this entry, so the vector
// holding it must not be resized while a stream or deadline exists.
struct SoundPlayer::Sound {
    SoundPlayer* player = nullptr;
    QByteArray name;
    pa_sample_spec spec{};
    QByteArray samples;                // empty: never played
    pa_stream* playing = nullptr;      // the one voice, while it plays
    pa_time_event* deadline = nullptr; // when it has surely played
};

namespace {
// Should the server's answer to a drain never come (it did not, now and then,
// with prebuffering off), a voice is closed this long after its sound's end.
constexpr pa_usec_t deadlineAfterTheEnd = 2 * PA_USEC_PER_SEC;
} // namespace

SoundPlayer::SoundPlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)),
      tell_([](const QString& what) { std::fprintf(stderr, "krombat: %s\n", qPrintable(what)); })
{
}

SoundPlayer::~SoundPlayer()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    for (Sound& sound : sounds_)
        release(sound);
    // no notice of a connection this player closes itself
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    // The lock must be let go before the stop, which waits for the loop's thread; the context and
    // the loop are freed only once that thread has ended.
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

void SoundPlayer::tellOnce(const QString& what)
{
    // Queued even from this object's own thread, so told_ is touched by one thread only and needs
    // no lock; a notice still queued when the object dies is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, what] {
            if (told_)
                return;
            told_ = true;
            tell_(what + QStringLiteral("; the game goes on without it"));
        },
        Qt::QueuedConnection);
}

void SoundPlayer::preload()
{
    if (loop_)
        return;
    sounds_.resize(forms::soundFiles.size());
    for (const auto& [which, file] : forms::soundFiles) {
        Sound& sound = sounds_[static_cast<std::size_t>(which)];
        sound.player = this;
        sound.name = QByteArray(file.data(), static_cast<qsizetype>(file.size()));
        const QString path = folder_ + QString::fromLatin1(sound.name);
        QFile in(path);
        // A file that cannot be opened or read as a wave leaves samples empty; the other sounds
        // still load.
        const auto wave = in.open(QIODevice::ReadOnly) ? readWave(in.readAll()) : std::nullopt;
        if (!wave) {
            tellOnce(QStringLiteral("cannot play the sound %1").arg(path));
            continue;
        }
        sound.spec.format = wave->bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        sound.spec.rate = static_cast<std::uint32_t>(wave->rate);
        sound.spec.channels = static_cast<std::uint8_t>(wave->channels);
        sound.samples = wave->samples;
    }

    loop_ = pa_threaded_mainloop_new();
    if (loop_)
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "КРОМБАТ");
    // Covers both failures, no loop and no context; resetting loop_ makes play(), stopAll() and
    // the destructor return at once.
    if (!context_) {
        tellOnce(QStringLiteral("no audio output for the sound"));
        if (loop_)
            pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    pa_context_set_state_callback(context_, onContextState, this);
    // a game starts no sound server of its own: the desktop runs one or there is none
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        tellOnce(QStringLiteral("no audio output for the sound"));
    // Started last, so the state callback is in place before the thread runs and the setup above
    // needs no lock.
    pa_threaded_mainloop_start(loop_);
}

void SoundPlayer::onContextState(pa_context* context, void* player)
{
    auto* self = static_cast<SoundPlayer*>(player);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: self->ready_ = true; break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // ready_ is read before it is cleared, to tell a lost connection from one never made.
        self->tellOnce(self->ready_ ? QStringLiteral("the sound output stopped taking sound")
                                    : QStringLiteral("no audio output for the sound"));
        self->ready_ = false;
        for (Sound& sound : self->sounds_)
            release(sound);
        break;
    default: break;
    }
}

void SoundPlayer::play(forms::Sound which)
{
    if (!loop_)
        return;
    Sound& sound = sounds_[static_cast<std::size_t>(which)];
    if (sound.samples.isEmpty())
        return;
    pa_threaded_mainloop_lock(loop_);
    // before the server has answered a sound would come late: better not at all
    if (ready_) {
        release(sound); // one voice per sound: this cue starts it again
        start(sound);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void SoundPlayer::stopAll()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    for (Sound& sound : sounds_)
        release(sound);
    pa_threaded_mainloop_unlock(loop_);
}

void SoundPlayer::start(Sound& sound)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_stream* stream = pa_stream_new_with_proplist(context_, sound.name.constData(), &sound.spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream)
        return;
    // Stored before connecting, because onStreamState ignores a stream that is not the sound's
    // current one, and release() needs it if connecting fails.
    sound.playing = stream;
    pa_stream_set_state_callback(stream, onStreamState, &sound);
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        release(sound);
}

void SoundPlayer::onStreamState(pa_stream* stream, void* data)
{
    auto& sound = *static_cast<Sound*>(data);
    if (sound.playing != stream)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        // the whole sound at once (the library copies it); the drain has the
        // server play it now, not once its buffer is full, and tells when it has
        pa_stream_write(stream, sound.samples.constData(), static_cast<std::size_t>(sound.samples.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
        if (pa_operation* drain = pa_stream_drain(stream, onDrained, &sound))
            pa_operation_unref(drain);
        // For example, 44100 bytes of 8-bit mono at 22050 Hz last 2 s, so the deadline falls 4 s
        // from now. It is set even when the drain could not be requested.
        sound.deadline = pa_context_rttime_new(
            pa_stream_get_context(stream),
            pa_rtclock_now() + pa_bytes_to_usec(static_cast<std::uint64_t>(sound.samples.size()), &sound.spec) +
                deadlineAfterTheEnd,
            onDeadline, &sound);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: release(sound); break;
    default: break;
    }
}

void SoundPlayer::onDrained(pa_stream* stream, int, void* data)
{
    auto& sound = *static_cast<Sound*>(data);
    // A drain's answer for an earlier voice must not close the one a newer cue started.
    if (sound.playing == stream)
        release(sound);
}

void SoundPlayer::onDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* data)
{
    // Needs no check of the voice: release() frees the deadline together with its stream, so one
    // that fires belongs to the current voice.
    release(*static_cast<Sound*>(data));
}

void SoundPlayer::release(Sound& sound)
{
    if (sound.deadline) {
        pa_threaded_mainloop_get_api(sound.player->loop_)->time_free(sound.deadline);
        sound.deadline = nullptr;
    }
    pa_stream* stream = sound.playing;
    if (!stream)
        return;
    // Cleared, and the callback removed, before disconnecting: the stream's TERMINATED state would
    // otherwise call release() again from inside itself.
    sound.playing = nullptr;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

} // namespace desktop
