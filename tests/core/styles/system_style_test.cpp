// The system style of every kind, checked byte by byte against the defaults of each kind: every
// named field at its offset, and zero in every byte that no field names.
#include <cstring>
#include <functional>
#include <vector>

#include "styles/stil_library.h"
#include "styles_fixture.h"

namespace {

// One expected value at a byte offset. The type decides which member counts: text for Text, value
// for the three numeric types. Size is used for all of them to mark the bytes as covered.
struct Field {
    enum Type { Text, Byte, Word, Real } type;
    std::size_t at;
    std::size_t size;  // bytes the field covers
    std::string text;  // Text: the expected content (Windows-1251), zero-filled to `size`
    double value = 0;  // Byte, Word, Real
};

// The size counts bytes after conversion to Windows-1251, where a Cyrillic letter takes one byte
// and not the two it has in UTF-8.
Field text(std::size_t at, std::size_t size, const char* utf8) {
    return {Field::Text, at, size, cp(utf8)};
}
Field byte(std::size_t at, double v) {
    return {Field::Byte, at, 1, {}, v};
}
Field word(std::size_t at, double v) {
    return {Field::Word, at, 4, {}, v};
}
Field real(std::size_t at, double v) {
    return {Field::Real, at, 8, {}, v};
}

// The settings the blocks take their font from; not the fake's defaults, so that taking them
// from anywhere else shows.
const char* const kFont = "Arial Narrow";
// Like the font name, this value is placed in the settings by SetUp and must turn up in every font
// block.
constexpr std::uint32_t kColour = 0x00112233;
constexpr std::uint8_t kOwnFont = 1;

// The parts of a font block that vary between kinds. The own-font flag has an offset of its own
// because it lies outside the 328 bytes of the block, among the flags behind the last one.
struct Block {
    std::size_t at;
    const char* title;
    double height, narrowing;
    int align;
    double above, below, left, right;
    std::size_t ownFontAt;
};

// Turns a block into fields at offsets relative to its start. For the block at 292 the title
// begins at 292, the height at 420, the font name at 444, the colour at 572 and the right margin
// at 612, which ends at 620, where a second block would start. Bytes 144 to 151 and 288 to 295 of
// the block are not named, so expectRecord demands zero there.
void addBlock(std::vector<Field>& f, const Block& b) {
    f.push_back(text(b.at, 128, b.title));
    f.push_back(real(b.at + 128, b.height));
    f.push_back(real(b.at + 136, b.narrowing));
    f.push_back(text(b.at + 152, 128, kFont));
    f.push_back(word(b.at + 280, kColour));
    f.push_back(byte(b.at + 284, b.align));
    f.push_back(byte(b.at + 285, 0));  // bold
    f.push_back(byte(b.at + 286, 1));  // italic
    f.push_back(byte(b.at + 287, 0));  // underline
    f.push_back(real(b.at + 296, b.above));
    f.push_back(real(b.at + 304, b.below));
    f.push_back(real(b.at + 312, b.left));
    f.push_back(real(b.at + 320, b.right));
    f.push_back(byte(b.ownFontAt, kOwnFont));
}

// What one kind adds to the head that all kinds share; a kind without fonts has an empty block
// list.
struct KindCase {
    std::uint32_t kind;
    const char* comment;
    std::vector<Block> blocks;
    std::vector<Field> fields;
};

// The offsets can be checked by adding up: kind 3 has four blocks from 292 on, 292 + 4 * 328 =
// 1604, which is where its own-font flags begin, and its last flag at 1651 is the last byte of the
// record. A change to the record layout has to be repeated here by hand.
std::vector<KindCase> kindCases() {
    return {
        {0,
         "Системный стиль клеммы, инициализируемый по умолчанию.",
         {},
         {text(292, 6, "2.00"), text(298, 6, "2.00"), text(304, 6, "2.00"), text(310, 6, "2.00"),
          text(316, 6, "2.00"), byte(322, 1)}},
        {1,
         "Системный стиль таблицы разъема, инициализируемый по умолчанию.",
         {{292, "Шрифт заголовка таблицы разъема", 5.0, 1.0, 1, 1.5, 1.5, 0.5, 0.5, 948},
          {620, "Шрифт строк таблицы разъема", 5.0, 1.0, 0, 1.5, 1.5, 0.5, 0.5, 949}},
         {text(950, 6, "10.00"), text(956, 6, "10.00"), byte(962, 0), byte(963, 0), word(964, 1)}},
        {2,
         "Системный стиль логических элементов, инициализируемый по умолчанию.",
         {{292, "Шрифт номеров входов логического элемента", 3.5, 1.0, 2, 0.5, 0.5, 0.0, 0.5, 948},
          {620, "Шрифт функции логического элемента", 5.0, 1.0, 0, 2.0, 2.0, 2.0, 2.0, 949}},
         {text(950, 6, "5.00"), text(956, 6, "5.00"), text(962, 6, "5.00"), text(968, 6, "15.00"),
          text(974, 6, "2.4"), byte(980, 1), byte(981, 0), byte(982, 0), byte(983, 0)}},
        {3,
         "Системный стиль микросхем, инициализируемый по умолчанию.",
         {{292, "Шрифт номеров входов микросхем", 3.5, 1.0, 2, 0.5, 0.5, 0.0, 0.5, 1604},
          {620, "Шрифт меток входов микросхем", 3.5, 1.0, 0, 0.0, 0.0, 0.5, 0.5, 1605},
          {948, "Шрифт функции микросхемы", 5.0, 1.0, 0, 2.0, 2.0, 2.0, 2.0, 1606},
          {1276, "Шрифт обозначения микросхемы", 4.0, 1.0, 0, 10.0, 10.0, 2.0, 2.0, 1607}},
         {text(1608, 6, "5.00"), text(1614, 6, "5.00"), text(1620, 6, "5.00"),
          text(1626, 6, "15.00"), text(1632, 6, "7.50"), text(1638, 6, "2.4"), byte(1644, 0),
          byte(1645, 0), byte(1646, 0), byte(1647, 0), byte(1648, 1), byte(1649, 1), byte(1650, 0),
          byte(1651, 0)}},
        // The flags of kind 4 lie after minNarrowing, at 968..976.
        {4,
         "Системный стиль позиционного обозначения, инициализируемый по умолчанию.",
         {{292, "Шрифт позиционного обозначения", 5.0, 1.0, 0, 0, 0, 0, 0, 948},
          {620, "Шрифт номинала", 3.5, 1.0, 0, 0, 0, 0, 0, 949}},
         {text(950, 6, "1.0"), text(956, 6, "5.0"), text(962, 6, "0.75"), byte(968, 0),
          byte(969, 0), byte(970, 0), byte(971, 0), byte(972, 1), byte(973, 1), byte(974, 1),
          byte(975, 0), byte(976, 1)}},
        {5,
         "Системный стиль перечня элементов, инициализируемый по умолчанию.",
         {},
         {text(292, 6, "0.75"), text(298, 3, "2"), text(301, 3, "0"), text(304, 3, "1"),
          byte(307, 0), byte(308, 1), byte(309, 0), byte(310, 0), byte(311, 0)}},
        {6,
         "Системный стиль дополнительного текста, инициализируемый по умолчанию.",
         {{292, "Шрифт дополнительного текста", 5.0, 1.0, 0, 0.0, 1.0, 0, 0, 620}},
         {}},
        {7,
         "Системный стиль номеров выводов, инициализируемый по умолчанию.",
         {{292, "Шрифт номера вывода", 3.5, 1.0, 0, 0, 0, 0, 0, 620}},
         {text(621, 6, "1.0"), text(627, 6, "5.0"), text(633, 6, "0.75"), byte(639, 0),
          byte(640, 0), byte(641, 0), byte(642, 0), byte(643, 0)}},
    };
}

void expectRecord(const orvw::StilData& rec, const std::vector<Field>& fields) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
    // Remembers which bytes some field covers; the loop at the end checks all the others for zero.
    std::vector<bool> named(1652, false);
    for (const Field& f : fields) {
        for (std::size_t i = 0; i < f.size; ++i) named[f.at + i] = true;
        switch (f.type) {
            case Field::Text: {
                std::string want = f.text;
                // Padding to the full field size makes the comparison cover the bytes behind the
                // text too, so leftovers after the terminating zero are caught.
                want.resize(f.size, '\0');
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + f.at), f.size), want)
                    << "text at " << f.at;
                break;
            }
            case Field::Byte:
                EXPECT_EQ(bytes[f.at], f.value) << "byte at " << f.at;
                break;
            case Field::Word: {
                std::uint32_t v;
                // Copied out because a field at an arbitrary offset cannot be read through a cast
                // pointer without alignment and aliasing trouble.
                std::memcpy(&v, bytes + f.at, 4);
                EXPECT_EQ(v, f.value) << "u32 at " << f.at;
                break;
            }
            case Field::Real: {
                double v;
                std::memcpy(&v, bytes + f.at, 8);
                // Exact comparison works because all the expected reals, such as 0.5, 1.5 and 3.5,
                // are represented exactly in binary.
                EXPECT_EQ(v, f.value) << "f64 at " << f.at;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (!named[i]) {
            EXPECT_EQ(bytes[i], 0) << "unnamed byte " << i;
        }
    }
}

