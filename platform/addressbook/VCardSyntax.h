#pragma once

// The lexical rules of vCard text: escaping of text values and parameter values, splitting of
// structured values, line folding at 75 octets and parsing of one content line. Any thread.

#include <optional>

#include <QByteArray>
#include <QMultiMap>
#include <QStringList>

namespace addressbook {

// One logical line of a vCard text as stored: its bytes (every physical line it was folded into,
// their line ends and the blank lines around it that belong to no other line) and its unfolded text.
struct VCardStoredLine {
    QByteArray stored;
    QString text;
};

// One unfolded content line: "NAME;PARAM=value:value". The name and parameter names are upper-cased;
// the parameter values are decoded, each line break in them a line feed.
struct VCardContentLine {
    QString name;
    QMultiMap<QString, QString> parameters;
    QString value;
};

class VCardSyntax {
public:
    // Backslash, comma, semicolon, line feed and carriage return become escape sequences.
    static QString escapeText(const QString& text);
    static QString unescapeText(const QString& escaped);
    // The components of a structured value ("a;b;c"), split at unescaped semicolons, unescaped.
    static QStringList splitComponents(const QString& escaped);

    // A parameter value in double quotes, with ^, double quote and each line break caret-encoded, the
    // line break as ^n (CRLF as one).
    static QString quoteParameterValue(const QString& value);

    // One line in UTF-8, folded so that no line exceeds 75 octets, never inside a character;
    // every physical line ends with CRLF.
    static QByteArray foldLine(const QString& line);
    // The logical lines of a text: physical lines joined where a line starts with a blank or tab,
    // blank lines dropped. Each line is unfolded before it is decoded, so a character folded in two
    // reads whole. The lines' stored bytes together give the text back exactly.
    static QList<VCardStoredLine> splitLines(const QByteArray& utf8);

    // Nothing when the line has no name or no colon.
    static std::optional<VCardContentLine> parseContentLine(const QString& line);
    // A content line's text before its value split at the semicolons outside double quotes: the
    // group and name, then each parameter as stored.
    static QStringList splitHead(const QString& head);
};

} // namespace addressbook
