// The two books against their layout rules: keys and order, heads, line shape,
// sizes. Every reading is written; only the second entries of the dream keys
// that stand twice are empty.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_tables.h"
#include "report/cp1251.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// Female names in book order (each once).
constexpr const char* kFemaleKeys[] = {
    "Августа, Августина", "Аврора", "Агата, Агафья", "Агнесса", "Агния", "Ада", "Адель, Аделия",
    "Аза", "Азиза", "Аида", "Алана", "Алевтина", "Александра", "Алико", "Алина", "Алиса", "Алла",
    "Альберта", "Альбина", "Альжбета", "Амелия (Амалия)", "Амина", "Анастасия", "Ангелина",
    "Анжела, Анжелика", "Анисья", "Анита", "Анна", "Антонина", "Анфиса", "Анэля", "Ариадна",
    "Арина", "Архелия", "Астра", "Ася, уменьш. от Аста", "Аурелия", "Беатриса, сокр. Беата",
    "Белла", "Береслава", "Берта", "Биргит", "Богдана", "Божена", "Борислава", "Бронислава",
    "Валентина", "Валерия", "Ванда", "Варвара", "Василиса", "Венера", "Вера", "Вероника",
    "Веселина", "Веста", "Вета, Иветта", "Вида, Видана", "Виктория", "Вилора", "Виолетта",
    "Виргиния", "Виталина, Виталия", "Владислава", "Галина", "Гаянэ", "Гелена", "Гелла",
    "Генриетта", "Георгина", "Гера", "Гертруда", "Глафира", "Глория", "Гражина", "Грета", "Гюзель",
    "Дайна", "Дана", "Даниэла", "Данута", "Дарина", "Дарья", "Дебора", "Джемма", "Джулия",
    "Джульетта", "Диана", "Дина", "Динара", "Диодора", "Дионисия", "Доля", "Доминика", "Ева",
    "Евгения", "Евдокия", "Екатерина", "Елена", "Елизавета", "Жанна", "Зара", "Земфира", "Зинаида",
    "Злата", "Зоя", "Иветта", "Ивона", "Изабелла", "Изольда", "Илзе", "Инара", "Инга", "Инесса",
    "Инна", "Иоанна", "Иоланта", "Ираида", "Ирина", "Сабина", "Санта", "Сарра", "Светлана",
    "Северина", "Серафима", "Сильва, Сильвия", "Сима", "Симона", "Снежана", "Софья", "Станислава",
    "Стелла", "Стефания", "Сусанна", "Таира", "Таисия", "Тала", "Тамара", "Татьяна", "Тереза",
    "Томила", "Ульяна, Юлиана", "Устина", "Фаиза", "Фаина", "Фаня, Фанни", "Фая", "Фелиция",
    "Флора", "Франсуаза", "Фрида", "Хильда", "Христина", "Христя", "Цветана", "Чеслава", "Эдда",
    "Эдита", "Элеонора", "Элина, Эллина", "Элла", "Эллада", "Элоиза", "Эльвира", "Эльга", "Эльза",
    "Эльмира", "Эмилия", "Эмма", "Эрика", "Эсмеральда", "Юзефа", "Юлия", "Юна", "Юнона", "Юстина",
    "Ядвига", "Яна, Янина", "Янита", "Янка", "Ярослава",
};

// Male names in book order.
constexpr const char* kMaleKeys[] = {
    "Абрам", "Аваз", "Август", "Авдей (Авдий)", "Автандил", "Адам", "Адис", "Адольф", "Адриан",
    "Азарий", "Аким", "Алан (Ален)", "Александр", "Алексей", "Альберт", "Альфред", "Амадей",
    "Амадеус", "Амаяк", "Анатолий", "Ангел", "Андоим", "Андрей", "Аникита", "Антон",
    "Ануфрий (Онуфрий)", "Арам", "Арий", "Аристарх", "Аркадий", "Арно", "Арнольд", "Арон",
    "Арсен, Арсений", "Артем", "Артемий", "Артур", "Архип", "Аскольд", "Афанасий", "Ахмет", "Ашот",
    "Бежен (Бажен)", "Бенедикт", "Берек", "Бернар", "Богдан", "Боголюб", "Болеслав", "Бонифаций",
    "Борис", "Борислав", "Боян", "Бронислав", "Бруно", "Вадим", "Валентин", "Валерий", "Вальтер",
    "Василий", "Велизар", "Венедикт", "Вениамин", "Виктор", "Вилен", "Вилли", "Вильгельм",
    "Виссарион", "Виталий", "Витаутас", "Витольд", "Владимир", "Владислав", "Владлен", "Володар",
    "Вольдемар", "Всеволод", "Вячеслав", "Гавриил", "Гарри", "Гастон", "Геннадий", "Генрих",
    "Георгий", "Геральд", "Герасим", "Герман", "Глеб", "Гордей", "Гордон", "Градимир", "Григорий",
    "Гурий", "Давыд (Давид)", "Даниил", "Демид (Диомид)", "Демьян (Дамиан)", "Денис", "Джордан",
    "Дмитрий", "Дональд", "Донат", "Донатос", "Дорофей", "Евгений", "Евграф", "Евдоким", "Евстафий",
    "Егор", "Елизар", "Елисей", "Емельян", "Ермолай", "Ерофей", "Ефим", "Ефимий", "Ефрем", "Жан",
    "Ждан", "Жорж", "Захар", "Захария", "Зигмунд", "Зиновий", "Ибрагим", "Иван", "Игнат (Игнатий)",
    "Игорь", "Измаил", "Израиль", "Илиан", "Илларион", "Илья", "Иннокентий", "Ион", "Ионос (Ионас)",
    "Иосиф", "Ираклий", "Иржи", "Исай", "Казимир", "Карен", "Карл", "Ким", "Кирилл", "Клавдий",
    "Клемент", "Клим (Климент)", "Клод", "Кондрат", "Конкордий", "Константин", "Кузьма", "Лазарь",
    "Лев", "Леван", "Леонард", "Леонид", "Леонтий", "Леопольд", "Лука", "Любомир", "Людвиг",
    "Люсьен", "Мадлен", "Май", "Макар", "Максим", "Максимилиан", "Мануил", "Марат", "Мариан",
    "Марк", "Мартин (Мартын)", "Матвей", "Мераб", "Мечеслав (Мечислав)", "Милан", "Мирон",
    "Мирослав", "Михаил", "Мичлов", "Модест", "Моисей", "Мурат", "Муслим", "Назар", "Назарий",
    "Натан", "Наум", "Никита", "Никифор", "Николай", "Никон", "Нисон", "Нифонт", "Олан", "Олег",
    "Олесь", "Онисим", "Орест", "Осип", "Оскар", "Павел", "Парамон", "Петр", "Платон", "Порфирий",
    "Прохор", "Равиль", "Радий (Радик)", "Радомир", "Раис", "Раймонд", "Ратмир", "Рафаил", "Рафик",
    "Рашид", "Рем", "Ренольд", "Ринат (Ренат)", "Рифат", "Ричард", "Роберт", "Родион", "Ролан",
    "Роман", "Ростислав", "Рубен", "Рудольф", "Руслан", "Рустам", "Савва", "Савел (Савелий)",
    "Самсон", "Святослав", "Севастьян", "Северин", "Семен", "Серафим", "Сергей", "Сократ",
    "Соломон", "Спартак", "Стакрат", "Станислав", "Степан", "Стивен", "Стоян", "Таис", "Талик",
    "Тамаз", "Тарас", "Тельман", "Теодор", "Терентий", "Тибор", "Тигран", "Тигрий", "Тимофей",
    "Тимур", "Тит", "Тихон", "Трифон", "Трофим", "Ульманас", "Устин", "Фаддей", "Федор", "Феликс",
    "Феодосии", "Фидель", "Филимон", "Филипп", "Флорентий", "Фома", "Франц", "Фридрих", "Харитон",
    "Христиан", "Христофор", "Христос", "Эдвард", "Эдуард", "Эльдар", "Эмиль", "Эммануил", "Эраст",
    "Эрик", "Эрнест", "Юлиан", "Юрий", "Юхим", "Яким", "Яков", "Ян", "Яромир", "Ярослав", "Ясон",
};

