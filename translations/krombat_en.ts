<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>параметру «%1» нужно значение</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>параметр «%1» не принимает значения</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>нет файла «%1»</source>
        <translation>there is no file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>файл «%1» не читается</source>
        <translation>cannot read the file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1. Справка: «%2 --help».</source>
        <translation>%1. Try &apos;%2 --help&apos;.</translation>
    </message>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
Пошаговая битва солдата с Мудокопом и двумя чудищами.

  -h, --help          показать эту справку и выйти
  -v, --version       показать название и версию программы и выйти
      --replay ФАЙЛ   показать снова битву, сохранённую игрой в ФАЙЛЕ

Параметры самой Qt тоже принимаются, например -platform ИМЯ и -display ДИСПЛЕЙ.
</source>
        <translation>Usage: %1 [OPTION]...
A turn-based battle of a soldier against Mudokop and two beasts.

  -h, --help          show this help and end
  -v, --version       show the program&apos;s name and version and end
      --replay FILE   watch again the battle the game saved in FILE

Qt&apos;s own options are taken too, such as -platform NAME and -display DISPLAY.
</translation>
    </message>
</context>
<context>
    <name>app::KeptBattle</name>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>это файл не этой игры</source>
        <translation>it is not this game&apos;s file</translation>
    </message>
    <message>
        <source>его записала более новая версия игры</source>
        <translation>a newer version of the game wrote it</translation>
    </message>
    <message>
        <source>она не разыгрывается заново так, как была оставлена</source>
        <translation>it no longer plays back to the battle it was left as</translation>
    </message>
    <message>
        <source>Битву, оставленную в %1, не продолжить: %2. Файл отложен как %3, начата новая битва.</source>
        <translation>The battle left in %1 cannot go on: %2. The file is set aside as %3; a new battle begins.</translation>
    </message>
    <message>
        <source>Битву, оставленную в %1, не продолжить: %2. Начата новая битва.</source>
        <translation>The battle left in %1 cannot go on: %2. A new battle begins.</translation>
    </message>
    <message>
        <source>Битву из %1 не показать: %2.</source>
        <translation>The battle in %1 cannot be shown: %2.</translation>
    </message>
