#include "desktop/sound_player.h"

#include <cstdio>

#include <QAudioDevice>
#include <QByteArray>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace desktop {

namespace {
// The audio backend warns on its own about a server it cannot reach; the
// player tells the player once, in its own words, and that is enough.
QtMessageHandler passOn = nullptr;
void quietAudioBackend(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    if (passOn)
        passOn(type, context, message);
}
} // namespace

SoundPlayer::SoundPlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)),
      tell_([](const QString& what) { std::fprintf(stderr, "krombat: %s\n", qPrintable(what)); })
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::tellOnce(const QString& what)
{
    if (told_)
        return;
    told_ = true;
    tell_(what + QStringLiteral("; the game goes on without it"));
}

void SoundPlayer::preload()
{
    if (!passOn)
        passOn = qInstallMessageHandler(quietAudioBackend);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        tellOnce(QStringLiteral("no audio output for the sound"));
        return;
    }
    for (const auto& [which, name] : forms::soundFiles) {
        const QString path = folder_ + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        auto* effect = new QSoundEffect(output, this);
        // a file that cannot be read or decoded, or a server that went away, ends in Error
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
            if (effect->status() == QSoundEffect::Error)
                tellOnce(QStringLiteral("cannot play the sound %1").arg(path));
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effects_[static_cast<std::size_t>(which)] = effect;
    }
}

void SoundPlayer::play(forms::Sound sound)
{
    QSoundEffect* effect = effects_[static_cast<std::size_t>(sound)];
    // a sound still loading would come late: better not at all
    if (!effect || effect->status() != QSoundEffect::Ready)
        return;
    // one voice per sound: a cue while it plays starts it again, so a burst
    // is never queued up behind itself
    effect->play();
    // a server that has gone away leaves the effect ready but silent
    if (!effect->isPlaying())
        tellOnce(QStringLiteral("the sound output stopped taking sound"));
}

void SoundPlayer::stopAll()
{
    for (QSoundEffect* effect : effects_)
        if (effect && effect->isPlaying())
            effect->stop();
}

} // namespace desktop
