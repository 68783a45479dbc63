<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>battle</name>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="14"/>
        <source>Тебе конец!</source>
        <translation>Тебе конец!</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="14"/>
        <source>За Тавринь!!!</source>
        <translation>За Тавринь!!!</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="15"/>
        <source>Упс...Ошибка...</source>
        <translation>Упс...Ошибка...</translation>
    </message>
    <message>
        <location filename="../battle/enemy_turn.cpp" line="16"/>
        <source>Чита дрита...[вздыхает]!</source>
        <translation>Чита дрита...[вздыхает]!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="12"/>
        <source>Варфкхр-р-р-р!!</source>
        <translation>Варфкхр-р-р-р!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="12"/>
        <source>А-а-а-р-р-гх-х!!</source>
        <translation>А-а-а-р-р-гх-х!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="13"/>
        <source>Это больно...</source>
        <translation>Это больно...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="13"/>
        <source>Я до тебя ещё доберусь!!!</source>
        <translation>Я до тебя ещё доберусь!!!</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="54"/>
        <source>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</source>
        <translation>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="63"/>
        <source>Вы ранены на %1 жизней и падаете замертво...</source>
        <translation>Вы ранены на %1 жизней и падаете замертво...</translation>
    </message>
    <message>
        <location filename="../battle/hits.cpp" line="77"/>
        <source>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</source>
        <translation>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</translation>
    </message>
    <message>
        <location filename="../battle/outcome.cpp" line="11"/>
        <source>Победа!</source>
        <translation>Победа!</translation>
    </message>
    <message>
        <location filename="../battle/outcome.cpp" line="11"/>
        <source>Поражение</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="28"/>
        <source>Цел</source>
        <translation>Цел</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="30"/>
        <source>Ранен</source>
        <translation>Ранен</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="32"/>
        <source>Тяжело ранен</source>
        <translation>Тяжело ранен</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="34"/>
        <source>Почти мёртв</source>
        <translation>Почти мёртв</translation>
    </message>
    <message>
        <location filename="../battle/readout.cpp" line="44"/>
        <source>МёртвРанен</source>
        <translation>МёртвРанен</translation>
    </message>
    <message>
        <location filename="../battle/shot.cpp" line="75"/>
        <source>Мёртв</source>
        <translation>Мёртв</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="12"/>
        <source>Плазменная пушка:выстрел</source>
        <translation>Плазменная пушка:выстрел</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="14"/>
        <source>Минипушка Авенжер:очередь</source>
        <translation>Минипушка Авенжер:очередь</translation>
    </message>
    <message>
        <location filename="../battle/weapons.cpp" line="21"/>
        <source>Плазменная пушка:Приц. выстрел</source>
        <translation>Плазменная пушка:Приц. выстрел</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="19"/>
        <source>КРОМБАТ</source>
        <translation>КРОМБАТ</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="23"/>
        <source>Игра</source>
        <translation>Игра</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="24"/>
        <source>Новая игра</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="25"/>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="26"/>
        <location filename="../battle/words.cpp" line="27"/>
        <source>Авторы</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="28"/>
        <source>Опции</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="29"/>
        <source>Скорость</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="30"/>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="31"/>
        <source>Язык</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="32"/>
        <source>Как в системе</source>
        <translation>Как в системе</translation>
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
        <translation>Злой Ванамингос</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="42"/>
        <source>Mudokop</source>
        <translation>Mudokop</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="43"/>
        <source>Очень злой Смертокогт</source>
        <translation>Очень злой Смертокогт</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="44"/>
        <source>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</source>
        <translation>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="45"/>
        <source>Плазменная пушка</source>
        <translation>Плазменная пушка</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="46"/>
        <source>Минипушка Авенжер</source>
        <translation>Минипушка Авенжер</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="47"/>
        <source>ХОД</source>
        <translation>ХОД</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="48"/>
        <source>Шаг влево</source>
        <translation>Шаг влево</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="49"/>
        <source>Шаг вверх</source>
        <translation>Шаг вверх</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="50"/>
        <source>Шаг вправо</source>
        <translation>Шаг вправо</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="51"/>
        <source>Шаг вниз</source>
        <translation>Шаг вниз</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="54"/>
        <source>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</source>
        <translation>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="56"/>
        <source>(От 0 до 200)</source>
        <translation>(От 0 до 200)</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="57"/>
        <source>Медленно</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="58"/>
        <source>Нормально</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="59"/>
        <source>Быстро</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="60"/>
        <source>Готово</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../battle/words.cpp" line="61"/>
        <source>Ctrl+N — новая битва</source>
        <translation>Ctrl+N — новая битва</translation>
    </message>
    <message>
        <location filename="../battle/pictures_with_words.cpp" line="16"/>
        <source>ru</source>
        <extracomment>The pictures with words drawn for this language: &quot;ru&quot; (Cyrillic letters, as written) or &quot;en&quot; (Latin letters).</extracomment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>battle::texts</name>
    <message>
        <location filename="../battle/level_texts.cpp" line="13"/>
        <source>Сложность</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="18"/>
        <source>Лёгкая</source>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="19"/>
        <source>Трудная</source>
        <translation>Трудная</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="22"/>
        <source>Обычная</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="29"/>
        <source>Сложность «%1».</source>
        <translation>Сложность «%1».</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="30"/>
        <source>Сложность «%1» — с новой битвы.</source>
        <translation>Сложность «%1» — с новой битвы.</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="35"/>
        <source>Побед подряд: %1 — рекорд!</source>
        <translation>Побед подряд: %1 — рекорд!</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="36"/>
        <source>Побед подряд: %1</source>
        <translation>Побед подряд: %1</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="42"/>
        <source>Побед: %1, поражений: %2</source>
        <translation>Побед: %1, поражений: %2</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="49"/>
        <source>Лучший результат: %1 ходов</source>
        <translation>Лучший результат: %1 ходов</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="51"/>
        <source>Лучший результат: %1 ход</source>
        <translation>Лучший результат: %1 ход</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="53"/>
        <source>Лучший результат: %1 хода</source>
        <translation>Лучший результат: %1 хода</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="57"/>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="62"/>
        <source>Побед</source>
        <translation>Побед</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="63"/>
        <source>Поражений</source>
        <translation>Поражений</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="64"/>
        <source>Побед подряд</source>
        <translation>Побед подряд</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="65"/>
        <source>Лучшая серия</source>
        <translation>Лучшая серия</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="66"/>
        <source>Меньше всего ходов</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="69"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="70"/>
        <source>Сбросить</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="73"/>
        <source>Сбросить статистику всех уровней? Её нельзя будет вернуть.</source>
        <translation>Сбросить статистику всех уровней? Её нельзя будет вернуть.</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="75"/>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="76"/>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../battle/level_texts.cpp" line="77"/>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>desktop::FormView</name>
    <message>
        <location filename="../desktop/form_accessible.cpp" line="78"/>
        <source>Поле боя</source>
        <translation>Поле боя</translation>
    </message>
