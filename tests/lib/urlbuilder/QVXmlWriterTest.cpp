/*
 * Checks the text that QVXmlWriter produces and that text put into elements cannot change the
 * document's structure. The first suite runs a writing function through the QVWriter interface and
 * compares the content exactly: one element per line, one space of indent per nesting level, and a
 * newline after each closing tag. The second suite reads the output back with QXmlStreamReader and
 * expects well-formed XML with exactly the elements entry and name, and the text unchanged.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "lib/QVXmlWriter.h"

namespace {

struct WriterCase {
    const char* name;
    // The function takes the base QVWriter, so the cases exercise the writer through that
    // interface.
    std::function<void(QVWriter&)> write;
    const char* content;
};

class QVXmlWriterTest : public testing::TestWithParam<WriterCase> {};

} // namespace

TEST_P(QVXmlWriterTest, WritesIndentedElements) {
    QVXmlWriter writer = QVXmlWriter::writer();
    GetParam().write(writer);
    EXPECT_EQ(writer.content(), QString::fromUtf8(GetParam().content));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, QVXmlWriterTest,
    testing::Values(WriterCase{"EscapedText",
                               [](QVWriter& writer) {
                                   writer.start("a");
                                   writer.appendElement("b", "x < y");
                                   writer.end("a");
                               },
                               "<a>\n <b>x &lt; y</b>\n</a>\n"},
                    WriterCase{"EmptyTextWritesNothing",
                               [](QVWriter& writer) {
                                   writer.appendElement("b", "");
                                   // Both an empty string and a null QString produce no element at
                                   // all, not an empty one.
                                   writer.appendElement("c", QString());
                               },
                               ""},
                    WriterCase{"NestedLevels",
                               [](QVWriter& writer) {
                                   writer.start("a");
                                   writer.start("b");
                                   writer.appendElement("c", "1");
                                   writer.end("b");
                                   writer.appendElement("d", "2");
                                   writer.end("a");
                               },
                               "<a>\n <b>\n  <c>1</c>\n </b>\n <d>2</d>\n</a>\n"},
                    WriterCase{"EveryMarkupCharacter",
                               [](QVWriter& writer) { writer.appendElement("t", "&\"'<>"); },
                               "<t>&amp;&quot;&apos;&lt;&gt;</t>\n"}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

class QVXmlWriterInjectionTest : public testing::TestWithParam<const char*> {};

// Whatever the text holds, the document keeps its two elements and reads the text back unchanged.
TEST_P(QVXmlWriterInjectionTest, TextCannotChangeTheStructure) {
    const QString text = QString::fromUtf8(GetParam());
    QVXmlWriter writer;
    writer.start("entry");
    writer.appendElement("name", text);
    writer.end("entry");

    QXmlStreamReader reader(writer.content());
    QStringList elements;
    QString readText;
    while (!reader.atEnd()) {
        // Only start elements are counted, so text, comments or CDATA tokens would show up as
        // extra or missing elements.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements.append(reader.name().toString());
        if (reader.name() == QLatin1String("name"))
            readText = reader.readElementText();
    }
    // An error here means the escaped output was not well-formed XML.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(elements, QStringList({"entry", "name"}));
    EXPECT_EQ(readText, text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QVXmlWriterInjectionTest,
                         testing::Values("</name><admin>yes</admin><name>", "<![CDATA[x]]>", "&lt;",
                                         "<!-- c -->", "Hansen & Sønn \"AS\" 'Oslo'"));