// The appendix in book order.
constexpr const char* kAppendixKeys[] = {
    "Ольга", "Кира", "Клавдия", "Ксения", "Лариса", "Лидия", "Любовь", "Людмила", "Маргарита",
    "Марина", "Мария", "Марфа", "Надежда", "Наталия", "Нина", "Оксана", "Полина", "Раиса", "Римма",
    "Руфина", "Данила",
};

// Dream subjects in book order; cut keys keep their trailing blank.
constexpr const char* kDreamKeys[] = {
    "Аборт", "Абрикос", "Автомобиль", "Автор", "Адам и Ева", "Адвокат", "Аккордеон", "Акробат",
    "Актеры", "Акула", "Акушерка", "Аллея", "Алмаз", "Алтарь", "Альбом", "Алюминий", "Амбар",
    "Америка", "Ампутация", "Ананас", "Ангелы", "Ангина", "Анекдот", "Антилопа", "Апельсин",
    "Арест", "Арфа", "Аскетизм", "Атлас", "Аукцион", "Африка", "Аэроплан", "Бабочка",
    "Бабушка и дедушка", "Багаж", "Бал", "Балет", "Балкон", "Бананы", "Банк", "Банка стеклянная",
    "Банкет", "Банкрот", "Баня турецкая", "Барабан", "Барометр", "Барсук", "Бархат", "Басня",
    "Бассейн", "Башня", "Бедняк, нищий", "Бедро", "Бежать", "Безделье", "Бездна",
    "Беззубый человек", "Безобразный", "Безумие, сумасшествие", "Белка", "Беременность",
    "Беспокойство", "Бессвязность", "Бешенство", "Библиотека", "Библия", "Бильярд", "Бисер",
    "Бисквиты", "Битва", "Благосклонность, расположение", "Блеяние, мычание", "Близнецы, двойня",
    "Близорукость", "Блины", "Блохи", "Бобер, бобровый мех", "Бобы", "Бог, божество", "Богатство",
    "Богохульство", "Боеприпасы", "Бой", "Бокал, рюмка", "Болезнь", "Болонка (комнатная собачка)",
    "Болото", "Болт", "Боль", "Больница", "Болячки, язвы", "Борода", "Бородавка", "Борьба",
    "Босиком", "Ботинки", "Бочка, бочонок", "Брак, супружество", "Браслет", "Братья", "Бриллианты",
    "Бритье", "Брови", "Брод", "Бродяга", "Бронза", "Бронхит", "Брюки", "Будущее", "Буйвол",
    "Булавки", "Бульдог", "Бумага, пергамент", "Бутылки", "Буфет", "Буханка", "Бык", "Вагон",
    "Ваза", "Вальс", "Ванна", "Вдова", "Ведро", "Ведьма", "Великан", "Велосипед", "Венок",
    "Верблюд", "Веретено", "Вероломство", "Веселье", "Весло", "Весна", "Веснушки", "Весы", "Ветка",
    "Ветчина, бекон", "Вечер", "Вечеринка", "Взрыв", "Видения", "Визит", "Вилка", "Вилы", "Вино",
    "Виноград", "Винт", "Виселица", "Вишня", "Влияние", "Влюбленный", "Вода", "Водка", "Водоворот",
    "Водопад", "Вожжи", "Воздух", "Воздушный шар", "Возраст", "Война", "Вол", "Волк", "Волны",
    "Волосы", "Волчок", "Волшебник, чародей", "Вопрос", "Вор", "Воробей", "Ворона", "Ворота",
    "Вошь", "Враг", "Врач", "Встреча", "Вулкан", "Выстрел", "Вышивка", "Вышивка", "Вязание",
    "Гадание", "Газ", "Газета", "Газон, лужайка", "Галки", "Гардероб", "Гвозди", "Георгины", "Герб",
    "Гимнаст", "Гитара", "Глажение", "Глаз", "Глашатай", "Глина", "Гнев", "Гнездо", "Гобелен",
    "Говядина", "Голова", "Головной убор", "Головокружение", "Голод", "Голос", "Голубь", "Гонг",
    "Горб, горбун", "Горе", "Горло", "Горничная (в гостинице)", "Город", "Гороскоп", "Горошек",
    "Горчица", "Гостиница", "Грабли", "Гравий", "Град", "Градусник", "Гранаты (фрукты)", "Грачи",
    "Гренки, гренки с сыром", "Грецкий орех", "Гриб", "Гроб, катафалки, похоронные доро",
    "Гром, грохот", "Грудь", "Груз", "Груша", "Грязь", "Гусеница", "Гуси", "Дверь", "Двоеженство",
    "Дворец", "Дворник", "Дворянство, знать", "Двоюродный брат (сестра)", "Дева, девственница",
    "Девушка", "Дельфин", "День рождения", "День", "Деньги", "Деревня", "Дети", "Детская коляска",
    "Джем", "Дикарь", "Документ, разрешение, лицензия, ", "Долг", "Долина", "Дом, жилье",
    "Домашняя птица", "Домино (игра)", "Дорога", "Доска", "Доход", "Дочь", "Драгоценности",
    "Дракон", "Драма", "Дрова, охапка дров", "Друг", "Дуб", "Дым", "Дыня", "Дыхание",
    "Дьявол, черт", "Дядя", "Еда", "Ежевика", "Елка, рождественское дерево", "Епископ", "Жаба",
    "Жаворонок", "Жажда", "Жало", "Жалобы", "Жар, лихорадка", "Жара, зной", "Жатва, уборка",
    "Железная дорога", "Железо", "Желудь", "Жемчуг", "Жена", "Женщины", "Жеребец, жеребенок",
    "Жерла", "Жестокость", "Жилец", "Жир", "Жуки", "Журавль", "Забор", "Завещание", "Зависть",
    "Заговор", "Загорать", "Заграница", "Заем, занимать деньги", "Заклинания", "Заключенный",
    "Законодательное учреждение", "Замок", "Замок", "Занавески", "Запах", "Заплата", "Запонки",
    "Зарплата", "Засада", "Засуха", "Затмение", "Захоронение заживо", "Защищать", "Заяц, кролик",
    "Звезды", "Зверинец", "Здание", "Зевота", "Землетрясение", "Земля", "Земляника", "Зенит",
    "Зеркало", "Зерно", "Зима", "Злословия, клевета", "Змеи", "Знакомые", "Знахарские лекарства",
    "Зов", "Золотая рыбка", "Золото", "Зонт", "Зубы", "Иголки", "Игорный дом", "Идиот, дурак",
    "Иероглифы", "Известь", "Изгнание, высылка", "Издатель", "Изнасилование", "Изобилие",
    "Изобретатель", "Изюм", "Имущество", "Инвалид", "Индюк, индюшка", "Инженер", "Иностранец",
    "Инструменты", "Искупление вины, возмещение", "Испуг, испугаться", "История", "Кабаны, боровы",
    "Кавалерия, конница", "Казак", "Казнь", "Какао", "Калейдоскоп", "Календарь", "Камень",
    "Камин, дымоход", "Кампания, поход", "Камыш, тростник", "Канава", "Канал", "Канарейки",
    "Канат, веревки, трос", "Канделябр, люстра", "Капкан", "Капля, росинка", "Капуста", "Карандаш",
    "Карлик, гном", "Карман", "Карнавал", "Карта", "Картина", "Картон", "Картошка", "Карты",
    "Карусель", "Кассир", "Катания на коньках", "Катафалк", "Кафедра", "Кашель", "Каштаны", "Каюта",
    "Кенгуру", "Кинжал", "Кирпич", "Кислота", "Кит", "Кладбище, церковный двор", "Клевета",
    "Клеенка", "Клетка", "Клещ", "Клопы", "Клоун", "Ключ", "Книги", "Ковер", "Кожа", "Козел, коза",
    "Коктейль", "Колбаса", "Колдун", "Колени", "Колеса", "Колодец, родник",
    "Колокола, колокольный звон", "Колокола, колокольный звон", "Колыбель, люлька",
    "Команда, приказ", "Комар", "Комета", "Коммерция", "Комната", "Компас", "Конверт",
    "Кондитерская", "Кондитерские изделия", "Конопля", "Конфета", "Конфетти", "Концерт", "Конюшня",
    "Копать", "Копилка", "Копье, пика", "Корабль", "Корзина", "Кормящая мать", "Корни", "Коровы",
    "Корсет", "Коса, косить", "Косоглазие", "Кости", "Костыли", "Котенок", "Кофе", "Кофейня",
    "Кофемолка", "Кочерга", "Кошелек", "Кошки", "Кошмар", "Крабы", "Кража", "Крапива",
    "Красивый, милый", "Краска, живопись", "Красота", "Крем сладкий", "Кремация", "Крепость",
    "Кресло-качалка", "Крест", "Крещение", "Кричать, крик", "Кровь", "Лабиринт",
    "Лагерь, место привала", "Лампа", "Лапша", "Ласточка", "Лебедь", "Лев", "Лед", "Лекарство",
    "Лента, тесьма", "Лень", "Лес, деревья", "Лестница, трап", "Летучие мыши", "Лжец", "Ливень",
    "Лилия", "Лимонад", "Лимоны", "Лиса", "Листья", "Лифт", "Лихорадка, малярия", "Лицо", "Лоб",
    "Лодка", "Ложь", "Локти", "Ломбард", "Лопата", "Лотерея", "Лошадь, конь", "Луг", "Лужа", "Лук",
    "Луна", "Лунатик", "Лупа", "Лысина", "Любовник", "Магазин", "Магнит", "Мазь", "Маки", "Малина",
    "Мамалыга, дробленая кукуруза", "Маргаритка", "Марионетка", "Мармелад", "Марс", "Марш", "Маска",
    "Маскарад", "Масло смазочное, нефть", "Масло", "Матрац", "Мать", "Мачта", "Машина", "Маяк",
    "Мебель черного дерева", "Мед", "Медальон", "Медведь", "Медь, латунь", "Мел",
    "Мельник, мельница", "Место (в театре, консерватории, ", "Месть, мщение", "Метла, веник",
    "Меха", "Милостыня", "Миндаль", "Минерал", "Минеральная вода", "Мишень", "Младенцы", "Могила",
    "Мозг, мозги", "Мозоли", "Набережная", "Наводнение", "Навоз", "Нагота", "Награды, призы",
    "Надпись", "Наказание, штраф", "Наперсток", "Наркотик, настойка опия", "Наручники, оковы",
    "Нарыв", "Насекомые", "Наследство", "Насос", "Натурщик, модель", "Небо", "Невеста",
    "Независимость", "Неизвестность", "Некролог", "Немой", "Немощь, дряхлость",
    "Ненавидеть, ненависть", "Несчастный случай", "Несчастье, бедствие", "Неудача", "Неумеренность",
    "Неясные сны", "Нить", "Нищий", "Новости", "Новый год", "Ноги", "Ногти", "Нож", "Ножницы",
    "Нос", "Носовой платок", "Носорог", "Ночная рубашка", "Обвинять", "Обед", "Обезьяна", "Обида",
    "Облака", "Обман, мошенничество", "Обморожение", "Обморок", "Обожание, обожать", "Образование",
    "Обруч", "Обручальное кольцо", "Объявление", "Объятие", "Обязательства", "Овощи", "Огонь",
    "Ограда, перила", "Огурец", "Одалживать", "Одеваться", "Одежда", "Одеяло", "Одуванчик",
    "Ожерелье", "Оживать", "Ожоги", "Озеро", "Океан", "Окно", "Окорок", "Окулист", "Олень", "Омлет",
    "Опасность", "Опера", "Опилки древесные", "Оправдывать", "Опьянение", "Оратор", "Падение",
    "Пакет", "Палатка", "Палуба", "Пальто", "Пальцы", "Пантера", "Папоротник", "Паразиты",
    "Паралич", "Пари", "Парикмахер", "Парк", "Пароход", "Партнер", "Парше", "Пассажир", "Пастух",
    "Паук", "Паутина", "Пекарня", "Пена", "Пение", "Пепел", "Пепел", "Перекресток", "Перепел",
    "Переписывать", "Переправа", "Перец", "Перо (птичье)", "Персики", "Перчатки",
    "Песни, шуточные песни", "Песок", "Петух", "Печень", "Печь", "Пещера", "Пиво", "Работа",
    "Радость", "Радуга", "Развалины, руины", "Развлечения", "Развод", "Разговор", "Раздражение",
    "Разлад, разрыв", "Рай", "Ракушки", "Рана", "Распятие", "Рассвет", "Расследование",
    "Расставание", "Растение", "Рвота", "Ребенок", "Ребро", "Ревматизм", "Ревность", "Редис",
    "Резать", "Резина", "Река", "Ремень", "Ремонт", "Репа", "Речь", "Решето", "Рис", "Родители",
    "Рождение", "Рожь", "Розы", "Ром", "Роскошь", "Ртуть", "Рубашка", "Сад", "Салат", "Сало",
    "Салфетка", "Сани", "Сапожник", "Сахар", "Свадебное платье", "Свадьба, бракосочетание",
    "Свекла", "Свекор", "Свекровь", "Сверчок", "Свет", "Свеча", "Свинец", "Свинина", "Свист",
    "Священник", "Сев", "Седло", "Сейф", "Селедка", "Сельдерей", "Семья", "Сера", "Сердце",
    "Серебро", "Серьги", "Сестра", "Сети", "Сила", "Синагога", "Сирота", "Скалы", "Скамья",
    "Скандал, сплетни", "Скелет", "Скольжение", "Скорпион", "Табак", "Таблетки", "Таз", "Тайна",
    "Такси", "Талисман", "Таможня", "Танец джига", "Танцы, танцевальный вечер", "Тапочки",
    "Тарелка", "Татуировка", "Тахта", "Театр", "Телега", "Телеграмма", "Телескоп", "Телефон",
    "Телята", "Теплица, оранжерея", "Тетя", "Тигр", "Типография", "Ткань", "Ткать", "Толпа",
    "Тонуть", "Тополя", "Топор, секира", "Торговать", "Тосковать", "Трава", "Трамвай", "Траур",
    "Тройня", "Трон", "Тропинка", "Трость", "Труба (муз. инструмент)", "Труба, трубка", "Убийство",
    "Убийца", "Уборка", "Увеличение", "Угли", "Угорь", "Угрюмый", "Удав", "Удар кулаком (дубинкой)",
    "Удовольствие (наслаждение)", "Уединение", "Уздечка", "Узел", "Украшение", "Уксус", "Укус",
    "Улитка", "Улица", "Умирающий", "Унижение", "Управлять машиной, транспортом", "Ураган", "Урна",
    "Успех", "Успокоение", "Усталость", "Устрицы", "Уступка", "Усыновить", "Утки", "Утрата", "Утро",
    "Ухаживание", "Уши", "Ущерб", "Факел", "Фартук", "Фарфор", "Фейерверк",
    "Ферма, фермерское хозяйство", "Фея, волшебница", "Финики", "Флаг", "Флейта", "Флотилия",
    "Фокусы", "Фонарь", "Фонтан", "Форель", "Фортепиано", "Фосфор", "Фотоаппарат", "Фотография",
    "Фрукты", "Хвастовство", "Хворост", "Хвост", "Хижина", "Хирург", "Хирургические инструменты",
    "Хитрость, коварство", "Хищная птица", "Хищник", "Хлам", "Хлеб", "Хлопок", "Ходатайство",
    "Ходьба", "Хозяин", "Холод", "Холодильник", "Хор", "Хорек", "Хрен", "Хромота", "Хрусталь",
    "Царапина", "Цветение", "Цветная капуста", "Цветы", "Цепи, оковы", "Церемония", "Церковь",
    "Цех, мастерская", "Цинк", "Циновка", "Цифры", "Цыгане", "Цыплята", "Чай", "Чайка", "Чайник",
    "Часовня", "Часы", "Чашки", "Челюсти", "Чемодан", "Черви", "Чердак", "Череп", "Черепаха",
    "Чернила", "Чернильница", "Черти", "Чеснок", "Чесотка", "Число", "Чтение", "Чудовище", "Чулки",
    "Чума", "Шаль", "Шампунь, мытье головы", "Шахматы", "Шахта угольная", "Шашки", "Швея", "Шелк",
    "Шепот", "Шерсть", "Шея", "Шифр", "Школа", "Школьный учитель", "Шкура", "Шлем, каска",
    "Шоколад", "Шомпол", "Шоссе", "Шпага", "Шпион", "Шпора", "Шприц", "Штопор", "Шторм",
    "Штукатурка", "Штык", "Шум", "Шут", "Щеколда", "Щетка", "Экипаж, коляска", "Экипаж, команда",
    "Экстаз", "Энциклопедия", "Эпидемия", "Эхо", "Ювелирные изделия", "Яблоки", "Яд", "Язва",
    "Язык", "Яйца", "Якорь", "Ярмарка", "Ясновидение", "Яхта", "Ящерица", "Ящик",
};

