<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>параметру «%1» нужно значение</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>параметр «%1» не принимает значения</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>нет файла «%1»</source>
        <translation>нет файла «%1»</translation>
    </message>
    <message>
        <source>файл «%1» не читается</source>
        <translation>файл «%1» не читается</translation>
    </message>
    <message>
        <source>%1. Справка: «%2 --help».</source>
        <translation>%1. Справка: «%2 --help».</translation>
    </message>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
Пошаговая битва солдата с Мудокопом и двумя чудищами.

  -h, --help          показать эту справку и выйти
  -v, --version       показать название и версию программы и выйти
      --replay ФАЙЛ   показать снова битву, сохранённую игрой в ФАЙЛЕ

Параметры самой Qt тоже принимаются, например -platform ИМЯ и -display ДИСПЛЕЙ.
</source>
        <translation>Использование: %1 [ПАРАМЕТР]...
Пошаговая битва солдата с Мудокопом и двумя чудищами.

  -h, --help          показать эту справку и выйти
  -v, --version       показать название и версию программы и выйти
      --replay ФАЙЛ   показать снова битву, сохранённую игрой в ФАЙЛЕ

Параметры самой Qt тоже принимаются, например -platform ИМЯ и -display ДИСПЛЕЙ.
</translation>
    </message>
</context>
<context>
    <name>app::KeptBattle</name>
    <message>
        <source>файл не читается</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>это файл не этой игры</source>
        <translation>это файл не этой игры</translation>
    </message>
    <message>
        <source>его записала более новая версия игры</source>
        <translation>его записала более новая версия игры</translation>
    </message>
    <message>
        <source>она не разыгрывается заново так, как была оставлена</source>
        <translation>она не разыгрывается заново так, как была оставлена</translation>
    </message>
    <message>
        <source>Битву, оставленную в %1, не продолжить: %2. Файл отложен как %3, начата новая битва.</source>
        <translation>Битву, оставленную в %1, не продолжить: %2. Файл отложен как %3, начата новая битва.</translation>
    </message>
    <message>
        <source>Битву, оставленную в %1, не продолжить: %2. Начата новая битва.</source>
        <translation>Битву, оставленную в %1, не продолжить: %2. Начата новая битва.</translation>
    </message>
    <message>
        <source>Битву из %1 не показать: %2.</source>
        <translation>Битву из %1 не показать: %2.</translation>
    </message>
