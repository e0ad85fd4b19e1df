// Reading stored styles from orvw.los and the loaders' fall-back to the system style.
#include <algorithm>
#include <cstring>

#include "styles/stil_library.h"
#include "styles/stil_ranges.h"
#include "styles/stil_system.h"
#include "styles_fixture.h"

namespace {

class ReadStyleTest : public StylesTest {
  protected:
    // The current style of kind 2 named `name`, loaded as a symbol creator does.
    orvw::StilData loadLogElem(const std::string& name) {
        // The name goes through the settings slot because InitStil takes it from there. It must
        // leave room for its zero within the slot's 32 bytes.
        std::strcpy(settings().parStilObozn.names[2], name.c_str());
        orvw::StilData rec;
        orvw::InitStil(&rec, 2);
        orvw::LoadStilLogElem(&rec);
        return rec;
    }
    // The system style is recognised by its name together with its comment; the records built by
    // makeStil carry neither unless a test asks for the system name.
    void expectSystemStyle(const orvw::StilData& rec) {
        EXPECT_EQ(std::string(rec.name), systemName());
        EXPECT_EQ(std::string(rec.comment),
                  cp("Системный стиль логических элементов, инициализируемый по умолчанию."));
    }
    // In these tests kind 1 goes with a name that was not found, and kind 0 with a library that is
    // missing or damaged.
    void expectOneMessage(const char* utf8, int kind) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, cp(utf8));
        EXPECT_EQ(messages()[0].kind, kind);
    }
};

TEST_F(ReadStyleTest, StoredStyleIsReadWhole) {
    orvw::StilData stored = makeStil(2, cp("Узкий"), "stored");
    // Neither 7.5 nor 2 is among the system defaults of kind 2, so a loader that fell back or
    // skipped these fields would fail the byte comparison.
    std::strcpy(stored.logElem.pinPitch, "7.5");
    stored.logElem.pinTextFormat = 2;
    // A kind 0 style of the same name stands first, so matching by name alone would return the
    // wrong record.
    writeLibrary(fileOf(makeStil(0, cp("Узкий"), "kind 0"), stored));

    const orvw::StilData rec = loadLogElem(cp("Узкий"));
    EXPECT_EQ(bytesOf(&rec), bytesOf(&stored));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReadStyleTest, FirstOfTwoWithTheSameNameWins) {
    // Duplicates can occur in a real library, since AppendStilToLib accepts a name that is already
    // there.
    writeLibrary(fileOf(makeStil(2, "dup", "first"), makeStil(2, "dup", "second")));
    EXPECT_EQ(std::string(loadLogElem("dup").comment), "first");
}

TEST_F(ReadStyleTest, NamesCompareExactlyAndKindsApart) {
    writeLibrary(fileOf(makeStil(6, "same", "text"), makeStil(7, "same", "pin"),
                        makeStil(2, "Case", "upper")));
    // The record is built without a marker, so its comment can come from the file alone. Kinds 6
    // and 7 store the same name and must not be mixed up.
    orvw::StilData rec = makeStil(7, "same");
    orvw::LoadStilNomVyvod(&rec);
    EXPECT_EQ(std::string(rec.comment), "pin");
    rec = makeStil(6, "same");
    orvw::LoadStilDopTekst(&rec);
    EXPECT_EQ(std::string(rec.comment), "text");

    // "case" differs from the stored "Case" in one letter's case, which is enough for the style to
    // count as not found.
    expectSystemStyle(loadLogElem("case"));
    expectOneMessage("\"case\"\nЗаданный стиль не найден!", 1);
}

TEST_F(ReadStyleTest, UnknownKindsAreSkipped) {
    writeLibrary(
        fileOf(makeStil(9, "x", "nine"), makeStil(8, "x", "eight"), makeStil(2, "x", "two")));
    EXPECT_EQ(std::string(loadLogElem("x").comment), "two");
}

TEST_F(ReadStyleTest, LoaderReadsItsOwnKind) {
    writeLibrary(fileOf(makeStil(2, "x", "two"), makeStil(3, "x", "three")));
    orvw::StilData rec = makeStil(2, "x");  // a record of another kind handed to the loader
    orvw::LoadStilMikros(&rec);
    // The loader looks for its own kind whatever the record says, and the record leaves with that
    // kind.
    EXPECT_EQ(rec.kind, 3u);
    EXPECT_EQ(std::string(rec.comment), "three");
}

TEST_F(ReadStyleTest, NameWithoutZeroIsComparedWithinItsField) {
    // Both names fill all 32 bytes; the bytes after them (the comments) differ.
    orvw::StilData stored = makeStil(2, std::string(32, 'N'), "stored");
    // makeStil copies up to 32 name bytes, so this name has no zero. A comparison that ran on to a
    // zero would go into the comments, "stored" against an empty one, and miss the match.
    writeLibrary(fileOf(stored));
    orvw::StilData rec = makeStil(2, std::string(32, 'N'));
    EXPECT_TRUE(orvw::ReadStilFromLib(&rec));
    EXPECT_EQ(std::string(rec.comment), "stored");
}

