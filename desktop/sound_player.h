// Plays the battle's sound cues through the PulseAudio client library (a
// PipeWire desktop serves it too), on the library's own thread. Built into
// krombat-sound.so (desktop/sound_module.h); every sound file is read once,
// when the module is loaded. Each cue is a short stream of its own, one
// voice per sound: a cue while it plays starts it again, so a burst is never
// queued up behind itself. Sound is a nicety: with no sound server, a missing
// or damaged file or a server that goes away, the game plays on in silence
// and says so once on standard error; it never opens a box and never holds
// up a timer. A server that went away (or was never there) is asked for
// again at the next cue, on the library's thread; that cue sounds if the
// server answers in time.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

#include "forms/sound.h"

struct pa_context;
struct pa_defer_event;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace desktop {

class SoundPlayer : public QObject, public forms::SoundCues {
public:
    // folder holds the sound files, ending in a separator.
    explicit SoundPlayer(QString folder, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Reads every sound and starts connecting to the sound server. A sound
    // cued before the server has answered waits for the answer a little
    // (longestWaitForTheServer), else it is skipped: it would come late.
    void preload();
    void play(forms::Sound sound) override;
    void stopAll() override;

    // Where the one notice goes (standard error unless a test listens). It
    // is told on this object's thread, from its event loop.
    void setTell(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }

private:
    struct Sound;
    enum class Link { Lost, Connecting, Ready };
    static void onContextState(pa_context* context, void* player);
    static void onReconnect(pa_mainloop_api* api, pa_defer_event* event, void* player);
    static void onStreamState(pa_stream* stream, void* sound);
    static void onDrained(pa_stream* stream, int success, void* sound);
    static void onDeadline(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* sound);
    // The library's thread holds its lock while these run; play() and
    // stopAll() take it.
    void start(Sound& sound);
    static void release(Sound& sound);
    // A new connection in place of the one there was (none, or one lost).
    void connectToServer();
    // The connection is gone: every voice closed, no cue waits for it.
    void lose(const QString& what);
    // From any thread: the notice is told once, on this object's thread.
    void tellOnce(const QString& what);

    QString folder_;
    std::vector<Sound> sounds_; // in the order of forms::soundFiles
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    Link link_ = Link::Lost;              // Ready: the server answered, cues are played
    pa_defer_event* reconnect_ = nullptr; // a new connection asked for by a cue, not yet made
    std::function<void(const QString&)> tell_;
    bool told_ = false;
};

} // namespace desktop