// Book positions of the name sections.
constexpr std::size_t kFemaleBegin = 0, kMaleBegin = 181, kAppendixBegin = 480, kNameCount = 501;

// Passes book bytes through Cp1251ToUtf8; every failure message and trace sends keys and texts
// through it so they print readably.
std::string Utf8(std::string_view cp) { return Cp1251ToUtf8(cp); }

// Only the space byte counts as a blank. Tabs and other control bytes are rejected separately by
// ForbiddenByteFault, so the blank-run rules never see them.
bool IsBlank(char c) { return c == ' '; }
// Tests one byte against the Windows-1251 capitals: 0xC0 through 0xDF cover А to Я, and 0xA8 is Ё,
// which sits outside that block.
bool IsUpperCyrillic(char c) {
  // The cast keeps bytes above 0x7F positive; comparing a plain char against 0xC0 would never
  // match where char is signed.
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0xC0 && b <= 0xDF) || b == 0xA8;
}
bool IsLowerCyrillic(char c) {
  const auto b = static_cast<unsigned char>(c);
  // In Windows-1251 everything from 0xE0 upward is а to я, and 0xB8 is ё; Latin lower case does
  // not count.
  return b >= 0xE0 || b == 0xB8;
}
// These three marks end a sentence for the body rules and for the sentence splitter alike; an
// ellipsis counts through its last full stop.
bool ClosesSentence(char c) { return c == '.' || c == '!' || c == '?'; }

