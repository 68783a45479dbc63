// The pictures that carry words (the readouts' captions, the end-turn plate
// and the three small plates) are drawn once for each language, the Russian
// set in the folders themselves and the English one in their "en/". The
// catalogue in use names the set, so the pictures always speak as the words do.
#include "battle/battle_screen.h"
#include "battle/stored_pictures.h"
#include "battle/words.h"
#include "forms/picture.h"

namespace battle {

std::string picturesWithWordsFolder()
{
    //: The pictures with words drawn for this language: "ru" (Cyrillic
    //: letters, as written) or "en" (Latin letters).
    return said(QT_TRANSLATE_NOOP("battle", "ru")) == "en" ? "en/" : "";
}

void BattleScreen::showPicturesWithWords(const std::function<forms::PicturePtr(const std::string&)>& stored)
{
    const std::string folder = picturesWithWordsFolder();
    if (folder == wordsFolder_)
        return;
    wordsFolder_ = folder;
    const std::pair<Image*, const char*> pictures[] = {
        {&hitPointsFrame, "hp_frame.bmp"}, {&readoutFrame, "range_frame.bmp"}, {&endTurn, "end_turn.gif"},
        {&plateA, "plate_a.bmp"},          {&plateB, "plate_b.bmp"},           {&plateC, "plate_c.bmp"},
    };
    for (const auto& [image, name] : pictures)
        image->setPicture(stored(storedPath(folder + name)));
}

} // namespace battle
