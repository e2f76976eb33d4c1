#pragma once

// A phone number as the user or a reply wrote it, split into a country code and a national number,
// with its display and dialling forms. Norway is the home country: a number written without a
// country code is Norwegian. A plain value, usable on any thread.

#include <optional>

#include <QString>

class Phonenumber {
public:
    enum class Type { Mobile = 0, Other = 1 };

    // The number with its separators removed and its country code parsed; nothing when nothing is
    // left once the separators are gone.
    static std::optional<Phonenumber> number(const QString& text);
    // Three or more characters, each "+" or a digit, once the separators are gone.
    static bool isValidNumber(const QString& text);
    // The text without spaces, parentheses, hyphens, underscores and line feeds; a null text for an
    // empty one.
    static QString stripNumberForIllagalCharacters(const QString& text);
    static bool isValidMobileNumber(const QString& text);
    // Whether the text begins with an international prefix, "+" or "00".
    static bool numberIsPrefixed(const QString& text);

    // The national number.
    const QString& number() const { return m_number; }
    // The country code without "+" or "00"; empty when the text named a code this class does not know.
    const QString& prefix() const { return m_prefix; }
    Type type() const { return m_type; }

    // "+", the country code and the national number.
    QString fullNumber() const;
    // The number for dialling: the country of the letters ("NO") replaces the number's own code,
    // unless the number's code is kept.
    QString fullNumberWithCountryCode(const QString& countryLetters,
                                      bool keepCurrentCountryCodeIfPresent) const;
    QString displayFormatWithOptionalIntPrefix() const;
    // A Norwegian eight-digit number in groups; any other number unchanged.
    QString formatNumber() const;

    bool isNorwegianNumber() const;
    bool isNotNorwegianNumber() const { return !isNorwegianNumber(); }
    bool isValidMobileNumber() const;
    bool isValidNumber() const { return isValidNumber(m_number); }

private:
    Phonenumber() = default;
    void parseCountryCode();

    QString m_number;
    QString m_prefix = QStringLiteral("47");
    Type m_type = Type::Other;
};