// A line feed, carriage return, tab, other control byte or "%" would break the
// one-line reading or its writing.
std::string ForbiddenByteFault(std::string_view text) {
  // Returns "" when the text passes, otherwise the first offending byte with its decimal value and
  // offset. A tab at offset 12, for example, yields "forbidden byte 9 at 12"; callers compare with
  // "" so the message shows on failure.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Every ASCII control code lies below 32; Cyrillic bytes (128 and up) stay above it after the
    // cast.
    if (b < 32 || b == '%') return "forbidden byte " + std::to_string(b) + " at " + std::to_string(i);
  }
  return "";
}

// Checks the blank runs of a body (two blanks never; a run of `min_break` to
// `max_break` blanks only after a sentence's end) and its end: closing
// punctuation followed by at most `max_trailing` blanks.
std::string BodyFault(std::string_view body, std::size_t min_break, std::size_t max_break,
                      std::size_t max_trailing) {
  // An empty body, or one opening with a blank, means the head ended a blank too late or nothing
  // follows it. Checking front() first also keeps end at least 1, so body[end - 1] below stays in
  // range.
  if (body.empty() || IsBlank(body.front())) return "body missing or starting with a blank";
  // end moves back over the trailing blanks, so the closing punctuation can be found and those
  // blanks stay out of the run loop.
  std::size_t end = body.size();
  while (end > 0 && IsBlank(body[end - 1])) --end;
  // With max_trailing 3, "Сон к удаче.  " with two blanks passes and the same text with four
  // fails; a limit of zero forbids any trailing blank.
  if (body.size() - end > max_trailing) return "too many blanks at the end";
  const char last = body[end - 1];
  // A blank stands in when the body is a single byte, so the quote-or-bracket rule cannot match
  // there.
  const char before = end >= 2 ? body[end - 2] : ' ';
  // The last byte must be ., ! or ?, or a quote or closing bracket right after one (a stop and
  // then a closing quote). "Сон к удаче" without its stop fails here.
  if (!ClosesSentence(last) && !((last == '"' || last == ')') && ClosesSentence(before)))
    return "last sentence not closed";
  // The walk stops at end, so trailing blanks are judged only by the count above and never as a
  // paragraph break.
  for (std::size_t i = 0; i < end;) {
    if (!IsBlank(body[i])) { ++i; continue; }
    // Measures the whole run of consecutive blanks starting at i before judging it.
    std::size_t run = 0;
    while (i + run < end && IsBlank(body[i + run])) ++run;
    // A single blank separates words and is always accepted; only runs of two or more must be
    // paragraph breaks.
    if (run > 1) {
      // i is at least 1 here because the body never starts with a blank, so the byte before the
      // run exists.
      const char prev = body[i - 1];
      // Same closing rule as for the last sentence. The run must follow ., ! or ?, or a quote or
      // bracket right after one; i >= 2 guards the second look back.
      const bool after_end = ClosesSentence(prev) ||
                             ((prev == '"' || prev == ')') && i >= 2 && ClosesSentence(body[i - 2]));
      // With the dream limits 3 to 5, a run of 2, a run of 6 or more, or any run inside a sentence
      // fails. With 4 to 64 for names, a run of 3 fails. With 64 to 64, only a run of exactly 64
      // blanks after a sentence end passes.
      if (run < min_break || run > max_break || !after_end)
        return "a run of " + std::to_string(run) + " blanks at " + std::to_string(i);
    }
    // Jumps past the whole run so each run is judged once.
    i += run;
  }
  // An empty result means every rule held.
  return "";
}

