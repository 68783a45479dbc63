#include "desktop/sound_player.h"

#include <cstdio>

#include <QByteArray>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

#include "desktop/wave_file.h"

namespace desktop {

struct SoundPlayer::Sound {
    SoundPlayer* player = nullptr;
    QByteArray name;
    pa_sample_spec spec{};
    QByteArray samples;                // empty: never played
    pa_stream* playing = nullptr;      // the one voice, while it plays
    pa_time_event* deadline = nullptr; // when it has surely played
    pa_usec_t cuedAt = 0;              // cued while the server had not answered; 0: not waiting
};

namespace {
// Should the server's answer to a drain never come (it did not, now and then,
// with prebuffering off), a voice is closed this long after its sound's end.
constexpr pa_usec_t deadlineAfterTheEnd = 2 * PA_USEC_PER_SEC;
// A cue made while the server has not answered yet sounds when it answers,
// if that is this soon: later it would no longer go with its picture.
constexpr pa_usec_t longestWaitForTheServer = 100 * PA_USEC_PER_MSEC;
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
    if (reconnect_)
        pa_threaded_mainloop_get_api(loop_)->defer_free(reconnect_);
    reconnect_ = nullptr;
    if (context_) {
        // no notice of a connection this player closes itself
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    if (context_)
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
        const auto wave = readWaveFile(path);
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
    if (!loop_) {
        tellOnce(QStringLiteral("no audio output for the sound"));
        return;
    }
    connectToServer(); // the library's thread is not running yet: nothing to lock
    pa_threaded_mainloop_start(loop_);
}

void SoundPlayer::connectToServer()
{
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "КРОМБАТ");
    if (!context_) {
        lose(QStringLiteral("no audio output for the sound"));
        return;
    }
    link_ = Link::Connecting;
    pa_context_set_state_callback(context_, onContextState, this);
    // a game starts no sound server of its own: the desktop runs one or there is none
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && link_ != Link::Lost)
        lose(QStringLiteral("no audio output for the sound"));
}

void SoundPlayer::lose(const QString& what)
{
    link_ = Link::Lost;
    tellOnce(what);
    for (Sound& sound : sounds_) {
        release(sound);
        sound.cuedAt = 0;
    }
}

void SoundPlayer::onContextState(pa_context* context, void* player)
{
    auto* self = static_cast<SoundPlayer*>(player);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        self->link_ = Link::Ready;
        const pa_usec_t now = pa_rtclock_now();
        for (Sound& sound : self->sounds_) {
            if (sound.cuedAt != 0 && now - sound.cuedAt <= longestWaitForTheServer) {
                release(sound);
                self->start(sound);
            }
            sound.cuedAt = 0;
        }
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->lose(self->link_ == Link::Ready ? QStringLiteral("the sound output stopped taking sound")
                                              : QStringLiteral("no audio output for the sound"));
        break;
    default: break;
    }
}

void SoundPlayer::onReconnect(pa_mainloop_api* api, pa_defer_event* event, void* player)
{
    auto* self = static_cast<SoundPlayer*>(player);
    api->defer_free(event);
    self->reconnect_ = nullptr;
    self->connectToServer();
}

void SoundPlayer::play(forms::Sound which)
{
    if (!loop_)
        return;
    Sound& sound = sounds_[static_cast<std::size_t>(which)];
    if (sound.samples.isEmpty())
        return;
    pa_threaded_mainloop_lock(loop_);
    if (link_ == Link::Ready) {
        release(sound); // one voice per sound: this cue starts it again
        start(sound);
    } else {
        sound.cuedAt = pa_rtclock_now(); // until the server answers, if it does soon
        // the server went away (or was never there): ask again, once, on the
        // library's thread, which reads the client's files and makes the socket
        if (link_ == Link::Lost && !reconnect_)
            reconnect_ =
                pa_threaded_mainloop_get_api(loop_)->defer_new(pa_threaded_mainloop_get_api(loop_), onReconnect, this);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void SoundPlayer::stopAll()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    for (Sound& sound : sounds_) {
        release(sound);
        sound.cuedAt = 0;
    }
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
