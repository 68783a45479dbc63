/*
 * Forwards sound cues to a player that load() obtains from a factory function, either looked up in
 * a library at run time or linked in directly, as the build option chooses. Cues before that do
 * nothing.
 */
#include "desktop/sound_module.h"

#include <cstdio>
#include <utility>

// the plain way instead, while it is measured (CMake option KROMBAT_SOUND_MODULE)
#ifndef KROMBAT_SOUND_MODULE
#define KROMBAT_SOUND_MODULE 1
#endif

#if !KROMBAT_SOUND_MODULE
extern "C" forms::SoundCues* krombatMakeSoundPlayer(const QString& folder);
#endif

namespace desktop {

SoundModule::SoundModule(QString moduleFile, QString soundFolder)
    : library_(std::move(moduleFile)), soundFolder_(std::move(soundFolder))
{
}

SoundModule::~SoundModule() = default;

void SoundModule::load()
{
    if (tried_)
        return;
    // Set before the attempt, so a failed load is neither tried nor reported again.
    tried_ = true;
#if KROMBAT_SOUND_MODULE
    const auto make = reinterpret_cast<MakeSoundPlayer>(library_.resolve(makeSoundPlayerSymbol));
#else
    const MakeSoundPlayer make = krombatMakeSoundPlayer;
#endif
    if (!make) {
        std::fprintf(stderr, "krombat: no sound (%s); the game goes on without it\n",
                     qPrintable(library_.errorString()));
        return;
    }
    // player_ takes ownership of the object the factory returns.
    player_.reset(make(soundFolder_));
}

void SoundModule::play(forms::Sound sound)
{
    if (player_)
        player_->play(sound);
}

void SoundModule::stopAll()
{
    if (player_)
        player_->stopAll();
}

} // namespace desktop
