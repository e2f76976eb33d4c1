#pragma once

// A postal address as the address-book layer reads and writes it: street, city, zip and country.

#include <QString>

class QVAddressBookAddress {
public:
    const QString& street() const { return m_street; }
    void setStreet(const QString& street) { m_street = street; }
    const QString& city() const { return m_city; }
    void setCity(const QString& city) { m_city = city; }
    const QString& zip() const { return m_zip; }
    void setZip(const QString& zip) { m_zip = zip; }
    const QString& country() const { return m_country; }
    void setCountry(const QString& country) { m_country = country; }

    // True when street, zip, country and city are all null or empty.
    bool isEmpty() const;

private:
    QString m_street;
    QString m_city;
    QString m_zip;
    QString m_country;
};