// The book's first readings give their meaning as bare words.
const std::set<std::string> kBareMeanings = {Cp("Августа, Августина"), Cp("Аврора"), Cp("Агата, Агафья"),
                                             Cp("Агнесса"), Cp("Агния"), Cp("Ада")};

// Parses the head of a female or male reading; returns the fault or "" and
// sets `body_at` to where the body begins. Only the heads in kBareMeanings
// may give their meaning without quotes.
std::string NameHeadFault(std::string_view text, std::string_view key, std::string_view gender,
                          std::size_t& body_at, bool bare_meaning = false) {
  // The head must open with the exact key, one blank, the gender word and three blanks, as in
  // "Аврора женское   ". Two blanks or the other gender word make starts_with fail.
  const std::string lead = std::string(key) + " " + std::string(gender) + "   ";
  if (!text.starts_with(lead)) return "does not open with the key, gender word and three blanks";
  std::size_t p = lead.size();
  // The origin runs up to the first "  - " (two blanks, hyphen, blank) after the lead; searching
  // from p keeps the lead's own blanks out of the match.
  const std::size_t dash = text.find("  - ", p);
  if (dash == std::string_view::npos) return "no two blanks and \"- \" after the origin";
  // The origin may be empty. In "Анита женское     -  " the first three of the five blanks finish
  // the lead, and the separator starts right after them.
  const std::string_view origin = text.substr(p, dash - p);
  // Sizes are in bytes, which equal characters in this single-byte encoding; the Веста test case
  // goes over the limit.
  if (origin.size() > 50) return "origin longer than 50 characters";
  if (!origin.empty() && IsBlank(origin.front())) return "origin begins with a blank";
  // p now points at the first byte of the meaning, just past "- ".
  p = dash + 4;
  // A head that ends right at the hyphen has neither a meaning nor a body.
  if (p >= text.size()) return "nothing after the hyphen";
  if (text[p] == '"') {
    // One to three quoted glosses joined by ", ", " или " or ", или ".
    for (;;) {
      // Each gloss runs from its opening quote at p to the next quote. The search starts at p + 1
      // so the opening quote itself is not matched.
      const std::size_t close = text.find('"', p + 1);
      if (close == std::string_view::npos) return "gloss without its closing quote";
      p = close + 1;
      bool more = false;
      // Three joints are tried in turn. Each ends with the next gloss's opening quote, so a match
      // also requires another gloss to follow.
      for (const std::string& joint : {Cp(", \""), Cp(" или \""), Cp(", или \"")}) {
        if (text.substr(p).starts_with(joint)) {
          // Stepping by joint.size() - 1 leaves p on that opening quote, which the next find
          // skips. After "охрана", for example, the three-byte joint ", \"" moves p two bytes on,
          // onto the quote of "защита".
          p += joint.size() - 1;
          more = true;
          break;
        }
      }
      // Without a joint the last gloss has ended, and p sits just after its closing quote.
      if (!more) break;
    }
    // Exactly one blank must follow the meaning. A second blank stays in the body, and BodyFault
    // rejects it there.
    if (p >= text.size() || !IsBlank(text[p])) return "no blank after the meaning";
    ++p;
  } else if (IsBlank(text[p])) {
    // The byte after "- " is itself a blank, as in "  -  Она", so skipping it reaches the body.
    ++p;  // empty meaning
  } else if (bare_meaning) {
    // A bare meaning runs into the body with single blanks; only its start is known.
  } else {
    // An unquoted word such as "Древние греки." in the Гелла case ends here unless the key is in
    // kBareMeanings.
    return "meaning neither quoted nor empty";
  }
  // body_at is written only on success; on a fault the caller's value stays as it was.
  body_at = p;
  return "";
}

// Sums one section's readings: total bytes, plus how many readings are written and how many are
// empty.
struct Tally {
  std::size_t bytes = 0, written = 0, empty = 0;
  void Add(std::string_view text) {
    bytes += text.size();
    // The conditional yields a reference to one counter, so exactly one of written or empty goes
    // up per text.
    ++(text.empty() ? empty : written);
  }
};

// Prints one size line. The percentage divides by target, so 6778 bytes of 6778 prints 100.0%.
void Report(const char* what, const Tally& t, std::size_t target) {
  std::printf("[ size     ] %-22s %7zu bytes of %7zu (%5.1f%%), %zu written, %zu empty\n", what,
              t.bytes, target, 100.0 * static_cast<double>(t.bytes) / static_cast<double>(target),
              t.written, t.empty);
}

// ---------------------------------------------------------------- name book

TEST(NameBookContent, KeysInBookOrderAndSections) {
  // content::names holds all three sections one after another: female first, then male, then the
  // appendix.
  const auto& book = content::names;
  ASSERT_EQ(book.size(), kNameCount);

  // The expected keys follow the same book order. The asserts between the loops check that each
  // array ends where the next section begins: 181 female, 299 male and 21 appendix keys.
  std::vector<std::string> expected;
  for (const char* k : kFemaleKeys) expected.push_back(Cp(k));
  ASSERT_EQ(expected.size(), kMaleBegin);
  for (const char* k : kMaleKeys) expected.push_back(Cp(k));
  ASSERT_EQ(expected.size(), kAppendixBegin);
  for (const char* k : kAppendixKeys) expected.push_back(Cp(k));
  ASSERT_EQ(expected.size(), kNameCount);

  // The set views the book's own keys, so nothing is copied. A count of 501 distinct keys proves
  // no name stands twice across the sections.
  std::set<std::string_view> distinct;
  for (std::size_t i = 0; i < book.size(); ++i) {
    // Keys are compared entry by entry, so one missing or extra key shows as a run of mismatches
    // from that point on.
    EXPECT_EQ(book[i].key, expected[i]) << "entry " << i + 1 << ": " << Utf8(book[i].key);
    distinct.insert(book[i].key);
  }
  EXPECT_EQ(distinct.size(), 501u);
}

TEST(NameBookContent, KeysAreWellFormed) {
  // Every key in all three sections must begin with a Windows-1251 capital and must not end with a
  // blank.
  for (const auto& e : content::names) {
    ASSERT_FALSE(e.key.empty());
    EXPECT_TRUE(IsUpperCyrillic(e.key.front())) << Utf8(e.key);
    EXPECT_FALSE(IsBlank(e.key.back())) << Utf8(e.key);
    // Lengths are in bytes; the lower bound 2 admits two-letter keys such as "Ян".
    EXPECT_GE(e.key.size(), 2u);
    EXPECT_LE(e.key.size(), 21u) << Utf8(e.key);
  }
}

