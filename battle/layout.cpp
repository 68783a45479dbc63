// The battle screen's elements with their places, looks and handlers, and
// its menu and timers, all made in the order of creation.
#include "battle/tbatform.h"

// the stored pictures are compiled into this library; Qt wants them
// registered from outside any namespace
static void registerStoredPictures() { Q_INIT_RESOURCE(form_pictures); }

namespace battle {

using forms::Cursor;
using forms::Rect;
namespace colors = forms::colors;

namespace {

Label::Settings text(int pixelSize, bool bold, forms::Color color, bool seeThrough = true)
{
    Label::Settings s;
    s.font.pixelSize = pixelSize;
    s.font.bold = bold;
    s.font.color = color;
    s.seeThrough = seeThrough;
    return s;
}

Label::Settings fixed(Label::Settings s, bool wordWrap)
{
    s.autoSize = false;
    s.wordWrap = wordWrap;
    return s;
}

// A picture compiled into the program.
forms::PicturePtr stored(const char* name) { return forms::Picture::load(std::string(":/form/") + name); }

} // namespace

Tbatform::Tbatform(std::string folder, forms::TimerService& timers, forms::ErrorReport& report, forms::Random& rng)
    : form(timers, report), random(rng), picFolder(std::move(folder)),
      Image4(form.add<Image>("Image4", Rect{0, 0, 753, 441}, false, false)),
      en3frame(form.add<Image>("en3frame", Rect{548, 336, 65, 65}, false, false)),
      Image12(form.add<Image>("Image12", Rect{0, 440, 757, 95}, true, false)),
      Image15(form.add<Image>("Image15", Rect{168, 448, 107, 45}, true, true)),
      Image5(form.add<Image>("Image5", Rect{480, 448, 184, 45}, true, true)),
      Label6(form.add<Label>("Label6", Rect{0, 444, 177, 89}, "", fixed(text(11, true, colors::lime), true))),
      Image10(form.add<Image>("Image10", Rect{280, 440, 198, 74}, true, false)),
      en2frame(form.add<Image>("en2frame", Rect{608, 336, 65, 65}, false, false)),
      en3(form.add<Image>("en3", Rect{548, 336, 55, 44}, true, true)),
      en1frame(form.add<Image>("en1frame", Rect{672, 168, 65, 65}, false, false)),
      en1(form.add<Image>("en1", Rect{672, 168, 19, 60}, true, true)),
      chframe(form.add<Image>("chframe", Rect{0, 168, 65, 65}, false, false)),
      Image3(form.add<Image>("Image3", Rect{286, 447, 91, 62}, true, false)),
      Image2(form.add<Image>("Image2", Rect{379, 447, 91, 62}, true, false)),
      hpl(form.add<Label>("hpl", Rect{201, 450, 0, 0}, "150", text(16, true, colors::teal))),
      Label3(form.add<Label>("Label3", Rect{233, 450, 0, 0}, "150", text(16, true, colors::lime))),
      vtype(form.add<Label>("vtype", Rect{258, 516, 0, 0}, "Плазменная пушка:выстрел", text(16, true, colors::red))),
      Label7(form.add<Label>("Label7", Rect{233, 469, 0, 0}, "/10", text(16, true, colors::lime))),
      tpl(form.add<Label>("tpl", Rect{201, 469, 0, 0}, "10", text(16, true, colors::teal))),
      disl(form.add<Label>("disl", Rect{593, 452, 20, 20}, "", fixed(text(16, true, colors::lime), false))),
      tpcost(form.add<Label>("tpcost", Rect{353, 456, 0, 0}, "5", text(24, true, colors::red))),
      cur(form.add<Image>("cur", Rect{640, 448, 97, 89}, true, false)),
      en2(form.add<Image>("en2", Rect{608, 336, 78, 56}, true, true)),
      oh(form.add<Label>("oh", Rect{0, 232, 0, 0}, "", text(11, false, colors::red))),
      ah(form.add<Label>("ah", Rect{672, 152, 0, 0}, "", text(11, false, colors::red))),
      char_(form.add<Image>("char", Rect{0, 168, 19, 60}, true, true)),
      Image6(form.add<Image>("Image6", Rect{8, 448, 161, 83}, true, false)),
      endturn(form.add<Image>("endturn", Rect{184, 504, 64, 28}, true, true)),
      Image8(form.add<Image>("Image8", Rect{704, 496, 41, 21}, true, false)),
      Image9(form.add<Image>("Image9", Rect{704, 472, 41, 21}, true, false)),
      Image11(form.add<Image>("Image11", Rect{704, 448, 41, 21}, true, false)),
      Image16(form.add<Image>("Image16", Rect{345, 384, 60, 56}, true, false)),
      gright(form.add<Image>("gright", Rect{351, 406, 18, 12}, true, true)),
      gup(form.add<Image>("gup", Rect{368, 389, 12, 18}, true, false)),
      gleft(form.add<Image>("gleft", Rect{380, 406, 18, 12}, true, true)),
      gdown(form.add<Image>("gdown", Rect{368, 417, 12, 18}, true, false)),
      info(form.add<Label>("info", Rect{24, 464, 129, 57}, "", fixed(text(11, true, colors::lime), true))),
      au(form.add<Label>("au", Rect{8, 16, 690, 0}, "", [] {
          auto s = text(16, true, colors::lime);
          s.wordWrap = true;
          return s;
      }())),
      cond(form.add<Label>("cond", Rect{593, 472, 0, 0}, "", text(11, true, colors::lime))),
      speedp(form.add<forms::Panel>("speedp", Rect{286, 196, 185, 145})),
      Label1(form.addTo<Label>(speedp, "Label1", Rect{52, 96, 0, 0}, "(От 0 до 200)",
                               [] {
                                   auto s = text(11, true, colors::red, false);
                                   s.background = colors::buttonFace;
                                   return s;
                               }())),
      sslow(form.addTo<forms::RadioButton>(speedp, "sslow", Rect{32, 56, 113, 17}, "Медленно", 0)),
      snorm(form.addTo<forms::RadioButton>(speedp, "snorm", Rect{32, 32, 113, 17}, "Нормально", 1)),
      sfast(form.addTo<forms::RadioButton>(speedp, "sfast", Rect{32, 8, 113, 17}, "Быстро", 2)),
      custom(form.addTo<forms::Edit>(speedp, "custom", Rect{32, 72, 121, 21}, "", 3)),
      BitBtn1(form.addTo<forms::Button>(speedp, "BitBtn1", Rect{56, 112, 75, 25}, "Готово", 4)),
      cgoup(form.addTimer("cgoup", [this] { cgoupTimer(); })),
      cgoright(form.addTimer("cgoright", [this] { cgorightTimer(); })),
      cgoleft(form.addTimer("cgoleft", [this] { cgoleftTimer(); })),
      cgodown(form.addTimer("cgodown", [this] { cgodownTimer(); })),
      cshoot(form.addTimer("cshoot", [this] { cshootTimer(); })),
      oht(form.addTimer("oht", [this] { ohtTimer(); })),
      aht(form.addTimer("aht", [this] { ahtTimer(); })),
      e1activate(form.addTimer("e1activate", [this] { e1activateTimer(); })),
      e3activate(form.addTimer("e3activate", [this] { e3activateTimer(); })),
      e2activate(form.addTimer("e2activate", [this] { e2activateTimer(); })),
      endgame(form.addTimer("endgame", [this] { endgameTimer(); })),
      endau(form.addTimer("endau", [this] { endauTimer(); }))
{
    registerStoredPictures();

    form.name = "batform";
    form.caption = "КРОМБАТ";
    form.clientWidth = windowWidth;
    form.clientHeight = windowHeight;
    form.color = colors::black;
    form.font.pixelSize = 10;
    form.onCreate = [this] { FormCreate(); };
    form.onKeyDown = [this](int key, unsigned shift) { FormKeyDown(key, shift); };
    form.onKeyUp = [this](int key, unsigned shift) { FormKeyUp(key, shift); };
    form.menu = {
        {"N1", "Игра", {}, {{"N2", "Выход", [this] { N2Click(); }, {}, true}}},
        {"N3", "Авторы", {}, {{"N4", "Авторы", [this] { N4Click(); }, {}}}},
        {"N5", "Опции", {}, {{"N6", "Скорость", [this] { N6Click(); }, {}}}},
    };

    Image4.setPicture(stored("ground.jpg"));
    Image4.onMouseMove = [this] { Image4MouseMove(); };
    Image12.setPicture(stored("panel.jpg"));
    Image15.setPicture(stored("hp_frame.bmp"));
    Image5.setPicture(stored("range_frame.bmp"));
    Image10.setPicture(stored("weapon_frame.gif"));

    auto figure = [](Image& image, const char* hint) {
        image.cursor = Cursor::Cross;
        image.hint = hint;
        image.showHint = true;
    };
    figure(en3, "Злой Ванамингос");
    figure(en1, "Mudokop");
    en1.onClick = [this] { en1Click(); };
    en1.onMouseMove = [this] { en1MouseMove(); };

    Image3.setPicture(stored("plasma_gun.jpg"));
    Image3.cursor = Cursor::HandPoint;
    Image3.onClick = [this] { Image3Click(); };
    Image2.setPicture(stored("minigun.jpg"));
    Image2.cursor = Cursor::HandPoint;
    Image2.onClick = [this] { Image2Click(); };

    cur.setVisible(false);
    figure(en2, "Очень злой Смертокогт");
    figure(char_, "ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!");
    char_.onClick = [this] { charClick(); };

    Image6.setPicture(stored("message_screen.jpg"));
    endturn.setPicture(stored("end_turn.gif"));
    endturn.onClick = [this] { endturnClick(); };
    endturn.onMouseDown = [this] { endturnMouseDown(); };
    endturn.onMouseUp = [this] { endturnMouseUp(); };
    Image8.setPicture(stored("plate_a.bmp"));
    Image9.setPicture(stored("plate_b.bmp"));
    Image11.setPicture(stored("plate_c.bmp"));
    Image16.setPicture(stored("cross.jpg"));

    auto arrow = [](Image& image, const char* picture, std::function<void()> onClick) {
        image.setPicture(stored(picture));
        image.cursor = Cursor::HandPoint;
        image.onClick = std::move(onClick);
    };
    arrow(gright, "arrow_left.bmp", [this] { grightClick(); });
    arrow(gup, "arrow_up.bmp", [this] { gupClick(); });
    arrow(gleft, "arrow_right.bmp", [this] { gleftClick(); });
    arrow(gdown, "arrow_down.bmp", [this] { gdownClick(); });

    au.setVisible(false);
    au.setCaption("КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, рисунки и тесты: "
                  "команда разработчиков КРОМБАТа.");
    speedp.setVisible(false);
    forms::Font controls = text(11, true, colors::windowText).font;
    for (forms::Control* control : std::initializer_list<forms::Control*>{&sslow, &snorm, &sfast, &BitBtn1})
        control->font = controls;
    custom.font = form.font; // the edit box takes the window's font
    snorm.setChecked(true);
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

const Image* Tbatform::frameOf(std::int32_t actor) const
{
    switch (actor) {
    case 0: return &chframe;
    case 1: return &en1frame;
    case 2: return &en2frame;
    case 3: return &en3frame;
    default: return nullptr;
    }
}

} // namespace battle
