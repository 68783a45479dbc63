// Plays the battle's sound cues with Qt Multimedia's low-latency effect
// player. Built into krombat-sound.so (desktop/sound_module.h); every sound is
// loaded once, when the module is, so the first shot is heard on time. Sound is a nicety: with no audio output, a missing or
// damaged file or a sound server that goes away, the game plays on in
// silence and says so once on standard error; it never opens a box and
// never holds up a timer.
#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QString>

#include "forms/sound.h"

class QSoundEffect;

namespace desktop {

class SoundPlayer : public QObject, public forms::SoundCues {
public:
    // folder holds the sound files, ending in a separator.
    explicit SoundPlayer(QString folder, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts loading every sound; a sound cued before its file is loaded is skipped.
    void preload();
    void play(forms::Sound sound) override;
    void stopAll() override;

    // Where the one notice goes (standard error unless a test listens).
    void setTell(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }

private:
    void tellOnce(const QString& what);

    QString folder_;
    std::array<QSoundEffect*, forms::soundFiles.size()> effects_{};
    std::function<void(const QString&)> tell_;
    bool told_ = false;
};

} // namespace desktop