TEST(NameBookContent, FemaleAndMaleReadingsFollowTheHead) {
  // Each section gives its index range, the gender word its heads carry, and the byte limits for a
  // whole reading.
  struct Section {
    std::size_t begin, end;
    const char* gender;
    std::size_t min_size, max_size;
  };
  // The male range ends where the appendix begins; the appendix has its own head styles and is
  // checked in a separate test.
  const Section sections[] = {{kFemaleBegin, kMaleBegin, "женское", 543, 4761},
                              {kMaleBegin, kAppendixBegin, "мужское", 516, 4207}};
  for (const auto& s : sections) {
    const std::string gender = Cp(s.gender);
    for (std::size_t i = s.begin; i < s.end; ++i) {
      const auto& e = content::names[i];
      // The trace names the 1-based entry and its key in UTF-8, so any failure below points to the
      // reading.
      SCOPED_TRACE("entry " + std::to_string(i + 1) + " " + Utf8(e.key));
      // Every female and male reading must be written. An empty one is reported, and its other
      // checks are skipped since there is no head to parse.
      if (e.text.empty()) {
        ADD_FAILURE() << "empty reading";
        continue;
      }
      EXPECT_EQ(ForbiddenByteFault(e.text), "");
      std::size_t body_at = 0;
      // Only keys in kBareMeanings may carry an unquoted meaning; for any other key such a meaning
      // is a fault.
      const std::string head_fault =
          NameHeadFault(e.text, e.key, gender, body_at, kBareMeanings.count(std::string(e.key)) > 0);
      EXPECT_EQ(head_fault, "");
      // The body is checked only when the head parsed, since body_at means nothing otherwise.
      if (head_fault.empty()) {
        // Name bodies allow paragraph breaks of 4 to 64 blanks after a sentence end, and at most
        // one trailing blank.
        EXPECT_EQ(BodyFault(e.text.substr(body_at), 4, 64, 1), "");
      }
      // The limits are bytes of the whole reading, head included.
      EXPECT_GE(e.text.size(), s.min_size);
      EXPECT_LE(e.text.size(), s.max_size);
    }
  }
}

// The head parser itself, on heads of every shape the book uses and on faults.
TEST(NameBookContent, HeadParserAcceptsTheShapesAndRejectsFaults) {
  // body holds the text the parsed body must start with, or nullptr when the head or the body
  // after it must fail.
  struct Case {
    const char* text;
    const char* key;
    const char* gender;
    const char* body;  // where the body begins; nullptr when the head is faulty
  };
  // The passing cases cover one gloss, two glosses, glosses joined by " или ", an origin written
  // as a phrase, an empty origin with an empty meaning, and a bare meaning. Each failing case
  // changes one detail.
  const Case cases[] = {
      {"Август мужское   лат.  - \"величественный\" Он рос тихим.", "Август", "мужское", "Он рос"},
      {"Тереза женское   др. -греч.  - \"охрана\", \"защита\" Она добра.", "Тереза", "женское", "Она"},
      {"Изольда женское   др. -герм.  - \"холодное золото\" или \"красивая\", \"прекрасная\" Она горда.",
       "Изольда", "женское", "Она"},
      {"Алана женское   женская форма мужского имени Алан  -  Она смела.", "Алана", "женское", "Она"},
      {"Анита женское     -  Она весела.", "Анита", "женское", "Она"},
      {"Ада женское   др.-евр.  - украшение Она строга.", "Ада", "женское", "украшение"},
      {"Гелла женское   из мифа  - Древние греки.", "Гелла", "женское", nullptr},  // body read as a meaning
      {"Анита женское    -  Она весела.", "Анита", "женское", nullptr},     // four blanks, not five
      {"Анита женское     -   Она весела.", "Анита", "женское", nullptr},   // a blank too many
      {"Аврора женское  лат.  - \"заря\" Она мила.", "Аврора", "женское", nullptr},   // two blanks
      {"Аврора женское   лат.  - \"заря\" Она мила.", "Аврора", "мужское", nullptr},  // gender word
      {"Аврора женское   лат. - \"заря\" Она мила.", "Аврора", "женское", nullptr},    // one blank
      {"Аврора женское   лат.  - \"заря Она мила.", "Аврора", "женское", nullptr},     // open quote
      {"Веста женское   от имени древнеримской богини домашнего очага и огня, за  - Она тиха.",
       "Веста", "женское", nullptr},  // origin over 50 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = Cp(c.text);
    std::size_t body_at = 0;
    // As in the real check, the key decides bare_meaning, so only the Ада case may pass with an
    // unquoted meaning.
    std::string fault = NameHeadFault(text, Cp(c.key), Cp(c.gender), body_at, kBareMeanings.count(Cp(c.key)) > 0);
    // A head that parsed goes on to the body check. The case with three blanks after the hyphen
    // therefore fails because its body starts with a blank, not in the head.
    if (fault.empty()) fault = BodyFault(std::string_view(text).substr(body_at), 4, 64, 1);
    if (c.body == nullptr) {
      EXPECT_NE(fault, "");
    } else {
      EXPECT_EQ(fault, "");
      // For the bare-meaning case the body starts at the meaning itself, "украшение", because the
      // meaning's end is not known.
      EXPECT_TRUE(std::string_view(text).substr(body_at).starts_with(Cp(c.body)));
    }
  }
}

