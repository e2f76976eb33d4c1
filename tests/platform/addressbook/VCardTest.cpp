/*
 * Checks that VCard writes a person as a vCard, reads cards from this and other programs into
 * PersonData, and updates a stored card by rewriting only the lines of fields that changed. Round
 * trips push awkward text through every field and label. Exact-output tests pin down escaping,
 * folding and parameter quoting. Update tests start from cards with lines the reader skips or
 * cannot parse, and expect those lines kept byte for byte. VCardSyntax's component splitting is
 * checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/addressbook/VCard.h"
#include "platform/addressbook/VCardSyntax.h"

using namespace addressbook;

namespace {

// An address map with all four components present, even when some are empty strings.
QVariantMap address(const QString& street, const QString& city, const QString& zip, const QString& country) {
    return {{kAddressStreetKey, street},
            {kAddressCityKey, city},
            {kAddressZipKey, zip},
            {kAddressCountryKey, country}};
}

QVariantMap instantMessage(const QString& service, const QString& username) {
    return {{kInstantMessageServiceKey, service}, {kInstantMessageUsernameKey, username}};
}

// A person holding the text in every field that can carry one, and the label text as a label and as
// a messaging service, both of which travel as parameter values.
PersonData personHolding(const QString& text, const QString& label) {
    PersonData person;
    for (Property property :
         {Property::FirstName, Property::LastName, Property::Organization, Property::Note})
        person.setText(property, text);
    // The label goes on the second phone, which the round-trip test reads back at index 1.
    person.setMultiValue(Property::Phone, {{kMobileLabel, text}, {label, QStringLiteral("+47 22 33 44 55")}});
    person.setMultiValue(Property::Email, {{kWorkLabel, text}});
    person.setMultiValue(Property::Url, {{kHomePageLabel, text}});
    person.setMultiValue(Property::Address, {{kHomeLabel, address(text, text, text, text)}});
    // The label text also becomes the messaging service, so it travels as a parameter value too.
    person.setMultiValue(Property::InstantMessage, {{QString(), instantMessage(label, text)}});
    return person;
}

// Whether every carriage return and line feed in the text is one of its CRLF line ends.
bool breaksOnlyAtLineEnds(const QByteArray& text) {
    // Each CRLF counts once in every tally, so any lone CR or LF makes the counts differ. For
    // example, "a\r\nb\n" holds two LFs but only one CRLF.
    return text.count('\r') == text.count("\r\n") && text.count('\n') == text.count("\r\n");
}

// readFromParameter is what a label or service reads back as, when that differs from the text. The
// field values themselves must read back unchanged.
struct AwkwardText {
    const char* name;
    QString text;
    std::optional<QString> readFromParameter = {}; // when a parameter value gives back other text
};

class VCardRoundTripTest : public testing::TestWithParam<AwkwardText> {};

} // namespace

// The card is written with the text as its label, but compared with a person whose label and
// service are readFromParameter, because a parameter value cannot carry every kind of line break.
TEST_P(VCardRoundTripTest, EveryFieldReadsBackIntact) {
    const QString& text = GetParam().text;
    const QString label = GetParam().readFromParameter.value_or(text);
    const QByteArray written = VCard::write(personHolding(text, text));
    const std::optional<PersonData> read = VCard::read(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == personHolding(text, label));
    EXPECT_EQ(read->text(Property::Note), text);
    EXPECT_EQ(read->multiValue(Property::Phone)->at(1).label, label);
    // No CR or LF from the text may appear raw in the card, or it would end a line early.
    EXPECT_TRUE(breaksOnlyAtLineEnds(written)) << written.left(400).toStdString();
}

// Parameter values code line feeds alone: every other line break comes back as one, CRLF as one.
INSTANTIATE_TEST_SUITE_P(
    Values, VCardRoundTripTest,
    testing::Values(AwkwardText{"LineBreaks", QStringLiteral("first\nsecond\r\nthird\r\r\nfourth\n\rfifth\r"),
                                QStringLiteral("first\nsecond\nthird\n\nfourth\n\nfifth\n")},
                    AwkwardText{"Separators", QStringLiteral("a;b,c:d\\e\\nf \"quoted\" ^caret^ =")},
                    AwkwardText{"NonAscii", QStringLiteral("Ærlige Østlandske Ålesund – 日本語 😀")},
                    AwkwardText{"EdgeBlanks", QStringLiteral("  \tpadded\t  ")},
                    AwkwardText{"VCardSyntax",
                                QStringLiteral("END:VCARD\nBEGIN:VCARD\n item1.TEL;TYPE=cell:1")},
                    AwkwardText{"OneMegabyte", QStringLiteral("Ø;,\\\n😀x").repeated(1024 * 1024 / 12)}),
    [](const testing::TestParamInfo<AwkwardText>& info) { return std::string(info.param.name); });

TEST(VCardTest, ImageBytesAndEmptyFieldsReadBackIntact) {
    PersonData person;
    // With i*7 mod 256 the first 256 bytes take every byte value, since 7 and 256 share no factor,
    // and zero bytes are included. The image is 70000 bytes long, and every other field is left
    // unset.
    QByteArray image(70000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 % 256);
    person.setImageData(image);
    const std::optional<PersonData> read = VCard::read(VCard::write(person));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->imageData(), image);
    // isNull, not isEmpty: an unset text must not come back as an empty string, and an unset
    // multi-value must not come back as an empty list.
    EXPECT_TRUE(read->text(Property::FirstName).isNull());
    EXPECT_FALSE(read->multiValue(Property::Phone).has_value());
    EXPECT_TRUE(*read == person);
}

// The characters of "aø😀" take 1, 2 and 4 UTF-8 bytes, so a fold cut blindly at 75 octets would
// often split one. Every physical line must fit in 75 octets and decode without replacement
// characters.
TEST(VCardTest, LinesAreFoldedAtSeventyFiveOctetsBetweenCharacters) {
    PersonData person;
    person.setText(Property::Note, QStringLiteral("aø😀").repeated(200));
    const QByteArray written = VCard::write(person);
    ASSERT_TRUE(written.endsWith("\r\n"));
    // chopped(2) drops the final CRLF so the split leaves no empty last piece. The CR left on each
    // piece is removed next.
    for (const QByteArray& line : written.chopped(2).split('\n')) {
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        EXPECT_LE(content.size(), 75);
        EXPECT_FALSE(QString::fromUtf8(content).contains(QChar::ReplacementCharacter))
            << content.toStdString();
    }
}

// FN is made from the first and last names. N puts the last name first and keeps its empty slots.
// A label with a TYPE value, such as cell or work, is written as TYPE, while main becomes a quoted
// X-LABEL. TEL lines carry VALUE=text, and the note escapes commas, semicolons, backslashes and
// line feeds.
TEST(VCardTest, WritesVersionFourWithEscapedTextAndLabelParameters) {
    PersonData person;
    person.setText(Property::FirstName, QStringLiteral("Kari"));
    person.setText(Property::LastName, QStringLiteral("Nordmann"));
    person.setText(Property::Note, QStringLiteral("a,b;c\\d\ne"));
    person.setMultiValue(Property::Phone,
                         {{kMobileLabel, QStringLiteral("+4791234567")}, {kMainLabel, QStringLiteral("22")}});
    person.setMultiValue(Property::Address,
                         {{kWorkLabel, address(QStringLiteral("Storgata 1"), QStringLiteral("Oslo"),
                                               QStringLiteral("0150"), QString())}});
    person.setMultiValue(Property::InstantMessage, {{QString(), instantMessage(kInstantMessageServiceFacebook,
                                                                               QStringLiteral("kari"))}});
    // ADR fills the street, locality and postal-code slots, third, fourth and sixth of seven, and
    // leaves the empty country as the last empty slot.
    const QByteArray expected = "BEGIN:VCARD\r\n"
                                "VERSION:4.0\r\n"
                                "FN:Kari Nordmann\r\n"
                                "N:Nordmann;Kari;;;\r\n"
                                "TEL;VALUE=text;TYPE=cell:+4791234567\r\n"
                                "TEL;VALUE=text;X-LABEL=\"main\":22\r\n"
                                "ADR;TYPE=work:;;Storgata 1;Oslo;;0150;\r\n"
                                "IMPP;X-SERVICE-TYPE=\"Facebook\":kari\r\n"
                                "NOTE:a\\,b\\;c\\\\d\\ne\r\n"
                                "END:VCARD\r\n";
    EXPECT_EQ(VCard::write(person), expected);
}

// Reading is lenient: it accepts a lower-case begin:vcard, bare LF line ends, a group prefix, and
// a continuation line starting with a tab that joins "+47 22 " and "33 44 55". In TYPE=voice,HOME
// the label comes from HOME. Caret codes in a quoted parameter decode, so pri^'vate^n^^ gives
// pri"vate, a line feed and ^. \N is a line break, and unknown properties are skipped.
TEST(VCardTest, ReadsFoldedLinesGroupsAndParameterForms) {
    const QByteArray text = "begin:vcard\n"
                            "VERSION:4.0\n"
                            "item1.TEL;TYPE=voice,HOME:+47 22 \n"
                            "\t33 44 55\n"
                            "EMAIL;X-LABEL=\"pri^'vate^n^^\":kari@example.no\n"
                            "ORG:Firma\\, AS;Avdeling\n"
                            "NOTE:line\\Nnext\n"
                            "X-UNKNOWN:ignored\n"
                            "END:VCARD\n";
    const std::optional<PersonData> person = VCard::read(text);
    ASSERT_TRUE(person.has_value());
    EXPECT_EQ(person->multiValue(Property::Phone),
              MultiValue({{kHomeLabel, QStringLiteral("+47 22 33 44 55")}}));
    EXPECT_EQ(person->multiValue(Property::Email),
              MultiValue({{QStringLiteral("pri\"vate\n^"), QStringLiteral("kari@example.no")}}));
    // ORG keeps only its first component, unescaped, so the department after the semicolon is not
    // part of Organization.
    EXPECT_EQ(person->text(Property::Organization), QStringLiteral("Firma, AS"));
    EXPECT_EQ(person->text(Property::Note), QStringLiteral("line\nnext"));
}

// Another program's parameter value keeps a caret before any character but n, ^ and ', as other
// readers show it; a raw carriage return in one reads as the line feed that this writer gives back.
TEST(VCardTest, KeepsUnknownCaretCodesAndReadsRawCarriageReturnsAsLineFeeds) {
    const std::optional<PersonData> person = VCard::read("BEGIN:VCARD\r\n"
                                                         "TEL;X-LABEL=\"a^rb^Nc^x^\":22\r\n"
                                                         "EMAIL;X-LABEL=\"one\rtwo\":kari@example.no\r\n"
                                                         "END:VCARD\r\n");
    ASSERT_TRUE(person.has_value());
    // Only a lower-case ^n is a line feed, so ^r, ^N, ^x and the trailing lone ^ all stay as
    // written.
    EXPECT_EQ(person->multiValue(Property::Phone)->at(0).label, QStringLiteral("a^rb^Nc^x^"));
    EXPECT_EQ(person->multiValue(Property::Email)->at(0).label, QStringLiteral("one\ntwo"));
}

// An empty input, plain text, a card without END, one without BEGIN, and ten bytes that are not
// UTF-8 (the explicit length keeps the NUL) all read as no person.
TEST(VCardTest, RefusesTextThatIsNoVCard) {
    for (const QByteArray& text :
         {QByteArray(), QByteArray("hello"), QByteArray("BEGIN:VCARD\r\nFN:x\r\n"),
          QByteArray("FN:x\r\nEND:VCARD\r\n"), QByteArray("\xff\xfe\x00garbage", 10)})
        EXPECT_FALSE(VCard::read(text).has_value()) << text.toStdString();
}

// ---- Updating a stored card ----

// A card another program wrote, with lines this one does not read: a property it does not know, a
// labelling line of a group, a number whose line does not parse, a picture it cannot show, a folded
// line and a note that is no UTF-8.
const QByteArray kWrittenElsewhere =
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "FN:Dr. Kari Nordmann\r\n"
    "N:Nordmann;Kari;Marie;Dr.;\r\n"
    "BDAY:19800101\r\n"
    "item1.TEL;TYPE=cell,pref:+47 912 34 567\r\n"
    "item1.X-ABLabel:Mobil\r\n"
    "TEL;TYPE=\"cell:99 88 77 66\r\n"
    "TEL;VALUE=text;TYPE=home:22 33 44 55\r\n"
    "PHOTO;MEDIATYPE=image/jpeg:https://example.test/kari.jpg\r\n"
    "NOTE:Ugyldig \xff UTF-8\r\n"
    "X-LONG:A long unknown line that is folded because a line may hold at most\r\n"
    "  seventy-five octets\r\n"
    "END:VCARD\r\n";

// change is a plain function pointer, so captureless lambdas can fill the table.
struct CardUpdate {
    const char* name;
    void (*change)(PersonData& person);
    // The card as updated: the stored one with these lines replaced (an empty one: dropped).
    QList<std::pair<QByteArray, QByteArray>> lines;
};

class VCardUpdateTest : public testing::TestWithParam<CardUpdate> {};

// Only the listed lines may differ from the stored card. The date, the group's label line, the
// unparsable TEL line, the linked photo, the non-UTF-8 note and the folded unknown line must all
// come back byte for byte. The result must also still read back as the changed person.
TEST_P(VCardUpdateTest, RewritesTheLinesOfChangedFieldsOnlyAndReadsBackAsThePerson) {
    std::optional<PersonData> person = VCard::read(kWrittenElsewhere);
    ASSERT_TRUE(person.has_value());
    GetParam().change(*person);
    QByteArray expected = kWrittenElsewhere;
    for (const auto& [stored, updated] : GetParam().lines) {
        // Guards against a pair that matches nothing, which would leave the expected card
        // unchanged and hide the failure.
        ASSERT_TRUE(expected.contains(stored)) << stored.toStdString();
        expected.replace(stored, updated);
    }

    // update works from the stored card's bytes, not from a fresh write, which is how lines the
    // reader dropped survive.
    const QByteArray updated = VCard::update(kWrittenElsewhere, *person);

    EXPECT_EQ(updated, expected);
    EXPECT_TRUE(VCard::read(updated) == person);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, VCardUpdateTest,
    testing::Values(
        CardUpdate{"Nothing", [](PersonData&) {}, {}},
        CardUpdate{"FirstName",
                   [](PersonData& person) { person.setText(Property::FirstName, QStringLiteral("Kristin")); },
                   {{"FN:Dr. Kari Nordmann\r\n", "FN:Kristin Nordmann\r\n"},
                    {"N:Nordmann;Kari;Marie;Dr.;\r\n", "N:Nordmann;Kristin;Marie;Dr.;\r\n"}}},
        CardUpdate{
            "AddedNumber",
            [](PersonData& person) {
                // The new number is written right after the last existing TEL line that was read,
                // not just before END.
                MultiValue phones = *person.multiValue(Property::Phone);
                phones.append({kWorkLabel, QStringLiteral("+47 22 00 00 00")});
                person.setMultiValue(Property::Phone, phones);
            },
            {{"TEL;VALUE=text;TYPE=home:22 33 44 55\r\n",
              "TEL;VALUE=text;TYPE=home:22 33 44 55\r\nTEL;VALUE=text;TYPE=work:+47 22 00 00 00\r\n"}}},
        CardUpdate{"SwappedNumbers",
                   [](PersonData& person) {
                       // Swapping puts the home line where the first number stood and rewrites the
                       // mobile number plainly, without its group or pref. The group's label line
                       // and the unparsable TEL line stay where they were.
                       const MultiValue phones = *person.multiValue(Property::Phone);
                       person.setMultiValue(Property::Phone, {phones.at(1), phones.at(0)});
                   },
                   {{"TEL;VALUE=text;TYPE=home:22 33 44 55\r\n", ""},
                    {"item1.TEL;TYPE=cell,pref:+47 912 34 567\r\n",
                     "TEL;VALUE=text;TYPE=home:22 33 44 55\r\nTEL;VALUE=text;TYPE=cell:+47 912 34 567\r\n"}}},
        CardUpdate{"RemovedNumber",
                   [](PersonData& person) {
                       // Keeping only the second (home) number drops just the first number's line.
                       // The item1.X-ABLabel line stays.
                       person.setMultiValue(Property::Phone, {person.multiValue(Property::Phone)->at(1)});
                   },
                   {{"item1.TEL;TYPE=cell,pref:+47 912 34 567\r\n", ""}}},
        CardUpdate{"ClearedNote",
                   [](PersonData& person) { person.setText(Property::Note, QString()); },
                   {{"NOTE:Ugyldig \xff UTF-8\r\n", ""}}},
        CardUpdate{"NewPicture",
                   [](PersonData& person) { person.setImageData("png"); },
                   {{"PHOTO;MEDIATYPE=image/jpeg:https://example.test/kari.jpg\r\n",
                     "PHOTO:data:image/png;base64,cG5n\r\n"}}},
        CardUpdate{
            "FirstEmail",
            [](PersonData& person) {
                // The card had no EMAIL, so the new line goes just before END:VCARD.
                person.setMultiValue(Property::Email, {{kWorkLabel, QStringLiteral("kari@example.test")}});
            },
            {{"END:VCARD\r\n", "EMAIL;TYPE=work:kari@example.test\r\nEND:VCARD\r\n"}}}),
    [](const testing::TestParamInfo<CardUpdate>& info) { return std::string(info.param.name); });

// Lines of vCard 2.1, 3.0 and 4.0 cards rewritten by an edit keep the parameters that say what the line
// is and lose those that describe the stored value's form, which no longer hold of the new plain text.
struct RewrittenLines {
    const char* name;
    QByteArray stored;
    Property property;
    // The whole expected body between BEGIN and END, including lines that must stay as they were.
    QByteArray rewritten;
    const char* text = "Ny"; // the property's new text
};

class VCardRewrittenLineTest : public testing::TestWithParam<RewrittenLines> {};

// Shared by both instantiations, so each case is named after its name field.
std::string rewrittenLinesName(const testing::TestParamInfo<RewrittenLines>& info) {
    return info.param.name;
}

// Encodings (QUOTED-PRINTABLE, BASE64, b), a CHARSET other than UTF-8, a VALUE other than text,
// MEDIATYPE and the old name's SORT-AS are dropped. TYPE, a bare HOME, LANGUAGE, PREF, ALTID, PID
// and X- parameters are kept, even when quoted with a semicolon inside. CHARSET=utf-8 with
// ENCODING=8BIT and VALUE=text still describes plain text, so it stays.
TEST_P(VCardRewrittenLineTest, KeepsOnlyTheParametersThatHoldOfTheNewValue) {
    const QByteArray card = "BEGIN:VCARD\r\n" + GetParam().stored + "END:VCARD\r\n";
    std::optional<PersonData> person = VCard::read(card);
    ASSERT_TRUE(person.has_value());
    // Only this one property's text changes. In the sort-string case a new last name also rewrites
    // FN, to "Kari Ny".
    person->setText(GetParam().property, QString::fromUtf8(GetParam().text));

    const QByteArray updated = VCard::update(card, *person);

    EXPECT_EQ(updated, "BEGIN:VCARD\r\n" + GetParam().rewritten + "END:VCARD\r\n");
    // The rewritten card must also read back as the edited person, so the kept parameters must not
    // change how the line is read.
    EXPECT_TRUE(VCard::read(updated) == person);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, VCardRewrittenLineTest,
    testing::Values(
        RewrittenLines{"QuotedPrintable", "NOTE;ENCODING=QUOTED-PRINTABLE:Gammel=0D=0Amerknad\r\n",
                       Property::Note, "NOTE:Ny\r\n"},
        RewrittenLines{"UnnamedEncodingAndOtherCharset",
                       "NOTE;HOME;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Gammel=E6\r\n", Property::Note,
                       "NOTE;HOME:Ny\r\n"},
        RewrittenLines{"Base64WithLanguage",
                       "FN;ENCODING=b:RmlybWE=\r\nitem2.ORG;LANGUAGE=nb;ENCODING=BASE64:RmlybWE=\r\n",
                       Property::Organization, "FN:Ny\r\nitem2.ORG;LANGUAGE=nb:Ny\r\n"},
        RewrittenLines{"PlainUtf8TextHolds", "NOTE;CHARSET=\"utf-8\";ENCODING=8BIT;VALUE=text:Gammel\r\n",
                       Property::Note, "NOTE;CHARSET=\"utf-8\";ENCODING=8BIT;VALUE=text:Ny\r\n"},
        RewrittenLines{"OtherValueTypeAndMediaType",
                       "NOTE;VALUE=uri;MEDIATYPE=text/html:https://x.test/n\r\n", Property::Note,
                       "NOTE:Ny\r\n"},
        RewrittenLines{
            "SortStringsOfTheOldName",
            "FN:Kari Nordmann\r\n"
            "N;SORT-AS=\"Nordmann,Kari\";TYPE=x;PREF=1;ALTID=1;PID=1.1;X-OWN=\"a;b\":Nordmann;Kari;;;\r\n",
            Property::LastName,
            "FN:Kari Ny\r\nN;TYPE=x;PREF=1;ALTID=1;PID=1.1;X-OWN=\"a;b\":Ny;Kari;;;\r\n"}),
    rewrittenLinesName);

// vCard 2.1 readers take a value as ASCII unless its line names another character set, so a line of
// a 2.1 card written anew with other text declares UTF-8, and the line of a new field too. Cards of
// 3.0 and 4.0 are UTF-8 throughout.
INSTANTIATE_TEST_SUITE_P(
    Charsets, VCardRewrittenLineTest,
    testing::Values(RewrittenLines{"Version21",
                                   "VERSION:2.1\r\nNOTE;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Gammel=E6\r\n",
                                   Property::Note, "VERSION:2.1\r\nNOTE;CHARSET=UTF-8:Ærlig\r\n", "Ærlig"},
                    RewrittenLines{"Version21NewField", "VERSION:2.1\r\nFN:Kari\r\n", Property::Note,
                                   "VERSION:2.1\r\nFN:Kari\r\nNOTE;CHARSET=UTF-8:Ærlig\r\n", "Ærlig"},
                    RewrittenLines{"Version21DeclaredAlready", "VERSION:2.1\r\nNOTE;CHARSET=UTF-8:Gammel\r\n",
                                   Property::Note, "VERSION:2.1\r\nNOTE;CHARSET=UTF-8:Ærlig\r\n", "Ærlig"},
                    RewrittenLines{"Version21Ascii", "VERSION:2.1\r\nNOTE;CHARSET=ISO-8859-1:Gammel\r\n",
                                   Property::Note, "VERSION:2.1\r\nNOTE:Ny\r\n"},
                    RewrittenLines{"Version30", "VERSION:3.0\r\nNOTE:Gammel\r\n", Property::Note,
                                   "VERSION:3.0\r\nNOTE:Ærlig\r\n", "Ærlig"}),
    rewrittenLinesName);

TEST(VCardSyntaxTest, StructuredValuesSplitOnlyAtUnescapedSemicolons) {
    EXPECT_EQ(VCardSyntax::splitComponents(QStringLiteral("a\\;b;c\\\\;;d\\,e")),
              QStringList({QStringLiteral("a;b"), QStringLiteral("c\\"), QString(), QStringLiteral("d,e")}));
}