// Indexed by kind, so the order of the entries must follow the kind numbers 0 to 7. The table
// loader also needs a column vector; the lambda supplies one and drops it, as the columns have
// their own test below.
const std::function<void(orvw::StilData*)> kLoaders[8] = {
    orvw::LoadStilKlemma,
    [](orvw::StilData* r) {
        orvw::TablRazColumns c;
        orvw::LoadStilTablRazem(r, &c);
    },
    orvw::LoadStilLogElem,
    orvw::LoadStilMikros,
    orvw::LoadStilPozOboz,
    orvw::LoadStilPerechen,
    orvw::LoadStilDopTekst,
    orvw::LoadStilNomVyvod,
};

class SystemStyleTest : public StylesTest {
  protected:
    void SetUp() override {
        // The base call comes first because it resets the services and would wipe the font
        // settings made after it.
        StylesTest::SetUp();
        auto& font = settings().parTextObNoStil;
        // The whole field is cleared so that the rest of a longer default name cannot reach the
        // records and upset the byte comparison.
        std::memset(font.fontName, 0, sizeof font.fontName);
        std::strcpy(font.fontName, kFont);
        font.colour = kColour;
        font.ownFont = kOwnFont;
    }
};

TEST_F(SystemStyleTest, EveryKindHasItsDefaultsAtTheirOffsetsAndZeroElsewhere) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The head common to all kinds: the kind in bytes 0 to 3, the name in 4 to 35 and the
        // comment in 36 to 291. Fields of the single kinds start at 292.
        std::vector<Field> fields = {word(0, c.kind), text(4, 32, "Системный библиотеки ORV"),
                                     text(36, 256, c.comment)};
        for (const Block& b : c.blocks) addBlock(fields, b);
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());

        // A record full of other bytes shows that the fill leaves nothing behind.
        orvw::StilData rec;
        std::memset(&rec, 0xA5, sizeof rec);
        // The slots are empty after the reset, so InitStil names the system style, and the loader
        // then fills in the rest without looking in the library.
        orvw::InitStil(&rec, c.kind);
        kLoaders[c.kind](&rec);
        expectRecord(rec, fields);
    }
    // The system style is built in code: the file is never created for it.
    EXPECT_FALSE(libraryExists());
    // No library exists here, yet nothing is reported, because the system name is never looked up
    // in the file.
    EXPECT_TRUE(messages().empty());
}

TEST_F(SystemStyleTest, ConnectorTableHasOneDefaultColumn) {
    orvw::StilData rec;
    orvw::InitStil(&rec, 1);
    orvw::TablRazColumns columns;
    // A column left from earlier use must be gone after loading; if the loader merely added its
    // own, the count below would be 2.
    columns.Add(orvw::TDataTablRaz("old", "1", 0, 0, 0, 0));
    orvw::LoadStilTablRazem(&rec, &columns);
    ASSERT_EQ(columns.GetItemsInContainer(), 1);
    const orvw::TDataTablRaz& c = columns[0];
    EXPECT_EQ(c.nameText(), cp("Конт."));
    EXPECT_EQ(c.widthText(), "10.00");
    EXPECT_EQ(c.headerType, 0);
    // The default column has a width text of "10.00" but measures itself automatically, so that
    // text takes effect once automatic width is turned off.
    EXPECT_EQ(c.autoWidth, 1);
    EXPECT_EQ(c.textAlign, 1);
    EXPECT_EQ(c.columnType, 1);
    EXPECT_TRUE(c.cells.empty());
}

}  // namespace
