// The sound player lives in a module of its own (krombat-sound.so), loaded
// once the first frame is on the screen: the dynamic loader then maps and
// relocates the audio libraries after the battle is shown, not before
// it. Until the module is loaded, and when it cannot be, every cue is silent.
#pragma once

#include <memory>

#include <QLibrary>
#include <QString>

#include "forms/sound.h"

namespace desktop {

// What the module exports: a player of the sounds in folder (ending in a
// separator) that has started loading them.
using MakeSoundPlayer = forms::SoundCues* (*)(const QString& folder);
inline constexpr char makeSoundPlayerSymbol[] = "krombatMakeSoundPlayer";

class SoundModule : public forms::SoundCues {
public:
    SoundModule(QString moduleFile, QString soundFolder);
    ~SoundModule() override;
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loads the module and makes its player, once; a module that cannot be
    // loaded is told on standard error, and the game goes on in silence.
    void load();
    bool loaded() const { return player_ != nullptr; }

    void play(forms::Sound sound) override;
    void stopAll() override;

private:
    QLibrary library_; // never unloaded: the player's code stays mapped while it lives
    QString soundFolder_;
    std::unique_ptr<forms::SoundCues> player_;
    bool tried_ = false;
};

} // namespace desktop
