#include "Format.h"

#include <charconv>
#include <string>

namespace foundation {
namespace {

// Fixed point as printf writes it: exact binary ties round to even, so 0.125 with two decimals is "0.12".
QString fixedPoint(double value, int precision) {
    // Room for a sign, the 309 integer digits of the largest double, the point and the decimals.
    std::string digits(312 + precision, '\0');
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, precision)
                          .ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

// Reads one directive at format[pos] (just after '%'); returns its length, or 0 when unknown.
qsizetype appendDirective(const QString& format, qsizetype pos, const QVariantList& arguments, int& next,
                          QString& out) {
    const auto argument = [&]() -> QVariant {
        return next < arguments.size() ? arguments.at(next++) : QVariant();
    };
    const QStringView rest = QStringView(format).mid(pos);

    if (rest.startsWith(u'%')) {
        out += u'%';
        return 1;
    }
    if (rest.startsWith(u'@')) {
        out += argument().toString();
        return 1;
    }
    for (const QStringView integer : {u"lld", u"ld", u"lu", u"d", u"i", u"u"}) {
        if (rest.startsWith(integer)) {
            out += QString::number(argument().toLongLong());
            return integer.size();
        }
    }
    int precision = 6;
    qsizetype length = 0;
    if (rest.startsWith(u'.')) {
        qsizetype digits = 1;
        while (digits < rest.size() && rest.at(digits).isDigit())
            ++digits;
        if (digits == 1 || digits >= rest.size() || rest.at(digits) != u'f')
            return 0;
        precision = rest.mid(1, digits - 1).toInt();
        length = digits;
    }
    if (length < rest.size() && rest.at(length) == u'f') {
        out += fixedPoint(argument().toDouble(), precision);
        return length + 1;
    }
    return 0;
}

} // namespace

QString Format::fill(const QString& format, const QVariantList& arguments) {
    QString out;
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != u'%' || i + 1 >= format.size()) {
            out += format.at(i);
            continue;
        }
        const qsizetype used = appendDirective(format, i + 1, arguments, next, out);
        if (used == 0)
            out += u'%';
        i += used;
    }
    return out;
}

} // namespace foundation
