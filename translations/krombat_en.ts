<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>battle</name>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="14"/>
        <source>Тебе конец!</source>
        <translation>You&apos;re finished!</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="14"/>
        <source>За Тавринь!!!</source>
        <translation>For Tavrin!!!</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="15"/>
        <source>Упс...Ошибка...</source>
        <translation>Oops... A mistake...</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="16"/>
        <source>Чита дрита...[вздыхает]!</source>
        <translation>Chita drita... [sighs]!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="12"/>
        <source>Варфкхр-р-р-р!!</source>
        <translation>Warfkhrrrr!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="12"/>
        <source>А-а-а-р-р-гх-х!!</source>
        <translation>Aaarrrghhh!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="13"/>
        <source>Это больно...</source>
        <translation>That hurts...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="13"/>
        <source>Я до тебя ещё доберусь!!!</source>
        <translation>I&apos;ll get you yet!!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="54"/>
        <source>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</source>
        <translation>You lose %1 hit points. Splashed with plasma, you hold on...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="63"/>
        <source>Вы ранены на %1 жизней и падаете замертво...</source>
        <translation>You lose %1 hit points and fall dead...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="77"/>
        <source>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</source>
        <translation>Mudokop loses %1 hit points. Mudokop looks in a bad way...</translation>
    </message>
    <message>
        <location filename="../battle/outcome.cpp" line="11"/>
        <source>Победа!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <location filename="../battle/outcome.cpp" line="11"/>
        <source>Поражение</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="28"/>
        <source>Цел</source>
        <translation>Unhurt</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="30"/>
        <source>Ранен</source>
        <translation>Hurt</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="32"/>
        <source>Тяжело ранен</source>
        <translation>Badly hurt</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="34"/>
        <source>Почти мёртв</source>
        <translation>Nearly dead</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="44"/>
        <source>МёртвРанен</source>
        <translation>DeadHurt</translation>
    </message>
    <message>
        <location filename="../battle/shot.cpp" line="75"/>
        <source>Мёртв</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="12"/>
        <source>Плазменная пушка:выстрел</source>
        <translation>Plasma gun: shot</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="14"/>
        <source>Минипушка Авенжер:очередь</source>
        <translation>Avenger minigun: burst</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="21"/>
        <source>Плазменная пушка:Приц. выстрел</source>
        <translation>Plasma gun: aimed shot</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="19"/>
        <source>КРОМБАТ</source>
        <translation>Krombat</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="23"/>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="24"/>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="25"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="26"/>
        <location filename="../battle/words.cpp" line="27"/>
        <source>Авторы</source>
        <translation>Credits</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="28"/>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="29"/>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="30"/>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="31"/>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="32"/>
        <source>Как в системе</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="34"/>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="35"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="41"/>
        <source>Злой Ванамингос</source>
        <translation>Angry Vanamingos</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="42"/>
        <source>Mudokop</source>
        <translation>Mudokop</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="43"/>
        <source>Очень злой Смертокогт</source>
        <translation>Very angry Deathtalon</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="44"/>
        <source>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</source>
        <translation>THAT&apos;S YOU!!!! DON&apos;T SHOOT!!!</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="45"/>
        <source>Плазменная пушка</source>
        <translation>Plasma gun</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="46"/>
        <source>Минипушка Авенжер</source>
        <translation>Avenger minigun</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="47"/>
        <source>ХОД</source>
        <translation>End turn</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="48"/>
        <source>Шаг влево</source>
        <translation>Step left</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="49"/>
        <source>Шаг вверх</source>
        <translation>Step up</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="50"/>
        <source>Шаг вправо</source>
        <translation>Step right</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="51"/>
        <source>Шаг вниз</source>
        <translation>Step down</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="54"/>
        <source>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</source>
        <translation>Krombat. A turn-based battle with Mudokop. Programming, pictures and tests: the Krombat development team.</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="56"/>
        <source>(От 0 до 200)</source>
        <translation>(From 0 to 200)</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="57"/>
        <source>Медленно</source>
        <translation>Slow</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="58"/>
        <source>Нормально</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="59"/>
        <source>Быстро</source>
        <translation>Fast</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="60"/>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="61"/>
        <source>Ctrl+N — новая битва</source>
        <translation>Ctrl+N — new battle</translation>
    </message>
    <message>
        <location filename="../battle/pictures_with_words.cpp" line="16"/>
        <source>ru</source>
        <extracomment>The pictures with words drawn for this language: &quot;ru&quot; (Cyrillic letters, as written) or &quot;en&quot; (Latin letters).</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>battle::texts</name>
    <message>
        <location filename="../battle/level_texts.cpp" line="13"/>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="18"/>
        <source>Лёгкая</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="19"/>
        <source>Трудная</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="22"/>
        <source>Обычная</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="29"/>
        <source>Сложность «%1».</source>
        <translation>Difficulty: %1.</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="30"/>
        <source>Сложность «%1» — с новой битвы.</source>
        <translation>Difficulty: %1, from the next battle.</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="35"/>
        <source>Побед подряд: %1 — рекорд!</source>
        <translation>Wins in a row: %1, a record!</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="36"/>
        <source>Побед подряд: %1</source>
        <translation>Wins in a row: %1</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="42"/>
        <source>Побед: %1, поражений: %2</source>
        <translation>Won: %1, lost: %2</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="49"/>
        <source>Лучший результат: %1 ходов</source>
        <translation>Best result: %1 turns</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="51"/>
        <source>Лучший результат: %1 ход</source>
        <translation>Best result: %1 turn</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="53"/>
        <source>Лучший результат: %1 хода</source>
        <translation>Best result: %1 turns</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="57"/>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="62"/>
        <source>Побед</source>
        <translation>Won</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="63"/>
        <source>Поражений</source>
        <translation>Lost</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="64"/>
        <source>Побед подряд</source>
        <translation>Wins in a row</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="65"/>
        <source>Лучшая серия</source>
        <translation>Best run</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="66"/>
        <source>Меньше всего ходов</source>
        <translation>Fewest turns</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="69"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="70"/>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="73"/>
        <source>Сбросить статистику всех уровней? Её нельзя будет вернуть.</source>
        <translation>Reset the statistics of every level? They cannot be brought back.</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="75"/>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="76"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="77"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>desktop::FormView</name>
    <message>
        <location filename="../desktop/form_accessible.cpp" line="78"/>
        <source>Поле боя</source>
        <translation>Battlefield</translation>
    </message>