</context>
<context>
    <name>battle</name>
    <message>
        <source>Тебе конец!</source>
        <translation>Тебе конец!</translation>
    </message>
    <message>
        <source>За Тавринь!!!</source>
        <translation>За Тавринь!!!</translation>
    </message>
    <message>
        <source>Упс...Ошибка...</source>
        <translation>Упс...Ошибка...</translation>
    </message>
    <message>
        <source>Чита дрита...[вздыхает]!</source>
        <translation>Чита дрита...[вздыхает]!</translation>
    </message>
    <message>
        <source>Варфкхр-р-р-р!!</source>
        <translation>Варфкхр-р-р-р!!</translation>
    </message>
    <message>
        <source>А-а-а-р-р-гх-х!!</source>
        <translation>А-а-а-р-р-гх-х!!</translation>
    </message>
    <message>
        <source>Это больно...</source>
        <translation>Это больно...</translation>
    </message>
    <message>
        <source>Я до тебя ещё доберусь!!!</source>
        <translation>Я до тебя ещё доберусь!!!</translation>
    </message>
    <message>
        <source>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</source>
        <translation>Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете...</translation>
    </message>
    <message>
        <source>Вы ранены на %1 жизней и падаете замертво...</source>
        <translation>Вы ранены на %1 жизней и падаете замертво...</translation>
    </message>
    <message>
        <source>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</source>
        <translation>Mudokop ранен на %1 жизней.Mudokop похоже совсем плох...</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Победа!</translation>
    </message>
    <message>
        <source>Поражение</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Цел</source>
        <translation>Цел</translation>
    </message>
    <message>
        <source>Ранен</source>
        <translation>Ранен</translation>
    </message>
    <message>
        <source>Тяжело ранен</source>
        <translation>Тяжело ранен</translation>
    </message>
    <message>
        <source>Почти мёртв</source>
        <translation>Почти мёртв</translation>
    </message>
    <message>
        <source>МёртвРанен</source>
        <translation>МёртвРанен</translation>
    </message>
    <message>
        <source>Мёртв</source>
        <translation>Мёртв</translation>
    </message>
    <message>
        <source>Плазменная пушка:выстрел</source>
        <translation>Плазменная пушка:выстрел</translation>
    </message>
    <message>
        <source>Минипушка Авенжер:очередь</source>
        <translation>Минипушка Авенжер:очередь</translation>
    </message>
    <message>
        <source>Плазменная пушка:Приц. выстрел</source>
        <translation>Плазменная пушка:Приц. выстрел</translation>
    </message>
    <message>
        <source>КРОМБАТ</source>
        <translation>КРОМБАТ</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Как в системе</translation>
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
        <translation>Злой Ванамингос</translation>
    </message>
    <message>
        <source>Mudokop</source>
        <translation>Mudokop</translation>
    </message>
    <message>
        <source>Очень злой Смертокогт</source>
        <translation>Очень злой Смертокогт</translation>
    </message>
    <message>
        <source>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</source>
        <translation>ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!</translation>
    </message>
    <message>
        <source>Плазменная пушка</source>
        <translation>Плазменная пушка</translation>
    </message>
    <message>
        <source>Минипушка Авенжер</source>
        <translation>Минипушка Авенжер</translation>
    </message>
    <message>
        <source>ХОД</source>
        <translation>ХОД</translation>
    </message>
    <message>
        <source>Шаг влево</source>
        <translation>Шаг влево</translation>
    </message>
    <message>
        <source>Шаг вверх</source>
        <translation>Шаг вверх</translation>
    </message>
    <message>
        <source>Шаг вправо</source>
        <translation>Шаг вправо</translation>
    </message>
    <message>
        <source>Шаг вниз</source>
        <translation>Шаг вниз</translation>
    </message>
    <message>
        <source>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</source>
        <translation>КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: команда разработчиков КРОМБАТа.</translation>
    </message>
    <message>
        <source>(От 0 до 200)</source>
        <translation>(От 0 до 200)</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Нормально</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Ctrl+N — новая битва</source>
        <translation>Ctrl+N — новая битва</translation>
    </message>
    <message>
        <source>ru</source>
        <extracomment>The pictures with words drawn for this language: &quot;ru&quot; (Cyrillic letters, as written) or &quot;en&quot; (Latin letters).</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Закрывать окно после битвы</source>
        <translation>Закрывать окно после битвы</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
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
        <translation>Идёт выстрел</translation>
    </message>
    <message>
        <source>Идёт шаг</source>
        <translation>Идёт шаг</translation>
    </message>
    <message>
        <source>Ходит Mudokop</source>
        <translation>Ходит Mudokop</translation>
    </message>
    <message>
        <source>Край поля</source>
        <translation>Край поля</translation>
    </message>
    <message>
        <source>Не хватает очков</source>
        <translation>Не хватает очков</translation>
    </message>
    <message>
        <source>Далеко</source>
        <translation>Далеко</translation>
    </message>
    <message>
        <source>Жизни: %1 из %2</source>
        <translation>Жизни: %1 из %2</translation>
    </message>
    <message>
        <source>%1, выстрел стоит %2 очков действия</source>
        <translation>%1, выстрел стоит %2 очков действия</translation>
    </message>
    <message>
        <source>Расстояние до Mudokop: %1 шагов</source>
        <translation>Расстояние до Mudokop: %1 шагов</translation>
    </message>
    <message>
        <source>Mudokop: %1</source>
        <translation>Mudokop: %1</translation>
    </message>
    <message>
        <source>Ваш ход: %1 очков действия</source>
        <translation>Ваш ход: %1 очков действия</translation>
    </message>
    <message>
        <source>Ваш ход</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Очки действия: %1 из %2</source>
        <translation>Очки действия: %1 из %2</translation>
    </message>
    <message>
        <source>Расстояние до Mudokop не измерено</source>
        <translation>Расстояние до Mudokop не измерено</translation>
    </message>
    <message>
        <source>Состояние Mudokop не измерено</source>
        <translation>Состояние Mudokop не измерено</translation>
    </message>
    <message>
        <source>Сообщение: %1</source>
        <translation>Сообщение: %1</translation>
    </message>
    <message>
        <source>Новая битва</source>
        <translation>Новая битва</translation>
    </message>
    <message>
        <source>Посмотреть битву снова</source>
        <translation>Посмотреть битву снова</translation>
    </message>