TEST(NameBookContent, AppendixReadingsFollowTheirHeadStyles) {
  // kGender is the Ольга head with the gender word; kFullStop is the key plus ". "; kCapitals is a
  // blank, the name in capitals and ". "; kCapitalsNoBlank is the same without the leading blank.
  enum Style { kGender, kFullStop, kCapitals, kCapitalsNoBlank };
  struct Row {
    const char* key;
    Style style;
    const char* capitals;
  };
  // One row per appendix entry in book order. capitals holds the upper-case name for the two
  // capitals styles and is empty otherwise.
  const Row rows[] = {
      {"Ольга", kGender, ""},          {"Кира", kFullStop, ""},
      {"Клавдия", kFullStop, ""},      {"Ксения", kFullStop, ""},
      {"Лариса", kCapitals, "ЛАРИСА"}, {"Лидия", kCapitals, "ЛИДИЯ"},
      {"Любовь", kCapitals, "ЛЮБОВЬ"}, {"Людмила", kCapitals, "ЛЮДМИЛА"},
      {"Маргарита", kCapitals, "МАРГАРИТА"}, {"Марина", kCapitals, "МАРИНА"},
      {"Мария", kCapitalsNoBlank, "МАРИЯ"}, {"Марфа", kCapitals, "МАРФА"},
      {"Надежда", kCapitals, "НАДЕЖДА"}, {"Наталия", kCapitals, "НАТАЛИЯ"},
      {"Нина", kCapitals, "НИНА"},     {"Оксана", kCapitals, "ОКСАНА"},
      {"Полина", kCapitals, "ПОЛИНА"}, {"Раиса", kCapitals, "РАИСА"},
      {"Римма", kCapitalsNoBlank, "РИММА"}, {"Руфина", kCapitalsNoBlank, "РУФИНА"},
      {"Данила", kCapitals, "ДАНИЛА"},
  };
  // Origin abbreviations accepted inside the brackets. They are compared whole, so "греч" matches
  // but "др.-греч" does not.
  const std::set<std::string> origins = {Cp("греч"),  Cp("латин"),    Cp("др.-русск"), Cp("др.-евр"),
                                         Cp("славян"), Cp("арамейск"), Cp("груз"),      Cp("укр")};
  // The rows must cover the appendix exactly: 501 - 480 = 21 entries.
  ASSERT_EQ(std::size(rows), kNameCount - kAppendixBegin);
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    const auto& row = rows[r];
    const auto& e = content::names[kAppendixBegin + r];
    // Key order is checked again here so each row is sure to describe its own entry.
    ASSERT_EQ(e.key, Cp(row.key));
    SCOPED_TRACE(row.key);
    ASSERT_FALSE(e.text.empty()) << "empty reading";
    const std::string_view text = e.text;
    EXPECT_EQ(ForbiddenByteFault(text), "");
    EXPECT_GE(text.size(), 177u);
    EXPECT_LE(text.size(), 1140u);

    if (row.style == kGender) {
      // The Ольга reading has its own fixed opening, and its body starts in lower case after it.
      const std::string lead = Cp("Ольга женское имя. Ольга - ");
      ASSERT_TRUE(text.starts_with(lead));
      ASSERT_GT(text.size(), lead.size());
      EXPECT_TRUE(IsLowerCyrillic(text[lead.size()])) << "the body begins in lower case";
      // Together with max_trailing 2 below, this pins the Ольга reading to exactly two trailing
      // blanks.
      EXPECT_TRUE(text.ends_with(".  ")) << "ends with its full stop and two blanks";
      // With min and max both 64, any blank run longer than one fails unless it is exactly 64
      // blanks after a sentence end.
      EXPECT_EQ(BodyFault(text.substr(lead.size()), 64, 64, 2), "");
      continue;
    }
    std::string lead;
    if (row.style == kFullStop) lead = Cp(row.key);
    else lead = (row.style == kCapitals ? " " : "") + Cp(row.capitals);
    lead += ". ";
    ASSERT_TRUE(text.starts_with(lead)) << "head: " << Utf8(text.substr(0, lead.size() + 20));
    // The meaning ends at the first " (" after the lead and the origin at the first "). ". Both
    // searches start after the head.
    const std::size_t open = text.find(" (", lead.size());
    const std::size_t close = text.find("). ", lead.size());
    ASSERT_NE(open, std::string_view::npos);
    ASSERT_NE(close, std::string_view::npos);
    // A "). " before the opening bracket means the meaning and origin are not where the style puts
    // them.
    ASSERT_LT(open, close);
    const std::string_view meaning = text.substr(lead.size(), open - lead.size());
    // The origin is the text between " (" and ")", such as "греч" from " (греч). ".
    const std::string origin(text.substr(open + 2, close - open - 2));
    ASSERT_FALSE(meaning.empty());
    EXPECT_TRUE(IsUpperCyrillic(meaning.front())) << "meaning begins with a capital";
    EXPECT_EQ(meaning.find('"'), std::string_view::npos) << "meaning is never quoted";
    EXPECT_TRUE(origins.count(origin)) << "origin " << Utf8(origin);
    // No paragraph breaks, and the last full stop closes the text.
    EXPECT_EQ(BodyFault(text.substr(close + 3), 64, 64, 0), "");
    // max_trailing 0 already forbids trailing blanks; this check also requires the last byte to be
    // a full stop rather than ! or ?.
    EXPECT_TRUE(text.ends_with(".")) << "ends with its full stop, no blank";
  }
}

TEST(NameBookContent, SizesAgainstTargets) {
  // all collects every reading, so its written and empty counts cover the whole book.
  Tally female, male, appendix, all;
  for (std::size_t i = 0; i < content::names.size(); ++i) {
    const auto text = content::names[i].text;
    (i < kMaleBegin ? female : i < kAppendixBegin ? male : appendix).Add(text);
    all.Add(text);
  }
  // Targets are byte counts, and the three section targets sum to the whole-book 878162.
  Report("names, female", female, 333718);
  Report("names, male", male, 537666);
  Report("names, appendix", appendix, 6778);
  Report("names, whole book", all, 878162);
  // Each section must come within 5 percent of its target; for the female section that is 0.05 *
  // 333718 ≈ 16686 bytes either way. The whole book is only reported.
  EXPECT_NEAR(static_cast<double>(female.bytes), 333718.0, 0.05 * 333718) << "female section";
  EXPECT_NEAR(static_cast<double>(male.bytes), 537666.0, 0.05 * 537666) << "male section";
  EXPECT_NEAR(static_cast<double>(appendix.bytes), 6778.0, 0.05 * 6778) << "appendix";
}

// ---------------------------------------------------------------- dream book

TEST(DreamBookContent, KeysInBookOrder) {
  // Both the key array length and the fixed count 948 must match, so a change to either shows up.
  const auto& book = content::dreams;
  ASSERT_EQ(book.size(), std::size(kDreamKeys));
  ASSERT_EQ(book.size(), 948u);
  std::set<std::string_view> distinct;
  for (std::size_t i = 0; i < book.size(); ++i) {
    // The expected key comes straight from kDreamKeys, index by index.
    EXPECT_EQ(book[i].key, Cp(kDreamKeys[i])) << "entry " << i + 1;
    distinct.insert(book[i].key);
  }
  // Four keys stand twice in a row, so 948 entries hold 944 distinct keys.
  EXPECT_EQ(distinct.size(), 944u);
  // Cut keys keep their 32 bytes, trailing blank included.
  for (std::size_t n : {225, 250, 537}) EXPECT_EQ(book[n - 1].key.size(), 32u) << "entry " << n;
  // Indices 249 and 536 are entries 250 and 537, whose cut keys end in a blank; entry 225 is
  // checked only for its length.
  EXPECT_TRUE(book[249].key.ends_with(" "));
  EXPECT_TRUE(book[536].key.ends_with(" "));
}

// The head of entry n (1-based) as the book stores it, in UTF-8 with the key
// written as `key`.
std::string DreamHead(std::size_t n, const std::string& key) {
  // Entries whose head has eight blanks after the key instead of nine, given as 1-based book
  // positions.
  static const std::set<std::size_t> kEightBlanks = {
      25,  50,  77,  80,  100, 102, 181, 182, 208, 219, 245, 256, 258, 264, 286,
      288, 293, 305, 308, 314, 327, 333, 334, 338, 339, 341, 346, 353, 354, 358,
      363, 367, 497, 515, 520, 542, 552, 573, 624, 677, 694, 721, 798, 817};
  // Builds a run of count blanks for the fixed heads below.
  auto blanks = [](std::size_t count) { return std::string(count, ' '); };
  // Heads in the Ч part stored whole. The result ignores key and may start with a blank, carry
  // words that are not in the key, or be blanks alone.
  static const std::map<std::size_t, std::string> kUnderChe = {
      {879, " Чай" + blanks(8)},   {880, blanks(9)},         {883, blanks(9)},
      {887, blanks(9)},            {888, "Чердак, мансарда" + blanks(9)},
      {889, blanks(9)},            {893, "Черти" + blanks(3)}, {896, "Число" + blanks(4)},
      {899, "Чулки" + blanks(5)},  {900, "Чума" + blanks(5)}};
  // A fixed head takes precedence over the blank-count rule.
  if (const auto it = kUnderChe.find(n); it != kUnderChe.end()) return it->second;
  // A key cut after a blank gets nine more: ten in a row.
  return key + std::string(kEightBlanks.count(n) ? 8 : 9, ' ');
}