</context>
<context>
    <name>desktop::Help</name>
    <message>
        <location filename="../desktop/help.cpp" line="39"/>
        <source>:/help/how_to_play.md</source>
        <extracomment>the help&apos;s text in this language, compiled in by desktop/help.qrc</extracomment>
        <translation>:/help/how_to_play_en.md</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="48"/>
        <source>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Krombat&lt;/h3&gt;&lt;p&gt;A turn-based battle with Mudokop.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;License %2&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="60"/>
        <location filename="../desktop/help.cpp" line="86"/>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="66"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="84"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="87"/>
        <location filename="../desktop/help.cpp" line="110"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>desktop::MessageBoxReport</name>
    <message>
        <location filename="../desktop/message_box_report.cpp" line="89"/>
        <source>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</source>
        <translation>Game file: %1
It is missing or damaged; reinstalling the game will restore it.</translation>
    </message>
</context>
<context>
    <name>forms::Failure</name>
    <message>
        <location filename="../desktop/failure_words.cpp" line="16"/>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="17"/>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="18"/>
        <source>GIF image is not valid</source>
        <translation>GIF image is not valid</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="19"/>
        <source>JPEG image is not valid</source>
        <translation>JPEG image is not valid</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="20"/>
        <source>Unknown picture file extension (%1)</source>
        <translation>Unknown picture file extension (%1)</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="22"/>
        <source>Picture %1 is too large</source>
        <translation>Picture %1 is too large</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="23"/>
        <source>Not enough timers available</source>
        <translation>Not enough timers available</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="24"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
</TS>
