#include "VCardSyntax.h"

#include <algorithm>

namespace addressbook {
namespace {

constexpr int kMaxLineOctets = 75;

bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A character that a value writes as the escape character followed by a code.
struct Escape {
    QChar character;
    QChar code;
};
using Escapes = QList<Escape>;

// A raw line break would end a value's line for other readers. Text values escape both line-break
// characters ("\r" is this program's own code, written and read as ever), the backslash and their
// separators, each coded as itself.
const Escapes kTextEscapes = {{u'\n', u'n'}, {u'\r', u'r'}, {u'\\', u'\\'}, {u',', u','}, {u';', u';'}};
// Quoted parameter values code only the line feed, the caret and the double quote (RFC 6868).
const Escapes kParameterEscapes = {{u'\n', u'n'}, {u'^', u'^'}, {u'"', u'\''}};

// Parameter values have no code for a carriage return: each line break in one (CRLF, CR or LF) is
// written and read as one line feed, so that what is read writes back the same.
QString withLineFeeds(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QString encodeEscapes(const QString& text, QChar escape, const Escapes& escapes) {
    QString encoded;
    encoded.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const auto found = std::find_if(escapes.cbegin(), escapes.cend(),
                                        [c](const Escape& known) { return known.character == c; });
        if (found != escapes.cend())
            encoded.append(escape).append(found->code);
        else
            encoded.append(c);
    }
    return encoded;
}

std::optional<QChar> characterCodedAs(QChar code, const Escapes& escapes) {
    const auto found = std::find_if(escapes.cbegin(), escapes.cend(),
                                    [code](const Escape& known) { return known.code == code; });
    return found != escapes.cend() ? std::optional<QChar>(found->character) : std::nullopt;
}

// Copies the text, letting decode write what each escape character and the character after it stand for.
QString decodeEscapes(const QString& text, QChar escape, void (*decode)(QChar next, QString& decoded)) {
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == escape && i + 1 < text.size())
            decode(text.at(++i), decoded);
        else
            decoded.append(text.at(i));
    }
    return decoded;
}

// "\N" is a line feed too; a backslash before any other character stands for that character.
void decodeTextEscape(QChar next, QString& decoded) {
    decoded.append(characterCodedAs(next == u'N' ? u'n' : next, kTextEscapes).value_or(next));
}

// A caret before a character that codes nothing stands for itself.
void decodeCaretEscape(QChar next, QString& decoded) {
    if (const std::optional<QChar> character = characterCodedAs(next, kParameterEscapes))
        decoded.append(*character);
    else
        decoded.append(u'^').append(next);
}

QString decodeParameterValue(const QString& raw) {
    const bool quoted = raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"'));
    return withLineFeeds(
        decodeEscapes(quoted ? raw.mid(1, raw.size() - 2) : raw, QLatin1Char('^'), decodeCaretEscape));
}

// Splits at every separator that is outside double quotes.
QStringList splitOutsideQuotes(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    return parts;
}

// The index of the colon that ends the name and parameters, or -1.
qsizetype valueColonIndex(const QString& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (line.at(i) == QLatin1Char(':') && !quoted)
            return i;
    }
    return -1;
}

// The physical lines of a text, each with its line feed.
QList<QByteArray> physicalLines(const QByteArray& utf8) {
    QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype line = 0; line + 1 < lines.size(); ++line)
        lines[line].append('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray withoutLineEnd(QByteArray physical) {
    if (physical.endsWith('\n'))
        physical.chop(1);
    if (physical.endsWith('\r'))
        physical.chop(1);
    return physical;
}

} // namespace

QString VCardSyntax::escapeText(const QString& text) {
    return encodeEscapes(text, u'\\', kTextEscapes);
}

QString VCardSyntax::unescapeText(const QString& escaped) {
    return decodeEscapes(escaped, QLatin1Char('\\'), decodeTextEscape);
}

QStringList VCardSyntax::splitComponents(const QString& escaped) {
    QStringList components;
    QString current;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c == QLatin1Char('\\') && i + 1 < escaped.size()) {
            current.append(c).append(escaped.at(++i));
        } else if (c == QLatin1Char(';')) {
            components.append(unescapeText(current));
            current.clear();
        } else {
            current.append(c);
        }
    }
    components.append(unescapeText(current));
    return components;
}

QString VCardSyntax::quoteParameterValue(const QString& value) {
    return u'"' + encodeEscapes(withLineFeeds(value), u'^', kParameterEscapes) + u'"';
}

QByteArray VCardSyntax::foldLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    QByteArray folded;
    folded.reserve(utf8.size() + utf8.size() / 24 + 2);
    qsizetype start = 0;
    int room = kMaxLineOctets;
    while (utf8.size() - start > room) {
        qsizetype end = start + room;
        while (end > start && isUtf8Continuation(utf8.at(end)))
            --end;
        folded.append(utf8.constData() + start, end - start).append("\r\n ");
        start = end;
        room = kMaxLineOctets - 1; // the leading blank of a continuation line counts
    }
    folded.append(utf8.constData() + start, utf8.size() - start).append("\r\n");
    return folded;
}

QList<VCardStoredLine> VCardSyntax::splitLines(const QByteArray& utf8) {
    QList<VCardStoredLine> lines;
    QList<QByteArray> unfolded;
    QByteArray blankLinesBefore; // those before the first line are stored with it
    for (const QByteArray& physical : physicalLines(utf8)) {
        const QByteArray content = withoutLineEnd(physical);
        const bool continues = content.isEmpty() || content.startsWith(' ') || content.startsWith('\t');
        if (continues && !lines.isEmpty()) {
            lines.last().stored.append(physical);
            unfolded.last().append(content.mid(1));
        } else if (content.isEmpty()) {
            blankLinesBefore.append(physical);
        } else {
            lines.append({blankLinesBefore + physical, QString()});
            unfolded.append(content);
            blankLinesBefore.clear();
        }
    }
    for (qsizetype line = 0; line < lines.size(); ++line)
        lines[line].text = QString::fromUtf8(unfolded.at(line));
    return lines;
}

std::optional<VCardContentLine> VCardSyntax::parseContentLine(const QString& line) {
    const qsizetype colon = valueColonIndex(line);
    if (colon <= 0)
        return std::nullopt;
    QStringList head = splitHead(line.left(colon));
    VCardContentLine content;
    const QString name = head.takeFirst().toUpper();
    content.name = name.mid(name.indexOf(QLatin1Char('.')) + 1); // drops a group prefix
    for (const QString& parameter : head) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString parameterName = parameter.left(equals).toUpper();
        for (const QString& value : splitOutsideQuotes(parameter.mid(equals + 1), QLatin1Char(',')))
            content.parameters.insert(parameterName, decodeParameterValue(value));
    }
    content.value = line.mid(colon + 1);
    if (content.name.isEmpty())
        return std::nullopt;
    return content;
}

QStringList VCardSyntax::splitHead(const QString& head) {
    return splitOutsideQuotes(head, QLatin1Char(';'));
}

} // namespace addressbook