</context>
<context>
    <name>desktop::Help</name>
    <message>
        <location filename="../desktop/help.cpp" line="39"/>
        <source>:/help/how_to_play.md</source>
        <extracomment>the help&apos;s text in this language, compiled in by desktop/help.qrc</extracomment>
        <translation>:/help/how_to_play.md</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="48"/>
        <source>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="60"/>
        <location filename="../desktop/help.cpp" line="86"/>
        <source>Как играть</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="66"/>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="84"/>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../desktop/help.cpp" line="87"/>
        <location filename="../desktop/help.cpp" line="110"/>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>desktop::MessageBoxReport</name>
    <message>
        <location filename="../desktop/message_box_report.cpp" line="89"/>
        <source>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</source>
        <translation>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</translation>
    </message>
</context>
<context>
    <name>forms::Failure</name>
    <message>
        <location filename="../desktop/failure_words.cpp" line="16"/>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="17"/>
        <source>Bitmap image is not valid</source>
        <translation>Изображение BMP повреждено</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="18"/>
        <source>GIF image is not valid</source>
        <translation>Изображение GIF повреждено</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="19"/>
        <source>JPEG image is not valid</source>
        <translation>Изображение JPEG повреждено</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="20"/>
        <source>Unknown picture file extension (%1)</source>
        <translation>Неизвестное расширение файла картинки (%1)</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="22"/>
        <source>Picture %1 is too large</source>
        <translation>Картинка %1 слишком велика</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="23"/>
        <source>Not enough timers available</source>
        <translation>Недостаточно таймеров</translation>
    </message>
    <message>
        <location filename="../desktop/failure_words.cpp" line="24"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
</context>
</TS>