</context>
<context>
    <name>battle</name>
    <message>
        <source>Тебе конец!</source>
        <translation>You&apos;re finished!</translation>
    </message>
    <message>
        <source>За Тавринь!!!</source>
        <translation>For Tavrin!!!</translation>
    </message>
    <message>
        <source>Упс...Ошибка...</source>
        <translation>Oops... A mistake...</translation>
    </message>
    <message>
        <source>Чита дрита...[вздыхает]!</source>
        <translation>Chita drita... [sighs]!</translation>
    </message>
    <message>
        <source>Варфкхр-р-р-р!!</source>
        <translation>Warfkhrrrr!!</translation>
    </message>
    <message>
        <source>А-а-а-р-р-гх-х!!</source>
        <translation>Aaarrrghhh!!</translation>
    </message>
    <message>
        <source>Это больно...</source>
        <translation>That hurts...</translation>
    </message>
    <message>
        <source>Я до тебя ещё доберусь!!!</source>
        <translation>I&apos;ll get you yet!!!</translation>
    </message>
    <message>
        <source>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</source>
        <translation>You lose %1 hit points. Splashed with plasma, you hold on...</translation>
    </message>
    <message>
        <source>Вы ранены на %1 жизней и падаете замертво...</source>
        <translation>You lose %1 hit points and fall dead...</translation>
    </message>
    <message>
        <source>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</source>
        <translation>Mudokop loses %1 hit points. Mudokop looks in a bad way...</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Поражение</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <source>Цел</source>
        <translation>Unhurt</translation>
    </message>
    <message>
        <source>Ранен</source>
        <translation>Hurt</translation>
    </message>
    <message>
        <source>Тяжело ранен</source>
        <translation>Badly hurt</translation>
    </message>
    <message>
        <source>Почти мёртв</source>
        <translation>Nearly dead</translation>
    </message>
    <message>
        <source>МёртвРанен</source>
        <translation>DeadHurt</translation>
    </message>
    <message>
        <source>Мёртв</source>
        <translation>Dead</translation>
    </message>
    <message>
        <source>Плазменная пушка:выстрел</source>
        <translation>Plasma gun: shot</translation>
    </message>
    <message>
        <source>Минипушка Авенжер:очередь</source>
        <translation>Avenger minigun: burst</translation>
    </message>
    <message>
        <source>Плазменная пушка:Приц. выстрел</source>
        <translation>Plasma gun: aimed shot</translation>
    </message>
    <message>
        <source>КРОМБАТ</source>
        <translation>Krombat</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Злой Ванамингос</source>
        <translation>Angry Vanamingos</translation>
    </message>
    <message>
        <source>Mudokop</source>
        <translation>Mudokop</translation>
    </message>
    <message>
        <source>Очень злой Смертокогт</source>
        <translation>Very angry Deathtalon</translation>
    </message>
    <message>
        <source>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</source>
        <translation>THAT&apos;S YOU!!!! DON&apos;T SHOOT!!!</translation>
    </message>
    <message>
        <source>Плазменная пушка</source>
        <translation>Plasma gun</translation>
    </message>
    <message>
        <source>Минипушка Авенжер</source>
        <translation>Avenger minigun</translation>
    </message>
    <message>
        <source>ХОД</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>Шаг влево</source>
        <translation>Step left</translation>
    </message>
    <message>
        <source>Шаг вверх</source>
        <translation>Step up</translation>
    </message>
    <message>
        <source>Шаг вправо</source>
        <translation>Step right</translation>
    </message>
    <message>
        <source>Шаг вниз</source>
        <translation>Step down</translation>
    </message>
    <message>
        <source>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</source>
        <translation>Krombat. A turn-based battle with Mudokop. Programming, pictures and tests: the Krombat development team.</translation>
    </message>
    <message>
        <source>(От 0 до 200)</source>
        <translation>(From 0 to 200)</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Нормально</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Ctrl+N — новая битва</source>
        <translation>Ctrl+N — new battle</translation>
    </message>
    <message>
        <source>ru</source>
        <extracomment>The pictures with words drawn for this language: &quot;ru&quot; (Cyrillic letters, as written) or &quot;en&quot; (Latin letters).</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>Закрывать окно после битвы</source>
        <translation>Close the window after a battle</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1.5x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Идёт выстрел</source>
        <translation>A shot is under way</translation>
    </message>
    <message>
        <source>Идёт шаг</source>
        <translation>A step is under way</translation>
    </message>
    <message>
        <source>Ходит Mudokop</source>
        <translation>Mudokop&apos;s turn</translation>
    </message>
    <message>
        <source>Край поля</source>
        <translation>Edge of the field</translation>
    </message>
    <message>
        <source>Не хватает очков</source>
        <translation>Not enough action points</translation>
    </message>
    <message>
        <source>Далеко</source>
        <translation>Out of reach</translation>
    </message>
    <message>
        <source>Жизни: %1 из %2</source>
        <translation>Hit points: %1 of %2</translation>
    </message>
    <message>
        <source>%1, выстрел стоит %2 очков действия</source>
        <translation>%1, a shot costs %2 action points</translation>
    </message>
    <message>
        <source>Расстояние до Mudokop: %1 шагов</source>
        <translation>Distance to Mudokop: %1 steps</translation>
    </message>
    <message>
        <source>Mudokop: %1</source>
        <translation>Mudokop: %1</translation>
    </message>
    <message>
        <source>Ваш ход: %1 очков действия</source>
        <translation>Your turn: %1 action points</translation>
    </message>
    <message>
        <source>Ваш ход</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>Очки действия: %1 из %2</source>
        <translation>Action points: %1 of %2</translation>
    </message>
    <message>
        <source>Расстояние до Mudokop не измерено</source>
        <translation>Distance to Mudokop not measured</translation>
    </message>
    <message>
        <source>Состояние Mudokop не измерено</source>
        <translation>Mudokop&apos;s condition not measured</translation>
    </message>
    <message>
        <source>Сообщение: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Новая битва</source>
        <translation>New battle</translation>
    </message>
    <message>
        <source>Посмотреть битву снова</source>
        <translation>Watch the battle again</translation>
    </message>
