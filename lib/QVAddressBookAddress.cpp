/*
 * Reports whether none of the four address fields holds text, counting null and empty alike.
 */
#include "QVAddressBookAddress.h"

#include "QVString.h"

bool QVAddressBookAddress::isEmpty() const {
    return QVString::isNilOrEmpty(m_street) && QVString::isNilOrEmpty(m_zip) &&
           QVString::isNilOrEmpty(m_country) && QVString::isNilOrEmpty(m_city);
}