TEST_F(ReadStyleTest, SystemNameNeverTouchesTheFile) {
    // The case without a file has to come first, because a library written by one pass stays for
    // the next. The second content is one byte longer than a record, and the third holds a style
    // under the system name; neither may cause a message or a read.
    for (const std::string& content : {std::string("missing"), std::string(1653, '\0'),
                                       fileOf(makeStil(2, systemName(), "stored"))}) {
        if (content != "missing") writeLibrary(content);
        orvw::StilData rec = makeStil(2, systemName());
        EXPECT_FALSE(orvw::ReadStilFromLib(&rec));
        EXPECT_TRUE(messages().empty());
    }
}

struct BrokenCase {
    const char* label;
    bool exists;
    std::size_t strayBytes;  // after one whole record
    const char* message;
};

// The case without a file comes first here too, as the later cases leave one behind. The lengths
// tried are 1652 + 1 and 1652 + 1651 = 3303 bytes, one more than a whole record and one less than
// two.
TEST_F(ReadStyleTest, MissingOrDamagedFileGivesTheSystemStyle) {
    const BrokenCase cases[] = {
        {"missing", false, 0, "НЕТ ФАЙЛА БИБЛИОТЕКИ СТИЛЕЙ!"},
        {"one stray byte", true, 1, "ОШИБКА В ФАЙЛЕ БИБЛИОТЕКИ СТИЛЕЙ!"},
        {"a record short", true, 1651, "ОШИБКА В ФАЙЛЕ БИБЛИОТЕКИ СТИЛЕЙ!"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        messages().clear();
        if (c.exists)
            writeLibrary(fileOf(makeStil(2, "x", "stored")) + std::string(c.strayBytes, 'z'));
        // Style "x" is intact in the first record, yet it is not used: a length that is not a
        // multiple of the record size rules out the whole file.
        expectSystemStyle(loadLogElem("x"));
        expectOneMessage(c.message, 0);
    }
}

TEST_F(ReadStyleTest, NoSystemFolderMeansNoFile) {
    orvw::fake::services().sysFolder.clear();
    expectSystemStyle(loadLogElem("x"));
    expectOneMessage("НЕТ ФАЙЛА БИБЛИОТЕКИ СТИЛЕЙ!", 0);
}

TEST_F(ReadStyleTest, NameNotFoundIsAWarningAndTheSlotKeepsIt) {
    writeLibrary(fileOf(makeStil(2, "other")));
    expectSystemStyle(loadLogElem(cp("Пропавший")));
    expectOneMessage("\"Пропавший\"\nЗаданный стиль не найден!", 1);
    // The fall-back changes the returned record but not the settings, so the user's choice is
    // still there if the style appears later. An empty slot is different: InitStil fills it with
    // the system name.
    EXPECT_EQ(std::string(settings().parStilObozn.names[2]), cp("Пропавший"));
}

// A stored number the style page would not have accepted makes the style unusable: the loader
// draws with the system style and tells that the file is damaged.
TEST_F(ReadStyleTest, StoredNumbersOutsideThePagesRangesGiveTheSystemStyle) {
    struct NumberCase {
        const char* label;
        const char* pinPitch;  // char[6]: up to five characters and the zero
        bool usable;
    };
    // The limits 2 and 20 are themselves accepted. "7,5" is refused although its leading number,
    // 7, lies in the range, so the form of the text matters as well as its value. The six digits
    // fill the field to its last byte and must be read without running past it.
    const NumberCase cases[] = {
        {"the least", "2", true},        {"the most", "20.00", true},
        {"a decimal", "7.5", true},      {"below", "1.99", false},
        {"above", "20.01", false},       {"an exponent", "1e300", false},
        {"a sign", "-5", false},         {"a comma", "7,5", false},
        {"empty reads as 0", "", false}, {"six digits, no zero", "777777", false},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.label);
        messages().clear();
        orvw::StilData stored = makeStil(2, "x", "stored");
        std::memcpy(stored.logElem.pinPitch, c.pinPitch,
                    std::min(std::strlen(c.pinPitch), sizeof stored.logElem.pinPitch));
        // The zero is written just when it fits: "20.00" gets it at index 5, while "777777" has no
        // room. Characters of the default value may remain behind the zero, which is harmless
        // because the record is compared with these same stored bytes.
        if (std::strlen(c.pinPitch) < sizeof stored.logElem.pinPitch)
            stored.logElem.pinPitch[std::strlen(c.pinPitch)] = 0;
        writeLibrary(fileOf(stored));
        const orvw::StilData rec = loadLogElem("x");
        if (c.usable) {
            EXPECT_EQ(bytesOf(&rec), bytesOf(&stored));
            EXPECT_TRUE(messages().empty());
        } else {
            expectSystemStyle(rec);
            expectOneMessage("ОШИБКА В ФАЙЛЕ БИБЛИОТЕКИ СТИЛЕЙ!", 0);
        }
    }
}

// Every system style keeps its numbers within the ranges, so it is never refused itself.
TEST_F(ReadStyleTest, SystemStylesLieWithinTheRanges) {
    // A system style that failed this check would leave the loaders without a usable fall-back.
    for (std::uint32_t kind = 0; kind < orvw::kStilKindCount; ++kind) {
        SCOPED_TRACE(kind);
        orvw::StilData rec;
        orvw::FillSystemStil(&rec, kind);
        EXPECT_TRUE(orvw::StilValuesInRange(rec));
    }
}

}  // namespace
