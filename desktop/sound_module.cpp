#include "desktop/sound_module.h"

#include <cstdio>
#include <utility>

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
    tried_ = true;
    const auto make = reinterpret_cast<MakeSoundPlayer>(library_.resolve(makeSoundPlayerSymbol));
    if (!make) {
        std::fprintf(stderr, "krombat: no sound (%s); the game goes on without it\n",
                     qPrintable(library_.errorString()));
        return;
    }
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