</context>
<context>
    <name>battle::texts</name>
    <message>
        <source>Сложность</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Лёгкая</source>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <source>Трудная</source>
        <translation>Трудная</translation>
    </message>
    <message>
        <source>Обычная</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Сложность «%1».</source>
        <translation>Сложность «%1».</translation>
    </message>
    <message>
        <source>Сложность «%1» — с новой битвы.</source>
        <translation>Сложность «%1» — с новой битвы.</translation>
    </message>
    <message>
        <source>Побед подряд: %1 — рекорд!</source>
        <translation>Побед подряд: %1 — рекорд!</translation>
    </message>
    <message>
        <source>Побед подряд: %1</source>
        <translation>Побед подряд: %1</translation>
    </message>
    <message>
        <source>Побед: %1, поражений: %2</source>
        <translation>Побед: %1, поражений: %2</translation>
    </message>
    <message>
        <source>Лучший результат: %1 ходов</source>
        <translation>Лучший результат: %1 ходов</translation>
    </message>
    <message>
        <source>Лучший результат: %1 ход</source>
        <translation>Лучший результат: %1 ход</translation>
    </message>
    <message>
        <source>Лучший результат: %1 хода</source>
        <translation>Лучший результат: %1 хода</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Побед</translation>
    </message>
    <message>
        <source>Поражений</source>
        <translation>Поражений</translation>
    </message>
    <message>
        <source>Побед подряд</source>
        <translation>Побед подряд</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Лучшая серия</translation>
    </message>
    <message>
        <source>Меньше всего ходов</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Сбросить статистику всех уровней? Её нельзя будет вернуть.</source>
        <translation>Сбросить статистику всех уровней? Её нельзя будет вернуть.</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>desktop::FormView</name>
    <message>
        <source>Поле боя</source>
        <translation>Поле боя</translation>
    </message>
</context>
<context>
    <name>desktop::Help</name>
    <message>
        <source>:/help/how_to_play.md</source>
        <extracomment>the help&apos;s text in this language, compiled in by desktop/help.qrc</extracomment>
        <translation>:/help/how_to_play.md</translation>
    </message>
    <message>
        <source>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;КРОМБАТ&lt;/h3&gt;&lt;p&gt;Пошаговая битва с Мудокопом.&lt;/p&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Лицензия %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>desktop::MessageBoxReport</name>
    <message>
        <source>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</source>
        <translation>Файл игры: %1
Он отсутствует или повреждён; переустановка игры восстановит его.</translation>
    </message>
</context>
<context>
    <name>desktop::PlayerFiles</name>
    <message>
        <source>В файле %1 повреждена строка %2: она оставлена как есть.</source>
        <translation>В файле %1 повреждена строка %2: она оставлена как есть.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>на диске нет места</translation>
    </message>
    <message>
        <source>запись туда запрещена</source>
        <translation>запись туда запрещена</translation>
    </message>
    <message>
        <source>файл повреждён и оставлен как есть</source>
        <translation>файл повреждён и оставлен как есть</translation>
    </message>
    <message>
        <source>Выбор в меню не сохранён в %1: %2.</source>
        <translation>Выбор в меню не сохранён в %1: %2.</translation>
    </message>
    <message>
        <source>Рекорд битв не сохранён в %1: %2.</source>
        <translation>Рекорд битв не сохранён в %1: %2.</translation>
    </message>
    <message>
        <source>Файл настроек %1 повреждён: он оставлен как есть, и выбор в меню не сохраняется.</source>
        <translation>Файл настроек %1 повреждён: он оставлен как есть, и выбор в меню не сохраняется.</translation>
    </message>
    <message>
        <source>Файл рекорда битв %1 повреждён: он оставлен как есть, и битвы не сохраняются.</source>
        <translation>Файл рекорда битв %1 повреждён: он оставлен как есть, и битвы не сохраняются.</translation>
    </message>
    <message>
        <source>Битва не сохранена в %1: %2.</source>
        <translation>Битва не сохранена в %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::Failure</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Изображение BMP повреждено</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>Изображение GIF повреждено</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Изображение JPEG повреждено</translation>
    </message>
    <message>
        <source>Unknown picture file extension (%1)</source>
        <translation>Неизвестное расширение файла картинки (%1)</translation>
    </message>
    <message>
        <source>Picture %1 is too large</source>
        <translation>Картинка %1 слишком велика</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Недостаточно таймеров</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
</context>
</TS>