</context>
<context>
    <name>battle::texts</name>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Лёгкая</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Трудная</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Обычная</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сложность «%1».</source>
        <translation>Difficulty: %1.</translation>
    </message>
    <message>
        <source>Сложность «%1» — с новой битвы.</source>
        <translation>Difficulty: %1, from the next battle.</translation>
    </message>
    <message>
        <source>Побед подряд: %1 — рекорд!</source>
        <translation>Wins in a row: %1, a record!</translation>
    </message>
    <message>
        <source>Побед подряд: %1</source>
        <translation>Wins in a row: %1</translation>
    </message>
    <message>
        <source>Побед: %1, поражений: %2</source>
        <translation>Won: %1, lost: %2</translation>
    </message>
    <message>
        <source>Лучший результат: %1 ходов</source>
        <translation>Best result: %1 turns</translation>
    </message>
    <message>
        <source>Лучший результат: %1 ход</source>
        <translation>Best result: %1 turn</translation>
    </message>
    <message>
        <source>Лучший результат: %1 хода</source>
        <translation>Best result: %1 turns</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Поражений</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Побед подряд</source>
        <translation>Wins in a row</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Best run</translation>
    </message>
    <message>
        <source>Меньше всего ходов</source>
        <translation>Fewest turns</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Сбросить статистику всех уровней? Её нельзя будет вернуть.</source>
        <translation>Reset the statistics of every level? They cannot be brought back.</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>desktop::FormView</name>
    <message>
        <source>Поле боя</source>
        <translation>Battlefield</translation>
    </message>
</context>
<context>
    <name>desktop::Help</name>
    <message>
        <source>:/help/how_to_play.md</source>
        <extracomment>the help&apos;s text in this language, compiled in by desktop/help.qrc</extracomment>
        <translation>:/help/how_to_play_en.md</translation>
    </message>
    <message>
        <source>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Krombat&lt;/h3&gt;&lt;p&gt;A turn-based battle with Mudokop.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;License %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>desktop::MessageBoxReport</name>
    <message>
        <source>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</source>
        <translation>Game file: %1
It is missing or damaged; reinstalling the game will restore it.</translation>
    </message>
</context>
<context>
    <name>desktop::PlayerFiles</name>
    <message>
        <source>В файле %1 повреждена строка %2: она оставлена как есть.</source>
        <translation>Line %2 of %1 is damaged: it is left as it is.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>запись туда запрещена</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>файл повреждён и оставлен как есть</source>
        <translation>the file is damaged and is left as it is</translation>
    </message>
    <message>
        <source>Выбор в меню не сохранён в %1: %2.</source>
        <translation>The choice was not saved in %1: %2.</translation>
    </message>
    <message>
        <source>Рекорд битв не сохранён в %1: %2.</source>
        <translation>The record of battles was not saved in %1: %2.</translation>
    </message>
    <message>
        <source>Файл настроек %1 повреждён: он оставлен как есть, и выбор в меню не сохраняется.</source>
        <translation>The settings file %1 is damaged: it is left as it is, and choices are not kept.</translation>
    </message>
    <message>
        <source>Файл рекорда битв %1 повреждён: он оставлен как есть, и битвы не сохраняются.</source>
        <translation>The record file %1 is damaged: it is left as it is, and battles are not kept.</translation>
    </message>
    <message>
        <source>Битва не сохранена в %1: %2.</source>
        <translation>The battle is not kept in %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::Failure</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF image is not valid</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG image is not valid</translation>
    </message>
    <message>
        <source>Unknown picture file extension (%1)</source>
        <translation>Unknown picture file extension (%1)</translation>
    </message>
    <message>
        <source>Picture %1 is too large</source>
        <translation>Picture %1 is too large</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Not enough timers available</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
</TS>