TEST(DreamBookContent, ReadingsFollowTheLayout) {
  const auto& book = content::dreams;
  for (std::size_t i = 0; i < book.size(); ++i) {
    const auto& e = book[i];
    SCOPED_TRACE("entry " + std::to_string(i + 1) + " " + Utf8(e.key));
    // Only the second entry of a key standing twice stays empty.
    const bool repeat = i > 0 && book[i - 1].key == e.key;
    // The text is empty exactly when the key repeats the previous entry's, so a written repeat and
    // an empty first occurrence both fail.
    EXPECT_EQ(e.text.empty(), repeat);
    if (e.text.empty()) continue;
    EXPECT_EQ(ForbiddenByteFault(e.text), "");
    // DreamHead gets the UTF-8 key and the 1-based position, and the whole head is compared in the
    // book's encoding.
    const std::string head = Cp(DreamHead(i + 1, kDreamKeys[i]));
    ASSERT_TRUE(e.text.starts_with(head)) << "head: [" << Utf8(e.text.substr(0, head.size() + 10)) << "]";
    // Dream bodies take paragraph breaks of 3 to 5 blanks after a sentence end, and up to three
    // trailing blanks.
    EXPECT_EQ(BodyFault(e.text.substr(head.size()), 3, 5, 3), "");
    // 55 bytes is the shortest reading allowed, and entry 664 must be exactly that long.
    EXPECT_GE(e.text.size(), 55u);
    EXPECT_LT(e.text.size(), 5000u);
  }
  // The two fixed sizes of the book.
  EXPECT_EQ(book[0].text.size(), 318u);
  // ends_with(" ") without ends_with("  ") means exactly one trailing blank, narrower than the
  // three the body check allows.
  EXPECT_TRUE(book[0].text.ends_with(" ") && !book[0].text.ends_with("  ")) << "one blank at the end";
  // Index 663 is entry 664; its 55 bytes meet the lower bound above.
  EXPECT_EQ(book[663].text.size(), 55u);
}

TEST(DreamBookContent, HeadsOfTheExceptions) {
  // Entry 250's key already ends in a blank, so the nine added blanks make ten after the comma.
  EXPECT_EQ(DreamHead(250, "Документ, разрешение, лицензия, "),
            "Документ, разрешение, лицензия," + std::string(10, ' '));  // ten after the comma
  // Entry 25 is one of the eight-blank entries.
  EXPECT_EQ(DreamHead(25, "Апельсин"), "Апельсин" + std::string(8, ' '));
  // Entry 1 is in neither table and gets the usual nine.
  EXPECT_EQ(DreamHead(1, "Аборт"), "Аборт" + std::string(9, ' '));
  // Entry 880's fixed head is nine blanks alone, whatever key is passed.
  EXPECT_EQ(DreamHead(880, "Чайка"), std::string(9, ' '));
}

TEST(DreamBookContent, BodyRulesCatchFaults) {
  struct Case {
    const char* body;
    bool good;
  };
  // Each case is a body as it would follow a dream head, checked with the dream limits 3, 5 and 3.
  const Case cases[] = {
      {"Сон к удаче.  ", true},
      {"Сон к удаче.", true},
      {"Сон к удаче!    Второй абзац.   ", true},
      {"Сон \"к удаче.\"     Второй абзац. ", true},
      {"Сон к удаче.  Второй абзац.  ", false},     // two blanks inside
      {"Сон к удаче.      Второй абзац.  ", false},  // six blanks
      {"Сон к    удаче.  ", false},                  // break inside a sentence
      {"Сон к удаче.    ", false},                   // four blanks at the end
      {"Сон к удаче  ", false},                      // last sentence not closed
      {" Сон к удаче.  ", false},                    // head with a blank too many
  };
  for (const auto& c : cases) {
    // The message prints the UTF-8 literal of the failing case.
    EXPECT_EQ(BodyFault(Cp(c.body), 3, 5, 3).empty(), c.good) << c.body;
  }
}

TEST(DreamBookContent, SizesAgainstTargets) {
  // The repeated keys add to the empty count, since their second entries are never written.
  Tally all;
  for (const auto& e : content::dreams) all.Add(e.text);
  Report("dreams, whole book", all, 411000);
  std::printf("[ size     ] dreams: 4 second entries of repeated keys are never written\n");
  // The dream book must come within 5 percent of 411000 bytes, which is 20550 either way.
  EXPECT_NEAR(static_cast<double>(all.bytes), 411000.0, 0.05 * 411000);
}

// ---------------------------------------------------------------- both books

// Splits a reading into sentences with their blanks collapsed.
std::vector<std::string> Sentences(std::string_view text) {
  // cur collects the sentence being read, and out gets each finished one.
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A blank is dropped when it would start a sentence or follow another blank, so runs collapse
    // to one and leading blanks vanish.
    if (IsBlank(c) && (cur.empty() || IsBlank(cur.back()))) continue;
    cur += c;
    // A sentence ends at ., ! or ? only when a blank or the end of the text follows, so "др.-евр"
    // or "3.5" do not split.
    if (ClosesSentence(c) && (i + 1 == text.size() || IsBlank(text[i + 1]))) {
      out.push_back(cur);
      cur.clear();
    }
  }
  // A tail without closing punctuation is kept as its own sentence, possibly with one trailing
  // blank.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

TEST(BooksContent, NoLongSentenceStandsInTwoEntries) {
  // Maps each long sentence to the first "book n" label where it appeared, across both books.
  std::map<std::string, std::string> first_seen;  // sentence -> entry
  std::size_t repeats = 0;
  // scan runs on the names, then on the dreams, so a sentence found in both books is reported
  // against the name entry.
  auto scan = [&](const char* book, std::span<const content::Entry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The label is the book name and the 1-based entry, such as "dreams 12".
      const std::string where = std::string(book) + " " + std::to_string(i + 1);
      // own stops a sentence repeated inside one reading from counting against itself.
      std::set<std::string> own;
      for (auto& s : Sentences(entries[i].text)) {
        std::size_t words = 1;
        // Blanks are already collapsed, so words is the blank count plus one: "Раз два." counts 2.
        for (char c : s) words += IsBlank(c);
        // Sentences under eight words are skipped, so short stock phrases may repeat freely.
        if (words < 8 || !own.insert(s).second) continue;
        // emplace keeps the first location. fresh is false when another entry already had this
        // sentence, and it->second then names that entry.
        const auto [it, fresh] = first_seen.emplace(s, where);
        if (!fresh) {
          ++repeats;
          ADD_FAILURE() << where << " repeats a sentence of " << it->second << ": " << Utf8(s);
        }
      }
    }
  };
  scan("names", content::names);
  scan("dreams", content::dreams);
  // repeats counts every clash, and each clash is also reported on its own.
  EXPECT_EQ(repeats, 0u);
}

TEST(BooksContent, SentenceSplitter) {
  // The sample mixes a two-blank and a four-blank break, a single blank after "?" and a tail with
  // no closing mark.
  const auto s = Sentences(Cp("Раз два.  Три!    Четыре? Пять"));
  // There are four sentences, because the tail "Пять" without a closing mark counts as its own.
  ASSERT_EQ(s.size(), 4u);
  // The double blank after "Раз два." is dropped and does not start the next sentence.
  EXPECT_EQ(s[0], Cp("Раз два."));
  EXPECT_EQ(s[1], Cp("Три!"));
  EXPECT_EQ(s[3], Cp("Пять"));
}

}  // namespace
}  // namespace marivond
