/*
 * Parses phone number text by first stripping separators, then removing a leading "00" or "+" and
 * a code from a fixed table of seven countries; text with neither prefix keeps the default "47".
 * The national number and its prefix then drive the mobile test, the dialling forms and the
 * display grouping.
 */
#include "Phonenumber.h"

#include <array>

#include <QRegularExpression>

namespace {

struct CountryCode {
    const char* code;
    const char* letters;
};

// No code is the beginning of another, so the order does not matter.
constexpr std::array<CountryCode, 7> kCountryCodes{{
    {"47", "NO"},
    {"44", "UK"},
    {"46", "SE"},
    {"1", "US"},
    {"45", "DK"},
    {"49", "DE"},
    {"7", "RU"},
}};

const QString kNorwegianCode = QStringLiteral("47");
const QString kSeparators = QStringLiteral(" ()-_\n");

bool matches(const QString& pattern, const QString& text) {
    const QRegularExpression expression(pattern);
    return expression.match(text).hasMatch();
}

bool isAnyNumber(const QString& text) {
    return matches(QStringLiteral("^([+0123456789]{3,})$"), text);
}

bool isNorwegianMobile(const QString& text) {
    // Eight digits starting with 4 or 9, such as "91234567"; this is tested against the national
    // number only, after any code has been removed.
    return matches(QStringLiteral("^((4|9)(\\d){7})$"), text);
}

QString codeForLetters(const QString& letters) {
    for (const CountryCode& country : kCountryCodes) {
        if (letters == QLatin1String(country.letters))
            return QLatin1String(country.code);
    }
    return {};
}

// The digits with one space after each of the given group sizes but the last.
QString grouped(const QString& digits, std::initializer_list<int> groupSizes) {
    // For example, "91234567" with sizes 3, 2, 3 gives "912 34 567".
    QStringList groups;
    qsizetype start = 0;
    for (int size : groupSizes) {
        groups.append(digits.mid(start, size));
        start += size;
    }
    return groups.join(QLatin1Char(' '));
}

} // namespace

std::optional<Phonenumber> Phonenumber::number(const QString& text) {
    const QString stripped = stripNumberForIllagalCharacters(text);
    if (stripped.isEmpty())
        return std::nullopt;
    Phonenumber phonenumber;
    phonenumber.m_number = stripped;
    phonenumber.parseCountryCode();
    // Only a Norwegian number is marked Mobile; other numbers stay Other even when they pass
    // isValidMobileNumber.
    if (phonenumber.isNorwegianNumber() && phonenumber.isValidMobileNumber())
        phonenumber.m_type = Type::Mobile;
    return phonenumber;
}

bool Phonenumber::isValidNumber(const QString& text) {
    const QString stripped = stripNumberForIllagalCharacters(text);
    return !stripped.isEmpty() && isAnyNumber(stripped);
}

QString Phonenumber::stripNumberForIllagalCharacters(const QString& text) {
    if (text.isEmpty())
        return {};
    QString stripped = text;
    // Only the six characters of kSeparators are removed; dots, letters and other whitespace such
    // as tabs remain.
    stripped.removeIf([](QChar character) { return kSeparators.contains(character); });
    return stripped;
}

bool Phonenumber::isValidMobileNumber(const QString& text) {
    const std::optional<Phonenumber> phonenumber = number(text);
    return phonenumber && phonenumber->isValidMobileNumber();
}

bool Phonenumber::numberIsPrefixed(const QString& text) {
    return text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1String("00"));
}

QString Phonenumber::fullNumber() const {
    // With prefix "47" and number "91234567" this gives "+4791234567"; with an empty prefix, the
    // digits follow "+" directly.
    return QLatin1Char('+') + m_prefix + m_number;
}

QString Phonenumber::fullNumberWithCountryCode(const QString& countryLetters,
                                               bool keepCurrentCountryCodeIfPresent) const {
    // A number keeps the code it was written with even when this class does not know the code;
    // putting another country's code in front of those digits would dial someone else.
    if (countryLetters.isEmpty() || keepCurrentCountryCodeIfPresent)
        return fullNumber();
    // For example, letters "SE" and number "91234567" give "+4691234567", whatever code the number
    // was written with.
    const QString code = codeForLetters(countryLetters);
    if (code.isEmpty())
        return fullNumber();
    return QLatin1Char('+') + code + m_number;
}

// Norwegian numbers are shown grouped without "+47". Others get "+", the code and a space, such as
// "+46 812345", or just "+" and the digits when the prefix is empty.
QString Phonenumber::displayFormatWithOptionalIntPrefix() const {
    if (isNorwegianNumber())
        return formatNumber();
    const QString code = m_prefix.isEmpty() ? QString() : m_prefix + QLatin1Char(' ');
    return QLatin1Char('+') + code + m_number;
}

QString Phonenumber::formatNumber() const {
    if (isNotNorwegianNumber() || !matches(QStringLiteral("^[0-9]{8}$"), m_number))
        return m_number;
    // Mobiles and numbers starting with 8 are grouped 3-2-3, as in "800 12 345"; the rest are
    // grouped 2-2-2-2, as in "22 12 34 56".
    if (m_type == Type::Mobile || m_number.startsWith(QLatin1Char('8')))
        return grouped(m_number, {3, 2, 3});
    return grouped(m_number, {2, 2, 2, 2});
}

bool Phonenumber::isNorwegianNumber() const {
    return m_prefix == kNorwegianCode;
}

bool Phonenumber::isValidMobileNumber() const {
    return isNorwegianNumber() ? isNorwegianMobile(m_number) : isAnyNumber(m_number);
}

void Phonenumber::parseCountryCode() {
    // Text with neither prefix returns early and keeps the default "47". "00" is tested before
    // "+", so "0047912" loses both zeros.
    if (m_number.startsWith(QLatin1String("00")))
        m_number.remove(0, 2);
    else if (m_number.startsWith(QLatin1Char('+')))
        m_number.remove(0, 1);
    else
        return;
    // Cleared before the lookup so that an unknown code leaves the prefix empty; for example,
    // "+3512345" keeps all its digits and gets no prefix.
    m_prefix.clear();
    for (const CountryCode& country : kCountryCodes) {
        // For example, "4791234567" matches "47", leaving prefix "47" and number "91234567".
        if (m_number.startsWith(QLatin1String(country.code))) {
            m_prefix = QLatin1String(country.code);
            m_number.remove(0, m_prefix.size());
            return;
        }
    }
}
